// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QString>

class QTemporaryDir;

namespace CdRip {

// A drive or disc image as libcdio can open it. libcdio looks for a TOC's files in the working
// directory, where cdrdao means the TOC's own folder, and reads a CUE sheet's data from the BIN
// named like the sheet, whatever its FILE line says. Such an image is opened from a copy of its
// sheet in a temporary folder that names the data file so libcdio finds it; the folder lasts as
// long as this object, since libcdio opens the data file again when it reads.
class ResolvedImage
{
public:
    explicit ResolvedImage(const QString &path);
    ~ResolvedImage();
    ResolvedImage(ResolvedImage &&) noexcept;

    // What to hand libcdio: the path itself, or the copy of the sheet.
    const QString &path() const { return m_path; }

private:
    bool copySheet(const QString &name, const QByteArray &sheet);

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

} // namespace CdRip
