// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/presetfitting.h"

#include "ffmpeg/containercopies.h"
#include "ffmpeg/coverart.h"
#include "ffmpeg/optionwords.h"
#include "ffmpeg/sizetargeting.h"
#include "ffmpeg/tonemapping.h"

#include <cmath>
#include <QRegularExpression>

namespace Ffmpeg {

namespace {

// A device whose screen does not turn shows a turned picture sideways, so its row keeps its box
// as given; the row says so with this word, which FFmpeg never sees.
const QLatin1String keepBoxOrientation("-keep_box_orientation");

enum class BoxOrientation { FollowsPicture, AsGiven };

struct FrameSize {
    int width = 0;
    int height = 0;
    bool isValid() const { return width > 0 && height > 0; }
};

FrameSize parseFrameSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// The deinterlacer refuses pictures whose chroma planes have fewer than 3 columns or 4 lines;
// a source that small is left as it is rather than not converted at all. Which of its sides
// ends up the width depends on FFmpeg's rotation, so both must clear the larger limit.
bool deinterlaceable(const QString &sourceSize)
{
    const FrameSize source = parseFrameSize(sourceSize);
    return !source.isValid() || qMin(source.width, source.height) >= 8;
}

// Only frames flagged interlaced are touched; one frame out per frame in keeps the rate.
QString deinterlaceFilter()
{
    return QStringLiteral("bwdif=mode=send_frame:deint=interlaced");
}

// The displayed picture is what must fit: FFmpeg rotates before the filters run, and iw*sar is
// the width the source's pixel shape shows. A landscape box names a class of size rather than an
// orientation, so a picture taller than wide is fitted into the box turned upright; a portrait
// phone clip would otherwise come out at a third of its size. The factor never exceeds 1, so
// nothing is enlarged. Sides are cut down to even numbers (a tiny margin absorbs the factor's
// rounding, which would otherwise turn an exact 480 into 478) and never below 2, which an
// extreme shape would reach. Quotes keep the commas inside the expressions from ending the
// filter. Lanczos keeps more of a downscaled picture's detail than the default bicubic for about
// the same time, which the encoder then turns into quality per byte.
QString fitFilters(FrameSize box, BoxOrientation orientation)
{
    QString width = QString::number(box.width);
    QString height = QString::number(box.height);
    if (orientation == BoxOrientation::FollowsPicture && box.width > box.height) {
        const QString upright = QStringLiteral("if(gt(ih,iw*sar),%1,%2)");
        width = upright.arg(box.height).arg(box.width);
        height = upright.arg(box.width).arg(box.height);
    }
    const QString factor = QStringLiteral("min(1,min(%1/(iw*sar),%2/ih))").arg(width, height);
    const QString side = QStringLiteral("max(2,trunc(%1*%2/2+0.000001)*2)");
    return QStringLiteral("scale=w='%1':h='%2':flags=lanczos,setsar=1")
        .arg(side.arg(factor, QStringLiteral("iw*sar")), side.arg(factor, QStringLiteral("ih")));
}

// FFmpeg's own -fpsmax picks frames on a fixed grid, dropping them unevenly from a 50 or 60 fps
// source; dividing the source rate by a whole number keeps every n-th frame instead, and keeps
// 59.94 an exact 30000/1001 once halved.
QString frameRateFilter(double maximum)
{
    const QString limit = QString::number(maximum, 'g', 10);
    return QStringLiteral("fps=fps='if(gt(source_fps,%1),source_fps/ceil(source_fps/%1),"
                          "source_fps)'")
        .arg(limit);
}

QStringList fittedWords(QStringList words, FrameSize box, BoxOrientation orientation,
                        const SourceFacts &source)
{
    words.remove(0, 2);
    QStringList filters;
    if (deinterlaceable(source.frameSize))
        filters << deinterlaceFilter();
    if (source.hdr && makesEightBitVideo(words))
        filters << toneMapFilters();
    filters << fitFilters(box, orientation);
    const qsizetype fpsmax = words.indexOf(QLatin1String("-fpsmax"));
    if (fpsmax >= 0 && fpsmax + 1 < words.size()) {
        bool isNumber = false;
        const double maximum = words.at(fpsmax + 1).toDouble(&isNumber);
        if (isNumber && std::isfinite(maximum) && maximum > 0) {
            filters << frameRateFilter(maximum);
            words.remove(fpsmax, 2);
        }
    }
    // FFmpeg uses only the last -vf it is given, so the preset's own filters join the chain.
    filters << takeOption(words, QStringLiteral("-vf"));
    return QStringList{QStringLiteral("-vf"), filters.join(QLatin1Char(','))} + words;
}

// A disc needs a picture: sound alone becomes an MPEG that authoring refuses. The black picture
// is a second input (its options go before its "-i", which is where these words start), runs at
// the disc standard's rate (480 lines are NTSC), and ends with the sound.
QStringList withBlackPicture(QStringList words, FrameSize box)
{
    takeOption(words, QStringLiteral("-map"));
    const QString rate = box.height == 480 ? QStringLiteral("30000/1001") : QStringLiteral("25");
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("color=c=black:s=%1x%2:r=%3")
                           .arg(box.width)
                           .arg(box.height)
                           .arg(rate)} +
           words +
           QStringList{QStringLiteral("-map"), QStringLiteral("1:v:0"), QStringLiteral("-map"),
                       QStringLiteral("0:a:0"), QStringLiteral("-shortest")};
}

QStringList shapedWords(const QString &presetArguments, const SourceFacts &source)
{
    QStringList words = presetArguments.split(QLatin1Char(' '));
    for (QString &word : words)
        word = word.trimmed();
    const BoxOrientation orientation = words.removeAll(keepBoxOrientation) > 0
                                           ? BoxOrientation::AsGiven
                                           : BoxOrientation::FollowsPicture;

    const QString first = words.value(0);
    if (first == QLatin1String("-vn"))
        return withCoverArt(words, source);
    if (first == QLatin1String("-pix_fmt"))
        return words;
    const bool hasVideo = !source.frameSize.isEmpty();
    const FrameSize box = first == QLatin1String("-s") && words.size() > 1
                              ? parseFrameSize(words.at(1))
                              : FrameSize{};
    if (presetArguments.contains(QLatin1String("-aspect"))) {
        if (hasVideo)
            return source.hdr ? withToneMapping(words) : words;
        return box.isValid() ? withBlackPicture(words, box) : words;
    }
    if (!hasVideo) {
        words << QStringLiteral("-vn");
        return words;
    }
    // A copied picture stream cannot pass through filters, so FFmpeg would refuse the fitting
    // chain: such a preset keeps the source's frame as it is, and its box is dropped.
    if (first == QLatin1String("-s") && copiesStream(words, StreamKind::Picture))
        return words.mid(2);
    return box.isValid() ? fittedWords(words, box, orientation, source) : words;
}

} // namespace

QStringList presetWordsFor(const QString &presetArguments, const SourceFacts &source)
{
    return sizeTargetedWords(shapedWords(presetArguments, source), source.durationSeconds);
}

} // namespace Ffmpeg
