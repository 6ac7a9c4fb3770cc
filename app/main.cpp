// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myapplication.h"
#include "app/startup.h"
#include "app/userdatabase.h"
#include "batch/batchoptions.h"
#include "batch/batchprogram.h"
#include "platform/appfolders.h"
#include "translations/uilanguage.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The batch needs no window, nor a display to put one on. What became of the catalogue goes to
// the terminal; a catalogue it cannot read is the batch's own to refuse.
int runBatchWithCatalogue(QCoreApplication &application)
{
    setApplicationIdentity();
    const UserDatabase::Preparation database =
        UserDatabase::prepare(AppFolders::database(), UserDatabase::installedPristine());
    QTextStream errors(stderr);
    if (database.outcome == UserDatabase::Outcome::Failed)
        errors << "mivora: " << database.problem << Qt::endl;
    if (database.outcome == UserDatabase::Outcome::Restored)
        errors << "mivora: the preset catalogue was damaged and the original presets have been "
                  "restored; the damaged file is kept beside it as "
               << database.keptAs << '.' << Qt::endl;
    return Batch::runBatch(application.arguments().mid(1));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && Batch::isBatchOption(QString::fromLocal8Bit(argv[1]))) {
        QCoreApplication application(argc, argv);
        return runBatchWithCatalogue(application);
    }
    MyApplication application(argc, argv);
    Translations::useLanguageOf(QLocale::system());
    return runMivora(application);
}
