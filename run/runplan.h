// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burneroptions.h"
#include "burn/discfit.h"
#include "burn/disckind.h"

#include <optional>
#include <QString>

namespace Run {

// The burn that ends a run whose output is a disc.
struct BurnTarget {
    Burn::DiscKind kind = Burn::DiscKind::VideoDvd;
    QString address; // a drive's address for the burning tools, or an image address
    // The device path of the drive, which reads the written disc back; "" for an image.
    QString drivePath = {};
    // The drive found a dual-layer disc, or the user said one goes in.
    Burn::DvdLayers layers = Burn::DvdLayers::Single;
    Burn::BurnerOptions options = {};
};

// Everything a run needs to know of the output the user chose.
struct Plan {
    QString presetArguments;
    QString extension;
    // Where outputs go; empty for next to each input (ripped tracks and titles have their own
    // places then, as their inputs sit in the temp folder).
    QString outputFolder;
    std::optional<BurnTarget> burn;
    // The output's caption ("PAL 16:9"), which the burn row shows.
    QString outputCaption;
};

} // namespace Run
