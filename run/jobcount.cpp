// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/jobcount.h"

#include "ffmpeg/optionwords.h"

#include <QSet>
#include <QStringList>

namespace Run {

namespace {

// Encoders that thread within one conversion: by frames, rows, tiles or slices.
bool usesEveryCore(const QString &encoder)
{
    static const QSet<QString> threaded = {
        QStringLiteral("libx264"),  QStringLiteral("libx265"),    QStringLiteral("libvpx-vp9"),
        QStringLiteral("libvpx"),   QStringLiteral("libaom-av1"), QStringLiteral("libsvtav1"),
        QStringLiteral("librav1e"), QStringLiteral("mpeg2video"), QStringLiteral("mpeg4"),
    };
    return threaded.contains(encoder);
}

// x264 leaves part of two cores idle (the decoder and the scaler ahead of it run on one), so a
// second conversion beside it finishes the list sooner (bench/queue: 0.88 of one at a time).
// The others stay alone: x265 and the AV1 encoders also hold much memory per conversion.
int jobsOfThreadedEncoder(const QString &encoder, int cores)
{
    return encoder == QLatin1String("libx264") ? qMin(2, cores) : 1;
}

// The video encoder a row asks for; empty for rows without video or that copy it.
QString videoEncoder(const QStringList &words)
{
    if (words.contains(QStringLiteral("-vn")))
        return {};
    for (const QString &option :
         {QStringLiteral("-c:v"), QStringLiteral("-codec:v"), QStringLiteral("-vcodec")}) {
        const QString encoder = Ffmpeg::optionValue(words, option);
        if (!encoder.isEmpty())
            return encoder == QLatin1String("copy") ? QString() : encoder;
    }
    for (const QString &option : {QStringLiteral("-c"), QStringLiteral("-codec")}) {
        if (Ffmpeg::optionValue(words, option) == QLatin1String("copy"))
            return {};
    }
    // A disc target picks its own encoder.
    if (!Ffmpeg::optionValue(words, QStringLiteral("-target")).isEmpty())
        return QStringLiteral("mpeg2video");
    return {};
}

} // namespace

int automaticJobCount(const QString &presetArguments, int cores)
{
    const QStringList words = presetArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString encoder = videoEncoder(words);
    if (usesEveryCore(encoder))
        return qMax(1, jobsOfThreadedEncoder(encoder, cores));
    return qBound(1, cores, maximumJobCount);
}

} // namespace Run
