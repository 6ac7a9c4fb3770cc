// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Bringing HDR pictures (PQ or HLG) to the SDR that 8-bit outputs are watched in.
namespace Ffmpeg {

// The words' last "-pix_fmt" has fewer than 10 bits a sample, or the words name none: such an
// output cannot carry HDR and must be tone-mapped. A 10-bit output keeps the source's HDR, and
// FFmpeg passes its transfer, primaries and matrix on to the encoder by itself.
bool makesEightBitVideo(const QStringList &words);

// The filters, in "-vf" form, that turn an HDR picture into BT.709 SDR tagged as such; they run
// before any scaling, on the picture as decoded.
QString toneMapFilters();

// Words of a preset that keeps its own filter chain (an exact-size disc picture), with the tone
// mapping put first in its "-vf", or as a "-vf" of its own when it has none.
QStringList withToneMapping(QStringList words);

} // namespace Ffmpeg
