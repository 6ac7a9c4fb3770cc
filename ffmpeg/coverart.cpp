// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/coverart.h"

#include "ffmpeg/optionwords.h"

namespace Ffmpeg {

namespace {

bool writesCoverArt(const QStringList &words)
{
    return optionValue(words, QStringLiteral("-disposition:v")) == QLatin1String("attached_pic");
}

bool isPortableCover(const QString &codec)
{
    return codec == QLatin1String("png") || codec == QLatin1String("mjpeg");
}

} // namespace

QStringList withCoverArt(QStringList words, const SourceFacts &source)
{
    // Only a leading "-vn" is removed below, so it must be the first word; a negative
    // coverArtStream means the source has no cover, and only a PNG or MJPEG cover is mapped.
    if (words.value(0) != QLatin1String("-vn") || source.coverArtStream < 0 ||
        !isPortableCover(source.coverArtCodec) || !writesCoverArt(words))
        return words;
    words.removeFirst();
    // "0:a:0" keeps just the first sound, and the cover is mapped by its stream index in input 0,
    // which "-vn" would otherwise have blocked.
    return QStringList{QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-map"),
                       QStringLiteral("0:%1").arg(source.coverArtStream)} +
           words;
}

} // namespace Ffmpeg
