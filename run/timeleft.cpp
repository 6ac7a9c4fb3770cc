// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/timeleft.h"

#include <cmath>
#include <QCoreApplication>

namespace Run {

namespace {

// The start-up that the speed leaves out, and how long the speed is measured over at least.
constexpr double startUpSeconds = 3;
constexpr double measuredSeconds = 3;

QString leftText(double seconds)
{
    const long left = std::lround(seconds);
    // Counted apart: Qt's catalogue scanner hangs on a literal like 1L among the arguments.
    const int shownSeconds = int(qMax(left, 1L));
    if (left < 60)
        return QCoreApplication::translate("Run", "About %n s left", nullptr, shownSeconds);
    const long minutes = std::lround(left / 60.0);
    if (minutes < 60)
        return QCoreApplication::translate("Run", "About %n min left", nullptr, int(minutes));
    return QCoreApplication::translate("Run", "About %1 h %2 min left")
        .arg(minutes / 60)
        .arg(minutes % 60);
}

QString estimating()
{
    return QCoreApplication::translate("Run", "Estimating…");
}

} // namespace

void TimeLeft::sample(double elapsedSeconds, double doneShare)
{
    m_elapsed = elapsedSeconds;
    m_share = doneShare;
    if (!m_reference && elapsedSeconds >= startUpSeconds)
        m_reference = std::pair(elapsedSeconds, doneShare);
}

QString TimeLeft::text() const
{
    if (m_share >= 1)
        return {};
    if (!m_reference)
        return estimating();
    const auto [since, shareThen] = *m_reference;
    const double seconds = m_elapsed - since;
    const double done = m_share - shareThen;
    if (seconds < measuredSeconds || !(done > 0))
        return estimating();
    return leftText((1 - m_share) * seconds / done);
}

} // namespace Run
