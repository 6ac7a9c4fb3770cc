// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/opticaldrives.h"

#include "drives/cdioopen.h"
#include "drives/devicepaths.h"

#include <QFile>
#include <QStringDecoder>
// Needs the types that cdio.h declares.
#include <cdio/cd_types.h>
#include <cdio/iso9660.h>
#include <cdio/memory.h>

namespace Drives {

namespace {

// The size of the volume identifier field of ISO 9660.
constexpr qsizetype volumeFieldBytes = 32;

// How many bytes at the end of a full field begin a UTF-8 character that the field's end cut
// off; 0 when the last character is whole (or the bytes are no UTF-8 at all).
qsizetype cutCharacterBytes(const QByteArray &bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const uchar byte = uchar(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: the character began further back
        if ((byte & 0xC0) != 0xC0)
            return 0;
        const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return needed > back ? back : 0;
    }
    return 0;
}

// The field's bytes say nothing of their encoding: mastering tools write UTF-8 today, older
// ones Latin-1. Valid UTF-8 is taken as such, also when the end of a full field cut its last
// character in two; anything else is Latin-1, in which every byte is a character.
QString labelText(const QByteArray &bytes)
{
    const qsizetype cut = bytes.size() >= volumeFieldBytes ? cutCharacterBytes(bytes) : 0;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes.chopped(cut));
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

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
    const QString label = labelText(QByteArray(id)).trimmed();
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
