#include "conversion/conversionthread.h"

#include "conversion/outputnames.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/progressoutput.h"
#include "ffmpeg/rememberedfacts.h"
#include "ffmpeg/sizetargeting.h"
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/tempfileremoval.h"
#include "platform/toolrun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUuid>

namespace {

constexpr int progressIntervalMs = 1000;
constexpr int previousRunWaitMs = 3000;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// What a failed run tells the user: the cause in FFmpeg's own words, or how it ended.
QString failureReason(const Platform::ToolResult &result)
{
    switch (result.outcome) {
    case Platform::ToolOutcome::CouldNotStart:
        return QStringLiteral("FFmpeg could not be started: ") + result.startError;
    case Platform::ToolOutcome::Crashed:
        return QStringLiteral("FFmpeg stopped unexpectedly (signal %1)").arg(result.exitCode);
    default:
        return Ffmpeg::failureLine(result.diagnostic);
    }
}

// The prefix of a first pass's files: FFmpeg adds "-0.log", x264 its own endings.
QString newPassLog()
{
    AppFolders::ensureTempFolder();
    return AppFolders::temp() + QStringLiteral("/passlog-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void removePassLog(const QString &passLog)
{
    const QFileInfo prefix(passLog);
    const QDir folder = prefix.dir();
    for (const QString &name :
         folder.entryList({prefix.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        Platform::removeInsideFolder(folder.filePath(name), AppFolders::temp());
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
    if (seconds < 0)
        return;
    m_passSeconds = qMax(m_passSeconds, seconds);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastProgressMs < progressIntervalMs)
        return;
    m_lastProgressMs = now;
    emit conversionProgress((m_secondsDone + seconds) / m_passCount);
}

Platform::ToolResult ConversionThread::runPass(const QStringList &arguments, const QString &output)
{
    Platform::ToolRun ffmpeg(Ffmpeg::toolName, arguments);
    ffmpeg.cancelWhen([this] { return !m_running; });
    ffmpeg.onStarted([this, &output] {
        m_lastProgressMs = 0;
        if (!m_announced)
            emit startConversion(Conversion::fileNamePart(output));
        m_announced = true;
    });
    ffmpeg.onChunk([this](Platform::ToolChannel channel, const QByteArray &chunk) {
        if (channel != Platform::ToolChannel::Diagnostic)
            return;
        const QString text = Platform::decodeToolText(chunk);
        writeLog(text);
        reportProgress(text);
    });
    const Platform::ToolResult result = ffmpeg.run();
    m_secondsDone += m_passSeconds;
    m_passSeconds = 0;
    return result;
}

void ConversionThread::run()
{
    std::optional<Ffmpeg::SourceFacts> facts = Ffmpeg::rememberedFacts(m_inFile);
    if (!facts) {
        // Probed here, not when the job was queued: a probe can take seconds that the window
        // must not wait.
        const Platform::ToolResult probed = Ffmpeg::probe(m_inFile, [this] { return !m_running; });
        if (probed.outcome == Platform::ToolOutcome::Cancelled || !m_running) {
            emit conversionCancelled();
            return;
        }
        facts = Ffmpeg::sourceFactsFrom(probed.diagnostic);
    }
    const QStringList words = Ffmpeg::presetWordsFor(m_presetArguments, *facts);

    const QString output = Conversion::freeOutputPath(outFile(), m_outExt);
    {
        QMutexLocker locker(&m_outFileLock);
        m_outFile = output;
    }
    writeLog(QStringLiteral("Starting conversion: ffmpeg -i ") + quoted(m_inFile) +
             QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ') + quoted(output));
    const QString refusal = Ffmpeg::sizeLimitRefusal(words);
    if (!refusal.isEmpty()) {
        writeLog(refusal);
        emit conversionComplete(false, output, refusal);
        return;
    }

    // FFmpeg never overwrites (-n), so a file already there is someone else's: never delete it.
    const bool outputExisted = QFileInfo::exists(output);
    m_announced = false;
    m_passCount = Ffmpeg::needsFirstPass(words) ? 2 : 1;
    m_secondsDone = 0;
    m_passSeconds = 0;
    const QString passLog = m_passCount == 2 ? newPassLog() : QString();
    Platform::ToolResult result;
    if (!passLog.isEmpty())
        result = runPass(Ffmpeg::firstPassArguments(m_inFile, words, passLog), output);
    const bool writesOutput =
        passLog.isEmpty() || (result.outcome == Platform::ToolOutcome::Succeeded && m_running);
    if (writesOutput)
        result = runPass(Ffmpeg::conversionArguments(m_inFile, words, output, passLog), output);
    if (!passLog.isEmpty())
        removePassLog(passLog);
    if (writesOutput && result.outcome != Platform::ToolOutcome::Succeeded && !outputExisted &&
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
