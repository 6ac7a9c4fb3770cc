#include "conversion/outputnames.h"

#include <QFileInfo>

namespace Conversion {

QString freeOutputPath(const QString &base, const QString &extension)
{
    const QString dotExtension = QLatin1Char('.') + extension;
    QString path = base + dotExtension;
    if (!QFileInfo::exists(path))
        return path;
    path = base + QStringLiteral(" (New)") + dotExtension;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = base + QStringLiteral(" (New)(%1)").arg(number) + dotExtension;
    return path;
}

QString fileNamePart(const QString &path)
{
    qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    if (separator < 0)
        separator = path.lastIndexOf(QLatin1Char('\\'));
    return path.mid(separator + 1);
}

} // namespace Conversion
