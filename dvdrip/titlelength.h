// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace DvdRip {

// hh:mm:ss of a length in milliseconds, the remainder of a second dropped. Worked out from the
// number alone, so no time zone or daylight saving can shift it; hours grow past two digits.
QString lengthText(qint64 milliseconds);

// The index of the longest length in whole seconds, the first of equals; -1 for an empty list.
int longestTitle(const QList<qint64> &lengthsMs);

} // namespace DvdRip
