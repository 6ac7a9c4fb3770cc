// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/inserteddisc.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QUrl>

namespace Intake {

namespace {

// The same scheme is tested in addresses and forms the prefix of the CD's folder name.
const QString cdAddressScheme = QStringLiteral("cdda");

// A drive's name as the desktop writes it (sr0); it becomes a path under /dev, so nothing that
// could lead elsewhere passes.
bool isDriveName(const QString &name)
{
    // The pattern is anchored at both ends, so an empty name, or one holding "/" or "..", fails.
    static const QRegularExpression driveName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return driveName.match(name).hasMatch();
}

InsertedDisc audioCd(const QString &driveName)
{
    if (!isDriveName(driveName))
        return {};
    // An invalid drive name yields the default Kind::None.
    return {InsertedDisc::Kind::AudioCd, QStringLiteral("/dev/") + driveName, {}};
}

// The CD's folder in the virtual file system: .../gvfs/cdda:host=sr0.
InsertedDisc cdFolder(const QFileInfo &path)
{
    static const QString prefix = cdAddressScheme + QStringLiteral(":host=");
    // The folder's parent must be named gvfs or .gvfs. For example, ".../gvfs/cdda:host=sr0"
    // passes with the drive name "sr0".
    const QString parent = QFileInfo(path.path()).fileName();
    if (!path.fileName().startsWith(prefix) ||
        (parent != QLatin1String("gvfs") && parent != QLatin1String(".gvfs")))
        return {};
    return audioCd(path.fileName().mid(prefix.size()));
}

bool holdsVideoTs(const QString &folder)
{
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString &name) {
        return name.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString deviceMountedAt(const QString &folder)
{
    const QStorageInfo storage(folder);
    // The mount's root must be the folder itself once links are resolved, so a subfolder of a
    // mounted disc gives empty.
    if (!storage.isValid() ||
        QFileInfo(storage.rootPath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return {};
    const QString device = QString::fromLocal8Bit(storage.device());
    // A mount whose source is not under /dev gives empty.
    return device.startsWith(QLatin1String("/dev/")) ? device : QString();
}

InsertedDisc insertedDisc(const QString &argument, const MountedDevice &mountedDevice)
{
    QString path = argument;
    if (argument.contains(QLatin1String("://"))) {
        const QUrl address(argument);
        if (address.scheme() == cdAddressScheme)
            return address.path().size() <= 1 ? audioCd(address.host()) : InsertedDisc{};
        if (!address.isLocalFile())
            return {};
        path = address.toLocalFile();
    }
    const QFileInfo file(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const InsertedDisc cd = cdFolder(file);
    // A CD folder is returned as found. A non-folder, or a folder without VIDEO_TS, returns the
    // Kind::None result from cdFolder.
    if (cd.kind != InsertedDisc::Kind::None || !file.isDir() || !holdsVideoTs(file.filePath()))
        return cd;
    // devicePath can be empty here, while the folder is always set.
    return {InsertedDisc::Kind::VideoDvd, mountedDevice(file.filePath()), file.filePath()};
}

} // namespace Intake
