// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

using Bytes = std::vector<std::uint8_t>;

// A drive that can write CD-R, reduced to what the disc status report asks of it.
class Recorder
{
public:
    virtual ~Recorder() = default;

    virtual std::string devicePath() const = 0;
    // The READ DISC INFORMATION response as far as the drive filled it; empty when the drive
    // gave none, which is what an empty tray looks like.
    virtual Bytes discInformation() = 0;
    // The READ TRACK INFORMATION response for track 1; empty when the drive gave none.
    virtual Bytes trackInformation() = 0;
};

class RecorderSource
{
public:
    virtual ~RecorderSource() = default;

    // Asked only after the arguments are accepted, so a wrong call touches no drive.
    virtual std::vector<std::unique_ptr<Recorder>> recorders() = 0;
};

} // namespace Tamsel
