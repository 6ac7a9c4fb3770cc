// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <utility>

namespace Session {

// Desktop notifications through the desktop's notification server. Nothing waits for the
// server: without a bus or a server nothing is shown and nothing fails.
class Notifications : public QObject
{
    Q_OBJECT

public:
    explicit Notifications(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                           QObject *parent = nullptr);

    // Offers to open `folder` when the server shows actions; an empty folder offers nothing.
    void notify(const QString &summary, const QString &body, const QString &folder);

signals:
    void openFolderRequested(const QString &folder);

private slots:
    // The message says which server sent it: ids are only unique within one server's life.
    void onActionInvoked(uint id, const QString &action, const QDBusMessage &message);
    void onNotificationClosed(uint id, uint reason, const QDBusMessage &message);

private:
    using ShownId = std::pair<QString, uint>; // the server's unique bus name and its id

    void send(const QString &summary, const QString &body, const QString &folder);

    QDBusConnection m_bus;
    // The folder each shown notification offers, until the server closes it.
    QHash<ShownId, QString> m_folders;
};

} // namespace Session
