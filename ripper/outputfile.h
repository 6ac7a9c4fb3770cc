// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace Ripper {

// The .vob being written. It is created exclusively, so a file the user already has is never
// touched, and it is removed again unless finish() succeeds, also when an interrupt or a
// termination signal ends the run: half a title is of no use to anyone.
class OutputFile
{
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    void write(const unsigned char *data, std::size_t size);
    void finish();

private:
    std::string m_path;
    int m_descriptor = -1;
};

} // namespace Ripper
