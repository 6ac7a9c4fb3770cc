// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class CallRecord;

// The notification server: shows nothing, numbers each notification, and has actions unless
// told otherwise.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // withActions only decides whether GetCapabilities lists "actions".
    FakeNotifications(CallRecord &record, const QDBusConnection &bus, bool withActions);
    // This is not a slot, so the bus does not offer it; Control calls it.
    void invokeAction(uint id, const QString &action);

public slots:
    QStringList GetCapabilities();
    // Answers the notification's id, which is also recorded as the call's answer.
    uint Notify(const QString &application, uint replacesId, const QString &icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);

private:
    void emitSignal(const QString &name, const QVariantList &arguments);

    CallRecord &m_record;
    QDBusConnection m_bus;
    bool m_withActions;
    // Starts at 0, so the first id handed out is 1; 0 in replacesId means "no replacement".
    uint m_lastId = 0;
};
