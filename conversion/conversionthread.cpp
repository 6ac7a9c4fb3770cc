#include "conversion/conversionthread.h"

#include "conversion/outputnames.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/progressoutput.h"
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/toolrun.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

constexpr int progressIntervalMs = 1000;
constexpr int previousRunWaitMs = 3000;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What a failed run tells the user: FFmpeg's own last words, or how it ended when it had none.
QString failureReason(const Platform::ToolResult &result)
{
    switch (result.outcome) {
    case Platform::ToolOutcome::CouldNotStart:
        return QStringLiteral("FFmpeg could not be started: ") + result.startError;
    case Platform::ToolOutcome::Crashed:
        return QStringLiteral("FFmpeg stopped unexpectedly (signal %1)").arg(result.exitCode);
    default:
        return Ffmpeg::lastLine(result.diagnostic.trimmed());
    }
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

void ConversionThread::startJob(const QString &inFile, const QString &presetArguments,
                                const QString &outFile, const QString &outExt)
{
    // The job fields belong to the thread while it runs: wait before touching them.
    if (!wait(previousRunWaitMs)) {
        emit conversionComplete(false, outFile,
                                QStringLiteral("The previous conversion has not stopped yet."));
        return;
    }
    m_inFile = inFile.trimmed();
    m_presetArguments = presetArguments;
    m_outExt = outExt;
    {
        QMutexLocker locker(&m_outFileLock);
        m_outFile = outFile.trimmed();
    }
    m_running = true;
    start();
}

QString ConversionThread::outFile() const
{
    QMutexLocker locker(&m_outFileLock);
    return m_outFile;
}

void ConversionThread::writeLog(const QString &text) const
{
    Platform::appendLogLine(AppFolders::threadLog(), text.trimmed());
}

void ConversionThread::reportProgress(const QString &chunk)
{
    const int seconds = Ffmpeg::progressSeconds(chunk);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (seconds < 0 || now - m_lastProgressMs < progressIntervalMs)
        return;
    m_lastProgressMs = now;
    emit conversionProgress(seconds);
}

void ConversionThread::run()
{
    // Probed here, not when the job was queued: the file may have changed since it was added,
    // and a probe can take seconds that the window must not wait.
    const Ffmpeg::CancelCheck stopped = [this] { return !m_running; };
    const Platform::ToolResult probed = Ffmpeg::probe(m_inFile, stopped);
    if (probed.outcome == Platform::ToolOutcome::Cancelled || !m_running) {
        emit conversionCancelled();
        return;
    }
    const QStringList words =
        Ffmpeg::presetWordsFor(m_presetArguments, Ffmpeg::sourceFactsFrom(probed.diagnostic));

    const QString output = Conversion::freeOutputPath(outFile(), m_outExt);
    {
        QMutexLocker locker(&m_outFileLock);
        m_outFile = output;
    }
    writeLog(QStringLiteral("Starting conversion: ffmpeg -i ") + quoted(m_inFile) +
             QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ') + quoted(output));

    // FFmpeg never overwrites (-n), so a file already there is someone else's: never delete it.
    const bool outputExisted = QFileInfo::exists(output);
    Platform::ToolRun ffmpeg(Ffmpeg::toolName,
                             Ffmpeg::conversionArguments(m_inFile, words, output));
    ffmpeg.cancelWhen(stopped);
    ffmpeg.onStarted([this, &output] {
        m_lastProgressMs = 0;
        emit startConversion(Conversion::fileNamePart(output));
    });
    ffmpeg.onChunk([this](Platform::ToolChannel channel, const QByteArray &chunk) {
        if (channel != Platform::ToolChannel::Diagnostic)
            return;
        const QString text = Platform::decodeToolText(chunk);
        writeLog(text);
        reportProgress(text);
    });
    const Platform::ToolResult result = ffmpeg.run();
    if (result.outcome != Platform::ToolOutcome::Succeeded && !outputExisted &&
        !Ffmpeg::refusedExistingOutput(result.diagnostic))
        QFile::remove(output); // a broken file must not sit under a finished-looking name

    if (result.outcome == Platform::ToolOutcome::Cancelled || !m_running) {
        emit conversionCancelled();
        return;
    }
    const bool quitOk = result.outcome == Platform::ToolOutcome::Succeeded;
    if (result.outcome != Platform::ToolOutcome::CouldNotStart)
        writeLog(QStringLiteral("Conversion finished: quitOK=") +
                 (quitOk ? QStringLiteral("true") : QStringLiteral("false")));
    const QString error = quitOk ? QString() : failureReason(result);
    if (!quitOk)
        writeLog(error);
    emit conversionComplete(quitOk, output, error);
}
