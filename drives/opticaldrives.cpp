// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/opticaldrives.h"

#include "drives/cdioopen.h"
#include "drives/devicepaths.h"

#include <QFile>
// Needs the types that cdio.h declares.
#include <cdio/cd_types.h>
#include <cdio/iso9660.h>
#include <cdio/memory.h>

namespace Drives {

QStringList opticalDrivePaths()
{
    QStringList paths;
    for (const std::string &path : opticalDevicePaths())
        paths << QFile::decodeName(QByteArray::fromStdString(path));
    return paths;
}

QList<OpticalDrive> labelledOpticalDrives()
{
    QList<OpticalDrive> drives;
    for (const QString &path : opticalDrivePaths())
        drives.append({path, volumeLabel(path)});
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

} // namespace Drives
