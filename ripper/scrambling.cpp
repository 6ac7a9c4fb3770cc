// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/scrambling.h"

#include <cstddef>

namespace Ripper {

bool isScrambledPack(const unsigned char *pack)
{
    const bool packHeader = pack[0] == 0 && pack[1] == 0 && pack[2] == 1 && pack[3] == 0xba;
    // MPEG-1 pack headers have another length and no PES scrambling field.
    if (!packHeader || (pack[4] & 0xc0) != 0x40)
        return false;
    const std::size_t pes = 14 + (pack[13] & 0x07);
    if (pack[pes] != 0 || pack[pes + 1] != 0 || pack[pes + 2] != 1)
        return false;
    // Padding and private stream 2 (the navigation data) have no flags byte to look at.
    const unsigned char stream = pack[pes + 3];
    const bool hasFlags = stream == 0xbd || (stream >= 0xc0 && stream <= 0xef);
    return hasFlags && (pack[pes + 6] & 0x30) != 0;
}

} // namespace Ripper
