// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ripper/titlestreams.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ripper {

class DvdSource;

struct ListedTitle {
    int number = 0;
    std::int64_t lengthMs = 0;
    std::vector<TitleStream> streams;
};

// The title dialog reads two digits of count, so no more titles than this are listed.
constexpr int maxListedTitles = 99;

// The titles in disc order. A title whose tables are damaged is listed with length 0 (and a
// warning on standard error) rather than hiding the others.
std::vector<ListedTitle> listTitles(const DvdSource &source);

// The listing the DVD dialog reads:
//   TITLES: 02
//   TITLE_01 LENGTH_IN_MS: 2000
//   TITLE_01 SOUND: 128 en ac3 2
//   TITLE_01 SOUND: 129 de ac3 6
//   TITLE_01 SUBTITLES: 32 en
//   TITLE_02 LENGTH_IN_MS: 4000
//   TITLE_02 SOUND: 192 - mpeg 2
//   VOLUME: MOVIE
// The reader takes the two characters 8 after "TITLES:" as the count and, after the first
// "TITLE_nn", the text from 14 characters after "LENGTH" up to the line feed, so each title's
// length line comes before the lines of its streams, which name no "LENGTH". A stream line
// gives the number that chooses it in a copy, its language ("-" for none) and, for sound, its
// format and channels. The volume, UTF-8, comes last so that nothing in its name can be found
// before the lines the reader looks for.
std::string formatListing(const std::vector<ListedTitle> &titles, std::string_view volume);

} // namespace Ripper
