// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/optionwords.h"

#include <cmath>
#include <QRegularExpression>

namespace Ffmpeg {

QStringList takeOption(QStringList &words, const QString &option)
{
    QStringList values;
    // The search resumes at the same index, because removing the pair moves the next word there;
    // it stops at an occurrence that is the last word and so has no value.
    for (qsizetype at = words.indexOf(option); at >= 0 && at + 1 < words.size();
         at = words.indexOf(option, at)) {
        values << words.at(at + 1);
        words.remove(at, 2);
    }
    return values;
}

QString optionValue(const QStringList &words, const QString &option)
{
    const qsizetype at = words.indexOf(option);
    return at >= 0 ? words.value(at + 1) : QString();
}

double numberValue(const QString &word)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)(?:([kKMG])(i?))?$"));
    const QRegularExpressionMatch match = pattern.match(word);
    // Signs, exponents, a lowercase "m" or any other suffix do not match, so such words give -1.
    if (!match.hasMatch())
        return -1;
    const QString prefix = match.captured(2).toUpper();
    // "k" upper-cases to "K" at index 0, so power 1. For example, "2.5Mi" gives 2.5, power 2 and
    // base 1024, so 2.5 × 1048576 = 2621440; "128k" gives 128 × 1000 = 128000.
    const int power = prefix.isEmpty() ? 0 : QStringLiteral("KMG").indexOf(prefix) + 1;
    const double base = match.captured(3).isEmpty() ? 1000 : 1024;
    return match.captured(1).toDouble() * std::pow(base, power);
}

} // namespace Ffmpeg
