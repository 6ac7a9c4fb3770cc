// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCallWatcher;

namespace Session {

// Keeps the machine from sleeping, or idling into sleep, while Mivora works. It asks the login
// manager on the system bus first, and the session's screen saver when that is refused or
// missing. Nothing waits for an answer: a release asked while a request is on its way takes
// effect when the answer arrives, and without a bus or a service nothing fails.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    explicit SleepInhibitor(const QDBusConnection &systemBus = QDBusConnection::systemBus(),
                            const QDBusConnection &sessionBus = QDBusConnection::sessionBus(),
                            QObject *parent = nullptr);
    ~SleepInhibitor() override;

    // Holding while holding keeps the first hold and its reason.
    void hold(const QString &reason);
    void release();
    // Whether sleep is held off right now: the login manager's lock or the screen saver's
    // cookie has arrived and was not given back.
    bool isHeld() const;

private:
    void askLoginManager();
    void askScreenSaver();
    void onLoginManagerAnswer(QDBusPendingCallWatcher *call);
    void onScreenSaverAnswer(QDBusPendingCallWatcher *call);

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    QString m_reason;
    bool m_wanted = false;
    bool m_asking = false;
    // Sleep stays blocked while this descriptor is open.
    QDBusUnixFileDescriptor m_loginLock;
    std::optional<uint> m_screenSaverCookie;
};

} // namespace Session
