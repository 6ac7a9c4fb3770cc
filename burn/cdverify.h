// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/readback.h"

#include <QStringList>

namespace Burn {

// Reads every track of the audio CD at `source`, a cue sheet or the device path of the drive
// holding the written disc, and compares its samples with the WAV file it was written from,
// padded with silence to whole sectors; track n was written from wavPaths[n - 1]. "" when every
// track matches, else the first that differs, by its number.
QString verifyCdTracks(const QStringList &wavPaths, const QString &source,
                       const VerifyProgress &progress, const Cancelled &cancelled);

} // namespace Burn
