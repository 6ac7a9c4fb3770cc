// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Platform {

// How one run of an external program ended; exactly one per run.
enum class ToolOutcome {
    Succeeded,     // exited by itself with code 0
    Failed,        // exited by itself with another code
    Crashed,       // ended by a signal nobody here sent
    Cancelled,     // stopped on request
    CouldNotStart, // not found, not executable, or refused by the system
    Hung,          // still running at its time limit, so it was stopped
};

QString outcomeName(ToolOutcome outcome);

enum class ToolChannel { Output, Diagnostic };

struct ToolResult {
    ToolOutcome outcome = ToolOutcome::CouldNotStart;
    int exitCode = -1;  // the exit code, or the signal number when the tool crashed
    QString output;     // standard output as text (at most its last keptBytes)
    QString diagnostic; // standard error as text (at most its last keptBytes)
    QString startError; // why it could not start
};

// The program's own folder first, then PATH. Empty when the tool is nowhere to be found.
QString findTool(const QString &name);

// Tools print 8-bit text; anything after a NUL byte is padding, never message.
QString decodeToolText(const QByteArray &bytes);

// The blocking form of ToolProcess, for work threads: run() drives the tool's own event loop
// on the calling thread and returns only once the tool and everything it started in its group
// are gone. Output reaches the handlers on the calling thread as it arrives; a cancel or a pause
// is asked for through a check that may read a flag set by any thread. Never for the GUI thread,
// whose events would run inside run().
class ToolRun
{
public:
    using ChunkHandler = std::function<void(ToolChannel, const QByteArray &)>;
    using LineHandler = std::function<void(ToolChannel, const QString &)>;

    // Everything a caller keeps of a stream; older output is dropped, so a chatty tool cannot
    // grow memory without end.
    static constexpr qsizetype keptBytes = 256 * 1024;

    ToolRun(const QString &toolName, const QStringList &arguments);

    // 0 (the default) means no limit.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    // The longest the tool may print nothing before it is stopped as hung; 0 means no limit.
    void setSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }
    // How long a stopped tool has to end by itself after SIGTERM before it is killed.
    void setStopGrace(int milliseconds) { m_stopGraceMs = milliseconds; }
    // Raw chunks as read, for tools that redraw their progress with "\r" or "\b".
    void onChunk(ChunkHandler handler) { m_chunkHandler = std::move(handler); }
    // Whole lines without their line end; a last line without one arrives at the end.
    void onLine(LineHandler handler) { m_lineHandler = std::move(handler); }
    // Called once the tool has started, before any output arrives.
    void onStarted(std::function<void()> handler) { m_startedHandler = std::move(handler); }
    // Looked at while the tool runs; once it answers true the tool is stopped as cancelled.
    void cancelWhen(std::function<bool()> requested) { m_cancelRequested = std::move(requested); }
    // Looked at before the tool starts and while it runs: the tool is paused while it answers
    // true (see ToolProcess::setPaused).
    void pauseWhen(std::function<bool()> paused) { m_pauseRequested = std::move(paused); }

    ToolResult run();

private:
    QString m_toolName;
    QStringList m_arguments;
    int m_timeLimitMs = 0;
    int m_silenceLimitMs = 0;
    int m_stopGraceMs = 1000;
    ChunkHandler m_chunkHandler;
    LineHandler m_lineHandler;
    std::function<void()> m_startedHandler;
    std::function<bool()> m_cancelRequested;
    std::function<bool()> m_pauseRequested;
};

// Runs a tool to its end, waiting at most timeoutMs; a tool still running then is stopped and
// reaped before this returns, so it never outlives the call.
ToolResult runTool(const QString &name, const QStringList &arguments, int timeoutMs);

} // namespace Platform

Q_DECLARE_METATYPE(Platform::ToolResult)
