// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/resolvedimage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

namespace CdRip {

namespace {

QByteArray sheetText(const QString &path)
{
    QFile sheet(path);
    if (sheet.size() > largestSheet || !sheet.open(QIODevice::ReadOnly))
        return {};
    return sheet.readAll();
}

// The BIN a copy of the CUE sheet must link to; nothing when libcdio reads the sheet as it is, or
// cannot read it at all. libcdio takes the data from the file named like the sheet, whatever its
// FILE line says, with the suffix's case carried over ("X.CUE" reads "X.BIN"); a sheet whose
// suffix is in mixed case it does not open.
QByteArray cueDataToLink(const QByteArray &sheet, const QFileInfo &image)
{
    if (!cueReadsOneRawFile(sheet))
        return {};
    const QFileInfo data(sheetDataFiles(sheet, image.absolutePath()).value(0));
    const QFileInfo named(image.absolutePath() + QLatin1Char('/') + image.completeBaseName() +
                          QStringLiteral(".bin"));
    if (!data.isFile() || (image.suffix() == QLatin1String("cue") && data == named))
        return {};
    return QFile::encodeName(data.absoluteFilePath());
}

} // namespace

ResolvedImage::ResolvedImage(const QString &path)
    : m_path(path)
{
    const QFileInfo image(path);
    const SheetKind kind = sheetKind(path);
    if (!image.isFile() || kind == SheetKind::None)
        return;
    const QByteArray sheet = sheetText(path);
    if (kind == SheetKind::Toc) {
        auto folder = std::make_unique<QTemporaryDir>();
        const LinkedToc linked = tocOverLinks(sheet, image.absolutePath(), folder->path());
        useCopy(std::move(folder), QStringLiteral("image.toc"), linked.toc, linked.links);
    } else if (const QByteArray data = cueDataToLink(sheet, image); !data.isEmpty()) {
        useCopy(std::make_unique<QTemporaryDir>(), QStringLiteral("image.cue"), sheet,
                {{QStringLiteral("image.bin"), data}});
    }
}

ResolvedImage::~ResolvedImage() = default;
ResolvedImage::ResolvedImage(ResolvedImage &&) noexcept = default;

void ResolvedImage::useCopy(std::unique_ptr<QTemporaryDir> folder, const QString &name,
                            const QByteArray &sheet, const QList<SheetLink> &links)
{
    QFile copy(folder->filePath(name));
    if (!folder->isValid() || !copy.open(QIODevice::WriteOnly) ||
        copy.write(sheet) != sheet.size() || !copy.flush())
        return;
    // The link's target byte for byte, as the sheet spelt it: a name in another encoding than
    // the system's does not survive a trip through QString.
    for (const SheetLink &link : links) {
        if (::symlink(link.target.constData(),
                      QFile::encodeName(folder->filePath(link.name)).constData()) != 0)
            return;
    }
    m_folder = std::move(folder);
    m_path = copy.fileName();
}

} // namespace CdRip
