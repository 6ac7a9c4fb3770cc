#pragma once

#include "platform/toolrun.h"

namespace DvdRip {

// What to tell the user about a run of ripper that did not succeed: its own "ripper: ..." line,
// or how it ended when it had nothing to say.
QString failureMessage(const Platform::ToolResult &result);

} // namespace DvdRip
