#include "conversion/conversionthread.h"

#include "platform/appfolders.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/progressoutput.h"
#include "platform/logfile.h"

#include <QMutexLocker>
#include <QProcess>

namespace {

constexpr int pollMs = 1000;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

ConversionThread::ConversionThread(QObject *parent)
    : QThread(parent)
{}

ConversionThread::~ConversionThread()
{
    m_running = false;
    wait();
}

void ConversionThread::setConversion(const QString &inFile, const QStringList &argList,
                                     const QString &outFile, const QString &outExt)
{
    m_inFile = inFile.trimmed();
    m_argList.clear();
    for (const QString &word : argList)
        m_argList << word.trimmed();
    m_outExt = outExt;
    QMutexLocker locker(&m_outFileLock);
    m_outFile = outFile.trimmed();
}

QString ConversionThread::outFile() const
{
    QMutexLocker locker(&m_outFileLock);
    return m_outFile;
}

void ConversionThread::writeLog(const QString &text) const
{
    appendLogLine(AppFolders::threadLog(), text.trimmed());
}

void ConversionThread::run()
{
    const QString output = freeOutputPath(outFile(), m_outExt);
    {
        QMutexLocker locker(&m_outFileLock);
        m_outFile = output;
    }
    writeLog(QStringLiteral("Starting conversion: ffmpeg -i ") + quoted(m_inFile) +
             QLatin1Char(' ') + m_argList.join(QLatin1Char(' ')) + QLatin1Char(' ') +
             quoted(output));

    QProcess ffmpeg;
    prepareToolProcess(ffmpeg, Ffmpeg::program(),
                       Ffmpeg::conversionArguments(m_inFile, m_argList, output));
    ffmpeg.start();
    if (!ffmpeg.waitForStarted()) {
        const QString error =
            QStringLiteral("FFmpeg could not be started: ") + ffmpeg.errorString();
        writeLog(error);
        if (m_running)
            emit conversionComplete(false, output, error);
        else
            emit conversionCancelled();
        return;
    }
    emit startConversion(fileNamePart(output));

    while (!ffmpeg.waitForFinished(pollMs) && ffmpeg.state() != QProcess::NotRunning) {
        if (!m_running)
            break;
        const QString chunk = decodeToolText(ffmpeg.readAllStandardError());
        writeLog(chunk);
        const int seconds = progressSeconds(chunk);
        if (seconds >= 0)
            emit conversionProgress(seconds);
    }

    if (!m_running) {
        ffmpeg.kill();
        ffmpeg.waitForFinished();
        emit conversionCancelled();
        return;
    }

    const bool quitOk = outcomeOfFinished(ffmpeg) == ToolOutcome::Succeeded;
    writeLog(QStringLiteral("Conversion finished: quitOK=") +
             (quitOk ? QStringLiteral("true") : QStringLiteral("false")));
    QString error;
    if (!quitOk) {
        const QString rest = decodeToolText(ffmpeg.readAllStandardError().trimmed());
        writeLog(rest);
        error = lastLine(rest);
    }
    emit conversionComplete(quitOk, output, error);
}
