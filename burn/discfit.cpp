// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discfit.h"

#include "ffmpeg/optionwords.h"

#include <cmath>
#include <QCoreApplication>
#include <QLocale>

namespace Burn {

namespace {

// What "-target pal-dvd" and "ntsc-dvd" give a row that names no rate of its own.
constexpr double targetVideoRate = 6000000;
constexpr double targetAudioRate = 448000;
// The program stream's pack and packet headers and the navigation packs the authoring tool
// adds to every group of pictures come to about 2.5% of the streams.
constexpr double multiplexShare = 1.03;
// The file systems, the IFO and BUP files and the image's padding.
constexpr double fileSystemBytes = 16 * 1024 * 1024;
constexpr double gigabyte = 1e9;

double rateOf(const QStringList &words, const QString &option, double unnamed)
{
    const double named = Ffmpeg::numberValue(Ffmpeg::optionValue(words, option));
    return named >= 0 ? named : unnamed;
}

// Tenths of a gigabyte; an estimate is rounded up, but never shown above a capacity it fits in
// nor at one it exceeds.
QString gigabytes(double bytes)
{
    return QLocale().toString(bytes / gigabyte, 'f', 1);
}

double shownEstimate(const DiscFit &fit, double unit, double step)
{
    const double capacity = std::floor(fit.capacity / unit / step) * step;
    const double estimate = std::ceil(fit.estimate / unit / step) * step;
    return fit.fits() ? qMin(estimate, capacity) : qMax(estimate, capacity + step);
}

} // namespace

DiscFit audioCdFit(double seconds, CdCapacity capacity)
{
    DiscFit fit;
    fit.kind = DiscKind::AudioCd;
    fit.estimate = seconds;
    fit.capacity = capacity == CdCapacity::Minutes74 ? cd74Seconds : cd80Seconds;
    fit.imageBytes = seconds * cdBytesPerSecond;
    return fit;
}

DiscFit videoDvdFit(const QString &presetArguments, double seconds, DvdLayers layers)
{
    const QStringList words = presetArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double bitsPerSecond = rateOf(words, QStringLiteral("-b:v"), targetVideoRate) +
                                 rateOf(words, QStringLiteral("-b:a"), targetAudioRate);
    DiscFit fit;
    fit.kind = DiscKind::VideoDvd;
    fit.layers = layers;
    fit.estimate = bitsPerSecond / 8 * seconds * multiplexShare + fileSystemBytes;
    fit.capacity = layers == DvdLayers::Dual ? dualLayerBytes : singleLayerBytes;
    fit.imageBytes = fit.estimate;
    return fit;
}

DiscFit discFit(DiscKind kind, const QString &presetArguments, double seconds, DvdLayers layers)
{
    return kind == DiscKind::VideoDvd ? videoDvdFit(presetArguments, seconds, layers)
                                      : audioCdFit(seconds);
}

QString fillText(const DiscFit &fit)
{
    if (fit.kind == DiscKind::AudioCd)
        return QCoreApplication::translate("Burn::DiscFit", "%1 of %2 min")
            .arg(shownEstimate(fit, 60, 1))
            .arg(std::floor(fit.capacity / 60));
    return QCoreApplication::translate("Burn::DiscFit", "%1 of %2 GB")
        .arg(QLocale().toString(shownEstimate(fit, gigabyte, 0.1), 'f', 1),
             gigabytes(fit.capacity));
}

QString overfullText(const DiscFit &fit)
{
    if (fit.kind == DiscKind::AudioCd)
        return QCoreApplication::translate(
                   "Burn::DiscFit",
                   "The items play for %1 minutes, more than the %2 minutes an audio CD "
                   "holds. Remove some items, or put them on two discs.")
            .arg(shownEstimate(fit, 60, 1))
            .arg(std::floor(fit.capacity / 60));
    const QString estimate = QLocale().toString(shownEstimate(fit, gigabyte, 0.1), 'f', 1);
    if (fit.layers == DvdLayers::Dual)
        return QCoreApplication::translate(
                   "Burn::DiscFit",
                   "The video needs about %1 GB, more than the %2 GB a dual-layer DVD "
                   "holds. Remove some items, or put them on two discs.")
            .arg(estimate, gigabytes(fit.capacity));
    return QCoreApplication::translate(
               "Burn::DiscFit",
               "The video needs about %1 GB, more than the %2 GB a single-layer DVD "
               "holds. Remove some items, choose a dual-layer disc in the drive dialog, "
               "or put them on two discs.")
        .arg(estimate, gigabytes(fit.capacity));
}

} // namespace Burn
