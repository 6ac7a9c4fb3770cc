// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ripper {

// A title's chapters as an FFmpeg metadata file, which a conversion reads beside the VOB to
// give its output the disc's chapters: one chapter from each start to the next, the last to
// the title's end, in milliseconds, each titled with its number. Starts out of order or at or past the end are left out;
// with no chapter left the file has only its header.
std::string chapterMetadata(const std::vector<std::int64_t> &startsMs, std::int64_t lengthMs);

} // namespace Ripper
