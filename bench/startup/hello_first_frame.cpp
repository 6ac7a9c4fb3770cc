// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframe.h"

#include <QApplication>

// The yardstick: the smallest Qt Quick widget window, dressed like Mivora's.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    QQuickWidget view;
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    view.setClearColor(Qt::transparent);
    view.setSource(QUrl(QStringLiteral("qrc:/hello/hello.qml")));
    view.setWindowFlags(Qt::FramelessWindowHint);
    view.setAttribute(Qt::WA_TranslucentBackground);
    view.resize(800, 552);
    view.show();
    return application.exec();
}
