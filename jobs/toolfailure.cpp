// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/toolfailure.h"

namespace Jobs {

Result resultOfTool(const Platform::ToolResult &run, const QString &toolLabel,
                    const QString &detail)
{
    using Platform::ToolOutcome;
    switch (run.outcome) {
    case ToolOutcome::Succeeded:
        return Result::succeeded();
    case ToolOutcome::Cancelled:
        return Result::cancelled();
    case ToolOutcome::CouldNotStart:
        return {Outcome::CouldNotStart,
                QStringLiteral("%1 could not be started: %2").arg(toolLabel, run.startError),
                {}};
    case ToolOutcome::Hung:
        return {Outcome::StoppedResponding,
                QStringLiteral("%1 stopped responding and was stopped.").arg(toolLabel),
                {}};
    case ToolOutcome::Crashed:
        return Result::failed(QStringLiteral("%1 stopped unexpectedly (signal %2).")
                                  .arg(toolLabel)
                                  .arg(run.exitCode));
    case ToolOutcome::Failed:
        break;
    }
    if (!detail.isEmpty())
        return Result::failed(detail);
    const QString said = run.diagnostic.trimmed().section(QLatin1Char('\n'), -1).trimmed();
    return Result::failed(
        said.isEmpty()
            ? QStringLiteral("%1 failed (exit code %2).").arg(toolLabel).arg(run.exitCode)
            : said);
}

} // namespace Jobs
