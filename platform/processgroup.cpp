// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processgroup.h"

#include <cerrno>
#include <csignal>
#include <QProcess>
#include <sys/prctl.h>
#include <unistd.h>

namespace Platform {

void confineToOwnGroup(QProcess &process)
{
    const pid_t parent = getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([parent] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Mivora may have died before the line above took effect.
        if (getppid() != parent)
            _exit(127);
    });
}

void signalGroup(qint64 leader, int signal)
{
    if (leader > 0)
        ::kill(-pid_t(leader), signal);
}

} // namespace Platform
