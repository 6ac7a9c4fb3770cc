// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/unreadablesource.h"

#include "cdrip/imagesheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace CdRip {

namespace {

QString missingDataFile(const QFileInfo &image)
{
    QFile sheet(image.filePath());
    if (!isImageSheet(image.filePath()) || image.size() > largestSheet ||
        !sheet.open(QIODevice::ReadOnly))
        return {};
    for (const QString &file : sheetDataFiles(sheet.readAll(), image.absolutePath())) {
        if (!QFileInfo(file).isFile())
            return file;
    }
    return {};
}

} // namespace

QString unreadableSourceMessage(const QString &devicePath)
{
    if (devicePath.startsWith(QLatin1String("/dev/")))
        return QCoreApplication::translate("CdRip", "No audio CD could be read in %1.")
            .arg(devicePath);
    const QFileInfo image(devicePath);
    if (!image.isFile())
        return QCoreApplication::translate("CdRip", "The disc image %1 cannot be found.")
            .arg(devicePath);
    if (const QString missing = missingDataFile(image); !missing.isEmpty())
        return QCoreApplication::translate("CdRip",
                                           "The disc image %1 cannot be read: the file it refers "
                                           "to, %2, is missing.")
            .arg(image.fileName(), missing);
    return QCoreApplication::translate("CdRip",
                                       "%1 is not an audio CD image that can be read. A CUE, TOC "
                                       "or NRG file with its data file is needed; a DVD image "
                                       "holds no CD audio.")
        .arg(image.fileName());
}

} // namespace CdRip
