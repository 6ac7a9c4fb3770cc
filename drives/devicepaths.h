// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace Drives {

// The optical drives libcdio finds on this machine, in its order, as device paths (/dev/sr0).
// Plain C++ without Qt, so that the small console programs can list drives too.
std::vector<std::string> opticalDevicePaths();

} // namespace Drives
