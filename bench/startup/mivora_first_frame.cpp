// SPDX-License-Identifier: GPL-3.0-or-later
// The program as started by its users, ending at its first frame: run.sh puts it where the
// installed program goes, so that a run measures everything from the command on.
#include "app/myapplication.h"
#include "app/startup.h"
#include "firstframe.h"
#include "translations/uilanguage.h"

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    Translations::useLanguageOf(QLocale::system());
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    return runMivora(application);
}
