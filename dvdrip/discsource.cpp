// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/discsource.h"

#include <QFileInfo>

namespace DvdRip {

QString sourceForChosenPath(const QString &path)
{
    const QFileInfo chosen(path);
    // A "video_ts.ifo" in any case gives its absolute folder; every other path comes back
    // unchanged.
    if (chosen.fileName().compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) == 0)
        return chosen.absolutePath();
    return path;
}

} // namespace DvdRip
