// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"
#include "jobs/tooljob.h"

namespace Burn {

// The longest wait for a disc probe.
constexpr int probeTimeLimitMs = 30000;

// Asks the probe for the disc kind (video DVD: dvdinfo on the burn address; audio CD: Tamsel on
// the drive's device path) whether the disc in the drive is blank and holds overallDuration
// seconds. The job succeeds when it will do; otherwise its message is the warning to show:
// Failed for a disc that will not do or a probe that reported nothing, CouldNotStart or
// StoppedResponding for a probe that never gave a report. A report printed before the probe
// was stopped still counts. Not started; the caller owns it.
Jobs::ToolJob *discCheckJob(DiscKind kind, const QString &burnDevice, const QString &drivePath,
                            int overallDuration, QObject *parent = nullptr,
                            int timeLimitMs = probeTimeLimitMs);

// Starts dvdinfo on the drive and, once it ends, writes its report to the debug output; returns
// at once. The run belongs to owner and goes when it ends or with owner.
void logDiscReport(const QString &drive, QObject *owner);

} // namespace Burn
