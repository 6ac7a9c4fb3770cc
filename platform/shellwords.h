// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

// The words as one line that a POSIX shell reads back as exactly these words, so a command in a
// log can be pasted into a terminal whatever its file names hold.
QString shellCommand(const QStringList &words);

} // namespace Platform
