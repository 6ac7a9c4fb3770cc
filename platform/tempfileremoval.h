// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Platform {

// Deletes a file or a whole folder, but only when it lies strictly inside `folder` once ".."
// and symbolic links on the way have been resolved: a link inside the folder is removed as a
// link and its target stays untouched. A file that resists is tried again for one second.
// Returns true when the path itself was deleted.
bool removeInsideFolder(const QString &path, const QString &folder);

// Deletes everything inside `folder` by the rule above, except the temp folder of another
// Mivora that still runs; the folder itself stays.
void emptyFolder(const QString &folder);

} // namespace Platform
