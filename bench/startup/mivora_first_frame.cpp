// SPDX-License-Identifier: GPL-3.0-or-later
// The program as started by its users, ending at its first frame: run.sh puts it where the
// installed program goes, so that a run measures everything from the launcher on.
#include "app/myapplication.h"
#include "app/startup.h"
#include "firstframe.h"
#include "translations/uilanguage.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    // The launcher's catalogue check, answered as the program answers it.
    if (argc == 2 && qstrcmp(argv[1], checkCatalogueFlag) == 0) {
        QCoreApplication application(argc, argv);
        return checkCatalogue();
    }
    MyApplication application(argc, argv);
    Translations::useLanguageOf(QLocale::system());
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    return runMivora(application);
}
