// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Looking at the processes a test started through fake tools ("pidfile" steps).
namespace Processes {

// A process that is gone or only waits to be reaped no longer runs anything.
bool runs(qint64 pid);

// The ids a fake tool wrote into its pid file, in order.
QList<qint64> idsIn(const QString &pidFile);

// True when none of them runs, allowing a moment for the system to finish them off.
bool noneRunning(const QList<qint64> &pids);

} // namespace Processes
