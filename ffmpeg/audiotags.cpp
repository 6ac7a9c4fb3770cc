// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/audiotags.h"

namespace Ffmpeg {

QStringList metadataWords(const AudioTags &tags)
{
    QStringList words;
    const auto add = [&words](const QString &key, const QString &value) {
        if (!value.isEmpty())
            words << QStringLiteral("-metadata") << key + QLatin1Char('=') + value;
    };
    add(QStringLiteral("title"), tags.title);
    add(QStringLiteral("artist"), tags.artist);
    add(QStringLiteral("album"), tags.album);
    add(QStringLiteral("album_artist"), tags.albumArtist);
    // "3/12" is how ID3, MP4 and Vorbis comments alike take a number with its total.
    if (tags.track > 0)
        add(QStringLiteral("track"),
            tags.trackCount >= tags.track
                ? QStringLiteral("%1/%2").arg(tags.track).arg(tags.trackCount)
                : QString::number(tags.track));
    return words;
}

} // namespace Ffmpeg
