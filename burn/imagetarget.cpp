// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/imagetarget.h"

#include <QFile>
#include <QFileInfo>

namespace Burn {

namespace {

const QString prefix = QStringLiteral("image:");

} // namespace

QString imageAddress(const QString &path)
{
    return prefix + path;
}

bool isImageAddress(const QString &address)
{
    return address.startsWith(prefix);
}

QString imagePath(const QString &address)
{
    return address.mid(prefix.size());
}

QString binPathFor(const QString &cuePath)
{
    const QFileInfo cue(cuePath);
    return cue.path() + QLatin1Char('/') + cue.completeBaseName() + QStringLiteral(".bin");
}

bool padDvdImage(const QString &path)
{
    QFile image(path);
    const qint64 size = image.size();
    const qint64 padded = (size + dvdImageBlock - 1) / dvdImageBlock * dvdImageBlock;
    return padded == size || image.resize(padded);
}

} // namespace Burn
