// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"

#include <QString>
#include <QStringList>

namespace Burn {

// preparedvd's instructions: a video manager whose first-play command starts the title at once
// and whose menu declares the television standard, and one title set whose single program chain
// plays the MPEG files in the given order, each a chapter. The DVD folder is written to
// `dvdFolder`. Paths are XML-escaped, so any file name stays a file name.
QString authoringText(const QString &dvdFolder, TvStandard standard, const QStringList &mpegPaths);

} // namespace Burn
