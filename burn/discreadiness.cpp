// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discreadiness.h"

#include "burn/discverdict.h"
#include "jobs/toolfailure.h"

#include <QCoreApplication>
#include <QDebug>

namespace Burn {

namespace {

using Jobs::Result;

Result readProbe(const Platform::ToolResult &run, const QString &tool, const QString &drive,
                 const std::function<QString(const QString &report)> &verdict)
{
    if (run.outcome == Platform::ToolOutcome::Cancelled)
        return Result::cancelled();
    // Whatever a stopped probe printed before its time ran out still counts.
    if (!run.output.trimmed().isEmpty()) {
        const QString warning = verdict(run.output);
        return warning.isEmpty() ? Result::succeeded() : Result::failed(warning);
    }
    Result unchecked;
    if (run.outcome == Platform::ToolOutcome::CouldNotStart ||
        run.outcome == Platform::ToolOutcome::Hung) {
        unchecked = Jobs::resultOfTool(run, tool);
    } else {
        // Its complaint, if it made one, tells the user more than its silence.
        const QString complaint = run.diagnostic.trimmed().section(QLatin1Char('\n'), -1);
        unchecked =
            Result::failed(QCoreApplication::translate("Burn", "%1 reported nothing.").arg(tool) +
                           (complaint.isEmpty() ? QString() : QStringLiteral("\n\n") + complaint));
    }
    unchecked.message.prepend(
        QCoreApplication::translate("Burn", "The disc in drive %1 could not be checked: ")
            .arg(drive));
    return unchecked;
}

} // namespace

Jobs::ToolJob *discCheckJob(DiscKind kind, const QString &burnDevice, const QString &drivePath,
                            int overallDuration, QObject *parent, int timeLimitMs)
{
    const bool dvd = kind == DiscKind::VideoDvd;
    const QString tool = dvd ? QStringLiteral("dvdinfo") : QStringLiteral("Tamsel");
    const QString drive = dvd ? burnDevice : drivePath;
    auto *job = new Jobs::ToolJob(tool, {drive}, tool, parent);
    job->setTimeLimit(timeLimitMs);
    job->setReading([=](const Platform::ToolResult &run) {
        return readProbe(run, tool, drive, [&](const QString &report) {
            return dvd ? dvdVerdict(report, overallDuration)
                       : cdVerdict(report, drivePath, overallDuration);
        });
    });
    return job;
}

void logDiscReport(const QString &drive, QObject *owner)
{
    auto *job =
        new Jobs::ToolJob(QStringLiteral("dvdinfo"), {drive}, QStringLiteral("dvdinfo"), owner);
    job->setTimeLimit(probeTimeLimitMs);
    QObject::connect(job, &Jobs::Job::finished, job, [job] {
        qDebug() << job->toolResult().output.toLocal8Bit();
        job->deleteLater();
    });
    job->start();
}

} // namespace Burn
