#include "burn/discplayer.h"

#include "burn/disckind.h"

#include <QDesktopServices>

namespace Burn {

QUrl discPlayerUrl(const QString &devicePath, const QString &discType)
{
    // The empty authority keeps the "//" that players expect before the device path.
    QUrl url(discKindNamed(discType) == DiscKind::VideoDvd ? QStringLiteral("dvd://")
                                                           : QStringLiteral("cdda://"));
    url.setPath(devicePath);
    return url;
}

void playDisc(const QString &devicePath, const QString &discType)
{
    QDesktopServices::openUrl(discPlayerUrl(devicePath, discType));
}

} // namespace Burn
