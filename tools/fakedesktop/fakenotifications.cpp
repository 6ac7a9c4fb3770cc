// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakenotifications.h"

#include "callrecord.h"

#include <QDBusMessage>

namespace {
const QString service = QStringLiteral("notifications");
}

FakeNotifications::FakeNotifications(CallRecord &record, const QDBusConnection &bus,
                                     bool withActions)
    : m_record(record)
    , m_bus(bus)
    , m_withActions(withActions)
{}

QStringList FakeNotifications::GetCapabilities()
{
    m_record.add(service, QStringLiteral("GetCapabilities"), {});
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("icon-static")};
    if (m_withActions)
        capabilities << QStringLiteral("actions");
    return capabilities;
}

uint FakeNotifications::Notify(const QString &application, uint replacesId, const QString &icon,
                               const QString &summary, const QString &body,
                               const QStringList &actions, const QVariantMap &hints, int timeout)
{
    // A nonzero replacesId is answered as given and does not move the counter. New notifications
    // count from 1: two new ones get 1 and 2, replacing 1 answers 1, and the next new one gets 3.
    const uint id = replacesId != 0 ? replacesId : ++m_lastId;
    m_record.add(service, QStringLiteral("Notify"),
                 {application, replacesId, icon, summary, body, actions, hints, timeout}, id);
    return id;
}

void FakeNotifications::CloseNotification(uint id)
{
    m_record.add(service, QStringLiteral("CloseNotification"), {id});
    // In the notification specification, reason 3 means the notification was closed by a
    // CloseNotification call.
    const uint closedByCall = 3;
    emitSignal(QStringLiteral("NotificationClosed"), {id, closedByCall});
}

// The action is not checked against any notification or its actions list; any id and name are sent
// as given.
void FakeNotifications::invokeAction(uint id, const QString &action)
{
    emitSignal(QStringLiteral("ActionInvoked"), {id, action});
}

void FakeNotifications::emitSignal(const QString &name, const QVariantList &arguments)
{
    // The signal has no destination, so it goes out as a broadcast from the standard path and
    // interface, where listeners for these names can receive it.
    QDBusMessage message =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), name);
    message.setArguments(arguments);
    m_bus.send(message);
}
