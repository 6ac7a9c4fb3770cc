// SPDX-License-Identifier: GPL-3.0-or-later
// A small GIF89a writer for the build's animated artwork. Qt reads GIF but cannot write it, and
// the busy spinner of the media list has to be a GIF, so the build makes it itself.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

namespace gif {

// The colours a set of frames is reduced to. A GIF holds at most 256 colours, one of which we
// keep for "transparent"; the rest come from the drawing itself (median cut over every frame),
// so a gradient of one colour family keeps its smooth steps instead of banding into a generic
// cube palette.
struct Palette {
    QList<QRgb> colours; // opaque entries; the transparent entry follows them
    int transparentIndex() const { return int(colours.size()); }
};

// Half-covered edge pixels cannot stay half transparent in a GIF: each pixel that is not fully
// transparent is blended over `matte`, the colour the picture will be shown on.
QList<QImage> flattenOnto(const QList<QImage> &frames, QRgb matte);

// Builds a palette of at most `maximum` opaque colours (1..255) for flattened frames.
Palette paletteFor(const QList<QImage> &flattened, int maximum = 255);

// Encodes frames of one size as a GIF that loops forever, each frame shown for `delayMs`
// (rounded to the format's hundredths of a second). Fully transparent pixels stay transparent;
// every other pixel is flattened onto `matte` and mapped to the nearest palette colour.
// Returns an empty array when the frames are empty or of different sizes.
QByteArray encodeAnimation(const QList<QImage> &frames, int delayMs, QRgb matte);

// The variable-length-code LZW compression of GIF image data: `indices` are palette indices,
// all below 2^minimumCodeSize. Exposed for the tests, which check it against Qt's decoder.
QByteArray lzwCompress(const QByteArray &indices, int minimumCodeSize);

} // namespace gif
