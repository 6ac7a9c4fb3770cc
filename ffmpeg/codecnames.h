// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Ffmpeg {

// FFmpeg's name of a codec from its name or from the whole field FFmpeg describes the stream
// with: "h264 (High) (avc1 / 0x31637661)" names h264.
QString codecName(const QString &codecOrField);

// The name people know a codec by ("WMV 8" for FFmpeg's "wmv2", "PCM" for any "pcm_s16le"),
// from FFmpeg's name or the whole field FFmpeg describes the stream with ("wmv2 (WMV2 / ...)");
// a codec without a better name keeps FFmpeg's.
QString readableCodecName(const QString &ffmpegCodec);

} // namespace Ffmpeg
