// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/sourcefacts.h"

#include <optional>

namespace Ffmpeg {

// Facts of inputs already probed, shared by every thread: the list probes each file as it comes
// in, and a conversion started soon after need not start FFmpeg once more to learn the same. An
// entry counts only while the file keeps the size and modification time it had when probed.
void rememberFacts(const QString &input, const SourceFacts &facts);
std::optional<SourceFacts> rememberedFacts(const QString &input);

} // namespace Ffmpeg
