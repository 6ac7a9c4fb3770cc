// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/tooljob.h"

#include "jobs/toolfailure.h"

namespace Jobs {

ToolJob::ToolJob(const QString &toolName, const QStringList &arguments, const QString &toolLabel,
                 QObject *parent)
    : Job(parent)
    , m_process(toolName, arguments)
    , m_toolLabel(toolLabel)
{
    // m_run is stored before finish() is called, so toolResult() is already valid by then; a
    // Reading set through setReading replaces resultOfTool entirely.
    connect(&m_process, &Platform::ToolProcess::finished, this,
            [this](const Platform::ToolResult &run) {
                m_run = run;
                finish(m_reading ? m_reading(run) : resultOfTool(run, m_toolLabel));
            });
}

void ToolJob::begin()
{
    m_process.start();
}

void ToolJob::stopRequested()
{
    m_process.cancel();
}

} // namespace Jobs
