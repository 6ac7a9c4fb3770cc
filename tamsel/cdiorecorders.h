#pragma once

#include "recorder.h"

namespace tamsel {

// The optical drives of this machine that report CD-R writing, reached through libcdio.
class CdioRecorders : public RecorderSource
{
public:
    std::vector<std::unique_ptr<Recorder>> recorders() override;
};

} // namespace tamsel
