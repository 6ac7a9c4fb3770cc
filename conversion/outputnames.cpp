// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/outputnames.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace Conversion {

namespace {

// The token is a 64-bit random number in hex, padded with zeros to exactly 16 digits so that
// isPartialOutputPath can match it by length; 0x3f, for one, becomes "000000000000003f".
constexpr int tokenDigits = 16;

// A link to nowhere counts as taken too: exists() follows the link and gives false for it, and
// isSymLink() still catches it.
bool nameTaken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

// The index just past the last '/', or 0 for a path without one, so that left() gives the folder
// with its slash and mid() gives the name.
qsizetype folderEnd(const QString &path)
{
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

} // namespace

QString freeOutputPath(const QString &base, const QString &extension)
{
    const QString dotExtension = QLatin1Char('.') + extension;
    QString path = base + dotExtension;
    if (!nameTaken(path))
        return path;
    path = base + QStringLiteral(" (New)") + dotExtension;
    // Numbering starts at 2 because the plain " (New)" name counts as the first; the loop has no
    // bound and runs until a name is free.
    for (int number = 2; nameTaken(path); ++number)
        path = base + QStringLiteral(" (New)(%1)").arg(number) + dotExtension;
    return path;
}

QString partialOutputPath(const QString &outputBase, const QString &extension)
{
    const qsizetype nameStart = folderEnd(outputBase);
    // "/music/song" with extension "mp4" gives "/music/.song.<16 hex digits>.part.mp4"; an empty
    // extension leaves the name ending in ".part".
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 16)
                              .rightJustified(tokenDigits, QLatin1Char('0'));
    return outputBase.left(nameStart) + QLatin1Char('.') + outputBase.mid(nameStart) +
           QLatin1Char('.') + token + QStringLiteral(".part") +
           (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
}

bool isPartialOutputPath(const QString &path)
{
    // Anchored, so the whole file name must be a dot, at least one character, a dot, exactly 16
    // lower-case hex digits, ".part" and an optional extension; the option lets ".+" take any
    // character.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(
            QStringLiteral("\\..+\\.[0-9a-f]{%1}\\.part(\\..+)?").arg(tokenDigits)),
        QRegularExpression::DotMatchesEverythingOption);
    return shape.match(path.mid(folderEnd(path))).hasMatch();
}

QString fileNamePart(const QString &path)
{
    // '/' is tried first; a backslash cuts the path only when the path has no '/' at all.
    qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = path.lastIndexOf(QLatin1Char('\\'));
    return path.mid(separator + 1);
}

} // namespace Conversion
