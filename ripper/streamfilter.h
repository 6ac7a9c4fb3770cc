// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace Ripper {

// Turns the packets of sound and subtitle streams that are not kept into padding packets of
// the same length, so the 2048-byte pack, and with it every address on the disc, stays as it
// was. `keptIds` are stream numbers as TitleStream::id has them; a pack without an MPEG-2
// pack header is left alone, and so are picture and navigation packets.
void dropUnkeptStreams(unsigned char *pack, const std::vector<int> &keptIds);

} // namespace Ripper
