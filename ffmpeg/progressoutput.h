#pragma once

#include <QString>

// Reading what FFmpeg prints while it converts.
namespace Ffmpeg {

// Seconds in an HH:MM:SS text, or -1 when it is not one.
int clockSeconds(const QString &text);

// Elapsed output seconds from the first "time=HH:MM:SS.cc" in a chunk of FFmpeg's diagnostic
// text (fraction cut off; 0 when the text after it is no valid time); -1 without "time=".
int progressSeconds(const QString &chunk);

// FFmpeg stopped because the output appeared after its name was chosen (it never overwrites).
bool refusedExistingOutput(const QString &diagnostic);

// What went wrong, in FFmpeg's own words, from a diagnostic written with its level shown (as
// conversionArguments asks): a fatal message, else the first error after the last
// progress line (errors before it did not stop the run; the first of the final ones is the cause,
// the rest its consequences), without its "[component @ address] [error] " marks. A text with no
// such message gives its last non-empty line.
QString failureLine(const QString &diagnostic);

} // namespace Ffmpeg
