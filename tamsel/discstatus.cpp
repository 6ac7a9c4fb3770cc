// SPDX-License-Identifier: GPL-3.0-or-later
#include "tamsel/discstatus.h"

#include "tamsel/mmccommands.h"

#include <filesystem>
#include <system_error>

namespace Tamsel {

namespace {

// /dev/cdrom and its kin are links, and either side may name the drive by one. A path that
// cannot be resolved still matches itself as written.
std::string resolved(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

void reportDisc(Recorder &recorder, const std::string &drive, std::ostream &out)
{
    const Bytes discInformation = recorder.discInformation();
    const std::optional<bool> blank = isBlankDisc(discInformation);
    if (!blank) {
        out << "Please make sure there is a disc in drive " << drive << "\n";
        return;
    }
    if (!*blank) {
        out << "DISC_STATUS=NOT_BLANK\n";
        return;
    }
    out << "DISC_STATUS=BLANK\n";
    // Without a readable track the caller finds no free time and takes it as zero, which
    // refuses the disc rather than risk a burn that does not fit.
    const Bytes trackInformation = recorder.trackInformation();
    if (const std::optional<std::uint32_t> seconds = freeSeconds(trackInformation)) {
        out << "FREE_SECONDS=" << *seconds;
        out << "\n";
    }
}

} // namespace

int reportDiscStatus(const std::vector<std::string> &arguments, RecorderSource &source,
                     std::ostream &out)
{
    if (arguments.size() != 1) {
        out << "Not enough parameters";
        return 1;
    }
    const std::string &drive = arguments.front();
    const std::string wanted = resolved(drive);
    for (const std::unique_ptr<Recorder> &recorder : source.recorders()) {
        if (resolved(recorder->devicePath()) == wanted) {
            reportDisc(*recorder, drive, out);
            return 0;
        }
    }
    out << drive << " does not seem to be a valid CD drive\n";
    return 0;
}

} // namespace Tamsel
