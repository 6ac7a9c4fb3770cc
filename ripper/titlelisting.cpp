// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/titlelisting.h"

#include "ripper/dvdsource.h"
#include "ripper/ripfailure.h"
#include "ripper/titleplan.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace Ripper {

namespace {

// The name prefixes the file names of the rip, so it keeps to one line and names no folder.
std::string cleanVolumeName(std::string_view volume)
{
    std::string name;
    for (const char c : volume) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes would break the line-based listing and are dropped; bytes from 0x80 stay,
        // so UTF-8 passes through unchanged.
        if (byte < 0x20 || byte == 0x7f)
            continue;
        name += c == '/' ? '_' : c;
    }
    return name;
}

std::string streamLine(int title, const TitleStream &stream)
{
    char line[96];
    // An empty language becomes "-" so the line still has a word in that place.
    const char *language = stream.language.empty() ? "-" : stream.language.c_str();
    if (stream.kind == StreamKind::Subtitles)
        std::snprintf(line, sizeof line, "TITLE_%02d SUBTITLES: %d %s\n", title, stream.id,
                      language);
    else
        std::snprintf(line, sizeof line, "TITLE_%02d SOUND: %d %s %s %d\n", title, stream.id,
                      language, stream.format.c_str(), stream.channels);
    return line;
}

} // namespace

std::vector<ListedTitle> listTitles(const DvdSource &source)
{
    const ifo_handle_t &vmg = source.videoManager();
    // Titles past 99 are not even read, matching the cap in formatListing.
    const int count = std::min(titleCount(vmg), maxListedTitles);
    // Several titles often share one title set; its IFO is opened once and kept until the listing
    // is done.
    std::map<int, IfoHandle> titleSets;
    std::vector<ListedTitle> titles;
    for (int title = 1; title <= count; ++title) {
        ListedTitle listed{title, 0, {}};
        try {
            const int set = titleSetOf(vmg, title);
            IfoHandle &vts = titleSets[set];
            // A failed open leaves the entry empty, so the next title of that set tries again and
            // gets its own warning.
            if (!vts)
                vts = source.openTitleSet(set);
            const TitlePlan plan = planTitle(vmg, *vts, title);
            listed.lengthMs = plan.lengthMs;
            // Without a first chain the title keeps its length but lists no streams.
            if (plan.firstChain)
                listed.streams = titleStreams(*vts, *plan.firstChain);
        } catch (const RipFailure &failure) {
            // Only RipFailure is caught: the title is still pushed with length 0 and its streams
            // empty.
            std::fprintf(stderr, "ripper: warning: %s\n", failure.what());
        }
        titles.push_back(listed);
    }
    return titles;
}

std::string formatListing(const std::vector<ListedTitle> &titles, std::string_view volume)
{
    // Capped again here for callers that pass more than 99 titles.
    const int count = std::min(int(titles.size()), maxListedTitles);
    char line[64];
    std::snprintf(line, sizeof line, "TITLES: %02d\n", count);
    std::string text = line;
    for (int t = 0; t < count; ++t) {
        std::snprintf(line, sizeof line, "TITLE_%02d LENGTH_IN_MS: %lld\n", titles[t].number,
                      static_cast<long long>(titles[t].lengthMs));
        text += line;
        // Each title's stream lines follow its length line, which the reader relies on to find
        // that length.
        for (const TitleStream &stream : titles[t].streams)
            text += streamLine(titles[t].number, stream);
    }
    text += "VOLUME: " + cleanVolumeName(volume) + "\n";
    return text;
}

} // namespace Ripper
