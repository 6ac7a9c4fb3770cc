// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/dvdsource.h"

#include "ripper/labeltext.h"
#include "ripper/ripfailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dvdread/ifo_read.h>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ripper {

void IfoCloser::operator()(ifo_handle_t *ifo) const
{
    ifoClose(ifo);
}

void VobCloser::operator()(dvd_file_t *file) const
{
    DVDCloseFile(file);
}

namespace {

// libdvdread names the reason for a failed open only in its log; stat and open name it
// precisely (no such file, no medium, permission) before libdvdread is asked at all.
void checkReadable(const std::string &path, bool &isDrive, bool &isFolder)
{
    struct stat info {
    };
    if (stat(path.c_str(), &info) != 0)
        throw RipFailure("cannot open " + path + ": " + std::strerror(errno));
    isDrive = S_ISBLK(info.st_mode);
    isFolder = S_ISDIR(info.st_mode);
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOMEDIUM)
            throw RipFailure("no disc in " + path);
        throw RipFailure("cannot open " + path + ": " + std::strerror(errno));
    }
    close(descriptor);
}

std::string trimmed(const char *text)
{
    std::string value(text);
    const auto end = value.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : value.substr(0, end + 1);
}

// The volume identifier of the ISO 9660 primary volume descriptor of a disc or image, read
// where the standard puts it; libdvdread's reader of it stops at the first space. Empty when
// there is none.
std::string isoVolumeId(const std::string &path)
{
    constexpr off_t descriptorOffset = 16 * 2048;
    constexpr std::size_t idOffset = 40;
    constexpr std::size_t idLength = 32;
    unsigned char descriptor[idOffset + idLength];
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    const ssize_t read = pread(file, descriptor, sizeof descriptor, descriptorOffset);
    close(file);
    const bool primary = read == ssize_t(sizeof descriptor) && descriptor[0] == 1 &&
                         std::memcmp(descriptor + 1, "CD001", 5) == 0;
    if (!primary)
        return {};
    const auto *id = reinterpret_cast<const char *>(descriptor + idOffset);
    return std::string(id, strnlen(id, idLength));
}

} // namespace

DvdSource::DvdSource(std::string path)
    : m_path(std::move(path))
{
    checkReadable(m_path, m_isDrive, m_isFolder);
    static const dvd_logger_cb logger{&DvdSource::log};
    m_dvd = DVDOpen2(this, &logger, m_path.c_str());
    if (!m_dvd) {
        throw RipFailure("cannot open " + m_path + " as a DVD" +
                         (m_lastLibraryError.empty() ? "" : ": " + m_lastLibraryError));
    }
    m_videoManager.reset(ifoOpen(m_dvd, 0));
    if (!m_videoManager || !m_videoManager->tt_srpt) {
        m_videoManager.reset();
        DVDClose(m_dvd);
        throw RipFailure(
            "no DVD-Video in " + m_path + ": VIDEO_TS.IFO is missing or unreadable" +
            (m_isDrive || m_isFolder ? "" : " (a disc image needs a UDF file system)"));
    }
}

DvdSource::~DvdSource()
{
    m_videoManager.reset();
    DVDClose(m_dvd);
}

void DvdSource::log(void *self, dvd_logger_level_t level, const char *format, va_list arguments)
{
    if (level != DVD_LOGGER_LEVEL_ERROR)
        return;
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    static_cast<DvdSource *>(self)->m_lastLibraryError = line;
}

IfoHandle DvdSource::openTitleSet(int titleSet) const
{
    IfoHandle ifo(ifoOpen(m_dvd, titleSet));
    if (!ifo)
        throw RipFailure("cannot read the IFO file of title set " + std::to_string(titleSet));
    return ifo;
}

VobFile DvdSource::openTitleVobs(int titleSet) const
{
    VobFile file(DVDOpenFile(m_dvd, titleSet, DVD_READ_TITLE_VOBS));
    if (!file)
        throw RipFailure("cannot open the VOB files of title set " + std::to_string(titleSet));
    return file;
}

std::string DvdSource::volumeName() const
{
    // ISO 9660 keeps the bytes the disc was mastered with; libdvdread hands out UDF's name in
    // Latin-1 only, and mastering tools write it with fewer characters (":" becomes "_").
    if (!m_isFolder) {
        const std::string isoName = trimmed(isoVolumeId(m_path).c_str());
        if (!isoName.empty())
            return labelAsUtf8(isoName);
    }
    char name[33] = {};
    unsigned char set[128] = {};
    if (DVDUDFVolumeInfo(m_dvd, name, sizeof name, set, sizeof set) == 0 && name[0])
        return labelAsUtf8(trimmed(name));
    if (!m_isFolder)
        return {};
    std::filesystem::path folder = std::filesystem::absolute(m_path).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    if (strcasecmp(folder.filename().c_str(), "VIDEO_TS") == 0)
        folder = folder.parent_path();
    return labelAsUtf8(folder.filename().string());
}

} // namespace Ripper
