// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/cddevice.h"
#include "drives/cdioopen.h"

#include <cdio/cdio.h>
#include <cdio/memory.h>
#include <cdio/mmc.h>
#include <cdio/mmc_ll_cmds.h>
#include <cdio/util.h>

namespace CdRip {

namespace {

// Sense code of an unrecovered read error (SPC "medium error" family, ASC 0x11).
constexpr std::uint8_t unrecoveredReadError = 0x11;
// Medium removal is a short command; a drive that takes longer is treated as refusing.
constexpr unsigned lockTimeoutMs = 5000;

class CdioDevice : public CdDevice
{
public:
    explicit CdioDevice(Drives::CdioHandle cdio)
        : m_cdio(std::move(cdio))
    {}

    bool setMediumRemovalPrevented(bool prevented) override
    {
        const driver_return_code_t result =
            mmc_prevent_allow_medium_removal(m_cdio.get(), false, prevented, lockTimeoutMs);
        return result == DRIVER_OP_SUCCESS || result == DRIVER_OP_UNSUPPORTED;
    }

    std::optional<std::vector<TocAddress>> tableOfContents() override
    {
        const track_t first = cdio_get_first_track_num(m_cdio.get());
        const track_t last = cdio_get_last_track_num(m_cdio.get());
        if (first == CDIO_INVALID_TRACK || last == CDIO_INVALID_TRACK || last < first)
            return std::nullopt;
        std::vector<TocAddress> addresses;
        for (int track = first; track <= last + 1; ++track) {
            msf_t msf;
            const auto entry = track_t(track > last ? int(CDIO_CDROM_LEADOUT_TRACK) : track);
            if (!cdio_get_track_msf(m_cdio.get(), entry, &msf))
                return std::nullopt;
            addresses.push_back(
                {cdio_from_bcd8(msf.m), cdio_from_bcd8(msf.s), cdio_from_bcd8(msf.f)});
        }
        return addresses;
    }

    ReadResult readAudio(std::uint32_t lba, std::uint32_t count, char *buffer) override
    {
        if (cdio_read_audio_sectors(m_cdio.get(), buffer, lba, count) == DRIVER_OP_SUCCESS)
            return ReadResult::Done;
        cdio_mmc_request_sense_t *sense = nullptr;
        const int senseBytes = mmc_last_cmd_sense(m_cdio.get(), &sense);
        const bool mediumError = senseBytes > 12 && sense && sense->asc == unrecoveredReadError;
        cdio_free(sense);
        return mediumError ? ReadResult::MediumError : ReadResult::Failed;
    }

private:
    Drives::CdioHandle m_cdio;
};

} // namespace

std::unique_ptr<CdDevice> openCdioDevice(const QString &path)
{
    Drives::CdioHandle cdio = Drives::openCdio(path);
    if (!cdio)
        return nullptr;
    return std::make_unique<CdioDevice>(std::move(cdio));
}

} // namespace CdRip
