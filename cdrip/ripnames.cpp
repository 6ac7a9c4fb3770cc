// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/ripnames.h"

#include <QFile>
#include <QRegularExpression>

namespace CdRip {

namespace {

// Well below the 255 bytes most file systems allow, leaving room for a number and a suffix.
constexpr qsizetype longestNameBytes = 200;

} // namespace

QString safeFileName(const QString &name)
{
    static const QRegularExpression refused(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f\x7f])"));
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    QString safe = name;
    // Tabs and line breaks become spaces first; what is refused then becomes a visible mark.
    safe.replace(spaces, QStringLiteral(" ")).replace(refused, QStringLiteral("_"));
    // A leading dot hides the file; trailing dots and spaces vanish on some systems.
    static const QRegularExpression ends(QStringLiteral(R"(^[\s.]+|[\s.]+$)"));
    safe.remove(ends);
    while (QFile::encodeName(safe).size() > longestNameBytes) {
        safe.chop(1);
        // Never half a character outside the basic plane.
        if (!safe.isEmpty() && safe.back().isHighSurrogate())
            safe.chop(1);
    }
    return safe.remove(ends);
}

QString trackFileName(int number, const QString &title)
{
    const QString safeTitle = safeFileName(title);
    if (safeTitle.isEmpty())
        return QStringLiteral("Track %1.wav").arg(number);
    return QStringLiteral("%1 %2.wav").arg(number, 2, 10, QLatin1Char('0')).arg(safeTitle);
}

QString albumFolderName(const DiscText &text)
{
    const QString performer = safeFileName(text.performer);
    const QString title = safeFileName(text.title);
    if (performer.isEmpty() || title.isEmpty())
        return performer + title;
    return safeFileName(performer + QStringLiteral(" - ") + title);
}

} // namespace CdRip
