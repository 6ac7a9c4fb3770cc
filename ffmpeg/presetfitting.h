// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/sourcefacts.h"

#include <QStringList>

namespace Ffmpeg {

// Turns a preset's argument text into the words for one input, as its facts describe it. An input
// without video has no frame size; the size's value only spares a source of under 8 pixels on a
// side the deinterlacer, which cannot take one:
// - a preset starting with "-pix_fmt" is used as it stands;
// - a preset starting with "-vn" keeps the input's cover art if it says so (see coverart.h);
// - a preset pinning its shape with "-aspect" is used as it stands for video input, except that
//   HDR video is tone-mapped first in its own "-vf"; for input without video it gets a black
//   picture of its "-s WxH" size as a second input, mapped with the input's sound, so that the
//   file still has the picture a disc needs;
// - for video input, the "-s WxH" box of any other preset becomes one "-vf" filter chain:
//   frames flagged interlaced are deinterlaced, HDR video is tone-mapped to SDR unless the
//   preset makes 10-bit video (see tonemapping.h), the displayed picture (after FFmpeg's own
//   rotation, with the source's pixel shape applied) is fitted into the box with even sides and
//   never enlarged, and pixels are made square. A landscape box is turned upright for a picture
//   taller than wide, unless the preset has the word "-keep_box_orientation" (a device whose
//   screen does not turn); tall and square boxes stay as they are. A "-fpsmax N" becomes a
//   frame rate divided by the smallest whole number that brings it to N or below, so frames are
//   dropped evenly. The preset's own "-vf" filters follow in the same chain;
// - for video input, a preset that copies the video ("-c copy", "-c:v copy", "-vcodec copy")
//   loses its box and gets no filters: a copied stream cannot be filtered;
// - for input without video, "-vn" is appended;
// - a size-limited preset ("-fs") then gets the bit rate that fills the size over the input's
//   duration, in two passes (see sizetargeting.h).
// Words are split at every single blank and trimmed, and "-keep_box_orientation" is removed
// whatever the preset and input; a box that is not WxH is left alone.
QStringList presetWordsFor(const QString &presetArguments, const SourceFacts &source);

} // namespace Ffmpeg
