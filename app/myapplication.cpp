// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myapplication.h"

#include <QMessageBox>
#include <QSessionManager>

MyApplication::MyApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // A direct connection runs commitData while the session manager waits in the emit, so its
    // release or cancel is given before it carries on.
    connect(this, &QGuiApplication::commitDataRequest, this, &MyApplication::commitData,
            Qt::DirectConnection);
}

void MyApplication::commitData(QSessionManager &manager)
{
    // When no interaction is allowed, no box is shown and the shutdown goes ahead.
    if (!manager.allowsInteraction())
        return;
    const auto answer = QMessageBox::warning(
        nullptr, tr("Confirmation Required"),
        tr("Your conversion has been cancelled. Are you sure you want to shut down?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Yes lets the session end. No asks the session manager to cancel the shutdown.
    if (answer == QMessageBox::Yes)
        manager.release();
    else
        manager.cancel();
}
