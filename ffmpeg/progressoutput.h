// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Reading what FFmpeg prints while it converts.
namespace Ffmpeg {

// Seconds in an HH:MM:SS text, or -1 when it is not one.
int clockSeconds(const QString &text);

// Elapsed output seconds from the first "time=HH:MM:SS.cc" in a chunk of FFmpeg's diagnostic
// text (fraction cut off; 0 when the text after it is no valid time); -1 without "time=".
int progressSeconds(const QString &chunk);

// FFmpeg stopped because the output appeared after its name was chosen (it never overwrites).
bool refusedExistingOutput(const QString &diagnostic);

// FFmpeg's error and fatal messages that ended a run, in order, from a diagnostic written with
// its level shown (as conversionArguments asks), without their "[component @ address] [error] "
// marks: those after the last progress line, since errors before it did not stop the run. FFmpeg
// writes its closing report (its final size as "Lsize=") after the errors that ended the run, so
// when no error follows that report, the errors between it and the progress line before count.
QStringList finalErrors(const QString &diagnostic);

// What went wrong, in FFmpeg's own words: a fatal message, else the first of the final errors
// (the first is the cause, the rest its consequences). A text with no such message gives its
// last non-empty line.
QString failureLine(const QString &diagnostic);

} // namespace Ffmpeg
