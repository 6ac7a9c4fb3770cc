// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/titlelength.h"

namespace DvdRip {

QString lengthText(qint64 milliseconds)
{
    // Integer division drops the part-second before the split, and qMax turns a negative length
    // into 00:00:00. For example, 3725999 ms gives 3725 s, which reads 01:02:05.
    const qint64 seconds = qMax<qint64>(0, milliseconds / 1000);
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

int longestTitle(const QList<qint64> &lengthsMs)
{
    int longest = -1;
    for (int i = 0; i < lengthsMs.size(); ++i) {
        // Comparing whole seconds with a strict ">" keeps the earlier of two titles that differ
        // only in milliseconds.
        if (longest < 0 || lengthsMs[i] / 1000 > lengthsMs[longest] / 1000)
            longest = i;
    }
    return longest;
}

} // namespace DvdRip
