// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Platform {

// Makes the folder `name` in `parent`, or "name (2)", "name (3)"… when it is taken, so nothing
// already there is ever written into. Returns its path, or nothing when none could be made.
QString makeNewFolder(const QString &parent, const QString &name);

} // namespace Platform
