// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <dvdread/ifo_types.h>

namespace Ripper {

// A playback time as the IFO files store it: hours, minutes, seconds and frames in BCD, the
// frame rate in the two high bits of the frame byte (01: 25 fps, 11: 29.97 fps).
std::int64_t dvdTimeToMilliseconds(const dvd_time_t &time);

} // namespace Ripper
