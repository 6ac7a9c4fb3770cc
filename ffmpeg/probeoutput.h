// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Reading FFmpeg's description of an input.
namespace Ffmpeg {

// The eight characters after "Duration: " (HH:MM:SS, fraction cut off; "N/A, sta" when FFmpeg
// knows no duration); empty when FFmpeg printed no duration at all.
QString durationText(const QString &diagnostic);

// The part of FFmpeg's report that describes its inputs: a run that also writes describes its
// outputs after it, in the same words ("Duration:", "Video:").
QString inputReport(const QString &diagnostic);

// The comma-separated, trimmed fields after the first `label` ("Video:" or "Audio:") up to the
// end of its line; empty when there is no such stream. Commas inside brackets stay in their field.
QStringList streamFields(const QString &diagnostic, const QString &label);

} // namespace Ffmpeg
