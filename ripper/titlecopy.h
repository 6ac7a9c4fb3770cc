// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace Ripper {

class DvdSource;

// Copies one title (counted from 1) into a new file at outputPath, reporting progress on
// progressOut. Throws RipFailure; the output file is then gone again.
void copyTitle(const DvdSource &source, int title, const std::string &outputPath,
               std::FILE *progressOut);

} // namespace Ripper
