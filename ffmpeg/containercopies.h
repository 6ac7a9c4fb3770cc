// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/sourcefacts.h"

#include <QStringList>

// What a container's players take when a row copies streams instead of re-encoding them.
namespace Ffmpeg {

enum class StreamKind { Picture, Sound, Subtitles };

// The codec the words choose last for that kind of stream ("-c", "-codec" or the kind's own
// "-c:v", "-codec:v", "-vcodec" and so on), as FFmpeg goes by the last one; empty for none.
QString lastCodecChoice(const QStringList &words, StreamKind kind);

// The words' last codec choice for that kind of stream ("-c", "-codec" or the kind's own
// "-c:v", "-codec:v", "-vcodec" and so on) is "copy"; FFmpeg too goes by the last one.
bool copiesStream(const QStringList &words, StreamKind kind);

// Whether a copied stream of FFmpeg's codec (or the whole field FFmpeg describes the stream
// with) makes a file of this extension that its players play. MP4 takes H.264, H.265, AV1 and
// MPEG-4 pictures, AAC, MP3, Dolby Digital (Plus) and Apple Lossless sound and its own
// subtitles; MKV takes everything but MP4's subtitles; other extensions are not judged here.
bool containerTakesCopy(const QString &extension, StreamKind kind, const QString &codec);

// Fitted words of a row for one source, mended where copying would make a file that fails or
// that players refuse: sound MP4 cannot take is re-encoded to stereo AAC, H.265 copied into MP4
// is tagged for Apple's players, and MP4's subtitles copied into MKV become SubRip (which
// assumes the words map the input's subtitles in its order, as "-map 0" does). A picture MP4
// cannot take stays as it is: no words mend it (see outputProblem). Words that copy nothing are
// returned as they are.
QStringList containerWords(QStringList words, const QString &extension, const SourceFacts &source);

} // namespace Ffmpeg
