// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolrun.h"

#include <functional>
#include <QStringList>

// The one place that knows how Mivora runs FFmpeg: its name, its argument lists, its limits.
namespace Ffmpeg {

inline constexpr int probeTimeoutMs = 30000;
inline const QString toolName = QStringLiteral("ffmpeg");

QString program();

// Asked while a run goes on; true stops it at once (the window is closing).
using CancelCheck = std::function<bool()>;

// "-i input": FFmpeg describes the input on standard error and fails for want of an output.
Platform::ToolResult probe(const QString &input, const CancelCheck &cancelled = {});

// Writes one small PNG taken at seekSeconds; whether it exists afterwards is what counts.
Platform::ToolResult makeThumbnail(const QString &input, int seekSeconds, const QString &pngPath,
                                   const CancelCheck &cancelled = {});

// The conversion's argument list. FFmpeg is told never to overwrite and never to read the
// terminal, so an output that appeared after its name was chosen makes the run fail clearly
// instead of being replaced or leaving FFmpeg waiting on its overwrite question. Each line it
// writes is marked with its level, so that failureLine can tell the cause of a failure from
// the notes around it. passLog is the prefix of the first pass's files for words that need one;
// chaptersFile, an FFmpeg metadata file, gives the output its chapters in place of the input's.
QStringList conversionArguments(const QString &input, const QStringList &presetWords,
                                const QString &output, const QString &passLog = {},
                                const QString &chaptersFile = {});

// Words that ask for FFmpeg's second pass ("-pass 2", from a size-targeted row) need the first
// pass to have run with the same pass log.
bool needsFirstPass(const QStringList &presetWords);

// The first pass: the same input and words, without sound and without an output file; it only
// writes the files named by the passLog prefix.
QStringList firstPassArguments(const QString &input, const QStringList &presetWords,
                               const QString &passLog);

} // namespace Ffmpeg
