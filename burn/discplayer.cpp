// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discplayer.h"

#include "burn/disckind.h"

#include <QDesktopServices>

namespace Burn {

QUrl discPlayerUrl(const QString &devicePath, DiscKind kind)
{
    // The empty authority keeps the "//" that players expect before the device path.
    QUrl url(kind == DiscKind::VideoDvd ? QStringLiteral("dvd://") : QStringLiteral("cdda://"));
    url.setPath(devicePath);
    return url;
}

void playDisc(const QString &devicePath, DiscKind kind)
{
    QDesktopServices::openUrl(discPlayerUrl(devicePath, kind));
}

} // namespace Burn
