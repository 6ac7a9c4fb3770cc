// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/resolvedimage.h"

#include "cdrip/imagesheet.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace CdRip {

namespace {

QByteArray sheetText(const QString &path)
{
    QFile sheet(path);
    if (sheet.size() > largestSheet || !sheet.open(QIODevice::ReadOnly))
        return {};
    return sheet.readAll();
}

} // namespace

ResolvedImage::ResolvedImage(const QString &path)
    : m_path(path)
{
    const QFileInfo image(path);
    if (!image.isFile() || !isImageSheet(path))
        return;
    const QByteArray sheet = sheetText(path);
    if (path.endsWith(QLatin1String(".toc"), Qt::CaseInsensitive)) {
        const QByteArray resolved = tocWithAbsoluteFiles(sheet, image.absolutePath());
        if (resolved != sheet)
            copySheet(QStringLiteral("image.toc"), resolved);
        return;
    }
    // A sheet over several files, or over WAVE or MP3 files, is beyond libcdio's reading.
    const QStringList files = sheetDataFiles(sheet, image.absolutePath());
    if (!cueHoldsRawSectors(sheet))
        return;
    const QFileInfo named(image.absolutePath() + QLatin1Char('/') + image.completeBaseName() +
                          QStringLiteral(".bin"));
    if (files.size() != 1 || !QFileInfo(files.first()).isFile() ||
        QFileInfo(files.first()) == named)
        return;
    if (copySheet(QStringLiteral("image.cue"), sheet) &&
        !QFile::link(files.first(), m_folder->filePath(QStringLiteral("image.bin"))))
        m_path = path;
}

ResolvedImage::~ResolvedImage() = default;
ResolvedImage::ResolvedImage(ResolvedImage &&) noexcept = default;

bool ResolvedImage::copySheet(const QString &name, const QByteArray &sheet)
{
    auto folder = std::make_unique<QTemporaryDir>();
    QFile copy(folder->filePath(name));
    if (!folder->isValid() || !copy.open(QIODevice::WriteOnly) ||
        copy.write(sheet) != sheet.size() || !copy.flush())
        return false;
    m_folder = std::move(folder);
    m_path = copy.fileName();
    return true;
}

} // namespace CdRip
