// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopactions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace DesktopActions {

void showInFileManager(const QString &path)
{
    const QFileInfo file(path);
    const QUrl fileUrl = QUrl::fromLocalFile(file.absoluteFilePath());

    // Asks a file manager on the session bus, through the FileManager1 interface, to show the item
    // with it selected.
    QDBusMessage showItems = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and a startup id, which is left empty.
    showItems << QStringList{fileUrl.toString()} << QString();
    // The fallback opens the path itself when it is a folder, else the folder that holds the file.
    const QUrl folderUrl =
        QUrl::fromLocalFile(file.isDir() ? file.absoluteFilePath() : file.absolutePath());
    // The call is not waited for; an error reply, which also comes when no file manager offers the
    // service, opens the folder instead.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(showItems));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folderUrl](auto *call) {
        if (call->isError())
            QDesktopServices::openUrl(folderUrl);
        // The watcher deletes itself after the reply, so each call leaves nothing behind.
        call->deleteLater();
    });
}

void openFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void openWebPage(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace DesktopActions
