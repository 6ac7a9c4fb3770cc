// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"

#include <QString>

namespace Burn {

// Why a disc image cannot be written at imagePath, or "" when it can. Asked before anything is
// converted, so a target that would fail does so before the user has waited for it: the image's
// name (and a CD's BIN beside it) must be new, its folder must take a new file (one is made
// there and removed again) and have `bytes` free.
QString imageTargetProblem(const QString &imagePath, DiscKind kind, qint64 bytes);

} // namespace Burn
