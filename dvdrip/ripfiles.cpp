// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripfiles.h"

#include "platform/appfolders.h"

#include <QDir>

namespace DvdRip {

QString ripFolder(qint64 unixSeconds)
{
    // A start at 1700000000 seconds gives "<temp>/1700000000".
    return AppFolders::temp() + QDir::separator() + QString::number(unixSeconds);
}

QString titleFileName(const QString &volumeName, const QString &title)
{
    QString name = volumeName + QStringLiteral("_Title_") + title + QStringLiteral(".vob");
    // '/', '\\', every character below 0x20 and DEL become '_'. The title text goes through the
    // same replacement, so volume "A/B" with title "3" gives "A_B_Title_3.vob".
    for (QChar &character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') ||
            character.unicode() < 0x20 || character.unicode() == 0x7f)
            character = QLatin1Char('_');
    }
    return name;
}

QString chaptersFileFor(const QString &titlePath)
{
    const QLatin1String vob(".vob");
    // Only a lower-case ".vob" suffix is replaced: "x.vob" gives "x.chapters", while "x.VOB" gives
    // "x.VOB.chapters".
    const QString base = titlePath.endsWith(vob) ? titlePath.chopped(vob.size()) : titlePath;
    return base + QStringLiteral(".chapters");
}

} // namespace DvdRip
