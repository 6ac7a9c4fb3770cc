// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burneroptions.h"

#include <algorithm>
#include <cmath>

namespace Burn {

namespace {

constexpr double dvdOneTimesKBps = 1385;
constexpr double cdOneTimesKBps = 176.4;
constexpr qsizetype volumeIdLength = 32;

} // namespace

QList<int> speedFactors(const QList<int> &speedsKBps, DiscKind kind)
{
    const double oneTimes = kind == DiscKind::VideoDvd ? dvdOneTimesKBps : cdOneTimesKBps;
    QList<int> factors;
    for (const int speed : speedsKBps) {
        const int factor = int(std::lround(speed / oneTimes));
        if (factor >= 1 && !factors.contains(factor))
            factors << factor;
    }
    std::sort(factors.begin(), factors.end(), std::greater<int>());
    return factors;
}

QString discLabel(const QString &name)
{
    QString label;
    // The decomposed form puts an accent after its letter, where it is dropped; capitals of
    // the whole text, as some small letters have two ("ß" becomes "SS").
    for (const QChar character : name.normalized(QString::NormalizationForm_KD).toUpper()) {
        if (character.category() == QChar::Mark_NonSpacing)
            continue;
        const bool allowed = (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) ||
                             (character >= QLatin1Char('0') && character <= QLatin1Char('9'));
        if (allowed)
            label += character;
        else if (!label.isEmpty() && !label.endsWith(QLatin1Char('_')))
            label += QLatin1Char('_');
    }
    label.truncate(volumeIdLength);
    while (label.endsWith(QLatin1Char('_')))
        label.chop(1);
    return label.isEmpty() ? QStringLiteral("MIVORA") : label;
}

} // namespace Burn
