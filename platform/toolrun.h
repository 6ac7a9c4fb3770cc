#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

// How one run of an external program ended; exactly one per run.
enum class ToolOutcome {
    Succeeded,     // exited normally with code 0
    Failed,        // exited with another code, or crashed
    CouldNotStart, // not found, not executable, or refused by the system
    Hung,          // still running at the time limit, so it was killed
};

struct ToolResult {
    ToolOutcome outcome = ToolOutcome::CouldNotStart;
    int exitCode = -1;
    QString output;     // standard output as text
    QString diagnostic; // standard error as text
};

// The program's own folder first, then PATH. Empty when the tool is nowhere to be found.
QString findTool(const QString &name);

// Tools print 8-bit text; anything after a NUL byte is padding, never message.
QString decodeToolText(const QByteArray &bytes);

// Sets up a child process the way every tool run needs it: the program and its arguments as a
// list (never through a shell), the C locale so numbers never carry a decimal comma, and no
// standard input, so a tool that wants to ask a question gets end-of-file instead of waiting.
void prepareToolProcess(QProcess &process, const QString &program, const QStringList &arguments);

// Runs a tool to its end, waiting at most timeoutMs; a tool still running then is killed and
// reaped before this returns, so it never outlives the call.
ToolResult runTool(const QString &name, const QStringList &arguments, int timeoutMs);

// The outcome of a process that has ended by itself.
ToolOutcome outcomeOfFinished(const QProcess &process);
