// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/cuetext.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

// An audio CD written to a BIN/CUE pair instead of a disc: raw 2,352-byte sectors of 44.1 kHz
// 16-bit stereo PCM, one AUDIO track per WAV file.
namespace Burn {

constexpr qint64 cdSectorBytes = 2352;

// Where a WAV file's PCM lies, or why it cannot go on an audio CD, and the names it carries.
struct WavPcm {
    qint64 offset = 0;
    qint64 size = 0;
    QString error;
    TrackText text = {};
};
WavPcm findWavPcm(const QString &path);

// A disc position in sectors as a cue sheet writes it: minutes, seconds, frames (75 a second).
QString cueTime(qint64 sector);
// One FILE line for the BIN, then TRACK nn AUDIO and INDEX 01 at each track's first sector;
// with the tracks' texts, the CD-Text lines of the disc before and of each track under it.
QString cueSheet(const QString &binFileName, const QList<qint64> &trackSectors,
                 const QList<TrackText> &texts = {});

// Track (from 1), bytes written of that track's bytes.
using ImageProgress = std::function<void(int track, qint64 written, qint64 total)>;

// Looks at the complete BIN under its ".part" name, holding tracks of these sector counts,
// before it gets its name; "" when it may have it, else why not.
using ImageCheck =
    std::function<QString(const QString &binPart, const QList<qint64> &trackSectors)>;

// Writes the WAV files as tracks in the given order to cuePath and its BIN beside it, both
// under a ".part" name first, and gives them their names only when complete and, with a check,
// found right. Existing files are never replaced. "" on success, else what went wrong.
QString writeAudioImage(const QStringList &wavPaths, const QString &cuePath,
                        const ImageProgress &progress, const std::function<bool()> &cancelled,
                        const ImageCheck &check = {});

} // namespace Burn
