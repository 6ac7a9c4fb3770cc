// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cddevice.h"

#include <QString>

// The names a rip gives its folder and files, taken from the disc's CD-Text where it has some.
namespace CdRip {

// `name` made fit for a file or folder name on any disk a user may copy it to: no slash, none of
// the characters other systems refuse, no control characters, no dot or space at either end, at
// most 200 bytes. Empty when nothing usable is left.
QString safeFileName(const QString &name);

// "01 Title.wav" for a track with a title, else "Track 1.wav".
QString trackFileName(int number, const QString &title);

// "Performer - Title", or whichever of the two the disc has; empty when it has neither.
QString albumFolderName(const DiscText &text);

} // namespace CdRip
