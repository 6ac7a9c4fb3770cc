// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/job.h"
#include "platform/toolprocess.h"

#include <functional>

namespace Jobs {

// A job that is one run of one tool, on the job's own thread without blocking it: listings,
// disc checks and bus scans that a dialog waits for while it stays responsive.
class ToolJob : public Job
{
    Q_OBJECT

public:
    // What the finished run means for the job; by default resultOfTool(run, toolLabel).
    using Reading = std::function<Result(const Platform::ToolResult &run)>;

    ToolJob(const QString &toolName, const QStringList &arguments, const QString &toolLabel,
            QObject *parent = nullptr);

    void setReading(Reading reading) { m_reading = std::move(reading); }
    void setTimeLimit(int milliseconds) { m_process.setTimeLimit(milliseconds); }
    void setSilenceLimit(int milliseconds) { m_process.setSilenceLimit(milliseconds); }
    // The tool's run as it ended, for a caller that reads its output; valid once finished.
    const Platform::ToolResult &toolResult() const { return m_run; }

private:
    void begin() override;
    void stopRequested() override;

    Platform::ToolProcess m_process;
    QString m_toolLabel;
    Reading m_reading;
    Platform::ToolResult m_run;
};

} // namespace Jobs
