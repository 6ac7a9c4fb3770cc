// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Run {

// How many conversions of a row run at once when the user leaves it to Mivora. Encoders that
// use one core (sound, palette GIFs, copies) scale with the cores; encoders that spread a
// conversion over every core run alone, but for x264, which gains from one more beside it.
int automaticJobCount(const QString &presetArguments, int cores);

// The most conversions the user may ask to run at once.
inline constexpr int maximumJobCount = 8;

} // namespace Run
