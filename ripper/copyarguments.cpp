// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/copyarguments.h"

#include "ripper/ripfailure.h"
#include "ripper/titlenumber.h"

namespace Ripper {

namespace {

constexpr std::string_view keepOption = "--keep=";
constexpr std::string_view chaptersOption = "--chapters=";

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// Splits a comma-separated list into stream numbers, rejecting any item over 255 with a RipFailure
// that names it. An empty list gives no ids. A trailing comma ends the loop with nothing further
// added.
std::vector<int> streamIds(std::string_view list)
{
    std::vector<int> ids;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        // Stream numbers are small and never 0, as titles are; the same reader judges both.
        const std::optional<int> id = parseTitleNumber(item);
        if (!id || *id > 0xff)
            throw RipFailure("\"" + std::string(item) + "\" is not a stream number");
        ids.push_back(*id);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return ids;
}

} // namespace

// Options may appear anywhere among the words. A repeated --keep or --chapters replaces the
// earlier one, and any other word beginning with -- throws.
std::optional<CopyArguments> parseCopyArguments(const std::vector<std::string_view> &words)
{
    CopyArguments arguments;
    std::vector<std::string_view> plain;
    for (const std::string_view word : words) {
        if (startsWith(word, keepOption))
            arguments.choice.keptStreams = streamIds(word.substr(keepOption.size()));
        else if (startsWith(word, chaptersOption))
            arguments.choice.chaptersPath = word.substr(chaptersOption.size());
        else if (startsWith(word, "--"))
            throw RipFailure("unknown option " + std::string(word));
        else
            plain.push_back(word);
    }
    // A wrong count of plain words yields no result rather than throwing, unlike the option errors
    // above.
    if (plain.size() != 3)
        return std::nullopt;
    // Plain words are taken in order as source, title and output. The title is stored as given,
    // without being checked here.
    arguments.source = plain[0];
    arguments.title = plain[1];
    arguments.output = plain[2];
    return arguments;
}

} // namespace Ripper
