/*
 * Runs a burn job on its own thread. startBurn stores the disc type, device, job folder and DVD
 * format through setJob, then start makes run choose the DVD or the CD path. The DVD path checks
 * that each MPEG has a picture, renames the MPEGs by creation time, writes the authoring file and
 * runs preparedvd, then makes up to three write attempts with dvdburn or genisoimage. The CD path
 * renames the WAVs, then runs burncd or writes a BIN/CUE image. Tool output is logged and turned
 * into burnProgress and burnEstTime signals, and every path ends in finish; each tool run and
 * probe polls m_stopRequested, which stop sets from another thread.
 */
#include "burn/burndisc.h"

#include "burn/audioimage.h"
#include "burn/authoringfile.h"
#include "burn/burnoutput.h"
#include "burn/creationtime.h"
#include "burn/imagetarget.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/probeoutput.h"
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/toolrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Burn {

// Splits on spaces and compares exactly. "PAL 16:9" gives PAL and widescreen, "NTSC" alone gives
// NTSC without widescreen, and "pal 16:9" gives NTSC. An empty caption splits into one empty word,
// so first() always has an element.
DvdFormat dvdFormat(const QString &outputCaption)
{
    const QStringList words = outputCaption.split(QLatin1Char(' '));
    return {words.first() == QLatin1String("PAL") ? QStringLiteral("PAL") : QStringLiteral("NTSC"),
            words.size() > 1 && words[1] == QLatin1String("16:9")};
}

} // namespace Burn

namespace {

// Number of write attempts for a DVD or DVD image; a failed attempt is retried until this count is
// used up.
constexpr int dvdAttempts = 3;
// An image is written under this suffix and renamed only once complete, so an interrupted write
// never leaves a file under the final name.
const QString partSuffix = QStringLiteral(".part");

QString startFailure(const QString &tool, const Platform::ToolResult &result)
{
    return QStringLiteral("%1 could not be started: %2").arg(tool, result.startError);
}

} // namespace

BurnDisc::BurnDisc(QObject *parent)
    : QThread(parent)
{}

BurnDisc::~BurnDisc()
{
    stop();
    wait();
}

// A call while the thread runs returns at once, so the job fields are never overwritten while run
// is reading them.
void BurnDisc::startBurn(const QString &discType, const QString &burnDevice,
                         const QString &jobFolder, const QString &outputCaption)
{
    if (isRunning())
        return;
    if (discType == QLatin1String("dvd")) {
        const Burn::DvdFormat format = Burn::dvdFormat(outputCaption);
        setJob(discType, burnDevice, jobFolder, format.videoFormat, format.widescreen);
    } else {
        // The CD path reads neither the video format nor the widescreen flag, so these values have
        // no effect.
        setJob(QStringLiteral("cd"), burnDevice, jobFolder, {}, true);
    }
    start();
}

void BurnDisc::setJob(const QString &discType, const QString &burnDevice, const QString &jobFolder,
                      const QString &videoFormat, bool widescreen)
{
    m_discType = discType;
    m_burnDevice = burnDevice;
    m_jobFolder = jobFolder;
    m_videoFormat = videoFormat;
    m_widescreen = widescreen;
}

void BurnDisc::run()
{
    // Cleared at each run so that a stop request left over from an earlier job does not cancel
    // this one.
    m_stopRequested = false;
    if (m_discType == QLatin1String("dvd"))
        burnVideoDvd();
    else
        burnAudioCd();
}

void BurnDisc::burnVideoDvd()
{
    // mpegPath joins the job folder with "/", so the DVD folder lies inside the job folder.
    const QString dvdFolder = mpegPath(QStringLiteral("DVD"));
    QDir().mkdir(dvdFolder);
    const bool toImage = Burn::isImageAddress(m_burnDevice);
    const QString image = Burn::imagePath(m_burnDevice);
    // Checked before any probing or authoring, so an existing image ends the job before any work
    // is done.
    if (toImage && QFileInfo::exists(image)) {
        finish(false, QStringLiteral("%1 exists already; it is not replaced.").arg(image));
        return;
    }
    // The first MPEG with no video stream, or a probe that cannot start, refuses the whole job.
    const QString refusal = picturelessFile();
    if (!refusal.isEmpty()) {
        finish(false, refusal);
        return;
    }
    // Reset because writeAuthoringFile adds every MPEG's size to it, and authoringProgress
    // measures preparedvd's output against this total.
    m_totalBytes = 0;
    writeAuthoringFile();
    emit textStatus(QStringLiteral("Authoring DVD..."));
    // The authoring tool gives no estimate; the row must not keep saying it waits.
    emit burnEstTime(QStringLiteral("Preparing the DVD files..."));
    writeLog(QStringLiteral("Authoring DVD..."));

    Platform::ToolRun authoring(QStringLiteral("preparedvd"),
                                {QStringLiteral("-x"), mpegPath(QStringLiteral("mivora.xml"))});
    authoring.cancelWhen([this] { return m_stopRequested.load(); });
    authoring.onChunk([this](Platform::ToolChannel channel, const QByteArray &bytes) {
        if (channel != Platform::ToolChannel::Diagnostic)
            return;
        const QString chunk = Platform::decodeToolText(bytes);
        writeLog(chunk);
        if (const auto progress = Burn::authoringProgress(chunk, m_totalBytes))
            emit burnProgress(*progress);
    });
    // How authoring ended is not looked at: a broken DVD folder makes every write fail.
    const Platform::ToolResult authored = authoring.run();
    // Only a failure to start ends the job here; any other outcome goes on to writing.
    if (authored.outcome == Platform::ToolOutcome::CouldNotStart) {
        finish(false, startFailure(QStringLiteral("preparedvd"), authored));
        return;
    }
    if (m_stopRequested) {
        finish(false);
        return;
    }

    // The bar jumps to 20 once authoring is over, before the write tool reports anything.
    emit burnProgress(20);
    emit textStatus(QStringLiteral("Burning DVD..."));
    writeLog(toImage ? QStringLiteral("Writing Video DVD image...")
                     : QStringLiteral("Burning Video DVD..."));
    const QString tool = toImage ? QStringLiteral("genisoimage") : QStringLiteral("dvdburn");
    // genisoimage writes to the ".part" name; dvdburn writes straight to the device address.
    const QStringList arguments =
        toImage ? QStringList{QStringLiteral("-dvd-video"), QStringLiteral("-V"),
                              QStringLiteral("MIVORA"),     QStringLiteral("-o"),
                              image + partSuffix,           dvdFolder}
                : QStringList{QStringLiteral("-Z"), m_burnDevice, QStringLiteral("-dvd-video"),
                              dvdFolder};
    // Each attempt builds a fresh ToolRun with the same arguments. With three attempts, failures
    // at 0 and 1 retry and a failure at 2 finishes as failed; a stop request ends the job after
    // the current attempt.
    for (int attempt = 0; attempt < dvdAttempts; ++attempt) {
        Platform::ToolRun burning(tool, arguments);
        burning.cancelWhen([this] { return m_stopRequested.load(); });
        burning.onChunk([this](Platform::ToolChannel channel, const QByteArray &bytes) {
            if (channel != Platform::ToolChannel::Diagnostic)
                return;
            const QString chunk = Platform::decodeToolText(bytes);
            writeLog(chunk);
            if (const auto progress = Burn::dvdWriteProgress(chunk))
                emit burnProgress(*progress);
            // Within one chunk, a closing message takes precedence over a time-remaining estimate.
            if (Burn::dvdClosing(chunk)) {
                emit burnProgress(99);
                emit burnEstTime(QStringLiteral("Closing disc..."));
            } else if (const QString left =
                           Burn::dvdTimeRemaining(chunk, QDateTime::currentDateTime());
                       !left.isEmpty()) {
                emit burnEstTime(left);
            }
        });
        emit burnEstTime(QStringLiteral("Calculating time remaining..."));
        const Platform::ToolResult written = burning.run();
        if (written.outcome == Platform::ToolOutcome::CouldNotStart) {
            finish(false, startFailure(tool, written));
            return;
        }
        // The image gets its name only once complete, and never in place of another file.
        const bool succeeded = written.outcome == Platform::ToolOutcome::Succeeded &&
                               (!toImage || QFile::rename(image + partSuffix, image));
        // The partial image is removed after every failed attempt, so the next attempt starts
        // without it.
        if (toImage && !succeeded)
            QFile::remove(image + partSuffix);
        writeLog(QStringLiteral("Finished: exitCode=") +
                 (succeeded ? QStringLiteral("false") : QStringLiteral("true")));
        if (succeeded || m_stopRequested || attempt == dvdAttempts - 1) {
            finish(succeeded);
            return;
        }
    }
}

void BurnDisc::burnAudioCd()
{
    writeLog(QStringLiteral("Burning Audio CD..."));
    emit textStatus(QStringLiteral("Burning Audio CD..."));
    // Both paths use name order, so renaming first makes the track order follow the time-stamp
    // names.
    renameByCreationTime(QStringLiteral("*.wav"), QStringLiteral(".wav"));
    if (Burn::isImageAddress(m_burnDevice)) {
        writeCdImage();
        return;
    }
    // burncd expands the pattern itself, in name order.
    const QStringList arguments{QStringLiteral("-v"),
                                QStringLiteral("dev=") + m_burnDevice,
                                QStringLiteral("-pad"),
                                QStringLiteral("-audio"),
                                QStringLiteral("-dao"),
                                QStringLiteral("gracetime=2"),
                                mpegPath(QStringLiteral("*.wav"))};
    writeLog(QStringLiteral("Burning: burncd ") + arguments.join(QLatin1Char(' ')));
    // Captured by reference: the count parsed from burncd's output, used by later progress chunks,
    // and zero until a count line arrives.
    int trackCount = 0;
    Platform::ToolRun burning(QStringLiteral("burncd"), arguments);
    burning.cancelWhen([this] { return m_stopRequested.load(); });
    // Nonempty chunks from either channel are logged, but only the output channel drives progress
    // and the time text.
    burning.onChunk([this, &trackCount](Platform::ToolChannel channel, const QByteArray &bytes) {
        const QString chunk = Platform::decodeToolText(bytes);
        if (!chunk.isEmpty())
            writeLog(chunk);
        if (channel != Platform::ToolChannel::Output)
            return;
        if (const auto count = Burn::cdTrackCount(chunk)) {
            trackCount = *count;
        } else if (Burn::cdFixating(chunk)) {
            emit burnProgress(99);
            emit burnEstTime(QStringLiteral("Closing disc..."));
        } else {
            emit burnEstTime(QStringLiteral("Burning..."));
            if (const auto progress = Burn::cdWriteProgress(chunk, trackCount))
                emit burnProgress(*progress);
        }
    });
    const Platform::ToolResult result = burning.run();
    if (result.outcome == Platform::ToolOutcome::CouldNotStart) {
        finish(false, startFailure(QStringLiteral("burncd"), result));
        return;
    }
    const bool succeeded = result.outcome == Platform::ToolOutcome::Succeeded;
    writeLog(QStringLiteral("Finished: exitCode=") +
             (succeeded ? QStringLiteral("false") : QStringLiteral("true")));
    finish(succeeded);
}

void BurnDisc::writeCdImage()
{
    const QString cue = Burn::imagePath(m_burnDevice);
    writeLog(QStringLiteral("Burning: image ") + cue);
    QStringList tracks;
    const QDir folder(m_jobFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        tracks << folder.filePath(name);
    emit burnEstTime(QStringLiteral("Burning..."));
    // Starts at -1 so the first share is always emitted; after that only changes are emitted, not
    // one signal per written block.
    int shown = -1;
    const QString failure = Burn::writeAudioImage(
        tracks, cue,
        [&](int track, qint64 written, qint64 total) {
            const int progress =
                Burn::cdTrackShare(track, double(written), double(total), int(tracks.size()));
            if (progress != shown)
                emit burnProgress(shown = progress);
        },
        [this] { return m_stopRequested.load(); });
    // 99 rather than 100, as in the burning paths; finish then reports the completion.
    if (failure.isEmpty()) {
        emit burnProgress(99);
        emit burnEstTime(QStringLiteral("Closing disc..."));
    }
    writeLog(QStringLiteral("Finished: exitCode=") +
             (failure.isEmpty() ? QStringLiteral("false") : QStringLiteral("true")));
    finish(failure.isEmpty(), failure);
}

// Probes in name order. It returns "" when every MPEG has a "Video:" stream field, or when the
// folder has no MPEGs.
QString BurnDisc::picturelessFile()
{
    const QDir folder(m_jobFolder);
    for (const QString &name :
         folder.entryList({QStringLiteral("*.mpg")}, QDir::Files, QDir::Name)) {
        const Platform::ToolResult probed =
            Ffmpeg::probe(folder.filePath(name), [this] { return m_stopRequested.load(); });
        if (probed.outcome == Platform::ToolOutcome::CouldNotStart)
            return QStringLiteral("The files for the DVD could not be checked: ") +
                   startFailure(QStringLiteral("ffmpeg"), probed);
        if (Ffmpeg::streamFields(probed.diagnostic, QStringLiteral("Video:")).isEmpty())
            return QStringLiteral("No video DVD can be made: %1 has no picture.").arg(name);
    }
    return {};
}

void BurnDisc::writeAuthoringFile()
{
    // Renames before listing, so the vob list and the byte total use the final names.
    renameByCreationTime(QStringLiteral("*.mpg"), QStringLiteral(".mpg"));
    QStringList mpegs;
    const QDir folder(m_jobFolder);
    for (const QFileInfo &file :
         folder.entryInfoList({QStringLiteral("*.mpg")}, QDir::Files, QDir::Name)) {
        m_totalBytes += file.size();
        mpegs << mpegPath(file.fileName());
    }
    QFile authoring(mpegPath(QStringLiteral("mivora.xml")));
    // A file that cannot be written leaves preparedvd without instructions; its writes fail.
    if (authoring.open(QIODevice::WriteOnly | QIODevice::Truncate))
        authoring.write(
            Burn::authoringText(mpegPath(QStringLiteral("DVD")), m_videoFormat, mpegs).toUtf8());
}

// Each matching file is renamed to the time-stamp name of its creation time. The return of rename
// is ignored, so a failed rename leaves the file in place without ending the job.
void BurnDisc::renameByCreationTime(const QString &pattern, const QString &extension)
{
    const QDir folder(m_jobFolder);
    for (const QString &name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        const QString newPath =
            folder.filePath(Burn::timeStampName(Burn::fileCreationTime(path), extension));
        // A file whose time-stamp name is taken keeps its name.
        QFile::rename(path, newPath);
    }
}

void BurnDisc::writeLog(const QString &text)
{
    // Trimmed so that tool chunks ending in newlines do not add blank log lines.
    Platform::appendLogLine(AppFolders::threadLog(), text.trimmed());
}

// The reason, when given, is logged before the signals. burnComplete's second argument is always
// empty.
void BurnDisc::finish(bool succeeded, const QString &why)
{
    if (!why.isEmpty())
        writeLog(why);
    emit burnEstTime(succeeded ? QStringLiteral("Burn complete") : QStringLiteral("Burn failed"));
    emit textStatus(succeeded ? QStringLiteral("Burn Complete") : QStringLiteral("Burn Failed"));
    emit burnComplete(succeeded, QString(), why);
}

// Plain concatenation with "/", with no check for a trailing separator in the job folder.
QString BurnDisc::mpegPath(const QString &name) const
{
    return m_jobFolder + QLatin1Char('/') + name;
}
