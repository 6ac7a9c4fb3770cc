// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/progressprinter.h"

namespace Ripper {

std::string progressLine(int percent)
{
    char line[16];
    // %3d pads to three characters: 7 gives "  7%"; 16 bytes hold any int with the sign and line
    // feed.
    std::snprintf(line, sizeof line, "%3d%%\n", percent);
    return line;
}

ProgressPrinter::ProgressPrinter(std::FILE *out, std::uint64_t total)
    : m_out(out)
    , m_total(total)
{}

void ProgressPrinter::advance(std::uint64_t done)
{
    // A zero total counts as done. 1023 of 2048 gives 49; m_shown starting at -1 makes the first
    // call always print.
    const int percent = m_total == 0 ? 100 : int(done * 100 / m_total);
    if (percent == m_shown)
        return;
    m_shown = percent;
    std::fputs(progressLine(percent).c_str(), m_out);
    std::fflush(m_out);
}

} // namespace Ripper
