// SPDX-License-Identifier: GPL-3.0-or-later
// ripper: lists the titles of a DVD-Video with their sound and subtitle streams, or copies one
// title into a .vob file, for Mivora's DVD dialog and rip thread, which read what it prints on
// standard output.

#include "ripper/copyarguments.h"
#include "ripper/dvdsource.h"
#include "ripper/ripfailure.h"
#include "ripper/titlecopy.h"
#include "ripper/titlelisting.h"
#include "ripper/titlenumber.h"

#include <cstdio>
#include <string>

using namespace Ripper;

namespace {

int list(const char *sourcePath)
{
    const DvdSource source(sourcePath);
    const std::string listing = formatListing(listTitles(source), source.volumeName());
    std::fputs(listing.c_str(), stdout);
    if (std::fflush(stdout) != 0)
        throw RipFailure("cannot write the listing to standard output");
    return 0;
}

int copy(const CopyArguments &arguments)
{
    // Checked before the disc is touched: spinning up a drive to reject "abc" helps nobody.
    const std::optional<int> title = parseTitleNumber(arguments.title);
    if (!title) {
        throw RipFailure("\"" + arguments.title +
                         "\" is not a title number; titles are counted from 1");
    }
    const DvdSource source(arguments.source);
    copyTitle(source, *title, arguments.output, arguments.choice, stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        if (argc == 2)
            return list(argv[1]);
        const std::optional<CopyArguments> arguments =
            parseCopyArguments(std::vector<std::string_view>(argv + 1, argv + argc));
        if (arguments)
            return copy(*arguments);
        std::fputs("usage: ripper SOURCE (lists the titles) | ripper SOURCE TITLE OUTPUT.vob "
                   "[--keep=STREAM,...] [--chapters=FILE] (copies one title, with only the "
                   "listed sound and subtitle streams if given, and its chapters)\n",
                   stderr);
        return 2;
    } catch (const RipFailure &failure) {
        std::fprintf(stderr, "ripper: %s\n", failure.what());
        return 1;
    }
}
