// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tempfileremoval.h"

#include "platform/appfolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace Platform {

namespace {

// The path with ".." resolved and every folder on the way followed to where it really is; the
// last part is kept as it is, so a link names itself rather than its target.
QString resolvedKeepingLastPart(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(absolute);
    const QString parent = QFileInfo(info.path()).canonicalFilePath();
    if (parent.isEmpty() || info.fileName().isEmpty())
        return {};
    return parent + QLatin1Char('/') + info.fileName();
}

bool isStrictlyInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

bool removeFileRetrying(const QString &path)
{
    const QDeadlineTimer deadline(1000);
    while (!QFile::remove(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

bool removeResolved(const QString &path, const QString &folder)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (info.isDir()) {
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                         QDir::Hidden | QDir::System);
        for (const QString &entry : entries)
            removeInsideFolder(path + QLatin1Char('/') + entry, folder);
        return QDir().rmdir(path);
    }
    if (info.exists())
        return removeFileRetrying(path);
    return false;
}

} // namespace

bool removeInsideFolder(const QString &path, const QString &folder)
{
    if (path.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = resolvedKeepingLastPart(path);
    if (root.isEmpty() || target.isEmpty() || !isStrictlyInside(target, root))
        return false;
    return removeResolved(target, root);
}

void emptyFolder(const QString &folder)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        if (!AppFolders::isOtherLiveRunFolder(path))
            removeInsideFolder(path, folder);
    }
}

} // namespace Platform
