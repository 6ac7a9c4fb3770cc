// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burnjob.h"

#include "burn/audioimage.h"
#include "burn/authoringfile.h"
#include "burn/burnerarguments.h"
#include "burn/burnoutput.h"
#include "burn/cdverify.h"
#include "burn/creationtime.h"
#include "burn/dvdverify.h"
#include "burn/imagetarget.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/probeoutput.h"
#include "jobs/toolfailure.h"
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/toolrun.h"

#include <algorithm>
#include <atomic>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Burn {

namespace {

using Jobs::Outcome;
using Jobs::Result;
using Platform::ToolOutcome;

constexpr int dvdAttempts = 3;
// A drive opens its tray in seconds; one that does not by then is not going to.
constexpr int ejectTimeLimitMs = 30000;
// Writing fills this much of the progress, reading it back for the check the rest. Of the
// writing, authoring fills the first fifth of a video DVD's share.
constexpr double writtenShare = 0.9;
constexpr double authoredShare = 0.2 * writtenShare;
constexpr double closingShare = 0.99 * writtenShare;
const QString partSuffix = QStringLiteral(".part");
// Where the check of an audio CD image finds its BIN under a name its cue sheet can give.
const QString checkedBin = QStringLiteral("checked.bin");
const QString checkedCue = QStringLiteral("checked.cue");

// The phases and tools as the user reads them, in the user's language once told.
const char *const authoringPhase = QT_TRANSLATE_NOOP("Burn::BurnJob", "Authoring the DVD");
const char *const imagePhase = QT_TRANSLATE_NOOP("Burn::BurnJob", "Writing the disc image");
const char *const burningPhase = QT_TRANSLATE_NOOP("Burn::BurnJob", "Burning the disc");
const char *const closingPhase = QT_TRANSLATE_NOOP("Burn::BurnJob", "Closing the disc");

const char *const authoringLabel = QT_TRANSLATE_NOOP("Burn::BurnJob", "The DVD authoring tool");
const char *const dvdBurnerLabel = QT_TRANSLATE_NOOP("Burn::BurnJob", "The DVD burning tool");
const char *const dvdImageLabel = QT_TRANSLATE_NOOP("Burn::BurnJob", "The DVD image maker");
const char *const cdBurnerLabel = QT_TRANSLATE_NOOP("Burn::BurnJob", "The CD burning tool");

// Two burns at once would fight over the drive and over the job folder's files.
std::atomic<bool> burnRunning{false};

class BurnClaim
{
public:
    BurnClaim()
        : m_held(!burnRunning.exchange(true))
    {}
    ~BurnClaim()
    {
        if (m_held)
            burnRunning = false;
    }
    BurnClaim(const BurnClaim &) = delete;
    BurnClaim &operator=(const BurnClaim &) = delete;
    bool held() const { return m_held; }

private:
    bool m_held;
};

void writeLog(const QString &text)
{
    Platform::appendLogLine(AppFolders::threadLog(), text.trimmed());
}

void logEnd(bool succeeded)
{
    // The log has always said whether the run failed, under this name.
    writeLog(QStringLiteral("Finished: exitCode=") +
             (succeeded ? QStringLiteral("false") : QStringLiteral("true")));
}

// Runs another attempt must not follow: a tool that is missing or went silent would do the same
// again, and a cancel means the user wants no more writing.
bool endedBeforeWriting(ToolOutcome outcome)
{
    return outcome == ToolOutcome::CouldNotStart || outcome == ToolOutcome::Hung ||
           outcome == ToolOutcome::Cancelled;
}

} // namespace

BurnJob::BurnJob(BurnRequest request, QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_request(std::move(request))
{}

BurnJob::~BurnJob()
{
    stopWork();
}

Result BurnJob::work()
{
    const BurnClaim claim;
    if (!claim.held())
        return {Outcome::CouldNotStart, tr("A burn is already running."), {}};
    const Result result = m_request.kind == DiscKind::VideoDvd ? burnVideoDvd() : burnAudioCd();
    if (!result.message.isEmpty())
        writeLog(result.message);
    return result;
}

Result BurnJob::burnVideoDvd()
{
    // A burn tried again authors afresh: the authoring tool adds to the folder it finds.
    QDir(jobPath(QStringLiteral("DVD"))).removeRecursively();
    QDir().mkdir(jobPath(QStringLiteral("DVD")));
    const bool toImage = isImageAddress(m_request.address);
    const QString image = imagePath(m_request.address);
    if (toImage && QFileInfo::exists(image))
        return Result::failed(QStringLiteral("%1 exists already; it is not replaced.").arg(image));
    if (const std::optional<Result> refusal = picturelessFile())
        return *refusal;
    const qint64 totalBytes = writeAuthoringFile();
    workProgress(0, tr(authoringPhase));
    // The authoring tool gives no estimate; the row must not keep saying it waits.
    tellTimeLeft(tr("Preparing the DVD files..."));
    writeLog(QStringLiteral("Authoring DVD..."));

    Platform::ToolRun authoring(QStringLiteral("preparedvd"),
                                {QStringLiteral("-x"), jobPath(QStringLiteral("mivora.xml"))});
    authoring.setSilenceLimit(m_limits.authoringMs);
    authoring.cancelWhen([this] { return stopAsked(); });
    authoring.onChunk([this, totalBytes](Platform::ToolChannel channel, const QByteArray &bytes) {
        if (channel != Platform::ToolChannel::Diagnostic)
            return;
        const QString chunk = Platform::decodeToolText(bytes);
        writeLog(chunk);
        if (const auto progress = authoringProgress(chunk, totalBytes))
            workProgress(*progress / 100.0 * writtenShare);
    });
    // Whether authoring reported success is not looked at: a broken DVD folder makes every
    // write fail, and the writer says why more plainly.
    const Platform::ToolResult authored = authoring.run();
    if (endedBeforeWriting(authored.outcome))
        return Jobs::resultOfTool(authored, tr(authoringLabel));
    return writeDvd(toImage, image);
}

Result BurnJob::writeDvd(bool toImage, const QString &image)
{
    const QString phase = tr(toImage ? imagePhase : burningPhase);
    workProgress(authoredShare, phase);
    writeLog(toImage ? QStringLiteral("Writing Video DVD image...")
                     : QStringLiteral("Burning Video DVD..."));
    const QString dvdFolder = jobPath(QStringLiteral("DVD"));
    const QString tool = toImage ? QStringLiteral("genisoimage") : QStringLiteral("dvdburn");
    const QString label = tr(toImage ? dvdImageLabel : dvdBurnerLabel);
    const QString part = image + partSuffix;
    const QStringList arguments =
        toImage ? dvdImageArguments(part, dvdFolder, m_request.options)
                : dvdBurnArguments(m_request.address, dvdFolder, m_request.options);
    Platform::ToolResult written;
    setWritingDisc(!toImage);
    for (int attempt = 0; attempt < dvdAttempts; ++attempt) {
        Platform::ToolRun burning(tool, arguments);
        burning.setSilenceLimit(toImage ? m_limits.imagingMs : m_limits.burningMs);
        burning.cancelWhen([this] { return stopAsked(); });
        burning.onChunk([this, toImage](Platform::ToolChannel channel, const QByteArray &bytes) {
            if (channel != Platform::ToolChannel::Diagnostic)
                return;
            const QString chunk = Platform::decodeToolText(bytes);
            writeLog(chunk);
            if (const auto progress = dvdWriteProgress(chunk))
                workProgress(*progress / 100.0 * writtenShare);
            if (dvdClosing(chunk)) {
                // The image maker reports its end in the burner's words; an image has no disc.
                workProgress(closingShare, toImage ? QString() : tr(closingPhase));
                tellTimeLeft(toImage ? tr("Finishing the disc image...") : tr("Closing disc..."));
            } else if (const QString left = dvdTimeRemaining(chunk, QDateTime::currentDateTime());
                       !left.isEmpty()) {
                tellTimeLeft(left);
            }
        });
        tellTimeLeft(tr("Calculating time remaining..."));
        written = burning.run();
        if (written.outcome == ToolOutcome::CouldNotStart)
            break;
        const bool succeeded = written.outcome == ToolOutcome::Succeeded;
        if (toImage && !succeeded)
            QFile::remove(part);
        logEnd(succeeded);
        if (succeeded) {
            setWritingDisc(false);
            return toImage ? finishDvdImage(part, image) : finishDisc();
        }
        if (endedBeforeWriting(written.outcome) || stopAsked())
            break;
    }
    setWritingDisc(false);
    return Jobs::resultOfTool(written, label);
}

Result BurnJob::finishDvdImage(const QString &part, const QString &image)
{
    QString failure = padDvdImage(part)
                          ? verifyDvd(part)
                          : QStringLiteral("%1 could not be padded to whole blocks.").arg(part);
    // The image gets its name only once complete and found right, and never in place of
    // another file.
    if (failure.isEmpty() && !QFile::rename(part, image))
        failure = QStringLiteral("%1 could not be given its name.").arg(image);
    if (!failure.isEmpty())
        QFile::remove(part);
    return checked(failure, tr("Verified: every file in the disc image matches the DVD."), {image});
}

Result BurnJob::burnAudioCd()
{
    renameByCreationTime(QStringLiteral("*.wav"), QStringLiteral(".wav"));
    if (isImageAddress(m_request.address))
        return writeCdImage();
    writeLog(QStringLiteral("Burning Audio CD..."));
    workProgress(0, tr(burningPhase));
    // burncd expands the pattern itself, in name order.
    const QStringList arguments =
        cdBurnArguments(m_request.address, jobPath(QStringLiteral("*.wav")), m_request.options);
    writeLog(QStringLiteral("Burning: burncd ") + arguments.join(QLatin1Char(' ')));
    // burncd hands wodim the WAVs as track files, and wodim takes CD-Text only from a cue sheet,
    // which allows no track files, or from icedax's .inf files beside them: the names the
    // tracks carry stay off the disc, as the log tells whoever wonders where they went.
    const QStringList tracks = cdTracks();
    if (std::any_of(tracks.cbegin(), tracks.cend(),
                    [](const QString &track) { return !findWavPcm(track).text.isEmpty(); }))
        writeLog(QStringLiteral("The disc is burned without CD-Text: the tracks' names are not "
                                "written to it; an audio CD image carries them."));
    int trackCount = 0;
    Platform::ToolRun burning(QStringLiteral("burncd"), arguments);
    burning.setSilenceLimit(m_limits.burningMs);
    burning.cancelWhen([this] { return stopAsked(); });
    burning.onChunk([this, &trackCount](Platform::ToolChannel channel, const QByteArray &bytes) {
        const QString chunk = Platform::decodeToolText(bytes);
        if (!chunk.isEmpty())
            writeLog(chunk);
        if (channel != Platform::ToolChannel::Output)
            return;
        if (const auto count = cdTrackCount(chunk)) {
            trackCount = *count;
        } else if (cdFixating(chunk)) {
            workProgress(closingShare, tr(closingPhase));
            tellTimeLeft(tr("Closing disc..."));
        } else {
            tellTimeLeft(tr("Burning..."));
            if (const auto progress = cdWriteProgress(chunk, trackCount))
                workProgress(*progress / 100.0 * writtenShare);
        }
    });
    setWritingDisc(true);
    const Platform::ToolResult burned = burning.run();
    setWritingDisc(false);
    if (burned.outcome != ToolOutcome::CouldNotStart)
        logEnd(burned.outcome == ToolOutcome::Succeeded);
    if (burned.outcome != ToolOutcome::Succeeded)
        return Jobs::resultOfTool(burned, tr(cdBurnerLabel));
    return finishDisc();
}

Result BurnJob::writeCdImage()
{
    const QString cue = imagePath(m_request.address);
    writeLog(QStringLiteral("Writing the audio CD image ") + cue);
    workProgress(0, tr(imagePhase));
    const QStringList tracks = cdTracks();
    tellTimeLeft(tr("Writing the disc image..."));
    int shown = -1;
    const QString failure = writeAudioImage(
        tracks, cue,
        [&](int track, qint64 written, qint64 total) {
            const int progress =
                cdTrackShare(track, double(written), double(total), int(tracks.size()));
            if (progress != shown)
                workProgress((shown = progress) / 100.0 * writtenShare);
        },
        [this] { return stopAsked(); },
        [this](const QString &binPart, const QList<qint64> &trackSectors) {
            return verifyCdImagePart(binPart, trackSectors);
        });
    logEnd(failure.isEmpty());
    return checked(failure,
                   tr("Verified: every track in the disc image matches its converted file."),
                   {cue, binPathFor(cue)});
}

Result BurnJob::finishDisc()
{
    Result result;
    if (m_request.options.simulate) {
        // The burner went through the motions and wrote nothing: there is nothing to read back.
        result = Result::succeeded();
        result.message =
            tr("Simulated: the burn went through, and nothing was written to the disc.");
    } else {
        result = checkDisc();
    }
    // The tray opens only after the check, which needs the disc in the drive.
    if (result.isSuccess() && m_request.options.eject)
        ejectDisc();
    return result;
}

void BurnJob::ejectDisc()
{
    if (m_request.drivePath.isEmpty())
        return;
    Platform::ToolRun eject(QStringLiteral("eject"), {m_request.drivePath});
    eject.setTimeLimit(ejectTimeLimitMs);
    eject.cancelWhen([this] { return stopAsked(); });
    const Platform::ToolResult ejected = eject.run();
    // The disc is burned either way; a tray that stays shut is only noted.
    if (ejected.outcome != ToolOutcome::Succeeded)
        writeLog(QStringLiteral("The disc could not be ejected: ") + ejected.diagnostic +
                 ejected.startError);
}

Result BurnJob::checkDisc()
{
    // A stand-in burner names no drive: there is no disc to read back.
    if (m_request.drivePath.isEmpty()) {
        writeLog(QStringLiteral("The disc was not read back: no drive was named."));
        return Result::succeeded();
    }
    if (m_request.kind == DiscKind::VideoDvd)
        return checked(verifyDvd(m_request.drivePath),
                       tr("Verified: every file on the disc matches the DVD."));
    return checked(verifyCd(m_request.drivePath),
                   tr("Verified: every track on the disc matches its converted file."));
}

QString BurnJob::verifyDvd(const QString &source)
{
    workProgress(writtenShare, tr("Verifying"));
    tellTimeLeft(tr("Comparing what was written with the DVD..."));
    writeLog(QStringLiteral("Verifying ") + source);
    const QString difference = verifyDvdFiles(
        jobPath(QStringLiteral("DVD/VIDEO_TS")), source,
        [this](double share) { verifyProgress(share); }, [this] { return stopAsked(); });
    return difference.isEmpty() ? QString()
                                : tr("The check after writing failed: %1").arg(difference);
}

QString BurnJob::verifyCd(const QString &source)
{
    workProgress(writtenShare, tr("Verifying"));
    tellTimeLeft(tr("Comparing what was written with the converted files..."));
    writeLog(QStringLiteral("Verifying ") + source);
    const QString difference = verifyCdTracks(
        cdTracks(), source, [this](double share) { verifyProgress(share); },
        [this] { return stopAsked(); });
    return difference.isEmpty() ? QString()
                                : tr("The check after writing failed: %1").arg(difference);
}

QString BurnJob::verifyCdImagePart(const QString &binPart, const QList<qint64> &trackSectors)
{
    // The image's own cue sheet names the BIN by its final name, which it does not have yet.
    const QString bin = jobPath(checkedBin);
    const QString cue = jobPath(checkedCue);
    QFile::remove(bin);
    QFile sheet(cue);
    QString failure;
    if (!QFile::link(binPart, bin) || !sheet.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        sheet.write(cueSheet(checkedBin, trackSectors).toUtf8()) < 0 || !sheet.flush())
        failure =
            tr("The image could not be prepared for its check in %1.").arg(m_request.jobFolder);
    sheet.close();
    if (failure.isEmpty())
        failure = verifyCd(cue);
    QFile::remove(bin);
    QFile::remove(cue);
    return failure;
}

Result BurnJob::checked(const QString &failure, const QString &verdict, const QStringList &files)
{
    if (stopAsked() && !failure.isEmpty())
        return Result::cancelled();
    if (!failure.isEmpty())
        return Result::failed(failure);
    return {Outcome::Succeeded, verdict, files};
}

void BurnJob::verifyProgress(double share)
{
    workProgress(writtenShare + share * (1 - writtenShare));
}

QStringList BurnJob::cdTracks() const
{
    QStringList tracks;
    const QDir folder(m_request.jobFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        tracks << folder.filePath(name);
    return tracks;
}

void BurnJob::setWritingDisc(bool writing)
{
    onJobThread([this, writing] { emit writingDiscChanged(writing); });
}

std::optional<Result> BurnJob::picturelessFile()
{
    const QDir folder(m_request.jobFolder);
    for (const QString &name :
         folder.entryList({QStringLiteral("*.mpg")}, QDir::Files, QDir::Name)) {
        const Platform::ToolResult probed =
            Ffmpeg::probe(folder.filePath(name), [this] { return stopAsked(); });
        if (probed.outcome == ToolOutcome::CouldNotStart || probed.outcome == ToolOutcome::Hung) {
            Result unchecked = Jobs::resultOfTool(probed, QStringLiteral("FFmpeg"));
            unchecked.message.prepend(tr("The files for the DVD could not be checked: "));
            return unchecked;
        }
        if (stopAsked())
            return Result::cancelled();
        if (Ffmpeg::streamFields(probed.diagnostic, QStringLiteral("Video:")).isEmpty())
            return Result::failed(tr("No video DVD can be made: %1 has no picture.").arg(name));
    }
    return std::nullopt;
}

qint64 BurnJob::writeAuthoringFile()
{
    renameByCreationTime(QStringLiteral("*.mpg"), QStringLiteral(".mpg"));
    qint64 totalBytes = 0;
    QStringList mpegs;
    const QDir folder(m_request.jobFolder);
    for (const QFileInfo &file :
         folder.entryInfoList({QStringLiteral("*.mpg")}, QDir::Files, QDir::Name)) {
        totalBytes += file.size();
        mpegs << jobPath(file.fileName());
    }
    QFile authoring(jobPath(QStringLiteral("mivora.xml")));
    // A file that cannot be written leaves preparedvd without instructions; its writes fail.
    if (authoring.open(QIODevice::WriteOnly | QIODevice::Truncate))
        authoring.write(
            authoringText(jobPath(QStringLiteral("DVD")), m_request.standard, mpegs).toUtf8());
    return totalBytes;
}

void BurnJob::renameByCreationTime(const QString &pattern, const QString &extension)
{
    const QDir folder(m_request.jobFolder);
    for (const QString &name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        const QString newPath = folder.filePath(timeStampName(fileCreationTime(path), extension));
        // A file whose time-stamp name is taken keeps its name.
        QFile::rename(path, newPath);
    }
}

void BurnJob::tellTimeLeft(const QString &text)
{
    onJobThread([this, text] { emit timeLeft(text); });
}

QString BurnJob::jobPath(const QString &name) const
{
    return m_request.jobFolder + QLatin1Char('/') + name;
}

} // namespace Burn
