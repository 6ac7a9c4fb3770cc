// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <dvdread/ifo_types.h>
#include <vector>

namespace Ripper {

// Blocks first to last, both included, counted in the title set's title VOBs.
struct BlockRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// Where a title lives and what playing it means: its title set, its length and the cells that
// a player goes through, in that order, with only the first angle of an angle block.
struct TitlePlan {
    int titleSet = 0;
    std::int64_t lengthMs = 0;
    std::vector<BlockRange> cells;
    // Where each chapter begins in the copy, in chapter order.
    std::vector<std::int64_t> chapterStartsMs;
    // The chain the title starts with, which names its sound and subtitle streams; it lives in
    // the title set's IFO.
    const pgc_t *firstChain = nullptr;

    std::uint64_t blockCount() const;
};

int titleCount(const ifo_handle_t &vmg);
// The title set that holds a title (1 ... titleCount); throws RipFailure outside that range.
int titleSetOf(const ifo_handle_t &vmg, int title);
// vts must be the IFO of titleSetOf(vmg, title). Throws RipFailure when the tables that lead
// from the title to its cells are missing or point nowhere.
TitlePlan planTitle(const ifo_handle_t &vmg, const ifo_handle_t &vts, int title);

} // namespace Ripper
