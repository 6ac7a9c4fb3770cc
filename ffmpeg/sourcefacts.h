// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Ffmpeg {

// What fitting a preset needs to know about one input, read from FFmpeg's description of it.
struct SourceFacts {
    // "WxH" of the first moving picture; empty when there is none. A picture attached as cover
    // art is not one: a music file with a cover is sound.
    QString frameSize;
    // 0 when FFmpeg knows no duration.
    double durationSeconds = 0;
    // The moving picture's transfer is PQ (smpte2084) or HLG (arib-std-b67).
    bool hdr = false;
    // The input's stream number of its cover art and that picture's codec ("png", "mjpeg");
    // -1 and empty without cover art.
    int coverArtStream = -1;
    QString coverArtCodec;
    // FFmpeg's names of the first moving picture's codec and the first sound's ("h264", "wmv2";
    // "aac", "vorbis"); empty when there is no such stream. Cover art is no moving picture.
    QString videoCodec;
    QString audioCodec;
    // The codec of every subtitle stream, in the input's order ("subrip", "mov_text").
    QStringList subtitleCodecs;
};

// Reads the standard error of "ffmpeg -i INPUT"; text FFmpeg did not write gives no facts.
SourceFacts sourceFactsFrom(const QString &ffmpegDiagnostic);

} // namespace Ffmpeg
