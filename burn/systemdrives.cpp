// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/systemdrives.h"

#include "drives/driveidentity.h"
#include "drives/opticaldrives.h"
#include "drives/writespeeds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Burn {

namespace {

QByteArray sysfsValue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray value = file.readAll();
    // The kernel keeps the inquiry fields' padding and adds a line end.
    if (value.endsWith('\n'))
        value.chop(1);
    return value;
}

// The kernel shows the inquiry fields of SCSI-like devices; anything else has no identity.
QString sysfsIdentity(const QString &blockFolder)
{
    const QString device = blockFolder + QStringLiteral("/device/");
    const QByteArray vendor = sysfsValue(device + QStringLiteral("vendor"));
    const QByteArray product = sysfsValue(device + QStringLiteral("model"));
    const QByteArray revision = sysfsValue(device + QStringLiteral("rev"));
    if (vendor.isEmpty() || product.isEmpty())
        return {};
    return QString::fromLocal8Bit(vendor + product + revision);
}

QList<BurnDrive> opticalDrives()
{
    QList<BurnDrive> drives;
    for (const QString &path : Drives::opticalDrivePaths())
        drives << BurnDrive{path, Drives::inquiryIdentity(path), Drives::writeSpeedsKBps(path)};
    return drives;
}

QList<BurnDrive> removableDrives()
{
    QList<BurnDrive> drives;
    const QDir blocks(QStringLiteral("/sys/class/block"));
    for (const QString &name : blocks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = blocks.filePath(name);
        if (sysfsValue(folder + QStringLiteral("/removable")) == "1")
            drives << BurnDrive{QStringLiteral("/dev/") + name, sysfsIdentity(folder)};
    }
    return drives;
}

// libcdio may list one drive under a link such as /dev/cdrom as well as its own name.
QString realDevice(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? path : real;
}

} // namespace

QList<BurnDrive> systemDrives()
{
    QList<BurnDrive> drives;
    QStringList seen;
    for (const BurnDrive &drive : opticalDrives() + removableDrives()) {
        const QString real = realDevice(drive.devicePath);
        if (seen.contains(real))
            continue;
        seen << real;
        drives << BurnDrive{real, drive.identity, drive.writeSpeedsKBps};
    }
    return drives;
}

} // namespace Burn
