// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How a title ripped from a DVD is converted. The rip kept only the sound and subtitle streams
// the user chose, so the output keeps them all rather than the row's own pick, which is the
// first sound at most; and the disc's chapters come beside it in an FFmpeg metadata file.
namespace Ffmpeg {

// Fitted words of a row with the row's maps replaced: the picture, then every sound where the
// container holds several (MP4, MKV, MOV, AVI, MPEG, WebM, WMV; else the first) and, in
// Matroska only, every subtitle stream copied as DVD subtitles; other containers have no place
// for them and get none. Words that leave a kind out ("-vn", "-an", "-sn") still do.
QStringList rippedTitleWords(QStringList words, const QString &extension);

// Whether outputs of this extension carry chapters: MP4 and Matroska.
bool keepsChapters(const QString &extension);

} // namespace Ffmpeg
