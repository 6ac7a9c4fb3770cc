// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Intake {

// What the probe learns of one input from FFmpeg's description of it.
struct ProbeReport {
    // name.ext, folder with its separator, name, HH:MM:SS, thumbnail path or "".
    QStringList fileInfo;
    // The first video stream's fields: codec, pixel format, WxH [aspect], ... Empty for none.
    QStringList videoInfo;
    // The first audio stream's fields: codec, sample rate, layout, ... Empty for none.
    QStringList audioInfo;
    // Why the path was refused before FFmpeg was asked (see Intake::pathRefusal); the other
    // fields are empty then.
    QString pathRefusal;
};

// Why the probed input cannot enter the media list: its path's refusal, or FFmpeg finding no
// picture or sound in it. Empty when it can.
QString refusalOf(const ProbeReport &report);

// Name with extension, folder with its trailing separator and name without extension, cut at
// the last native separator; a name without "." keeps its whole self as the bare name.
QStringList pathParts(const QString &path);

// Where the thumbnail is taken: second 1 for inputs under 20 s (or of unknown length), else a
// twentieth of the way in, past any black opening.
int thumbnailSeekSeconds(const QString &duration);

// Takes the first free name of temp folder + separator + the time in seconds (then "-1", "-2",
// ...) + ".png" by creating it empty: probes running side by side in the same second each get
// their own. Empty when the folder cannot be written.
QString reserveThumbnailPath(const QString &tempFolder, qint64 secondsSinceEpoch);

} // namespace Intake
