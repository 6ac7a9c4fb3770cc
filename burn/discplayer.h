// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"

#include <QString>
#include <QUrl>

namespace Burn {

// The address a desktop disc player opens: dvd:///dev/sr0 for a video DVD, cdda:///dev/sr0 for
// an audio CD.
QUrl discPlayerUrl(const QString &devicePath, DiscKind kind);

// Hands the disc in the drive to the desktop's player; nothing is reported when none takes it.
void playDisc(const QString &devicePath, DiscKind kind);

} // namespace Burn
