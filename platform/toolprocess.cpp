// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolprocess.h"

#include "platform/processgroup.h"

#include <csignal>

namespace Platform {

ToolProcess::ToolProcess(const QString &toolName, const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , m_toolName(toolName)
    , m_arguments(arguments)
{
    qRegisterMetaType<Platform::ToolResult>();
    for (QTimer *timer : {&m_limitTimer, &m_silenceTimer, &m_graceTimer})
        timer->setSingleShot(true);
    connect(&m_limitTimer, &QTimer::timeout, this, [this] { stop(ToolOutcome::Hung); });
    connect(&m_silenceTimer, &QTimer::timeout, this, [this] { stop(ToolOutcome::Hung); });
    connect(&m_graceTimer, &QTimer::timeout, this, [this] {
        signalGroup(m_leader, SIGKILL);
        m_process.kill();
    });
}

ToolProcess::~ToolProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.disconnect(this);
    signalGroup(m_leader, SIGKILL);
    m_process.kill();
    m_process.waitForFinished(-1);
}

void ToolProcess::start()
{
    if (m_startCalled)
        return;
    m_startCalled = true;
    const QString program = findTool(m_toolName);
    if (program.isEmpty()) {
        finishUnstarted(m_toolName + QStringLiteral(" was not found"));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(program);
    m_process.setArguments(m_arguments);
    // A tool that wants to ask a question gets end-of-file instead of waiting for an answer.
    m_process.setStandardInputFile(QProcess::nullDevice());
    confineToOwnGroup(m_process);
    connect(&m_process, &QProcess::started, this, &ToolProcess::onStarted);
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { take(m_output, m_process.readAllStandardOutput()); });
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { take(m_diagnostic, m_process.readAllStandardError()); });
    connect(&m_process, &QProcess::finished, this, &ToolProcess::onEnded);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finishUnstarted(m_process.errorString());
    });
    m_process.start();
    // Known from the fork on, so a stop asked for before the tool is under way still reaches it.
    m_leader = m_process.processId();
}

void ToolProcess::onStarted()
{
    m_leader = m_process.processId();
    if (m_stoppedAs) {
        // The stop came before the tool had its group; it has one now.
        signalGroup(m_leader, SIGTERM);
        return;
    }
    m_running = true;
    m_timeLeftMs = m_timeLimitMs;
    if (m_pauseWanted)
        freeze();
    else
        startLimits();
    emit started();
}

void ToolProcess::setPaused(bool paused)
{
    if (paused == m_pauseWanted)
        return;
    m_pauseWanted = paused;
    if (!m_running)
        return;
    if (paused)
        freeze();
    else
        thaw();
}

// A frozen tool cannot talk and must not be taken for hung, so its limits wait with it.
void ToolProcess::freeze()
{
    if (m_limitTimer.isActive())
        m_timeLeftMs = m_limitTimer.remainingTime();
    m_limitTimer.stop();
    m_silenceTimer.stop();
    signalGroup(m_leader, SIGSTOP);
}

void ToolProcess::thaw()
{
    signalGroup(m_leader, SIGCONT);
    startLimits();
}

void ToolProcess::startLimits()
{
    if (m_timeLimitMs > 0)
        m_limitTimer.start(m_timeLeftMs);
    if (m_silenceLimitMs > 0)
        m_silenceTimer.start(m_silenceLimitMs);
}

void ToolProcess::take(Stream &stream, const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return;
    if (m_silenceTimer.isActive())
        m_silenceTimer.start(m_silenceLimitMs);
    stream.kept += chunk;
    if (stream.kept.size() > ToolRun::keptBytes)
        stream.kept.remove(0, stream.kept.size() - ToolRun::keptBytes);
    if (m_chunkHandler)
        m_chunkHandler(stream.channel, chunk);
    if (m_lineHandler) {
        for (const QByteArray &line : stream.lines.feed(chunk))
            m_lineHandler(stream.channel, decodeToolText(line));
    }
}

void ToolProcess::flushLines(Stream &stream)
{
    const QByteArray last = stream.lines.rest();
    if (m_lineHandler && !last.isEmpty())
        m_lineHandler(stream.channel, decodeToolText(last));
}

// SIGTERM first, so a tool can end cleanly; SIGKILL for what is still there after the grace.
void ToolProcess::stop(ToolOutcome outcome)
{
    if (m_ended || m_stoppedAs || m_process.state() == QProcess::NotRunning)
        return;
    m_stoppedAs = outcome;
    m_limitTimer.stop();
    m_silenceTimer.stop();
    signalGroup(m_leader, SIGTERM);
    // A frozen tool only sees the SIGTERM once it runs again.
    if (m_running && m_pauseWanted)
        signalGroup(m_leader, SIGCONT);
    m_running = false;
    m_graceTimer.start(m_stopGraceMs);
}

void ToolProcess::onEnded()
{
    if (m_ended)
        return;
    m_ended = true;
    m_running = false;
    for (QTimer *timer : {&m_limitTimer, &m_silenceTimer, &m_graceTimer})
        timer->stop();
    // Whatever the tool started and left behind goes with it.
    signalGroup(m_leader, SIGKILL);
    take(m_output, m_process.readAllStandardOutput());
    take(m_diagnostic, m_process.readAllStandardError());
    flushLines(m_output);
    flushLines(m_diagnostic);

    ToolResult result;
    if (m_stoppedAs)
        result.outcome = *m_stoppedAs;
    else if (m_process.exitStatus() == QProcess::CrashExit)
        result.outcome = ToolOutcome::Crashed;
    else
        result.outcome = m_process.exitCode() == 0 ? ToolOutcome::Succeeded : ToolOutcome::Failed;
    result.exitCode = m_process.exitCode();
    result.output = decodeToolText(m_output.kept);
    result.diagnostic = decodeToolText(m_diagnostic.kept);
    emit finished(result);
}

void ToolProcess::finishUnstarted(const QString &why)
{
    if (m_ended)
        return;
    m_ended = true;
    ToolResult result;
    result.startError = why;
    QTimer::singleShot(0, this, [this, result] { emit finished(result); });
}

} // namespace Platform
