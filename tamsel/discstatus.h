// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tamsel/recorder.h"

#include <ostream>
#include <string>
#include <vector>

namespace Tamsel {

// Answers for the drive named by the only argument (the program name not included) whether its
// disc is blank and how many seconds of CD audio fit on it. Returns the exit code; the caller
// reads the lines, so every path past the argument check ends with 0.
int reportDiscStatus(const std::vector<std::string> &arguments, RecorderSource &source,
                     std::ostream &out);

} // namespace Tamsel
