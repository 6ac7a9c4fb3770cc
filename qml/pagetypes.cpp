// SPDX-License-Identifier: GPL-3.0-or-later
#include "qml/pagetypes.h"

#include <mutex>

// Generated with the page's module; a static library keeps it only when it is named.
extern void qml_register_types_qml();

void registerPageTypes()
{
    // Every window of a process (tests make many) shares one registration.
    static std::once_flag registered;
    std::call_once(registered, qml_register_types_qml);
}
