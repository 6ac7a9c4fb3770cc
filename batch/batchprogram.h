// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Batch {

// Mivora without a window, from the arguments after the program's name to its exit code (see
// usageText()). Needs a QCoreApplication with the application's name and version set, and no
// display.
int runBatch(const QStringList &arguments);

} // namespace Batch
