#pragma once

#include <QString>

namespace Burn {

// The longest wait for a disc probe; the GUI thread is blocked meanwhile.
constexpr int probeTimeLimitMs = 30000;

// Asks the probe for the disc type ("dvd": dvdinfo on the device address; anything else: Tamsel
// on the drive's device path) whether the disc in the drive is blank and holds overallDuration
// seconds. "" when it will do, else the warning to show. A probe that cannot be started, or
// stays silent until it ends or is stopped, gives a warning too, never a pass.
QString checkDiscReady(const QString &burnDevice, const QString &drivePath, int overallDuration,
                       const QString &discType, int timeLimitMs = probeTimeLimitMs);

// Writes dvdinfo's report on the drive to the debug output; the answer is always true.
bool isCurrentDiscBlank(const QString &drive, int timeLimitMs = probeTimeLimitMs);

} // namespace Burn
