#include "ffmpeg/coverart.h"

namespace Ffmpeg {

namespace {

bool writesCoverArt(const QStringList &words)
{
    const qsizetype at = words.indexOf(QLatin1String("-disposition:v"));
    return at >= 0 && words.value(at + 1) == QLatin1String("attached_pic");
}

bool isPortableCover(const QString &codec)
{
    return codec == QLatin1String("png") || codec == QLatin1String("mjpeg");
}

} // namespace

QStringList withCoverArt(QStringList words, const SourceFacts &source)
{
    if (words.value(0) != QLatin1String("-vn") || source.coverArtStream < 0 ||
        !isPortableCover(source.coverArtCodec) || !writesCoverArt(words))
        return words;
    words.removeFirst();
    return QStringList{QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-map"),
                       QStringLiteral("0:%1").arg(source.coverArtStream)} +
           words;
}

} // namespace Ffmpeg
