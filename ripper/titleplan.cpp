// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/titleplan.h"

#include "ripper/dvdtime.h"
#include "ripper/ripfailure.h"

#include <algorithm>
#include <string>

namespace Ripper {

namespace {

RipFailure damaged(int title, const char *what)
{
    return RipFailure("title " + std::to_string(title) + " cannot be followed: " + what);
}

const title_info_t &titleInfo(const ifo_handle_t &vmg, int title)
{
    if (title < 1 || title > titleCount(vmg)) {
        const int count = titleCount(vmg);
        throw RipFailure("title " + std::to_string(title) + " does not exist; the disc has " +
                         std::to_string(count) + (count == 1 ? " title" : " titles"));
    }
    return vmg.tt_srpt->title[title - 1];
}

bool isLaterAngle(const cell_playback_t &cell)
{
    return cell.block_type == BLOCK_TYPE_ANGLE_BLOCK && cell.block_mode != BLOCK_MODE_FIRST_CELL;
}

void checkCellList(const pgc_t &pgc, int title)
{
    if (pgc.nr_of_cells > 0 && !pgc.cell_playback)
        throw damaged(title, "a program chain lacks its cell list");
}

void addCells(const pgc_t &pgc, int firstCell, int title, std::vector<BlockRange> &cells)
{
    checkCellList(pgc, title);
    for (int c = firstCell; c <= pgc.nr_of_cells; ++c) {
        const cell_playback_t &cell = pgc.cell_playback[c - 1];
        if (isLaterAngle(cell))
            continue;
        if (cell.last_sector < cell.first_sector)
            throw damaged(title, "a cell ends before it starts");
        cells.push_back({cell.first_sector, cell.last_sector});
    }
}

// The cell where a chapter begins, counted from 1; a chapter without a usable program entry
// begins with the chain's first cell.
int firstCellOf(const pgc_t &pgc, int program)
{
    if (!pgc.program_map || program < 1 || program > pgc.nr_of_programs)
        return 1;
    return std::max(1, int(pgc.program_map[program - 1]));
}

// The playing time of the cells from `fromCell` up to `toCell` (excluded), counted from 1 and
// with the first angle only, as the copy has them.
std::int64_t cellsTimeMs(const pgc_t &pgc, int fromCell, int toCell)
{
    std::int64_t time = 0;
    for (int c = fromCell; c < toCell && c <= pgc.nr_of_cells; ++c) {
        if (!isLaterAngle(pgc.cell_playback[c - 1]))
            time += dvdTimeToMilliseconds(pgc.cell_playback[c - 1].playback_time);
    }
    return time;
}

} // namespace

std::uint64_t TitlePlan::blockCount() const
{
    std::uint64_t count = 0;
    for (const BlockRange &cell : cells)
        count += std::uint64_t(cell.last) - cell.first + 1;
    return count;
}

int titleCount(const ifo_handle_t &vmg)
{
    return vmg.tt_srpt ? vmg.tt_srpt->nr_of_srpts : 0;
}

int titleSetOf(const ifo_handle_t &vmg, int title)
{
    return titleInfo(vmg, title).title_set_nr;
}

TitlePlan planTitle(const ifo_handle_t &vmg, const ifo_handle_t &vts, int title)
{
    const title_info_t &info = titleInfo(vmg, title);
    const vts_ptt_srpt_t *chapters = vts.vts_ptt_srpt;
    if (!chapters || info.vts_ttn < 1 || info.vts_ttn > chapters->nr_of_srpts)
        throw damaged(title, "its title set has no chapter table for it");
    const ttu_t &unit = chapters->title[info.vts_ttn - 1];
    if (unit.nr_of_ptts == 0 || !unit.ptt)
        throw damaged(title, "it has no chapters");
    const pgcit_t *chains = vts.vts_pgcit;
    if (!chains)
        throw damaged(title, "its title set has no program chains");

    TitlePlan plan;
    plan.titleSet = info.title_set_nr;
    // A title whose chapters lie in several program chains plays each chain once, in the order
    // the chapters first name them. A chain is copied from the cell of the first chapter that
    // names it, so its later chapters begin that much later in the copy than that one.
    struct SeenChain {
        int number;
        int firstCell;
        std::int64_t startMs;
    };
    std::vector<SeenChain> seen;
    for (int p = 0; p < unit.nr_of_ptts; ++p) {
        const ptt_info_t &chapter = unit.ptt[p];
        if (chapter.pgcn < 1 || chapter.pgcn > chains->nr_of_pgci_srp ||
            !chains->pgci_srp[chapter.pgcn - 1].pgc)
            throw damaged(title, "a chapter names a missing program chain");
        const pgc_t &pgc = *chains->pgci_srp[chapter.pgcn - 1].pgc;
        checkCellList(pgc, title);
        const int firstCell = firstCellOf(pgc, chapter.pgn);
        auto chain = std::find_if(seen.begin(), seen.end(),
                                  [&](const SeenChain &c) { return c.number == chapter.pgcn; });
        if (chain == seen.end()) {
            if (!plan.firstChain)
                plan.firstChain = &pgc;
            chain = seen.insert(seen.end(), {chapter.pgcn, firstCell, plan.lengthMs});
            plan.lengthMs += dvdTimeToMilliseconds(pgc.playback_time);
            addCells(pgc, firstCell, title, plan.cells);
        }
        plan.chapterStartsMs.push_back(chain->startMs +
                                       cellsTimeMs(pgc, chain->firstCell, firstCell));
    }
    return plan;
}

} // namespace Ripper
