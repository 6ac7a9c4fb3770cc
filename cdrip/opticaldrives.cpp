#include "cdrip/opticaldrives.h"

#include "cdrip/cdioopen.h"

#include <QFile>
// Needs the types that cdio.h declares.
#include <cdio/cd_types.h>
#include <cdio/iso9660.h>
#include <cdio/memory.h>

namespace CdRip {

namespace {

struct DeviceListFree {
    void operator()(char **devices) const { cdio_free_device_list(devices); }
};

} // namespace

QList<OpticalDrive> listOpticalDrives()
{
    QList<OpticalDrive> drives;
    const std::unique_ptr<char *[], DeviceListFree> devices(
        cdio_get_devices_with_cap(nullptr, CDIO_FS_MATCH_ALL, false));
    if (!devices)
        return drives;
    for (char **device = devices.get(); *device; ++device) {
        const QString path = QFile::decodeName(*device);
        drives.append({path, volumeLabel(path)});
    }
    return drives;
}

QString volumeLabel(const QString &path)
{
    const CdioHandle cdio = openCdio(path);
    iso9660_pvd_t pvd;
    if (!cdio || !iso9660_fs_read_pvd(cdio.get(), &pvd))
        return {};
    char *id = iso9660_get_volume_id(&pvd);
    const QString label = QString::fromLatin1(id).trimmed();
    cdio_free(id);
    return label;
}

QString driveEntryText(const OpticalDrive &drive)
{
    if (drive.volumeLabel.isEmpty())
        return drive.devicePath;
    return drive.devicePath + QLatin1Char(' ') + drive.volumeLabel;
}

} // namespace CdRip
