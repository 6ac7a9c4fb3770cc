// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/sourcefacts.h"

#include <QString>

namespace Ffmpeg {

// Why one source cannot make one output, known before FFmpeg runs.
enum class OutputProblemCause {
    None,
    NoSound,          // a sound row ("-vn") and a source without sound
    NoPicture,        // a row that makes pictures only ("-an") and a source without a picture
    VideoNotCopyable, // a row that copies the picture into a container that cannot play it
};

struct OutputProblem {
    OutputProblemCause cause = OutputProblemCause::None;
    QString text; // for people, one sentence; empty when there is no problem

    explicit operator bool() const { return cause != OutputProblemCause::None; }
};

// What stands between a source and a preset row: the row's argument text as the catalogue holds
// it, the row's extension, and what is known of the source. The source needs only frameSize (a
// moving picture's size field, empty for none), videoCodec and audioCodec, which may also be
// the whole first field FFmpeg describes the stream with ("h264 (High) (avc1 / 0x31637661)").
// A source with neither picture nor sound is not judged: FFmpeg did not read it, and its own
// message says why.
OutputProblem outputProblem(const QString &presetArguments, const QString &extension,
                            const SourceFacts &source);

} // namespace Ffmpeg
