// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QProcess;

namespace Platform {

// Makes the process's child lead a process group of its own and die with the thread that
// started it, so neither a stop nor the death of Mivora can leave it or its children behind.
void confineToOwnGroup(QProcess &process);

// Sends the signal to every process of the group that `leader` started.
void signalGroup(qint64 leader, int signal);

} // namespace Platform
