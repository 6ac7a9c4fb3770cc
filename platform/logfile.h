// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Platform {

// Past this size a log starts afresh; the previous one is kept beside it as "<name>.1", so a
// tool that prints without end cannot fill the disk.
inline constexpr qint64 maxLogBytes = 4 * 1024 * 1024;

// Appends one line and closes the file again, so no handle stays open between lines and a
// crash loses at most the line being written. A file that cannot be opened loses the line.
void appendLogLine(const QString &path, const QString &line);

} // namespace Platform
