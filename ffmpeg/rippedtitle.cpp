// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/rippedtitle.h"

#include "ffmpeg/optionwords.h"

namespace Ffmpeg {

namespace {

bool holdsSeveralSounds(const QString &container)
{
    // The extension is lowercased by the callers before it is compared against these.
    static const QStringList containers{"mp4", "mkv", "mov", "avi", "mpg", "webm", "wmv"};
    return containers.contains(container);
}

} // namespace

QStringList rippedTitleWords(QStringList words, const QString &extension)
{
    const QString container = extension.toLower();
    const QString map = QStringLiteral("-map");
    takeOption(words, map);
    if (!words.contains(QLatin1String("-vn")))
        words << map << QStringLiteral("0:V:0?");
    if (!words.contains(QLatin1String("-an")))
        words << map
              << (holdsSeveralSounds(container) ? QStringLiteral("0:a?")
                                                : QStringLiteral("0:a:0?"));
    // Copied, DVD subtitles keep their pictures exactly; Matroska is the one output that takes
    // them as they are.
    if (container == QLatin1String("mkv") && !words.contains(QLatin1String("-sn")))
        words << map << QStringLiteral("0:s?") << QStringLiteral("-c:s") << QStringLiteral("copy");
    return words;
}

bool keepsChapters(const QString &extension)
{
    const QString container = extension.toLower();
    // The comparison ignores the case of the extension, so "MKV" counts too.
    return container == QLatin1String("mp4") || container == QLatin1String("mkv");
}

} // namespace Ffmpeg
