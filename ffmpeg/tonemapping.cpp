// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/tonemapping.h"

#include <QRegularExpression>

namespace Ffmpeg {

bool makesEightBitVideo(const QStringList &words)
{
    const qsizetype at = words.lastIndexOf(QLatin1String("-pix_fmt"));
    if (at < 0 || at + 1 >= words.size())
        return true;
    // FFmpeg names formats of 10 to 16 bits a sample with the depth and the byte order last:
    // yuv420p10le, p010le, yuv444p12be.
    static const QRegularExpression deep(QStringLiteral("1[0-6](le|be)$"));
    return !deep.match(words.at(at + 1)).hasMatch();
}

// zscale takes the source's transfer from the frames and makes the light linear, with 100 nits
// as SDR white; tonemap works on linear RGB in floating point, after the primaries were
// converted to BT.709 (hable keeps highlight detail; desat=0 keeps bright colours from being
// washed out to grey). The last zscale applies the BT.709 curve, matrix and TV range, which is
// also what it tags the frames with, so the encoder writes BT.709.
QString toneMapFilters()
{
    return QStringLiteral("zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,"
                          "tonemap=tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv,"
                          "format=yuv420p");
}

QStringList withToneMapping(QStringList words)
{
    const qsizetype at = words.indexOf(QLatin1String("-vf"));
    if (at < 0 || at + 1 >= words.size())
        return words << QStringLiteral("-vf") << toneMapFilters();
    words[at + 1] = toneMapFilters() + QLatin1Char(',') + words.at(at + 1);
    return words;
}

} // namespace Ffmpeg
