#pragma once

#include <QString>
#include <QStringList>

namespace Ffmpeg {

// Turns a preset's argument text into the words for one input. sourceSize is the input's frame
// size ("1280x720"), empty for an input without video:
// - a preset starting with "-pix_fmt" is used as it stands;
// - for video input, the box of a "-s WxH ..." preset becomes the largest even frame size of
//   the source's shape that fits in it, unless the preset pins the shape with "-aspect";
// - for input without video, "-vn" is appended unless the preset already drops video or pins
//   the shape.
// Words are split at every single blank and trimmed; a size that is not WxH is left alone.
QStringList presetWordsFor(const QString &presetArguments, const QString &sourceSize);

// The largest frame size of the source's aspect ratio inside the box, both sides even, written
// "WxH", never larger than the box; empty when either text is not of the form WxH with positive
// numbers, or when the source's shape leaves less than two pixels on a side.
QString fittedFrameSize(const QString &box, const QString &sourceSize);

} // namespace Ffmpeg
