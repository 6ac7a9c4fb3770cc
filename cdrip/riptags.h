// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cddevice.h"
#include "ffmpeg/audiotags.h"

#include <QString>

// The tags a ripped track carries to its conversion. A WAV has no agreed place for them, so the
// rip writes them into a small file beside the track, which the conversion reads when it runs.
namespace CdRip {

// What the disc's CD-Text says of track `number` (1-based) of `trackCount`: the track's own
// performer is its artist, else the disc's.
Ffmpeg::AudioTags trackTags(const DiscText &text, int number, int trackCount);

// "01 Title.tags" beside "01 Title.wav".
QString tagsFileFor(const QString &trackPath);

// False when the file could not be written; the track is still good, only untagged.
bool writeTrackTags(const QString &trackPath, const Ffmpeg::AudioTags &tags);

// The tags the rip left beside the track; none when it left none or they cannot be read.
Ffmpeg::AudioTags readTrackTags(const QString &trackPath);

} // namespace CdRip
