// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace Session {

namespace {

// The notification server's well-known name, object path and interface; every method call and both
// signal subscriptions in this file address them.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The key sent with Notify and compared in onActionInvoked; the server reports this key, not the
// translated label, when the button is pressed.
const QString openFolderAction = QStringLiteral("open-folder");

// Calls go to the well-known name, but each reply comes from the server's unique name, which send
// records alongside the id.
QDBusMessage serverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

Notifications::Notifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // No service name: watching one would ask the bus for its owner and wait for the answer.
    // The ids are matched against the sender instead.
    m_bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    // Both subscriptions are made once, for the object's whole life; since no sender is named, a
    // server that starts later reaches these slots too.
    m_bus.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint, QDBusMessage)));
}

void Notifications::notify(const QString &summary, const QString &body, const QString &folder)
{
    // Without a folder there is no button to check for, so the capabilities round trip is skipped
    // and Notify goes out at once.
    if (folder.isEmpty()) {
        send(summary, body, folder);
        return;
    }
    // The watcher is a child of this object, so if this object is destroyed before the answer, the
    // watcher and its connection go with it and the lambda never runs.
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(serverCall(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body, folder](QDBusPendingCallWatcher *call) {
                // deleteLater and not delete, because the watcher is still emitting the signal
                // that runs this lambda.
                call->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *call;
                // On an error no Notify is sent at all, so a missing server costs one failed call
                // and shows nothing.
                if (capabilities.isError())
                    return; // no server, or one that does not answer
                // A server without actions would show a button that does nothing.
                const bool showsActions = capabilities.value().contains(QStringLiteral("actions"));
                // A server that lists "actions" gets the button; one that does not gets the same
                // text with an empty folder, so send adds no action and records nothing.
                send(summary, body, showsActions ? folder : QString());
            });
}

void Notifications::send(const QString &summary, const QString &body, const QString &folder)
{
    // Actions go as pairs of key and label, so this list holds either no entries or two.
    QStringList actions;
    if (!folder.isEmpty())
        actions << openFolderAction << tr("Open folder");
    // The desktop entry lets the server show Mivora's name and icon and group its notifications.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("mivora")}};
    const int serverDefaultTimeout = -1;
    QDBusMessage notify = serverCall(QStringLiteral("Notify"));
    // The arguments follow Notify's order: application name, id to replace (0 asks for a new one),
    // icon, summary, body, actions, hints and timeout.
    notify << QStringLiteral("Mivora") << uint(0) << QStringLiteral("mivora") << summary << body
           << actions << hints << serverDefaultTimeout;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, folder](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> shown = *call;
                // Only notifications that offer a folder are remembered; a failed Notify leaves
                // the map as it was.
                if (!shown.isError() && !folder.isEmpty())
                    m_folders.insert({shown.reply().service(), shown.value()}, folder);
            });
}

void Notifications::onActionInvoked(uint id, const QString &action, const QDBusMessage &message)
{
    // The key pairs the signal's sender with the id, so an id from another server, or one already
    // closed, finds nothing and emits nothing.
    const auto shown = m_folders.constFind({message.service(), id});
    if (action == openFolderAction && shown != m_folders.constEnd())
        emit openFolderRequested(*shown);
}

void Notifications::onNotificationClosed(uint id, uint, const QDBusMessage &message)
{
    // The entry goes whatever the close reason; a missing key does nothing, which covers
    // notifications that never offered a folder.
    m_folders.remove({message.service(), id});
}

} // namespace Session
