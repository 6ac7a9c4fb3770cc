// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/audioimage.h"

#include "burn/imagetarget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace Burn {

namespace {

// Each read takes at most 64 sectors' worth of PCM, and progress is reported once per block, so
// this also sets how often the progress callback fires.
constexpr qint64 copyBlock = cdSectorBytes * 64;
// Outputs are written under their final name plus this suffix and renamed only once complete, so a
// stopped or failed write never leaves a file under the final name.
const QString partSuffix = QStringLiteral(".part");
// Names are short; a larger list is something else, skipped unread.
constexpr qint64 largestTextList = 64 * 1024;

// The caller must make sure four bytes exist at the offset; findWavPcm checks each buffer's size
// before reading from it.
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The one message for any WAV that is malformed or not CD-format PCM, named by file name only.
QString notCdAudio(const QString &path)
{
    return QCoreApplication::translate(
               "Burn", "%1 is not 44.1 kHz 16-bit stereo PCM, as an audio CD needs.")
        .arg(QFileInfo(path).fileName());
}

// Copies the track's PCM to the image, padded with silence to whole sectors.
QString copyTrack(const QString &wavPath, const WavPcm &pcm, QFile &bin, int track,
                  const ImageProgress &progress, const std::function<bool()> &cancelled)
{
    QFile wav(wavPath);
    if (!wav.open(QIODevice::ReadOnly) || !wav.seek(pcm.offset))
        return QCoreApplication::translate("Burn", "%1 could not be read.").arg(wavPath);
    qint64 written = 0;
    // Cancellation is checked before each block, so a stop takes effect within one block.
    while (written < pcm.size) {
        if (cancelled && cancelled())
            return QCoreApplication::translate(
                "Burn", "The image was not finished: its writing was stopped.");
        const QByteArray block = wav.read(qMin(copyBlock, pcm.size - written));
        // An empty read before pcm.size bytes are copied means the file ended or failed, and the
        // track is reported unreadable.
        if (block.isEmpty())
            return QCoreApplication::translate("Burn", "%1 could not be read.").arg(wavPath);
        if (bin.write(block) != block.size())
            return QCoreApplication::translate("Burn", "%1 could not be written: %2")
                .arg(bin.fileName(), bin.errorString());
        written += block.size();
        if (progress)
            progress(track, written, pcm.size);
    }
    // The outer modulo keeps a size that is already a whole number of sectors from getting a full
    // sector of silence. A size one byte past a sector boundary gets cdSectorBytes - 1 zero bytes.
    const qint64 padding = (cdSectorBytes - pcm.size % cdSectorBytes) % cdSectorBytes;
    if (bin.write(QByteArray(padding, '\0')) != padding)
        return QCoreApplication::translate("Burn", "%1 could not be written: %2")
            .arg(bin.fileName(), bin.errorString());
    return {};
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    // NewOnly makes the open fail if the file already exists, so nothing is overwritten.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(text.toUtf8()) == text.toUtf8().size() && file.flush();
}

} // namespace

// Walks the RIFF chunks in order. A "fmt " chunk must come before "data" and must say PCM (1), 2
// channels, 44100 Hz and 16 bits. On success the result holds the data chunk's offset and length,
// plus any LIST text read along the way.
WavPcm findWavPcm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0, QStringLiteral("%1 could not be read.").arg(path)};
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return {0, 0, notCdAudio(path)};
    bool formatFits = false;
    TrackText text;
    while (true) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return {0, 0, notCdAudio(path)};
        // The unsigned 32-bit size is widened to qint64, so it is never negative.
        const qint64 size = le32(header, 4);
        const qint64 body = file.pos();
        if (header.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            formatFits = format.size() == 16 && le16(format, 0) == 1 && le16(format, 2) == 2 &&
                         le32(format, 4) == 44100 && le16(format, 14) == 16;
        } else if (header.startsWith("LIST") && size <= largestTextList) {
            text = infoListText(file.read(size));
        } else if (header.startsWith("data")) {
            if (!formatFits)
                return {0, 0, notCdAudio(path)};
            // A writer that never went back to fill in the size leaves the rest of the file.
            return {body, qMin(size, file.size() - body), {}, text};
        }
        // Chunks are padded to an even size.
        if (!file.seek(body + size + (size & 1)))
            return {0, 0, notCdAudio(path)};
    }
}

// A CD has 75 sectors a second. Sector 4575 is 61 s, which gives "01:01:00". Minutes past 99 take
// more than two digits.
QString cueTime(qint64 sector)
{
    const qint64 seconds = sector / 75;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(sector % 75, 2, 10, QLatin1Char('0'));
}

QString cueSheet(const QString &binFileName, const QList<qint64> &trackSectors,
                 const QList<TrackText> &texts)
{
    QString text = cueDiscText(texts) + QStringLiteral("FILE \"%1\" BINARY\n").arg(binFileName);
    qint64 start = 0;
    // Each track's INDEX 01 is the sum of the sector counts before it. With {100, 200}, track 2
    // starts at 100 sectors, which is "00:01:25".
    for (int i = 0; i < trackSectors.size(); ++i) {
        text += QStringLiteral("  TRACK %1 AUDIO\n").arg(i + 1, 2, 10, QLatin1Char('0'));
        // texts.value gives an empty TrackText when there are fewer texts than tracks.
        text += cueTrackText(texts.value(i));
        text += QStringLiteral("    INDEX 01 %1\n").arg(cueTime(start));
        start += trackSectors[i];
    }
    return text;
}

// Returns an empty string on success, otherwise a message. On any failure both .part files are
// removed and neither final name is created.
QString writeAudioImage(const QStringList &wavPaths, const QString &cuePath,
                        const ImageProgress &progress, const std::function<bool()> &cancelled,
                        const ImageCheck &check)
{
    const QString binPath = binPathFor(cuePath);
    const QString binName = QFileInfo(binPath).fileName();
    // A cue sheet has no way to quote a quote.
    if (binName.contains(QLatin1Char('"')))
        return QCoreApplication::translate("Burn",
                                           "An image name must not contain a double quote.");
    if (wavPaths.isEmpty())
        return QCoreApplication::translate("Burn", "There are no tracks to write.");
    // The cue sheet numbers tracks with two digits.
    if (wavPaths.size() > 99)
        return QCoreApplication::translate("Burn", "An audio CD holds at most 99 tracks.");
    for (const QString &path : {cuePath, binPath}) {
        if (QFileInfo::exists(path))
            return QStringLiteral("%1 exists already; it is not replaced.").arg(path);
    }

    // Every WAV is parsed before anything is created, so a bad file fails the whole image with no
    // output.
    QList<WavPcm> tracks;
    for (const QString &path : wavPaths) {
        tracks << findWavPcm(path);
        if (!tracks.last().error.isEmpty())
            return tracks.last().error;
    }

    QFile bin(binPath + partSuffix);
    if (!bin.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("%1 could not be created: %2").arg(bin.fileName(), bin.errorString());
    QList<qint64> sectors;
    QString failure;
    for (int i = 0; i < tracks.size() && failure.isEmpty(); ++i) {
        failure = copyTrack(wavPaths[i], tracks[i], bin, i + 1, progress, cancelled);
        // Rounding up here matches the silence padding in copyTrack, so the listed sectors add up
        // to the bin's size.
        sectors << (tracks[i].size + cdSectorBytes - 1) / cdSectorBytes;
    }
    if (failure.isEmpty() && !bin.flush())
        failure =
            QStringLiteral("%1 could not be written: %2").arg(bin.fileName(), bin.errorString());
    // The bin is closed before the check so the check sees the complete file. bin.fileName() is
    // still the .part name.
    bin.close();
    if (failure.isEmpty() && check)
        failure = check(bin.fileName(), sectors);
    const QString cuePart = cuePath + partSuffix;
    QList<TrackText> texts;
    for (const WavPcm &track : tracks)
        texts << track.text;
    if (failure.isEmpty() && !writeText(cuePart, cueSheet(binName, sectors, texts)))
        failure = QStringLiteral("%1 could not be written.").arg(cuePart);
    // rename() never replaces a file that appeared meanwhile.
    if (failure.isEmpty() && !QFile::rename(bin.fileName(), binPath))
        failure = QStringLiteral("%1 could not be given its name.").arg(binPath);
    // The bin has already been renamed at this point, so it is removed by its final name to avoid
    // leaving a bin without its cue.
    if (failure.isEmpty() && !QFile::rename(cuePart, cuePath)) {
        QFile::remove(binPath);
        failure = QStringLiteral("%1 could not be given its name.").arg(cuePath);
    }
    if (!failure.isEmpty()) {
        QFile::remove(bin.fileName());
        QFile::remove(cuePart);
    }
    return failure;
}

} // namespace Burn
