// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myapplication.h"
#include "app/startup.h"
#include "firstframe.h"

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    return runMivora(application);
}
