// SPDX-License-Identifier: GPL-3.0-or-later
#include "tamsel/cdiorecorders.h"

#include "drives/devicepaths.h"
#include "tamsel/mmccommands.h"

#include <algorithm>
#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>

namespace Tamsel {

namespace {

// A disc that is still spinning up may take seconds to answer; two commands at this bound
// stay well inside the time the caller waits for the whole run.
constexpr unsigned commandTimeoutMs = 10000;

struct CdioCloser {
    void operator()(CdIo_t *cdio) const { cdio_destroy(cdio); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

// The caller reads only standard output, and the report must be the only thing written.
void discardLog(cdio_log_level_t, const char[]) {}

class CdioRecorder : public Recorder
{
public:
    CdioRecorder(std::string path, CdioHandle cdio)
        : m_path(std::move(path))
        , m_cdio(std::move(cdio))
    {}

    std::string devicePath() const override { return m_path; }

    Bytes discInformation() override
    {
        return run(readDiscInformationCommand(discInformationSize), discInformationSize);
    }

    Bytes trackInformation() override
    {
        return run(readTrackInformationCommand(trackInformationSize), trackInformationSize);
    }

private:
    Bytes run(const Cdb &command, std::uint16_t responseSize)
    {
        mmc_cdb_t cdb{};
        std::copy(command.begin(), command.end(), cdb.field);
        Bytes response(responseSize, 0);
        if (mmc_run_cmd(m_cdio.get(), commandTimeoutMs, &cdb, SCSI_MMC_DATA_READ, responseSize,
                        response.data()) != DRIVER_OP_SUCCESS)
            return {};
        const auto reported = reportedBytes(response);
        return Bytes(reported.begin(), reported.end());
    }

    std::string m_path;
    CdioHandle m_cdio;
};

bool writesCdR(const CdIo_t *cdio)
{
    cdio_drive_read_cap_t readCaps = 0;
    cdio_drive_write_cap_t writeCaps = 0;
    cdio_drive_misc_cap_t miscCaps = 0;
    cdio_get_drive_cap(cdio, &readCaps, &writeCaps, &miscCaps);
    return !(writeCaps & CDIO_DRIVE_CAP_ERROR) && (writeCaps & CDIO_DRIVE_CAP_WRITE_CD_R);
}

} // namespace

std::vector<std::unique_ptr<Recorder>> CdioRecorders::recorders()
{
    cdio_log_set_handler(discardLog);
    std::vector<std::unique_ptr<Recorder>> found;
    for (const std::string &device : Drives::opticalDevicePaths()) {
        CdioHandle cdio(cdio_open(device.c_str(), DRIVER_DEVICE));
        if (cdio && writesCdR(cdio.get()))
            found.push_back(std::make_unique<CdioRecorder>(device, std::move(cdio)));
    }
    return found;
}

} // namespace Tamsel
