#pragma once

#include <QString>

namespace Platform {

// Appends one line and closes the file again, so no handle stays open between lines and a
// crash loses at most the line being written. A file that cannot be opened loses the line.
void appendLogLine(const QString &path, const QString &line);

} // namespace Platform
