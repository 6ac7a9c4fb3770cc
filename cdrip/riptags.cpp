// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/riptags.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace CdRip {

namespace {

const QString titleKey = QStringLiteral("title");
const QString artistKey = QStringLiteral("artist");
const QString albumKey = QStringLiteral("album");
const QString albumArtistKey = QStringLiteral("albumArtist");
const QString trackKey = QStringLiteral("track");
const QString trackCountKey = QStringLiteral("trackCount");

// Well above any real tags file; a larger one is no file of the rip's.
constexpr qint64 largestTagsFile = 64 * 1024;

} // namespace

Ffmpeg::AudioTags trackTags(const DiscText &text, int number, int trackCount)
{
    const QString performer = text.trackPerformers.value(number - 1);
    return {text.trackTitles.value(number - 1),
            performer.isEmpty() ? text.performer : performer,
            text.title,
            text.performer,
            number,
            trackCount};
}

QString tagsFileFor(const QString &trackPath)
{
    const QLatin1String wav(".wav");
    const QString base = trackPath.endsWith(wav) ? trackPath.chopped(wav.size()) : trackPath;
    return base + QStringLiteral(".tags");
}

bool writeTrackTags(const QString &trackPath, const Ffmpeg::AudioTags &tags)
{
    const QJsonObject object{{titleKey, tags.title}, {artistKey, tags.artist},
                             {albumKey, tags.album}, {albumArtistKey, tags.albumArtist},
                             {trackKey, tags.track}, {trackCountKey, tags.trackCount}};
    QSaveFile file(tagsFileFor(trackPath));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson()) >= 0 &&
           file.commit();
}

Ffmpeg::AudioTags readTrackTags(const QString &trackPath)
{
    QFile file(tagsFileFor(trackPath));
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestTagsFile)
        return {};
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    return {object.value(titleKey).toString(), object.value(artistKey).toString(),
            object.value(albumKey).toString(), object.value(albumArtistKey).toString(),
            object.value(trackKey).toInt(),    object.value(trackCountKey).toInt()};
}

} // namespace CdRip
