// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drives/opticaldrives.h"

#include <functional>
#include <QList>
#include <QString>

// Where the DVD dialog finds what it can rip from: optical drives, and a disc image or a
// VIDEO_TS folder that the user picks.
namespace DvdRip {

// The drives the CD dialog lists too: device path (what ripper opens) and volume label.
using Drive = Drives::OpticalDrive;

// Lists the optical drives of the machine, in the order the drive box shows them.
using DriveSource = std::function<QList<Drive>()>;

// What ripper should open for a chosen path: a VIDEO_TS.IFO stands for the folder holding it.
QString sourceForChosenPath(const QString &path);

} // namespace DvdRip
