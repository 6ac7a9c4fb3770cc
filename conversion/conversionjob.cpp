// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/conversionjob.h"

#include "conversion/outputfile.h"
#include "conversion/outputnames.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/containercopies.h"
#include "ffmpeg/failurereason.h"
#include "ffmpeg/hdrmetadata.h"
#include "ffmpeg/outputproblem.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/progressoutput.h"
#include "ffmpeg/rememberedfacts.h"
#include "ffmpeg/rippedtitle.h"
#include "ffmpeg/sizetargeting.h"
#include "jobs/toolfailure.h"
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/shellwords.h"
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
const QString ffmpegLabel = QStringLiteral("FFmpeg");

void writeLog(const QString &text)
{
    Platform::appendLogLine(AppFolders::threadLog(), text.trimmed());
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

ConversionJob::ConversionJob(Conversion::Request request, QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_request(std::move(request))
{}

ConversionJob::~ConversionJob()
{
    stopWork();
}

QString ConversionJob::outputPath() const
{
    QMutexLocker locker(&m_factsLock);
    return m_outputPath;
}

double ConversionJob::durationSeconds() const
{
    QMutexLocker locker(&m_factsLock);
    return m_durationSeconds;
}

void ConversionJob::reportSeconds(const QString &chunk, const QString &phase)
{
    const int seconds = Ffmpeg::progressSeconds(chunk);
    if (seconds < 0)
        return;
    m_passSeconds = qMax(m_passSeconds, seconds);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastProgressMs < progressIntervalMs)
        return;
    m_lastProgressMs = now;
    const double duration = durationSeconds();
    // A job of two passes moves through the item's time once: the first pass covers its
    // first half, the second pass the other.
    const double share = duration > 0 ? (m_secondsDone + seconds) / m_passCount / duration : 0;
    workProgress(share, phase);
}

Platform::ToolResult ConversionJob::runPass(const QStringList &arguments, const QString &output,
                                            const QString &phase)
{
    Platform::ToolRun ffmpeg(Ffmpeg::toolName, arguments);
    ffmpeg.setSilenceLimit(m_silenceLimitMs);
    ffmpeg.cancelWhen([this] { return stopAsked(); });
    ffmpeg.pauseWhen([this] { return m_paused.load(); });
    ffmpeg.onStarted([this, &output, &phase] {
        m_lastProgressMs = 0;
        workProgress(double(m_secondsDone) / m_passCount / qMax(durationSeconds(), 1.0), phase);
        if (!m_announced)
            onJobThread([this, output] { emit outputNamed(output); });
        m_announced = true;
    });
    ffmpeg.onChunk([this, &phase](Platform::ToolChannel channel, const QByteArray &chunk) {
        if (channel != Platform::ToolChannel::Diagnostic)
            return;
        const QString text = Platform::decodeToolText(chunk);
        writeLog(text);
        reportSeconds(text, phase);
    });
    const Platform::ToolResult result = ffmpeg.run();
    m_secondsDone += m_passSeconds;
    m_passSeconds = 0;
    return result;
}

Platform::ToolResult ConversionJob::runPasses(const QString &input, const QStringList &words,
                                              const QString &partial, const QString &output,
                                              const QString &chaptersFile)
{
    m_passCount = Ffmpeg::needsFirstPass(words) ? 2 : 1;
    const QString passLog = m_passCount == 2 ? newPassLog() : QString();
    Platform::ToolResult result;
    if (!passLog.isEmpty())
        result = runPass(Ffmpeg::firstPassArguments(input, words, passLog), output,
                         tr("Analysing (pass 1 of 2)"));
    if (passLog.isEmpty() || (result.outcome == Platform::ToolOutcome::Succeeded && !stopAsked())) {
        // FFmpeg never overwrites (-n), since hand-edited words may name further outputs; so the
        // job gives its claim on the partial name up for FFmpeg to make the file, and a file that
        // took the name in that moment is refused, not replaced.
        QFile::remove(partial);
        result = runPass(Ffmpeg::conversionArguments(input, words, partial, passLog, chaptersFile),
                         output,
                         passLog.isEmpty() ? tr("Converting") : tr("Converting (pass 2 of 2)"));
    }
    if (!passLog.isEmpty())
        removePassLog(passLog);
    return result;
}

Jobs::Result ConversionJob::work()
{
    const QString input = m_request.input.trimmed();
    std::optional<Ffmpeg::SourceFacts> facts = Ffmpeg::rememberedFacts(input);
    if (!facts) {
        workProgress(0, tr("Reading the source"));
        const Platform::ToolResult probed = Ffmpeg::probe(input, [this] { return stopAsked(); });
        if (probed.outcome == Platform::ToolOutcome::Cancelled || stopAsked())
            return Jobs::Result::cancelled();
        facts = Ffmpeg::sourceFactsFrom(probed.diagnostic);
    }
    QStringList words = Ffmpeg::containerWords(
        Ffmpeg::presetWordsFor(m_request.presetArguments, *facts), m_request.extension, *facts);
    words = Ffmpeg::withSourceHdrMetadata(words, input, *facts, [this] { return stopAsked(); });
    if (stopAsked())
        return Jobs::Result::cancelled();
    QString chaptersFile;
    if (m_request.rippedTitle) {
        words = Ffmpeg::rippedTitleWords(words, m_request.extension);
        // A title ripped before chapters were written along has none to give.
        if (Ffmpeg::keepsChapters(m_request.extension) &&
            QFileInfo::exists(m_request.rippedTitle->chaptersFile))
            chaptersFile = m_request.rippedTitle->chaptersFile;
    }
    words << Ffmpeg::metadataWords(m_request.tags);
    const QString base = m_request.outputBase.trimmed();
    const QString output = Conversion::freeOutputPath(base, m_request.extension);
    {
        QMutexLocker locker(&m_factsLock);
        m_outputPath = output;
        m_durationSeconds = facts->durationSeconds;
    }
    writeLog(
        QStringLiteral("Starting conversion: ") +
        Platform::shellCommand(QStringList{QStringLiteral("ffmpeg"), QStringLiteral("-i"), input} +
                               words + QStringList{output}));
    QString refusal =
        Ffmpeg::outputProblem(m_request.presetArguments, m_request.extension, *facts).text;
    if (refusal.isEmpty())
        refusal = Ffmpeg::sizeLimitRefusal(words);
    if (!refusal.isEmpty()) {
        writeLog(refusal);
        return Jobs::Result::failed(refusal);
    }

    const QString partial = m_request.partialPath.isEmpty()
                                ? Conversion::partialOutputPath(base, m_request.extension)
                                : m_request.partialPath;
    QString failure;
    if (!Conversion::createExclusively(partial, &failure)) {
        writeLog(failure);
        return Jobs::Result::failed(failure);
    }
    const Platform::ToolResult result = runPasses(input, words, partial, output, chaptersFile);
    const bool succeeded = result.outcome == Platform::ToolOutcome::Succeeded;
    // What FFmpeg refused to write over is not the job's to remove.
    if (!succeeded && !Ffmpeg::refusedExistingOutput(result.diagnostic))
        QFile::remove(partial);

    // A cancel that came as FFmpeg finished does not undo the file it made.
    if (!succeeded && (result.outcome == Platform::ToolOutcome::Cancelled || stopAsked()))
        return Jobs::Result::cancelled();
    if (result.outcome != Platform::ToolOutcome::CouldNotStart)
        writeLog(QStringLiteral("Conversion finished: quitOK=") +
                 (succeeded ? QStringLiteral("true") : QStringLiteral("false")));
    if (!succeeded) {
        const Jobs::Result toolFailure =
            Jobs::resultOfTool(result, ffmpegLabel, Ffmpeg::explainedFailure(result.diagnostic));
        writeLog(toolFailure.message);
        return toolFailure;
    }
    const QString named = Conversion::moveToFreeName(partial, base, m_request.extension, &failure);
    if (named.isEmpty()) {
        QFile::remove(partial);
        writeLog(failure);
        return Jobs::Result::failed(failure);
    }
    {
        QMutexLocker locker(&m_factsLock);
        m_outputPath = named;
    }
    return Jobs::Result::succeeded({named});
}
