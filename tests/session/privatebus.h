// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

// A session bus of the test's own, with the stand-in desktop services on it when asked. The
// bus stands for the system bus too. The daemon and the services end with the object, and with
// the test process however it ends.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    // The daemon runs and the test is connected to it.
    bool isUp() const { return m_connection.isConnected(); }
    QDBusConnection connection() const { return m_connection; }
    // Starts tools/fakedesktop with these options; true once its services are on the bus.
    bool startServices(const QStringList &options = {});
    QList<qint64> processIds() const;

    // The calls the services took, in order: service is "notifications", "login1" or
    // "screensaver"; an empty member matches every member.
    QList<QJsonObject> calls(const QString &service, const QString &member = {}) const;
    // True once the services have taken `count` such calls.
    bool waitForCalls(const QString &service, const QString &member, int count = 1) const;
    // The notification server reports its button pressed, or the notification closed.
    void invokeAction(uint id, const QString &action) const;
    // Presses the button until `heard` records a new signal. The client learns a notification's
    // id from the server's answer, which Qt may hand over after a signal sent just after it when
    // the answer came quickly (no user presses a button that quickly).
    bool pressUntilHeard(uint id, const QString &action, const QSignalSpy &heard) const;
    void closeNotification(uint id) const;
    // Lets the locks and cookies held back by "--holding-grants" through, and later ones at once.
    void openGrantGate() const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QProcess m_services;
    QString m_connectionName;
    QDBusConnection m_connection{QString()};
};
