// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/jobresult.h"
#include "platform/toolrun.h"

namespace Jobs {

// How a job that ran `toolLabel` (a name people know, such as "The DVD ripper") ends after
// that run. A failure says `detail` when the caller read the cause from the tool's output,
// else the tool's last diagnostic line, else its exit code.
Result resultOfTool(const Platform::ToolResult &run, const QString &toolLabel,
                    const QString &detail = {});

} // namespace Jobs
