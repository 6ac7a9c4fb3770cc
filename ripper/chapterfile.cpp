// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/chapterfile.h"

namespace Ripper {

std::string chapterMetadata(const std::vector<std::int64_t> &startsMs, std::int64_t lengthMs)
{
    std::vector<std::int64_t> starts;
    for (const std::int64_t start : startsMs) {
        if (start >= 0 && start < lengthMs && (starts.empty() || start > starts.back()))
            starts.push_back(start);
    }
    std::string text = ";FFMETADATA1\n";
    for (std::size_t c = 0; c < starts.size(); ++c) {
        const std::int64_t end = c + 1 < starts.size() ? starts[c + 1] : lengthMs;
        // A number names the chapter in every language; MP4 keeps untitled chapters in a way
        // its readers do not find.
        text += "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" + std::to_string(starts[c]) +
                "\nEND=" + std::to_string(end) + "\ntitle=" + std::to_string(c + 1) + "\n";
    }
    return text;
}

} // namespace Ripper
