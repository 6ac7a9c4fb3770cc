// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A burn can go to a disc image file instead of a drive. The drive dialog then hands back
// "image:" followed by the image's full path: for a video DVD a DVD-Video ISO file, for an audio
// CD the cue sheet, whose BIN file lies beside it with the same base name.
namespace Burn {

QString imageAddress(const QString &path);
bool isImageAddress(const QString &address);
// The image path of an image address.
QString imagePath(const QString &address);

// The BIN file that goes with a cue sheet.
QString binPathFor(const QString &cuePath);

// growisofs writes a DVD-R disc-at-once only from an image of whole 32 KiB blocks, so a DVD
// image is padded with zeros to the next one; false when the file cannot be extended.
constexpr qint64 dvdImageBlock = 32 * 1024;
bool padDvdImage(const QString &path);

} // namespace Burn
