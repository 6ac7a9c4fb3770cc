#include "run/timeleft.h"

#include <cmath>

namespace Run {

QString timeLeftText(double elapsedSeconds, double doneShare)
{
    if (!(doneShare > 0) || !(elapsedSeconds >= 2) || doneShare >= 1)
        return {};
    const long left = std::lround(elapsedSeconds * (1 - doneShare) / doneShare);
    if (left < 60)
        return QStringLiteral("About %1 s left").arg(qMax(left, 1L));
    const long minutes = std::lround(left / 60.0);
    if (minutes < 60)
        return QStringLiteral("About %1 min left").arg(minutes);
    return QStringLiteral("About %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

} // namespace Run
