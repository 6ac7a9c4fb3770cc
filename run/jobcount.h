#pragma once

#include <QString>

namespace Run {

// How many conversions of a row run at once when the user leaves it to Mivora. Encoders that
// spread one frame over every core gain nothing from a second job beside them and only split
// the cache; encoders that use one core (sound, palette GIFs, copies) scale with the cores.
int automaticJobCount(const QString &presetArguments, int cores);

// The most conversions the user may ask to run at once.
inline constexpr int maximumJobCount = 8;

} // namespace Run
