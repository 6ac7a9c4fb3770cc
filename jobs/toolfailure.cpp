// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/toolfailure.h"

#include <QCoreApplication>

namespace Jobs {

Result resultOfTool(const Platform::ToolResult &run, const QString &toolLabel,
                    const QString &detail)
{
    using Platform::ToolOutcome;
    // Each tool outcome maps to exactly one job result; only a plain Failed run falls through to
    // the message search below.
    switch (run.outcome) {
    case ToolOutcome::Succeeded:
        return Result::succeeded();
    case ToolOutcome::Cancelled:
        return Result::cancelled();
    case ToolOutcome::CouldNotStart:
        // These two keep outcomes of their own rather than Failed, and name the tool in the
        // message.
        return {Outcome::CouldNotStart,
                QCoreApplication::translate("Jobs", "%1 could not be started: %2")
                    .arg(toolLabel, run.startError),
                {}};
    case ToolOutcome::Hung:
        return {Outcome::StoppedResponding,
                QCoreApplication::translate("Jobs", "%1 stopped responding and was stopped.")
                    .arg(toolLabel),
                {}};
    case ToolOutcome::Crashed:
        // A crash counts as Failed; its message shows the run's exitCode as the signal number.
        return Result::failed(
            QCoreApplication::translate("Jobs", "%1 stopped unexpectedly (signal %2).")
                .arg(toolLabel)
                .arg(run.exitCode));
    case ToolOutcome::Failed:
        break;
    }
    // A cause the caller read from the tool's output outranks anything the tool printed last.
    if (!detail.isEmpty())
        return Result::failed(detail);
    // Keeps the last line of the trimmed diagnostic: "warning\nno disc found\n" trims to
    // "warning\nno disc found", and section(-1) gives "no disc found".
    const QString said = run.diagnostic.trimmed().section(QLatin1Char('\n'), -1).trimmed();
    return Result::failed(said.isEmpty()
                              ? QCoreApplication::translate("Jobs", "%1 failed (exit code %2).")
                                    .arg(toolLabel)
                                    .arg(run.exitCode)
                              : said);
}

} // namespace Jobs
