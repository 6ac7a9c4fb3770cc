// SPDX-License-Identifier: GPL-3.0-or-later
#include "grantgate.h"

GrantGate::GrantGate(const QDBusConnection &bus, bool closed)
    : m_bus(bus)
    , m_closed(closed)
{}

void GrantGate::pass(const QDBusMessage &grant)
{
    // While closed, replies queue in arrival order. Otherwise they go out at once.
    if (m_closed)
        m_waiting << grant;
    else
        m_bus.send(grant);
}

void GrantGate::open()
{
    // Opened before the queue is sent, so any reply passed from here on is sent directly; the gate
    // is never closed again.
    m_closed = false;
    for (const QDBusMessage &grant : std::as_const(m_waiting))
        m_bus.send(grant);
    m_waiting.clear();
}
