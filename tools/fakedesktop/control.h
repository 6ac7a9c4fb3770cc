// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CallRecord;
class FakeNotifications;
class GrantGate;

// What the test asks of the stand-in, at /record: the calls so far, a notification's button
// pressed, the held grants let through.
class Control : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mivora.FakeDesktop")

public:
    Control(const CallRecord &record, FakeNotifications &notifications, GrantGate &grants);

public slots:
    QString Calls() const;
    void InvokeAction(uint id, const QString &action);
    void OpenGrantGate();

private:
    const CallRecord &m_record;
    FakeNotifications &m_notifications;
    GrantGate &m_grants;
};
