// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

// Readers of what the authoring and burning tools print while they run. Each takes everything
// gathered since the previous look as one chunk; since several progress lines can arrive
// together, every value comes from the last occurrence of its marker.
namespace Burn {

// preparedvd on standard error: megabytes written (" at " 150 "MB") while it copies, then a
// percentage (", " 50 "%") while it fixes up. The copy fills 0 to 10 of the burn's progress
// (against totalBytes, in whole mebibytes), the fix-up 10 to 20. Nothing for zero or unreadable
// values.
std::optional<int> authoringProgress(const QString &chunk, qint64 totalBytes);

// dvdburn (and the image maker, which prints the same) on standard error: the percentage in the
// 6 characters before "% done", taken whole, fills 20 to 100.
std::optional<int> dvdWriteProgress(const QString &chunk);

// dvdburn reports that the data is written and the disc is being closed.
bool dvdClosing(const QString &chunk);

// The time text for the finish estimate after "estimate finish " (a local date as
// "Wed Dec 16 16:40:00 2026"): "Time remaining: MM:SS (approx.)"; "" when unreadable or past.
QString dvdTimeRemaining(const QString &chunk, const QDateTime &now);

// burncd on standard output: the track count, from the last "Track " line before the first
// "Total size:"; nothing when the chunk has no such report.
std::optional<int> cdTrackCount(const QString &chunk);

// burncd prints this while it closes the disc.
bool cdFixating(const QString &chunk);

// burncd's write progress: the last "Track" line's track number and megabytes written of the
// track's megabytes, in fixed columns; each track owns an equal share of 99 points.
std::optional<int> cdWriteProgress(const QString &chunk, int trackCount);

// Progress of track `track` (from 1) of `trackCount` with `done` of `total` units written.
int cdTrackShare(int track, double done, double total, int trackCount);

} // namespace Burn
