// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/imagesheet.h"

#include <memory>
#include <QString>

class QTemporaryDir;

namespace CdRip {

// A drive or disc image as libcdio can open it. libcdio looks for a TOC's files in the working
// directory, where cdrdao means the TOC's own folder, and reads a CUE sheet's data from the BIN
// named like the sheet, whatever its FILE line says. Such an image is opened from a copy of its
// sheet in a temporary folder, beside links to the data files under short names the copy uses;
// the folder lasts as long as this object, since libcdio opens the data files again when it
// reads.
class ResolvedImage
{
public:
    explicit ResolvedImage(const QString &path);
    ~ResolvedImage();
    ResolvedImage(ResolvedImage &&) noexcept;

    // What to hand libcdio: the path itself, or the copy of the sheet.
    const QString &path() const { return m_path; }

private:
    // Opens the image from `sheet` written as `name` into `folder` with `links` beside it; the
    // image itself when any of that fails.
    void useCopy(std::unique_ptr<QTemporaryDir> folder, const QString &name,
                 const QByteArray &sheet, const QList<SheetLink> &links);

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

} // namespace CdRip
