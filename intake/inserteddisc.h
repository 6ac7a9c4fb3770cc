// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

namespace Intake {

// A disc the desktop started Mivora for when it was inserted, as the start-up argument names
// it. An audio CD comes as its folder in the desktop's virtual file system
// (/run/user/UID/gvfs/cdda:host=sr0) or as its address (cdda://sr0/); a video DVD as the folder
// it is mounted on, the one holding VIDEO_TS (a path or a file:// address).
struct InsertedDisc {
    enum class Kind { None, AudioCd, VideoDvd };

    Kind kind = Kind::None;
    // The drive (/dev/sr0); for a DVD only when its folder is where that drive is mounted.
    QString devicePath;
    // The DVD's folder, which can be read as it is wherever it was mounted from.
    QString folder;
};

// The block device mounted exactly at a folder; empty when the folder is no mount point or
// what is mounted there is no device.
using MountedDevice = std::function<QString(const QString &folder)>;
QString deviceMountedAt(const QString &folder);

// The disc a start-up argument names; Kind::None for anything else (a media file, a folder
// without VIDEO_TS, a track file inside the CD's folder), which is added as a file.
InsertedDisc insertedDisc(const QString &argument,
                          const MountedDevice &mountedDevice = deviceMountedAt);

} // namespace Intake
