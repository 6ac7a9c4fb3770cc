// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burndrives.h"

namespace Burn {

// This machine's optical drives (from libcdio) with the write speeds they report, then its
// other removable block devices (from sysfs), each once, with the inquiry identity where it
// can be read.
QList<BurnDrive> systemDrives();

} // namespace Burn
