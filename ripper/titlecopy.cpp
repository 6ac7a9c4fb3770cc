// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/titlecopy.h"

#include "ripper/chapterfile.h"
#include "ripper/dvdsource.h"
#include "ripper/outputfile.h"
#include "ripper/progressprinter.h"
#include "ripper/ripfailure.h"
#include "ripper/scrambling.h"
#include "ripper/streamfilter.h"
#include "ripper/titleplan.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace Ripper {

namespace {

// 1 MiB per read: large enough that the drive streams, small enough for frequent progress.
constexpr std::uint32_t blocksPerRead = 512;

std::string encryptedMessage(const DvdSource &source, int title)
{
    return "title " + std::to_string(title) + " of " + source.path() +
           " is encrypted (CSS); Debian's libdvdread cannot decrypt it without libdvdcss";
}

// The block is the first of the failed read of up to 512, not necessarily the unreadable one.
RipFailure readFailure(const DvdSource &source, int title, std::uint32_t block)
{
    std::string message = "cannot read block " + std::to_string(block) + " of title " +
                          std::to_string(title) + " from " + source.path();
    // A drive refuses to hand out the sectors of a CSS disc that was never authenticated, so
    // on a drive an encrypted disc shows up as a read error rather than as scrambled data.
    if (source.isDrive())
        message += " (the disc is damaged, or encrypted (CSS), which Debian's libdvdread "
                   "cannot decrypt without libdvdcss)";
    return RipFailure(message);
}

// The chapter file goes through OutputFile too, so it is created exclusively and removed if
// writing or closing it fails.
void writeChapters(const TitlePlan &plan, const std::string &path)
{
    const std::string text = chapterMetadata(plan.chapterStartsMs, plan.lengthMs);
    OutputFile chapters(path);
    chapters.write(reinterpret_cast<const unsigned char *>(text.data()), text.size());
    chapters.finish();
}

} // namespace

void copyTitle(const DvdSource &source, int title, const std::string &outputPath,
               const CopyChoice &choice, std::FILE *progressOut)
{
    const ifo_handle_t &vmg = source.videoManager();
    // The video manager maps the title number to its title set, whose own IFO holds the cells that
    // planTitle turns into block ranges.
    const int titleSet = titleSetOf(vmg, title);
    const IfoHandle vts = source.openTitleSet(titleSet);
    const TitlePlan plan = planTitle(vmg, *vts, title);
    if (plan.cells.empty())
        throw RipFailure("title " + std::to_string(title) + " has no video to copy");
    // Refused before the copy, which may take its time, rather than after it.
    if (!choice.chaptersPath.empty() && access(choice.chaptersPath.c_str(), F_OK) == 0)
        throw RipFailure(choice.chaptersPath + " already exists and is never overwritten");
    const VobFile vobs = source.openTitleVobs(titleSet);

    OutputFile output(outputPath);
    // The total is the sum of all cells' blocks; printing 0% first lets the reader see the copy
    // start before the first slow read.
    ProgressPrinter progress(progressOut, plan.blockCount());
    progress.advance(0);
    std::vector<unsigned char> buffer(std::size_t(blocksPerRead) * DVD_VIDEO_LB_LEN);
    std::uint64_t done = 0;
    for (const BlockRange &cell : plan.cells) {
        // cell.last is inclusive, hence <= and the +1: a cell of blocks 100 to 1123 is read as 512
        // blocks from 100, then 512 from 612.
        for (std::uint64_t block = cell.first; block <= cell.last;) {
            const auto count =
                std::uint32_t(std::min<std::uint64_t>(blocksPerRead, cell.last - block + 1));
            const ssize_t read = DVDReadBlocks(vobs.get(), int(block), count, buffer.data());
            // Any short read fails the whole copy; nothing of that batch is written.
            if (read != ssize_t(count))
                throw readFailure(source, title, std::uint32_t(block));
            for (std::uint32_t b = 0; b < count; ++b) {
                unsigned char *pack = buffer.data() + std::size_t(b) * DVD_VIDEO_LB_LEN;
                // Every pack is checked before any of the batch is written, so scrambled data
                // never reaches the output, whose destructor then removes the file.
                if (isScrambledPack(pack))
                    throw RipFailure(encryptedMessage(source, title));
                if (choice.keptStreams)
                    dropUnkeptStreams(pack, *choice.keptStreams);
            }
            // The whole batch goes out at once, after filtering kept every pack at its 2048 bytes.
            output.write(buffer.data(), std::size_t(count) * DVD_VIDEO_LB_LEN);
            block += count;
            done += count;
            progress.advance(done);
        }
    }
    // The video is finished before the chapters are written, so OutputFile no longer removes it; a
    // chapter failure therefore unlinks it here.
    output.finish();
    if (choice.chaptersPath.empty())
        return;
    try {
        writeChapters(plan, choice.chaptersPath);
    } catch (const RipFailure &) {
        unlink(outputPath.c_str());
        throw;
    }
}

} // namespace Ripper
