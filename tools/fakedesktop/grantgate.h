// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>

// Where the login manager's locks and the screen saver's cookies wait when the test wants to act
// while a request is still on its way. Refusals never wait.
class GrantGate
{
public:
    GrantGate(const QDBusConnection &bus, bool closed);

    void pass(const QDBusMessage &grant);
    // Sends what waited, and everything after it at once.
    void open();

private:
    QDBusConnection m_bus;
    bool m_closed;
    QList<QDBusMessage> m_waiting;
};
