// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The names a piece of music carries in its output file, as FFmpeg writes them into each
// container's own tags (ID3, Vorbis comments, MP4 atoms).
namespace Ffmpeg {

struct AudioTags {
    QString title;
    QString artist;
    QString album;
    QString albumArtist;
    int track = 0;      // 1-based; 0 when unknown
    int trackCount = 0; // the disc's tracks; 0 when unknown
};

// "-metadata key=value" for every tag that is known, as separate words of an argument list: a
// value is passed as it is, quotes, line breaks and all.
QStringList metadataWords(const AudioTags &tags);

} // namespace Ffmpeg
