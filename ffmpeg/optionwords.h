// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace Ffmpeg {

// Removes every "option value" pair of the option and gives their values in order; an option
// without a value is left for FFmpeg to refuse.
QStringList takeOption(QStringList &words, const QString &option);

// The value of the option's first "option value" pair; empty when there is none.
QString optionValue(const QStringList &words, const QString &option);

// FFmpeg's number words: a plain number, or one with an SI prefix (k or K, M, G) that counts in
// thousands, or in 1024s with an "i" after it. -1 when the word is not one.
double numberValue(const QString &word);

} // namespace Ffmpeg
