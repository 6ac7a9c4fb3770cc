#include "cdiorecorders.h"
#include "discstatus.h"

#include <iostream>

int main(int argc, char *argv[])
{
    const std::vector<std::string> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    tamsel::CdioRecorders recorders;
    return tamsel::reportDiscStatus(arguments, recorders, std::cout);
}
