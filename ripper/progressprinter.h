// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace Ripper {

// One line per whole percentage, the figure right-aligned in three characters before the sign
// ("  7%", " 42%", "100%"): the rip thread reads the up to three characters before the last
// "%" of whatever it has received so far.
std::string progressLine(int percent);

class ProgressPrinter
{
public:
    ProgressPrinter(std::FILE *out, std::uint64_t total);

    // Prints when the whole percentage of done out of total has changed, and flushes at once
    // because the reader polls a pipe.
    void advance(std::uint64_t done);

private:
    std::FILE *m_out;
    std::uint64_t m_total;
    int m_shown = -1;
};

} // namespace Ripper
