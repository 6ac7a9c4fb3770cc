// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QObject>

class CallRecord;
class GrantGate;

// The screen saver's inhibition: each Inhibit answers a new cookie.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    FakeScreenSaver(CallRecord &record, GrantGate &grants);

public slots:
    // Answers the cookie ("u").
    void Inhibit(const QString &application, const QString &reason);
    void UnInhibit(uint cookie);

private:
    CallRecord &m_record;
    GrantGate &m_grants;
    uint m_lastCookie = 0;
};
