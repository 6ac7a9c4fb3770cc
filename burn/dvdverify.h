// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/readback.h"

namespace Burn {

// Reads every file of the authored VIDEO_TS folder back from `source`, a DVD image file or the
// device path of the drive holding the written disc, through its ISO 9660 file system, and
// compares it byte for byte with the authored file. "" when every file matches; else what
// differs, naming the file: missing from the disc, of another size, or with other bytes.
QString verifyDvdFiles(const QString &videoTsFolder, const QString &source,
                       const VerifyProgress &progress, const Cancelled &cancelled);

} // namespace Burn
