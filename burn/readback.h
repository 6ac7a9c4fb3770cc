// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <QThread>

// What the checks after writing share: they read the written disc or image back and compare it
// with what was meant to go on it.
namespace Burn {

// The share of the comparison done, 0 to 1.
using VerifyProgress = std::function<void(double share)>;
using Cancelled = std::function<bool()>;

// What a comparison that was stopped says; the job that asked ends as cancelled.
QString verifyStopped();

// A drive that has just written a disc reloads it and reads its table again before it can be
// read, which takes it up to half a minute; an image opens at once or never.
constexpr int driveOpenAttempts = 30;

// Tries `open` once a second, up to `attempts` times, until it gives a handle or the check is
// stopped.
template <typename Handle>
Handle openWhenReady(const std::function<Handle()> &open, int attempts, const Cancelled &cancelled)
{
    for (int attempt = 1;; ++attempt) {
        Handle handle = open();
        if (handle || attempt == attempts || cancelled())
            return handle;
        QThread::sleep(1);
    }
}

} // namespace Burn
