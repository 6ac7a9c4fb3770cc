// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace Ripper {

// The title argument as a number counted from 1; nothing for anything but plain decimal digits
// (no sign, no spaces) or for 0.
std::optional<int> parseTitleNumber(std::string_view text);

} // namespace Ripper
