#include "burn/systemdrives.h"

#include <cdio/cdio.h>
// Needs the types that cdio.h declares.
#include <cdio/cd_types.h>
#include <cstring>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Burn {

namespace {

constexpr int vendorLength = 8;
constexpr int productLength = 16;
constexpr int revisionLength = 4;

struct DeviceListFree {
    void operator()(char **devices) const { cdio_free_device_list(devices); }
};

struct CdioClose {
    void operator()(CdIo_t *cdio) const { cdio_destroy(cdio); }
};

// The three inquiry fields side by side, read as text up to the first zero byte.
QString cdioIdentity(const QString &devicePath)
{
    std::unique_ptr<CdIo_t, CdioClose> cdio(
        cdio_open(devicePath.toLocal8Bit().constData(), DRIVER_UNKNOWN));
    cdio_hwinfo_t info{};
    if (!cdio || !cdio_get_hwinfo(cdio.get(), &info))
        return {};
    QByteArray identity(vendorLength + productLength + revisionLength, '\0');
    std::memcpy(identity.data(), info.psz_vendor, vendorLength);
    std::memcpy(identity.data() + vendorLength, info.psz_model, productLength);
    std::memcpy(identity.data() + vendorLength + productLength, info.psz_revision, revisionLength);
    return QString::fromLocal8Bit(identity.constData());
}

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
    const std::unique_ptr<char *, DeviceListFree> devices(
        cdio_get_devices_with_cap(nullptr, CDIO_FS_MATCH_ALL, false));
    for (char **device = devices.get(); device && *device; ++device) {
        const QString path = QString::fromLocal8Bit(*device);
        drives << BurnDrive{path, cdioIdentity(path)};
    }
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
        drives << BurnDrive{real, drive.identity};
    }
    return drives;
}

} // namespace Burn
