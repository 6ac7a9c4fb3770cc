// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"

#include <QList>
#include <QString>

namespace Burn {

// How the user wants a disc written; the drive dialog asks, the burn job follows.
struct BurnerOptions {
    int speed = 0;          // as a multiple of the disc kind's 1x speed; 0 lets the drive choose
    bool simulate = false;  // the drive goes through the motions and writes nothing
    bool eject = false;     // the disc comes out once the burn is done with it
    QString discLabel = {}; // a video DVD's volume identifier, already made safe (discLabel())
    bool operator==(const BurnerOptions &) const = default;
};

// The speeds a drive reports in kB/s as multiples of 1x for the disc kind (a DVD's 1385 kB/s,
// a CD's 176.4 kB/s), fastest first, each once; a speed under 1x is left out.
QList<int> speedFactors(const QList<int> &speedsKBps, DiscKind kind);

// A name made into an ISO 9660 volume identifier: the standard's characters only (A-Z, 0-9
// and "_"), accents dropped from their letters and small letters made capitals, anything else
// a "_" but never two in a row nor at either end, at most 32 characters. A name with nothing
// left gives "MIVORA".
QString discLabel(const QString &name);

} // namespace Burn
