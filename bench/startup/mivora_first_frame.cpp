#include "firstframe.h"
#include "myapplication.h"
#include "startup.h"

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    QuitAfterFirstFrame quitter;
    application.installEventFilter(&quitter);
    return runMivora(application);
}
