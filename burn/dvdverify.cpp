// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/dvdverify.h"

#include "drives/cdioopen.h"

#include <cdio/iso9660.h>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace Burn {

namespace {

constexpr quint32 blocksPerRead = 32;
const char *const videoTsPath = "/VIDEO_TS";

struct DiscFile {
    lsn_t lsn = 0;
    quint32 size = 0;
};

// The files of one folder, by the names people see: ISO 9660 keeps a version (";1") after each.
QHash<QString, DiscFile> takeFiles(CdioList_t *list)
{
    QHash<QString, DiscFile> files;
    if (!list)
        return files;
    for (CdioListNode_t *node = _cdio_list_begin(list); node; node = _cdio_list_node_next(node)) {
        const auto *entry = static_cast<const iso9660_stat_t *>(_cdio_list_node_data(node));
        if (entry->type != iso9660_stat_s::_STAT_FILE)
            continue;
        const QString name = QString::fromLatin1(entry->filename).section(QLatin1Char(';'), 0, 0);
        files.insert(name.toUpper(), {entry->lsn, entry->size});
    }
    iso9660_filelist_free(list);
    return files;
}

// The written DVD's file system, read from an image file or from a drive.
class DiscFiles
{
public:
    virtual ~DiscFiles() = default;
    // Nothing when the folder cannot be read.
    virtual std::optional<QHash<QString, DiscFile>> folder(const char *path) = 0;
    virtual bool read(lsn_t lsn, quint32 blocks, char *buffer) = 0;
};

class ImageFiles : public DiscFiles
{
public:
    explicit ImageFiles(iso9660_t *image)
        : m_image(image)
    {}
    ~ImageFiles() override { iso9660_close(m_image); }

    std::optional<QHash<QString, DiscFile>> folder(const char *path) override
    {
        CdioList_t *list = iso9660_ifs_readdir(m_image, path);
        if (!list)
            return std::nullopt;
        return takeFiles(list);
    }
    bool read(lsn_t lsn, quint32 blocks, char *buffer) override
    {
        return iso9660_iso_seek_read(m_image, buffer, lsn, blocks) == long(blocks) * ISO_BLOCKSIZE;
    }

private:
    iso9660_t *m_image;
};

class DriveFiles : public DiscFiles
{
public:
    explicit DriveFiles(Drives::CdioHandle drive)
        : m_drive(std::move(drive))
    {}

    std::optional<QHash<QString, DiscFile>> folder(const char *path) override
    {
        CdioList_t *list = iso9660_fs_readdir(m_drive.get(), path);
        if (!list)
            return std::nullopt;
        return takeFiles(list);
    }
    bool read(lsn_t lsn, quint32 blocks, char *buffer) override
    {
        return cdio_read_data_sectors(m_drive.get(), buffer, lsn, ISO_BLOCKSIZE, blocks) ==
               DRIVER_OP_SUCCESS;
    }

private:
    Drives::CdioHandle m_drive;
};

// A drive is ready once its disc's folder can be read.
std::unique_ptr<DiscFiles> openDiscFiles(const QString &source, const Cancelled &cancelled)
{
    if (QFileInfo(source).isFile()) {
        iso9660_t *image = iso9660_open(QFile::encodeName(source).constData());
        return image ? std::make_unique<ImageFiles>(image) : nullptr;
    }
    const std::function<std::unique_ptr<DiscFiles>()> open = [&]() -> std::unique_ptr<DiscFiles> {
        Drives::CdioHandle drive = Drives::openCdio(source);
        if (!drive)
            return nullptr;
        auto files = std::make_unique<DriveFiles>(std::move(drive));
        if (!files->folder(videoTsPath))
            return nullptr;
        return files;
    };
    return openWhenReady(open, driveOpenAttempts, cancelled);
}

// "" when the file on the disc holds the authored file's bytes.
QString compareFile(DiscFiles &disc, const DiscFile &written, const QFileInfo &authored,
                    const std::function<void(qint64)> &compared, const Cancelled &cancelled)
{
    const QString name = QStringLiteral("VIDEO_TS/") + authored.fileName();
    if (written.size != authored.size())
        return QCoreApplication::translate("Burn::DvdVerify",
                                           "%1 has %2 bytes on the disc instead of %3.")
            .arg(name)
            .arg(written.size)
            .arg(authored.size());
    QFile file(authored.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Burn::DvdVerify", "The authored %1 could not be read.")
            .arg(name);
    QByteArray buffer(blocksPerRead * ISO_BLOCKSIZE, Qt::Uninitialized);
    for (qint64 at = 0; at < written.size; at += buffer.size()) {
        if (cancelled())
            return verifyStopped();
        const QByteArray expected = file.read(buffer.size());
        const auto blocks = quint32((expected.size() + ISO_BLOCKSIZE - 1) / ISO_BLOCKSIZE);
        if (expected.isEmpty() ||
            !disc.read(written.lsn + lsn_t(at / ISO_BLOCKSIZE), blocks, buffer.data()))
            return QCoreApplication::translate("Burn::DvdVerify", "%1 could not be read back.")
                .arg(name);
        for (qsizetype byte = 0; byte < expected.size(); ++byte) {
            if (buffer.at(byte) != expected.at(byte))
                return QCoreApplication::translate("Burn::DvdVerify",
                                                   "%1 differs from the authored file at byte %2.")
                    .arg(name)
                    .arg(at + byte);
        }
        compared(expected.size());
    }
    return {};
}

} // namespace

QString verifyDvdFiles(const QString &videoTsFolder, const QString &source,
                       const VerifyProgress &progress, const Cancelled &cancelled)
{
    const QFileInfoList authored = QDir(videoTsFolder).entryInfoList(QDir::Files, QDir::Name);
    if (authored.isEmpty())
        return QCoreApplication::translate("Burn::DvdVerify",
                                           "The authored DVD has no files to compare.");
    const std::unique_ptr<DiscFiles> disc = openDiscFiles(source, cancelled);
    if (cancelled())
        return verifyStopped();
    const std::optional<QHash<QString, DiscFile>> written =
        disc ? disc->folder(videoTsPath) : std::nullopt;
    if (!written)
        return QCoreApplication::translate("Burn::DvdVerify",
                                           "The VIDEO_TS folder could not be read back from %1.")
            .arg(source);
    qint64 total = 0;
    for (const QFileInfo &file : authored)
        total += file.size();
    qint64 done = 0;
    const auto compared = [&](qint64 bytes) {
        done += bytes;
        if (progress && total > 0)
            progress(double(done) / double(total));
    };
    for (const QFileInfo &file : authored) {
        const auto found = written->constFind(file.fileName().toUpper());
        if (found == written->cend())
            return QCoreApplication::translate("Burn::DvdVerify",
                                               "VIDEO_TS/%1 is missing from the disc.")
                .arg(file.fileName());
        const QString difference = compareFile(*disc, *found, file, compared, cancelled);
        if (!difference.isEmpty())
            return difference;
    }
    return {};
}

} // namespace Burn
