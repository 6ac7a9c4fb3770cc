// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QObject>

class CallRecord;
class GrantGate;

// The login manager's sleep lock: each Inhibit hands out the write end of a pipe (its recorded
// answer says whether it did) and records "LockClosed" once the caller has closed it, the way
// the real manager sees a lock end. A refusing manager answers as it does to a caller its policy
// does not allow.
class FakeLogin : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    FakeLogin(CallRecord &record, GrantGate &grants, bool refuses);

public slots:
    // Answers a file descriptor ("h").
    void Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode);

private:
    void watchForClose(int readEnd);

    CallRecord &m_record;
    GrantGate &m_grants;
    bool m_refuses;
};
