// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/unreadablesource.h"

#include "cdrip/imagesheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace CdRip {

namespace {

QByteArray sheetOf(const QFileInfo &image)
{
    QFile sheet(image.filePath());
    if (sheetKind(image.filePath()) == SheetKind::None || image.size() > largestSheet ||
        !sheet.open(QIODevice::ReadOnly))
        return {};
    return sheet.readAll();
}

QString missingFile(const QStringList &files)
{
    for (const QString &file : files) {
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
    const QByteArray sheet = sheetOf(image);
    const QStringList dataFiles = sheetDataFiles(sheet, image.absolutePath());
    if (const QString missing = missingFile(dataFiles); !missing.isEmpty())
        return QCoreApplication::translate("CdRip",
                                           "The disc image %1 cannot be read: the file it refers "
                                           "to, %2, is missing.")
            .arg(image.fileName(), missing);
    if (sheetKind(devicePath) == SheetKind::Cue && !dataFiles.isEmpty() &&
        !cueReadsOneRawFile(sheet))
        return QCoreApplication::translate("CdRip",
                                           "The CUE sheet %1 cannot be read: Mivora reads a CUE "
                                           "sheet over one raw BIN file only, not over several "
                                           "files or over WAVE or MP3 files.")
            .arg(image.fileName());
    return QCoreApplication::translate("CdRip",
                                       "%1 is not an audio CD image that can be read. A CUE, TOC "
                                       "or NRG file with its data file is needed; a DVD image "
                                       "holds no CD audio.")
        .arg(image.fileName());
}

} // namespace CdRip
