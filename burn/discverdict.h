// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the disc probes' reports mean for a burn of a given length. Each returns "" when the disc
// will do, else the warning to show.
namespace Burn {

// A video DVD of up to two hours fits on any blank disc.
constexpr int singleLayerSeconds = 7200;
// Up to three and a half hours need a disc with more than the dual-layer space free.
constexpr int dualLayerSeconds = 12600;
// Free space in KiB (twice the 2,048-byte blocks) that only a dual-layer disc has.
constexpr quint64 dualLayerKib = 4595776;

// dvdinfo prints the disc status word after "Disc status:" and the free 2 KiB blocks after
// "Free Blocks:", ended by "*".
QString dvdVerdict(const QString &dvdinfoOutput, int overallDuration);
// The blank disc dvdinfo reports has the free space only a dual-layer disc has.
bool dvdDualLayer(const QString &dvdinfoOutput);

// Tamsel prints DISC_STATUS=BLANK and FREE_SECONDS=<n>, or a message of its own, which is passed
// on unchanged.
QString cdVerdict(const QString &tamselOutput, const QString &drive, int overallDuration);

} // namespace Burn
