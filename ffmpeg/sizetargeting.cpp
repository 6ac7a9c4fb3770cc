// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/sizetargeting.h"

#include "ffmpeg/optionwords.h"

#include <cmath>
#include <QCoreApplication>

namespace Ffmpeg {

namespace {

// The share of the size the streams may fill. The rest is for the container (an MP4's index
// grows with every frame) and for the encoders straying from their rates: x264's second pass
// lands a few percent above its mean rate on a clip of a few seconds, AAC slightly above its
// nominal one.
constexpr double usableShare = 0.95;
// Below this, H.264 pictures fall apart into blocks: such a file is not worth making.
constexpr double lowestVideoRate = 100000;
// What FFmpeg's AAC encoder spends on stereo when a row names no rate.
constexpr double unnamedAudioRate = 128000;
// Seconds at the mean rate that x264 may borrow for a hard scene, which may reach half as much
// again as the mean; the size still follows the mean.
constexpr qint64 bufferSeconds = 2;

// What the size limit of some words leaves to spend.
struct Budget {
    double bytes = -1; // the limit; -1 when it is not a number
    double audioRate = 0;
    bool hasVideo = true;

    double bits() const { return bytes * 8 * usableShare; }
    // The whole file's rate with the video at its lowest.
    double lowestRate() const { return audioRate + (hasVideo ? lowestVideoRate : 0); }
    bool fits(double durationSeconds) const
    {
        return bytes >= 0 && std::isfinite(durationSeconds) && durationSeconds > 0 &&
               bits() / durationSeconds >= lowestRate();
    }
};

Budget budgetOf(const QStringList &words)
{
    Budget budget;
    budget.bytes = numberValue(optionValue(words, QStringLiteral("-fs")));
    budget.hasVideo = !words.contains(QLatin1String("-vn"));
    if (!words.contains(QLatin1String("-an"))) {
        const double named = numberValue(optionValue(words, QStringLiteral("-b:a")));
        budget.audioRate = named >= 0 ? named : unnamedAudioRate;
    }
    return budget;
}

QString kilobits(qint64 kilobitsPerSecond)
{
    return QString::number(kilobitsPerSecond) + QLatin1Char('k');
}

QString sizeText(double bytes)
{
    return bytes >= 1e6 ? QCoreApplication::translate("Ffmpeg", "%1 MB")
                              .arg(QString::number(bytes / 1e6, 'g', 3))
                        : QCoreApplication::translate("Ffmpeg", "%1 kB")
                              .arg(QString::number(bytes / 1e3, 'g', 3));
}

QString durationText(double seconds)
{
    const qint64 whole = qint64(seconds);
    if (whole >= 3600)
        return QCoreApplication::translate("Ffmpeg", "%1 h %2 min")
            .arg(whole / 3600)
            .arg(whole % 3600 / 60);
    if (whole >= 60)
        return QCoreApplication::translate("Ffmpeg", "%1 min %2 s").arg(whole / 60).arg(whole % 60);
    return QCoreApplication::translate("Ffmpeg", "%1 s").arg(whole);
}

} // namespace

QStringList sizeTargetedWords(QStringList words, double durationSeconds)
{
    const Budget budget = budgetOf(words); // words without "-fs" have no budget that fits
    if (!budget.fits(durationSeconds))
        return words;
    takeOption(words, QStringLiteral("-fs"));
    if (!budget.hasVideo)
        return words;

    double rate = budget.bits() / durationSeconds - budget.audioRate;
    for (const QString &ceiling : takeOption(words, QStringLiteral("-b:v"))) {
        if (numberValue(ceiling) > 0)
            rate = qMin(rate, numberValue(ceiling));
    }
    for (const char *option : {"-crf", "-maxrate", "-bufsize"})
        takeOption(words, QLatin1String(option));
    const qint64 kbps = qint64(rate / 1000);
    words << QStringLiteral("-b:v") << kilobits(kbps) << QStringLiteral("-maxrate")
          << kilobits(kbps * 3 / 2) << QStringLiteral("-bufsize") << kilobits(kbps * bufferSeconds)
          << QStringLiteral("-pass") << QStringLiteral("2");
    return words;
}

QString sizeLimitRefusal(const QStringList &words)
{
    if (!words.contains(QLatin1String("-fs")))
        return {};
    const Budget budget = budgetOf(words);
    if (budget.bytes < 0)
        return QCoreApplication::translate("Ffmpeg",
                                           "The size limit \"%1\" of this output is not a size.")
            .arg(optionValue(words, QStringLiteral("-fs")));
    return QCoreApplication::translate("Ffmpeg",
                                       "This output must fit in %1, which holds at most %2 of it; "
                                       "the source is longer, or its length is not known.")
        .arg(sizeText(budget.bytes), durationText(budget.bits() / budget.lowestRate()));
}

} // namespace Ffmpeg
