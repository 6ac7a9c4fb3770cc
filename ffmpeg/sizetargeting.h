// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Ffmpeg {

// A row naming FFmpeg's "-fs SIZE" promises a file of at most SIZE bytes, written the way FFmpeg
// writes numbers ("10M" is 10,000,000, "8000k" 8,000,000, "10Mi" 10 x 2^20). FFmpeg's own -fs
// keeps that promise by cutting the file short, so it never reaches FFmpeg. Instead, for a
// source of durationSeconds, the video gets the bit rate that fills the size once the sound
// ("-b:a", 128k when the row names none, nothing with "-an") has had its share: "-b:v" with
// "-maxrate" and "-bufsize" around it, in place of the row's own rate words and "-crf", and
// "-pass 2", which asks the conversion for two passes, the way x264 reaches a mean rate. The
// row's own "-b:v" is a ceiling: a short clip gains nothing from more. Words without video
// ("-vn") keep one pass and only need their sound to fit.
// Words that cannot be fitted keep their "-fs" (see sizeLimitRefusal); words without "-fs" are
// returned as they are.
QStringList sizeTargetedWords(QStringList words, double durationSeconds);

// Why words cannot be converted, for the user: they still name "-fs", so the source is too long
// for the size at the lowest rate worth watching, or its duration was not known. Empty when the
// words name no size limit.
QString sizeLimitRefusal(const QStringList &words);

} // namespace Ffmpeg
