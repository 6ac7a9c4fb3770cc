#include "toolrun.h"

#include "appfolders.h"

#include <QProcess>
#include <QStandardPaths>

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

void prepareToolProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
}

ToolOutcome outcomeOfFinished(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? ToolOutcome::Succeeded
               : ToolOutcome::Failed;
}

ToolResult runTool(const QString &name, const QStringList &arguments, int timeoutMs)
{
    ToolResult result;
    const QString program = findTool(name);
    if (program.isEmpty())
        return result;

    QProcess process;
    prepareToolProcess(process, program, arguments);
    process.start();
    if (!process.waitForStarted())
        return result;

    if (process.waitForFinished(timeoutMs)) {
        result.outcome = outcomeOfFinished(process);
        result.exitCode = process.exitCode();
    } else {
        process.kill();
        process.waitForFinished();
        result.outcome = ToolOutcome::Hung;
    }
    result.output = decodeToolText(process.readAllStandardOutput());
    result.diagnostic = decodeToolText(process.readAllStandardError());
    return result;
}
