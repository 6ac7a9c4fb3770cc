#include "app/myapplication.h"
#include "app/startup.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    // The launcher's check needs no window, nor a display to put one on.
    if (argc == 2 && qstrcmp(argv[1], checkCatalogueFlag) == 0) {
        QCoreApplication application(argc, argv);
        return checkCatalogue();
    }
    MyApplication application(argc, argv);
    return runMivora(application);
}
