// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myapplication.h"
#include "app/startup.h"
#include "batch/batchoptions.h"
#include "batch/batchprogram.h"
#include "translations/uilanguage.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The launcher's check needs no window, nor a display to put one on.
    if (argc == 2 && qstrcmp(argv[1], checkCatalogueFlag) == 0) {
        QCoreApplication application(argc, argv);
        return checkCatalogue();
    }
    // The batch needs none either. The launcher puts its word on a restored catalogue before
    // the user's arguments.
    const bool restored = argc > 2 && qstrcmp(argv[1], catalogueRestoredFlag) == 0;
    const int firstUserArgument = restored ? 2 : 1;
    if (argc > firstUserArgument &&
        Batch::isBatchOption(QString::fromLocal8Bit(argv[firstUserArgument]))) {
        QCoreApplication application(argc, argv);
        setApplicationIdentity();
        if (restored)
            QTextStream(stderr) << "mivora: the preset catalogue was damaged and the original "
                                   "presets have been restored; the damaged file is kept beside "
                                   "it as data.db.broken.\n";
        return Batch::runBatch(application.arguments().mid(firstUserArgument));
    }
    MyApplication application(argc, argv);
    Translations::useLanguageOf(QLocale::system());
    return runMivora(application);
}
