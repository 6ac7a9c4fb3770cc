#include "platform/toolrun.h"

#include "platform/appfolders.h"
#include "platform/linesplitter.h"
#include "platform/processgroup.h"

#include <csignal>
#include <optional>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace Platform {

namespace {

// How often a running tool is looked at for output, a cancel and its time limit.
constexpr int sliceMs = 50;

// Everything a run reads from one of the tool's streams.
class StreamReader
{
public:
    StreamReader(ToolChannel channel, const ToolRun::ChunkHandler &chunkHandler,
                 const ToolRun::LineHandler &lineHandler)
        : m_channel(channel)
        , m_chunkHandler(chunkHandler)
        , m_lineHandler(lineHandler)
    {}

    void take(const QByteArray &chunk)
    {
        if (chunk.isEmpty())
            return;
        m_kept += chunk;
        if (m_kept.size() > ToolRun::keptBytes)
            m_kept.remove(0, m_kept.size() - ToolRun::keptBytes);
        if (m_chunkHandler)
            m_chunkHandler(m_channel, chunk);
        if (m_lineHandler) {
            for (const QByteArray &line : m_lines.feed(chunk))
                m_lineHandler(m_channel, decodeToolText(line));
        }
    }

    void finish()
    {
        const QByteArray last = m_lines.rest();
        if (m_lineHandler && !last.isEmpty())
            m_lineHandler(m_channel, decodeToolText(last));
    }

    QString text() const { return decodeToolText(m_kept); }

private:
    ToolChannel m_channel;
    const ToolRun::ChunkHandler &m_chunkHandler;
    const ToolRun::LineHandler &m_lineHandler;
    LineSplitter m_lines;
    QByteArray m_kept;
};

ToolOutcome outcomeOfExit(const QProcess &process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        return ToolOutcome::Crashed;
    return process.exitCode() == 0 ? ToolOutcome::Succeeded : ToolOutcome::Failed;
}

// SIGTERM first, so a tool can end cleanly; SIGKILL for what is still there after the grace.
void stopGroup(QProcess &process, qint64 leader, int graceMs)
{
    signalGroup(leader, SIGTERM);
    const QDeadlineTimer grace(graceMs);
    while (groupAlive(leader) && !grace.hasExpired())
        process.waitForFinished(sliceMs);
    signalGroup(leader, SIGKILL);
    process.kill();
    process.waitForFinished(-1);
}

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
    ToolResult result;
    const QString program = findTool(m_toolName);
    if (program.isEmpty()) {
        result.startError = m_toolName + QStringLiteral(" was not found");
        return result;
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(m_arguments);
    // A tool that wants to ask a question gets end-of-file instead of waiting for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    confineToOwnGroup(process);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.startError = process.errorString();
        return result;
    }
    const qint64 leader = process.processId();
    if (m_startedHandler)
        m_startedHandler();

    StreamReader output(ToolChannel::Output, m_chunkHandler, m_lineHandler);
    StreamReader diagnostic(ToolChannel::Diagnostic, m_chunkHandler, m_lineHandler);
    // QProcess announces each read while it waits, on this thread: taking the bytes there keeps
    // its buffers at one read's size however fast the tool prints.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { output.take(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { diagnostic.take(process.readAllStandardError()); });
    const QDeadlineTimer limit =
        m_timeLimitMs > 0 ? QDeadlineTimer(m_timeLimitMs) : QDeadlineTimer::Forever;
    std::optional<ToolOutcome> stoppedAs;
    while (!process.waitForFinished(sliceMs) && process.state() != QProcess::NotRunning) {
        if (m_cancelRequested && m_cancelRequested())
            stoppedAs = ToolOutcome::Cancelled;
        else if (limit.hasExpired())
            stoppedAs = ToolOutcome::Hung;
        if (stoppedAs) {
            stopGroup(process, leader, m_stopGraceMs);
            break;
        }
    }
    // Whatever the tool started and left behind goes with it.
    signalGroup(leader, SIGKILL);
    output.take(process.readAllStandardOutput());
    diagnostic.take(process.readAllStandardError());
    output.finish();
    diagnostic.finish();

    result.outcome = stoppedAs.value_or(outcomeOfExit(process));
    result.exitCode = process.exitCode();
    result.output = output.text();
    result.diagnostic = diagnostic.text();
    return result;
}

ToolResult runTool(const QString &name, const QStringList &arguments, int timeoutMs)
{
    ToolRun run(name, arguments);
    run.setTimeLimit(timeoutMs);
    return run.run();
}

} // namespace Platform
