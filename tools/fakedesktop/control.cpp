// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include "callrecord.h"
#include "fakenotifications.h"
#include "grantgate.h"

// Only references are kept, so the record, the notifications and the gate must outlive this
// object.
Control::Control(const CallRecord &record, FakeNotifications &notifications, GrantGate &grants)
    : m_record(record)
    , m_notifications(notifications)
    , m_grants(grants)
{}

QString Control::Calls() const
{
    return m_record.json();
}

void Control::InvokeAction(uint id, const QString &action)
{
    // This emits the ActionInvoked signal only; nothing is added to the record.
    m_notifications.invokeAction(id, action);
}

void Control::OpenGrantGate()
{
    m_grants.open();
}
