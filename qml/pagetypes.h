// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/disckind.h"
#include "run/runqueue.h"

#include <QtQml/qqml.h>

// The run queue as the page scripts and the script checker know it: its states, kinds and
// roles, named from the scripts as RunQueue.Running and so on. The window owns the queue.
struct RunQueueForeign {
    Q_GADGET
    QML_FOREIGN(RunQueue)
    QML_NAMED_ELEMENT(RunQueue)
    QML_UNCREATABLE("The window owns the run queue.")
};

// The disc kinds of a burn, named from the scripts as Disc.VideoDvd and Disc.AudioCd.
namespace DiscForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Burn)
QML_NAMED_ELEMENT(Disc)
} // namespace DiscForeign

// Makes the page's module, with its native types, known to QML; called before a page loads.
void registerPageTypes();
