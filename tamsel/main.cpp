// SPDX-License-Identifier: GPL-3.0-or-later
#include "tamsel/cdiorecorders.h"
#include "tamsel/discstatus.h"

#include <iostream>

int main(int argc, char *argv[])
{
    // argv[0], the program name, is skipped; when argc is 0 both ends are argv, giving an empty
    // list.
    const std::vector<std::string> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    Tamsel::CdioRecorders recorders;
    return Tamsel::reportDiscStatus(arguments, recorders, std::cout);
}
