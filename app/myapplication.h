// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

class QSessionManager;

class MyApplication : public QApplication
{
    Q_OBJECT

public:
    MyApplication(int &argc, char **argv);

private:
    // The desktop is logging off or shutting down: the user may keep the session going.
    void commitData(QSessionManager &manager);
};
