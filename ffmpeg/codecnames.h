#pragma once

#include <QString>

namespace Ffmpeg {

// The name people know a codec by ("WMV 8" for FFmpeg's "wmv2", "PCM" for any "pcm_s16le"),
// from FFmpeg's name or the whole field FFmpeg describes the stream with ("wmv2 (WMV2 / ...)");
// a codec without a better name keeps FFmpeg's.
QString readableCodecName(const QString &ffmpegCodec);

} // namespace Ffmpeg
