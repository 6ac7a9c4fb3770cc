// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

namespace Run {

// The time a run has left, from the speed it has kept since its start-up: the first seconds
// (probing, opening the encoders, the first frames) are slower than what follows, and
// reckoning from them overstated a three-minute run as thirteen minutes left.
class TimeLeft
{
public:
    // The seconds the run has taken (paused time left out) and the share of it done by then.
    void sample(double elapsedSeconds, double doneShare);
    // "About 3 min left"; "Estimating…" while the speed is not yet known; nothing once done.
    QString text() const;

private:
    // Where the speed is reckoned from: the first sample after the start-up.
    std::optional<std::pair<double, double>> m_reference;
    double m_elapsed = 0;
    double m_share = 0;
};

} // namespace Run
