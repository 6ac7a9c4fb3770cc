// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Ripper {

class DvdSource;

// What a copy keeps besides the picture, and where the title's chapters go.
struct CopyChoice {
    // The sound and subtitle streams to keep, by TitleStream::id; every stream when unset.
    std::optional<std::vector<int>> keptStreams;
    // An FFmpeg metadata file of the title's chapters (see chapterMetadata); none when empty.
    std::string chaptersPath;
};

// Copies one title (counted from 1) into a new file at outputPath, reporting progress on
// progressOut, then writes its chapter file, also new. Throws RipFailure; neither file is then
// left.
void copyTitle(const DvdSource &source, int title, const std::string &outputPath,
               const CopyChoice &choice, std::FILE *progressOut);

} // namespace Ripper
