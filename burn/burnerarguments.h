// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burneroptions.h"

#include <QStringList>

// The argument lists of the tools that write a disc or image, with the user's burner options.
namespace Burn {

// dvdburn (growisofs): its own options before the drive, the image maker's after it:
// "[-dry-run] [-speed=N] -Z DEVICE -dvd-video [-V LABEL] FOLDER".
QStringList dvdBurnArguments(const QString &device, const QString &dvdFolder,
                             const BurnerOptions &options);

// genisoimage: "-dvd-video -V LABEL -o IMAGE FOLDER", the label "MIVORA" when none is given.
// An image is written at no speed and never simulated.
QStringList dvdImageArguments(const QString &image, const QString &dvdFolder,
                              const BurnerOptions &options);

// burncd (wodim): "-v dev=ADDRESS [speed=N] [-dummy] -pad -audio -dao gracetime=2 TRACKS".
QStringList cdBurnArguments(const QString &address, const QString &tracks,
                            const BurnerOptions &options);

} // namespace Burn
