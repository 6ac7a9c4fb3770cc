// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/creationtime.h"

#include <QFileInfo>

namespace Burn {

QDateTime fileCreationTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return (born.isValid() ? born : info.lastModified()).toUTC();
}

QString timeStampName(const QDateTime &created, const QString &extension)
{
    return created.toUTC().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + extension;
}

} // namespace Burn
