// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/containercopies.h"

#include "ffmpeg/codecnames.h"

#include <QHash>

namespace Ffmpeg {

namespace {

const QLatin1String mp4("mp4");
const QLatin1String mkv("mkv");

QStringList codecOptions(StreamKind kind)
{
    const QStringList common{QStringLiteral("-c"), QStringLiteral("-codec")};
    switch (kind) {
    case StreamKind::Picture:
        return common + QStringList{QStringLiteral("-c:v"), QStringLiteral("-codec:v"),
                                    QStringLiteral("-vcodec")};
    case StreamKind::Sound:
        return common + QStringList{QStringLiteral("-c:a"), QStringLiteral("-codec:a"),
                                    QStringLiteral("-acodec")};
    case StreamKind::Subtitles:
        return common + QStringList{QStringLiteral("-c:s"), QStringLiteral("-codec:s"),
                                    QStringLiteral("-scodec")};
    }
    return common;
}

} // namespace

QString lastCodecChoice(const QStringList &words, StreamKind kind)
{
    const QStringList options = codecOptions(kind);
    QString choice;
    for (qsizetype at = 0; at + 1 < words.size(); ++at) {
        if (options.contains(words.at(at)))
            choice = words.at(at + 1);
    }
    return choice;
}

bool copiesStream(const QStringList &words, StreamKind kind)
{
    return lastCodecChoice(words, kind) == QLatin1String("copy");
}

bool containerTakesCopy(const QString &extension, StreamKind kind, const QString &codec)
{
    // FFmpeg would also write MPEG-2, VP9, Opus, FLAC or MP2 into MP4, but phones, TVs and
    // Apple's players do not play them from there; what is missing here FFmpeg refuses anyway.
    static const QHash<StreamKind, QStringList> mp4Codecs{
        {StreamKind::Picture, {"h264", "hevc", "av1", "mpeg4"}},
        {StreamKind::Sound, {"aac", "mp3", "ac3", "eac3", "alac"}},
        {StreamKind::Subtitles, {"mov_text"}},
    };
    const QString name = codecName(codec);
    const QString container = extension.toLower();
    if (container == mp4)
        return mp4Codecs.value(kind).contains(name);
    // Matroska holds every codec FFmpeg reads, but has no place for MP4's own subtitle format.
    if (container == mkv)
        return !(kind == StreamKind::Subtitles && name == QLatin1String("mov_text"));
    return true;
}

QStringList containerWords(QStringList words, const QString &extension, const SourceFacts &source)
{
    const QString container = extension.toLower();
    if (container == mp4 && copiesStream(words, StreamKind::Picture) &&
        codecName(source.videoCodec) == QLatin1String("hevc"))
        words << QStringLiteral("-tag:v") << QStringLiteral("hvc1");
    // Only MP4 refuses sounds, and the other MP4 rows make stereo AAC, the sound every device
    // plays; a sound that has to be re-encoded anyway gets the same, at their Full HD rate.
    // Surround is kept by the MKV copy, which takes every sound as it is.
    if (copiesStream(words, StreamKind::Sound) && !source.audioCodec.isEmpty() &&
        !containerTakesCopy(container, StreamKind::Sound, source.audioCodec))
        words << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
              << QStringLiteral("192k") << QStringLiteral("-ac") << QStringLiteral("2");
    // SubRip keeps the text of MP4's subtitles; their few styles are lost, not the subtitles.
    if (container == mkv && copiesStream(words, StreamKind::Subtitles)) {
        for (qsizetype index = 0; index < source.subtitleCodecs.size(); ++index) {
            if (!containerTakesCopy(container, StreamKind::Subtitles,
                                    source.subtitleCodecs.at(index)))
                words << QStringLiteral("-c:s:%1").arg(index) << QStringLiteral("srt");
        }
    }
    return words;
}

} // namespace Ffmpeg
