// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace Ripper {

// Any failure ends the run with one line on standard error and a non-zero exit code, so all a
// failure has to carry is its text.
struct RipFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Ripper
