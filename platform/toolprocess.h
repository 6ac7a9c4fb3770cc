// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/linesplitter.h"
#include "platform/toolrun.h"

#include <optional>
#include <QObject>
#include <QProcess>
#include <QTimer>

namespace Platform {

// One run of an external program that never blocks the thread it lives on: started with an
// argument list (never through a shell), in the C locale, with no terminal input, in a process
// group of its own that dies with Mivora. Output reaches the handlers as it arrives, and the
// run ends with exactly one finished(), also when the tool cannot start; that signal always
// comes through the event loop, never from inside start() or cancel().
class ToolProcess : public QObject
{
    Q_OBJECT

public:
    ToolProcess(const QString &toolName, const QStringList &arguments, QObject *parent = nullptr);
    // A tool still running then is killed with its group and reaped; finished() is not sent.
    ~ToolProcess() override;

    // 0 (the default) means no limit. Past it the tool is stopped as hung.
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    // The longest the tool may print nothing at all, on either stream, before it is stopped as
    // hung; 0 (the default) means it may be silent for ever.
    void setSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }
    // How long a stopped tool has to end by itself after SIGTERM before it is killed.
    void setStopGrace(int milliseconds) { m_stopGraceMs = milliseconds; }
    void onChunk(ToolRun::ChunkHandler handler) { m_chunkHandler = std::move(handler); }
    void onLine(ToolRun::LineHandler handler) { m_lineHandler = std::move(handler); }

    // Once per object.
    void start();
    // Stops the tool as cancelled; nothing happens once it has ended.
    void cancel() { stop(ToolOutcome::Cancelled); }
    // Freezes the tool and everything it started, or lets them go on. Paused time counts
    // against neither limit: the silence limit starts afresh on resuming, the time limit goes on
    // with what was left of it. A pause asked before the tool has started holds from its start;
    // a stop, cancel or destruction still ends a paused tool at once.
    void setPaused(bool paused);

signals:
    void started();
    void finished(const Platform::ToolResult &result);

private:
    // Everything the run keeps of one of the tool's streams.
    struct Stream {
        ToolChannel channel;
        LineSplitter lines;
        QByteArray kept;
    };

    void take(Stream &stream, const QByteArray &chunk);
    void flushLines(Stream &stream);
    void stop(ToolOutcome outcome);
    void onStarted();
    void onEnded();
    void finishUnstarted(const QString &why);
    void freeze();
    void thaw();
    void startLimits();

    QString m_toolName;
    QStringList m_arguments;
    int m_timeLimitMs = 0;
    int m_silenceLimitMs = 0;
    int m_stopGraceMs = 1000;
    ToolRun::ChunkHandler m_chunkHandler;
    ToolRun::LineHandler m_lineHandler;
    QProcess m_process;
    QTimer m_limitTimer;
    QTimer m_silenceTimer;
    QTimer m_graceTimer;
    qint64 m_leader = 0;
    int m_timeLeftMs = 0; // of the time limit, while the tool is frozen
    bool m_startCalled = false;
    bool m_running = false; // from its start until its end or stop
    bool m_pauseWanted = false;
    bool m_ended = false;
    std::optional<ToolOutcome> m_stoppedAs;
    Stream m_output{ToolChannel::Output, {}, {}};
    Stream m_diagnostic{ToolChannel::Diagnostic, {}, {}};
};

} // namespace Platform
