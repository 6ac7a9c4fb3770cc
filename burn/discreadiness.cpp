#include "burn/discreadiness.h"

#include "burn/discverdict.h"
#include "platform/toolrun.h"

#include <QDebug>

namespace Burn {

namespace {

// The probe's report, or, when there is none to read, why not.
struct ProbeReport {
    QString output;
    QString failure;
};

ProbeReport runProbe(const QString &tool, const QString &drive, int timeLimitMs)
{
    const Platform::ToolResult result = Platform::runTool(tool, {drive}, timeLimitMs);
    const QString unchecked =
        QStringLiteral("The disc in drive %1 could not be checked: ").arg(drive);
    if (result.outcome == Platform::ToolOutcome::CouldNotStart)
        return {{}, unchecked + QStringLiteral("%1 could not be started.").arg(tool)};
    // Whatever a stopped probe printed before its time ran out still counts.
    if (!result.output.trimmed().isEmpty())
        return {result.output, {}};
    if (result.outcome == Platform::ToolOutcome::Hung)
        return {{},
                unchecked + QStringLiteral("%1 did not answer within %2 seconds.")
                                .arg(tool)
                                .arg(timeLimitMs / 1000.0)};
    // Its complaint, if it made one, tells the user more than its silence.
    const QString complaint = result.diagnostic.trimmed().section(QLatin1Char('\n'), -1);
    return {{},
            unchecked + QStringLiteral("%1 reported nothing.").arg(tool) +
                (complaint.isEmpty() ? QString() : QStringLiteral("\n\n") + complaint)};
}

} // namespace

QString checkDiscReady(const QString &burnDevice, const QString &drivePath, int overallDuration,
                       const QString &discType, int timeLimitMs)
{
    if (discType == QLatin1String("dvd")) {
        const ProbeReport report = runProbe(QStringLiteral("dvdinfo"), burnDevice, timeLimitMs);
        return report.failure.isEmpty() ? dvdVerdict(report.output, overallDuration)
                                        : report.failure;
    }
    const ProbeReport report = runProbe(QStringLiteral("Tamsel"), drivePath, timeLimitMs);
    return report.failure.isEmpty() ? cdVerdict(report.output, drivePath, overallDuration)
                                    : report.failure;
}

bool isCurrentDiscBlank(const QString &drive, int timeLimitMs)
{
    const Platform::ToolResult result =
        Platform::runTool(QStringLiteral("dvdinfo"), {drive}, timeLimitMs);
    qDebug() << result.output.toLocal8Bit();
    return true;
}

} // namespace Burn
