// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace CdRip {

// Why a drive or disc image gave no track table, in words for the user: a drive without a
// readable disc, a missing image, an image whose data file is gone, a CUE sheet over files that
// are not one raw BIN, or a file that is no audio CD image at all (a DVD's ISO, say).
QString unreadableSourceMessage(const QString &devicePath);

} // namespace CdRip
