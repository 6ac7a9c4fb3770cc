// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/titlenumber.h"

#include <algorithm>
#include <charconv>

namespace Ripper {

std::optional<int> parseTitleNumber(std::string_view text)
{
    // from_chars alone would take a leading minus sign.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

} // namespace Ripper
