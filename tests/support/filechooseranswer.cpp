// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filechooseranswer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

void chooseWhenAsked(const QString &folder, const QStringList &names)
{
    auto *watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, watch, [watch, folder, names] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        chooser->setDirectory(folder);
        chooser->findChild<QLineEdit *>("fileNameEdit")->setText('"' + names.join("\" \"") + '"');
        QMetaObject::invokeMethod(chooser, "accept");
        watch->deleteLater();
    });
    watch->start(20);
}
