// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_types.h>
#include <memory>
#include <string>

namespace Ripper {

struct IfoCloser {
    void operator()(ifo_handle_t *ifo) const;
};
using IfoHandle = std::unique_ptr<ifo_handle_t, IfoCloser>;

struct VobCloser {
    void operator()(dvd_file_t *file) const;
};
using VobFile = std::unique_ptr<dvd_file_t, VobCloser>;

// A DVD-Video as libdvdread opens it: a drive, a VIDEO_TS folder or the folder holding one, or
// a disc image. Opening fails with a RipFailure that says why, not with libdvdread's chatter,
// which goes nowhere except that its last error is kept for the failure text.
class DvdSource
{
public:
    explicit DvdSource(std::string path);
    ~DvdSource();
    DvdSource(const DvdSource &) = delete;
    DvdSource &operator=(const DvdSource &) = delete;

    const std::string &path() const { return m_path; }
    bool isDrive() const { return m_isDrive; }
    const ifo_handle_t &videoManager() const { return *m_videoManager; }

    IfoHandle openTitleSet(int titleSet) const;
    VobFile openTitleVobs(int titleSet) const;
    // The disc's volume identifier as UTF-8 (see labelAsUtf8); a folder, which has none, goes
    // by the name of the folder that holds VIDEO_TS.
    std::string volumeName() const;

private:
    static void log(void *self, dvd_logger_level_t level, const char *format, va_list arguments);

    std::string m_path;
    bool m_isDrive = false;
    bool m_isFolder = false;
    std::string m_lastLibraryError;
    dvd_reader_t *m_dvd = nullptr;
    IfoHandle m_videoManager;
};

} // namespace Ripper
