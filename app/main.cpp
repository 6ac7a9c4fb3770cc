#include "myapplication.h"
#include "startup.h"

int main(int argc, char **argv)
{
    MyApplication application(argc, argv);
    return runMivora(application);
}
