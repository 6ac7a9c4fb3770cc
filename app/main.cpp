#include "app/myapplication.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    return runMivora(application);
}
