// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/tooljob.h"

#include <QString>
#include <QStringList>

// burncd's bus scan: the device addresses the CD burning tool takes, each with the drive's
// inquiry identity.
namespace Burn {

// The kept scan lines, in output order, each shaped "1,0,0 [" + 28 identity characters + "]".
QStringList scanLines(const QString &scanOutput);

// The scan line's device address, as burncd takes it after "dev=".
QString scanAddress(const QString &scanLine);
// The inquiry identity in a scan line's brackets.
QString scanIdentity(const QString &scanLine);

// One run of "burncd -scanbus" within the probe time limit, not started. Its output, in
// toolResult(), is worth reading whatever the outcome: a scan stopped at the limit still lists
// the devices it found so far, and one that cannot run lists none.
Jobs::ToolJob *busScanJob(QObject *parent = nullptr);

} // namespace Burn
