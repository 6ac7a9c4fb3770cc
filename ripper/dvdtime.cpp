// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/dvdtime.h"

namespace Ripper {

namespace {

int fromBcd(std::uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

} // namespace

std::int64_t dvdTimeToMilliseconds(const dvd_time_t &time)
{
    const std::int64_t seconds =
        fromBcd(time.hour) * 3600 + fromBcd(time.minute) * 60 + fromBcd(time.second);
    const int frames = fromBcd(time.frame_u & 0x3f);
    std::int64_t frameMilliseconds = 0;
    switch (time.frame_u >> 6) {
    case 1:
        frameMilliseconds = frames * 40;
        break;
    case 3:
        frameMilliseconds = frames * 1001 / 30;
        break;
    default:
        // The two other rate codes are reserved; a frame count without a rate means nothing.
        break;
    }
    return seconds * 1000 + frameMilliseconds;
}

} // namespace Ripper
