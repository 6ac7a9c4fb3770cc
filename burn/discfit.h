// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"

#include <QString>

// Whether a run's media will fit on its disc, reckoned before anything is converted: an audio CD
// by its playing time, a video DVD by the bytes its rows' rates make of that time.
namespace Burn {

// The sizes of blank discs people buy. 80 minutes is the usual CD-R; 74 the older one.
enum class CdCapacity { Minutes74, Minutes80 };
enum class DvdLayers { Single, Dual };

constexpr double cd74Seconds = 74 * 60;
constexpr double cd80Seconds = 80 * 60;
// What growisofs can write of a DVD±R, in bytes: 2,295,104 and 4,173,824 sectors of 2 KiB.
constexpr double singleLayerBytes = 2295104.0 * 2048;
constexpr double dualLayerBytes = 4173824.0 * 2048;
// Red Book audio: 44.1 kHz, two channels of 16 bits.
constexpr double cdBytesPerSecond = 44100 * 4;

struct DiscFit {
    DiscKind kind = DiscKind::AudioCd;
    DvdLayers layers = DvdLayers::Single;
    // Seconds of an audio CD, bytes of a video DVD.
    double estimate = 0;
    double capacity = 0;
    // What an image of the disc takes on a drive, for the free-space check.
    double imageBytes = 0;

    bool fits() const { return estimate <= capacity; }
    // How full the disc would be, 0 up (above 1 when it does not fit).
    double share() const { return capacity > 0 ? estimate / capacity : 0; }
};

DiscFit audioCdFit(double seconds, CdCapacity capacity = CdCapacity::Minutes80);
// `presetArguments` are a DVD row's FFmpeg words: its "-b:v" and "-b:a", else what "-target"
// gives a DVD (6000k and 448k).
DiscFit videoDvdFit(const QString &presetArguments, double seconds, DvdLayers layers);
DiscFit discFit(DiscKind kind, const QString &presetArguments, double seconds, DvdLayers layers);

// The meter's words: "62 of 80 min", "3.1 of 4.7 GB".
QString fillText(const DiscFit &fit);
// Why a run that does not fit is refused, for the box.
QString overfullText(const DiscFit &fit);

} // namespace Burn
