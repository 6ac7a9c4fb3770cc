// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ripper/titlecopy.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ripper {

struct CopyArguments {
    std::string source;
    std::string title; // as given; parseTitleNumber judges it
    std::string output;
    CopyChoice choice;
};

// "SOURCE TITLE OUTPUT.vob" with, anywhere among them, "--keep=ID,ID..." (the sound and
// subtitle streams to keep by their listed numbers; "--keep=" keeps none) and
// "--chapters=FILE". Nothing when the words are not three plain ones; throws RipFailure for an
// option it does not know or a stream list that is not numbers.
std::optional<CopyArguments> parseCopyArguments(const std::vector<std::string_view> &words);

} // namespace Ripper
