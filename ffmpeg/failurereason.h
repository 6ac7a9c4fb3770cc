// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Ffmpeg {

// Why FFmpeg failed, as far as its failure line (see failureLine) tells a known cause.
enum class FailureCause {
    Unknown,
    NothingToWrite,       // the output would have no stream: the source lacks what it needs
    CodecNotInContainer,  // a copied stream the output's format cannot hold
    ExperimentalInFormat, // a copied stream the format holds only experimentally
    MissingTimestamps,    // copied frames without the time stamps the output's format needs
    SubtitlesNotTaken,    // subtitles the output's format cannot hold
    UnreadableInput,      // damaged, or no media FFmpeg knows
    FileNotFound,
    PermissionDenied,
    DiskFull,
    EncoderMissing, // this FFmpeg was built without the encoder the row names
    EncoderRefusedSettings,
    UnknownOption, // the row names an option this FFmpeg does not know
    MissingStream, // the row asks for a stream the source does not have
};

struct FailureReason {
    FailureCause cause = FailureCause::Unknown;
    QString text; // one sentence for people; empty for an unknown cause
};

FailureReason failureReason(const QString &failureLine);

// How a failed run is told: the plain reason of the first final error whose cause is known (see
// finalErrors), above FFmpeg's own failure line; just that line when no cause is known.
QString explainedFailure(const QString &diagnostic);

} // namespace Ffmpeg
