// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/streamfilter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <dvdread/dvd_reader.h>

namespace Ripper {

namespace {

constexpr unsigned char privateStreamOne = 0xbd;
constexpr unsigned char paddingStream = 0xbe;

bool isMpegSound(unsigned char stream)
{
    return stream >= 0xc0 && stream <= 0xdf;
}

// The packet's stream number as a copy chooses it, or -1 for a packet that is always kept.
int choosableId(const unsigned char *packet, std::size_t length)
{
    const unsigned char stream = packet[3];
    if (isMpegSound(stream))
        return stream;
    if (stream != privateStreamOne || length < 9)
        return -1;
    // The substream number is the first payload byte, after the PES header's own data.
    const std::size_t payload = 9 + std::size_t(packet[8]);
    return payload < length ? packet[payload] : -1;
}

} // namespace

void dropUnkeptStreams(unsigned char *pack, const std::vector<int> &keptIds)
{
    const bool packHeader = pack[0] == 0 && pack[1] == 0 && pack[2] == 1 && pack[3] == 0xba;
    if (!packHeader || (pack[4] & 0xc0) != 0x40)
        return;
    std::size_t at = 14 + (pack[13] & 0x07);
    while (at + 6 <= DVD_VIDEO_LB_LEN && pack[at] == 0 && pack[at + 1] == 0 && pack[at + 2] == 1) {
        const std::size_t length = std::min<std::size_t>(
            6 + (std::size_t(pack[at + 4]) << 8 | pack[at + 5]), DVD_VIDEO_LB_LEN - at);
        const int id = choosableId(pack + at, length);
        if (id >= 0 && std::find(keptIds.begin(), keptIds.end(), id) == keptIds.end()) {
            pack[at + 3] = paddingStream;
            std::memset(pack + at + 6, 0xff, length - 6);
        }
        at += length;
    }
}

} // namespace Ripper
