// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolrun.h"

#include "platform/appfolders.h"
#include "platform/toolprocess.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

namespace Platform {

namespace {

// How often a running tool's caller is asked whether it wants the tool cancelled or paused.
constexpr int requestPollMs = 50;

} // namespace

QString outcomeName(ToolOutcome outcome)
{
    switch (outcome) {
    case ToolOutcome::Succeeded:
        return QStringLiteral("succeeded");
    case ToolOutcome::Failed:
        return QStringLiteral("failed");
    case ToolOutcome::Crashed:
        return QStringLiteral("crashed");
    case ToolOutcome::Cancelled:
        return QStringLiteral("cancelled");
    case ToolOutcome::CouldNotStart:
        return QStringLiteral("could not start");
    case ToolOutcome::Hung:
        return QStringLiteral("hung");
    }
    return {};
}

QString findTool(const QString &name)
{
    const QString beside = QStandardPaths::findExecutable(name, {AppFolders::programFolder()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(name) : beside;
}

QString decodeToolText(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}

ToolRun::ToolRun(const QString &toolName, const QStringList &arguments)
    : m_toolName(toolName)
    , m_arguments(arguments)
{}

ToolResult ToolRun::run()
{
    ToolProcess process(m_toolName, m_arguments);
    process.setTimeLimit(m_timeLimitMs);
    process.setSilenceLimit(m_silenceLimitMs);
    process.setStopGrace(m_stopGraceMs);
    process.onChunk(m_chunkHandler);
    process.onLine(m_lineHandler);
    if (m_startedHandler)
        QObject::connect(&process, &ToolProcess::started, &process, m_startedHandler);

    QEventLoop loop;
    ToolResult result;
    QObject::connect(&process, &ToolProcess::finished, &loop, [&](const ToolResult &ended) {
        result = ended;
        loop.quit();
    });
    QTimer requestPoll;
    if (m_cancelRequested || m_pauseRequested) {
        QObject::connect(&requestPoll, &QTimer::timeout, &process, [&] {
            if (m_pauseRequested)
                process.setPaused(m_pauseRequested());
            if (m_cancelRequested && m_cancelRequested())
                process.cancel();
        });
        requestPoll.start(requestPollMs);
    }
    // A pause asked before the run holds from the tool's start.
    if (m_pauseRequested)
        process.setPaused(m_pauseRequested());
    process.start();
    loop.exec();
    return result;
}

ToolResult runTool(const QString &name, const QStringList &arguments, int timeoutMs)
{
    ToolRun run(name, arguments);
    run.setTimeLimit(timeoutMs);
    return run.run();
}

} // namespace Platform
