// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tamsel/recorder.h"

namespace Tamsel {

// The optical drives of this machine that report CD-R writing, reached through libcdio.
class CdioRecorders : public RecorderSource
{
public:
    std::vector<std::unique_ptr<Recorder>> recorders() override;
};

} // namespace Tamsel
