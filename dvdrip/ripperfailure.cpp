/*
 * Chooses the single line shown to the user for a ripper run that did not succeed: fixed wording
 * for a start failure, a crash or a hang, otherwise the tool's last diagnostic line.
 */
#include "dvdrip/ripperfailure.h"

namespace DvdRip {

QString failureMessage(const Platform::ToolResult &result)
{
    switch (result.outcome) {
    case Platform::ToolOutcome::CouldNotStart:
        return QStringLiteral("The DVD ripper could not be started: ") + result.startError;
    case Platform::ToolOutcome::Crashed:
        return QStringLiteral("The DVD ripper stopped unexpectedly (signal %1).")
            .arg(result.exitCode);
    case Platform::ToolOutcome::Hung:
        return QStringLiteral("The DVD ripper did not answer in time; is a disc in the drive?");
    default:
        break;
    }
    // Trimming first drops any trailing newline, so section -1 takes the last line that has text
    // rather than an empty one.
    const QString said = result.diagnostic.trimmed().section(QLatin1Char('\n'), -1);
    return said.isEmpty()
               ? QStringLiteral("The DVD ripper failed (exit code %1).").arg(result.exitCode)
               : said;
}

} // namespace DvdRip
