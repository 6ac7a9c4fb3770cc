// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/targetcheck.h"

#include "burn/imagetarget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace Burn {

QString imageTargetProblem(const QString &imagePath, DiscKind kind, qint64 bytes)
{
    QStringList names{imagePath};
    if (kind == DiscKind::AudioCd)
        names << binPathFor(imagePath);
    for (const QString &name : names) {
        if (QFileInfo::exists(name))
            return QCoreApplication::translate(
                       "Burn::TargetCheck",
                       "%1 exists already. Mivora does not replace files: please choose a "
                       "new name.")
                .arg(name);
    }
    const QFileInfo folder(QFileInfo(imagePath).absolutePath());
    if (folder.exists() && !folder.isDir())
        return QCoreApplication::translate("Burn::TargetCheck", "%1 is not a folder.")
            .arg(folder.filePath());
    if (!folder.isDir())
        return QCoreApplication::translate("Burn::TargetCheck", "The folder %1 does not exist.")
            .arg(folder.filePath());
    // Permissions say little on their own: a read-only mount, an ACL or a full quota refuse a
    // file whatever the mode bits say, so a file is made and removed.
    QTemporaryFile probe(folder.filePath() + QStringLiteral("/.mivora-write-test-XXXXXX"));
    if (!probe.open())
        return QCoreApplication::translate("Burn::TargetCheck", "No file can be written in %1: %2")
            .arg(folder.filePath(), probe.errorString());
    probe.close();
    probe.remove();
    const qint64 free = QStorageInfo(folder.filePath()).bytesAvailable();
    if (free >= 0 && free < bytes)
        return QCoreApplication::translate("Burn::TargetCheck",
                                           "The image needs about %1, but %2 has only %3 free.")
            .arg(QLocale().formattedDataSize(bytes), folder.filePath(),
                 QLocale().formattedDataSize(free));
    return {};
}

} // namespace Burn
