// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Ripper {

// True when a 2048-byte pack carries a PES packet whose scrambling bits are set: CSS data that
// nothing decrypted on its way from the disc. Packs without such a header never count.
bool isScrambledPack(const unsigned char *pack);

} // namespace Ripper
