// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/commands.h"
#include "ffmpeg/sourcefacts.h"

#include <QStringList>

// HDR10's static metadata (the mastering display and the content light level) carried from an
// HDR source into x265's output. FFmpeg's x265 wrapper passes neither on by itself, so a 10-bit
// HEVC output would lose what players need to map its brightness onto their screen.
namespace Ffmpeg {

inline const QString probeToolName = QStringLiteral("ffprobe");

// The words make 10-bit HEVC: the last video encoder they name is libx265, and their last
// "-pix_fmt" has 10 bits a sample or more.
bool makesTenBitHevc(const QStringList &words);

// ffprobe's arguments that print, as JSON, the side data of the input's first moving picture
// (cover art aside): the container's, and that of its first decoded frame, where a raw HEVC
// stream keeps its metadata in SEI messages.
QStringList hdrMetadataProbeArguments(const QString &input);

// x265's own parameters ("hdr10=1", "master-display=...", "max-cll=...") for the metadata that
// probe found. The first frame's values come before the container's, which a float may have
// blurred. Empty when the source carries neither, or only values x265 could not take; text that
// is no JSON gives none either.
QStringList x265HdrParameters(const QString &probeJson);

// The parameters joined with ':' onto the value of the words' last "-x265-params", or given as
// one of their own when the words have none; no parameters leave the words as they are.
QStringList withX265Parameters(QStringList words, const QStringList &parameters);

// For an HDR source whose words make 10-bit HEVC, runs the probe (blocking: for work threads)
// and gives the words with the source's metadata; other words come back as they are, without a
// probe. A probe that fails or is cancelled leaves the words as they are.
QStringList withSourceHdrMetadata(const QStringList &words, const QString &input,
                                  const SourceFacts &source, const CancelCheck &cancelled = {});

} // namespace Ffmpeg
