// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/hdrmetadata.h"

#include "ffmpeg/containercopies.h"
#include "ffmpeg/tonemapping.h"

#include <cmath>
#include <optional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Ffmpeg {

namespace {

const QString x265ParametersOption = QStringLiteral("-x265-params");

// x265 counts chromaticities in steps of 0.00002 and luminance in steps of 0.0001 cd/m².
constexpr double chromaticitySteps = 50000;
constexpr double luminanceSteps = 10000;
// What x265 reads into its 16-bit fields (chromaticities, light levels) and 32-bit ones
// (luminance).
constexpr double largestShort = 65535;
constexpr double largestLong = 4294967295.0;

// ffprobe writes a rational as "34000/50000" and a whole number as a JSON number.
std::optional<double> numberOf(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    const QStringList parts = value.toString().split(QLatin1Char('/'));
    bool numeratorRead = false;
    bool denominatorRead = false;
    const double numerator = parts.value(0).toDouble(&numeratorRead);
    const double denominator = parts.size() == 2 ? parts.at(1).toDouble(&denominatorRead) : 0;
    if (!numeratorRead || !denominatorRead || denominator <= 0)
        return std::nullopt;
    return numerator / denominator;
}

// The value in whole steps, when it is one x265 can hold.
std::optional<qint64> stepsOf(const QJsonValue &value, double steps, double largest)
{
    const std::optional<double> number = numberOf(value);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    const double rounded = std::round(*number * steps);
    if (rounded < 0 || rounded > largest)
        return std::nullopt;
    return qint64(rounded);
}

// "G(x,y)B(x,y)R(x,y)WP(x,y)L(max,min)": HEVC's order of the primaries, which x265 writes as
// they come.
QString masterDisplay(const QJsonObject &data)
{
    QString text;
    for (const auto &[label, prefix] : {std::pair{"G", "green"}, std::pair{"B", "blue"},
                                        std::pair{"R", "red"}, std::pair{"WP", "white_point"}}) {
        const std::optional<qint64> x =
            stepsOf(data.value(QLatin1String(prefix) + QLatin1String("_x")), chromaticitySteps,
                    chromaticitySteps);
        const std::optional<qint64> y =
            stepsOf(data.value(QLatin1String(prefix) + QLatin1String("_y")), chromaticitySteps,
                    chromaticitySteps);
        if (!x || !y)
            return {};
        text += QStringLiteral("%1(%2,%3)").arg(QLatin1String(label)).arg(*x).arg(*y);
    }
    const std::optional<qint64> brightest =
        stepsOf(data.value(QLatin1String("max_luminance")), luminanceSteps, largestLong);
    const std::optional<qint64> darkest =
        stepsOf(data.value(QLatin1String("min_luminance")), luminanceSteps, largestLong);
    if (!brightest || !darkest)
        return {};
    return text + QStringLiteral("L(%1,%2)").arg(*brightest).arg(*darkest);
}

// "MaxCLL,MaxFALL" in cd/m².
QString maxCll(const QJsonObject &data)
{
    const std::optional<qint64> content =
        stepsOf(data.value(QLatin1String("max_content")), 1, largestShort);
    const std::optional<qint64> average =
        stepsOf(data.value(QLatin1String("max_average")), 1, largestShort);
    if (!content || !average)
        return {};
    return QStringLiteral("%1,%2").arg(*content).arg(*average);
}

// The first usable entry of that type in the frame's side data, then in the stream's.
QString fromSideData(const QJsonObject &probe, const QString &type,
                     QString (*read)(const QJsonObject &))
{
    for (const QLatin1String section : {QLatin1String("frames"), QLatin1String("streams")}) {
        const QJsonArray sideData = probe.value(section)
                                        .toArray()
                                        .at(0)
                                        .toObject()
                                        .value(QLatin1String("side_data_list"))
                                        .toArray();
        for (const QJsonValue &entry : sideData) {
            const QJsonObject data = entry.toObject();
            if (data.value(QLatin1String("side_data_type")).toString() != type)
                continue;
            const QString value = read(data);
            if (!value.isEmpty())
                return value;
        }
    }
    return {};
}

} // namespace

bool makesTenBitHevc(const QStringList &words)
{
    return lastCodecChoice(words, StreamKind::Picture) == QLatin1String("libx265") &&
           !makesEightBitVideo(words);
}

QStringList hdrMetadataProbeArguments(const QString &input)
{
    // One packet is enough: the decoder is drained at the end of the interval, and x265 and the
    // cameras write the metadata with every key frame, of which the first packet is one.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("V:0"),
            QStringLiteral("-read_intervals"),
            QStringLiteral("%+#1"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream_side_data:frame_side_data"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            QStringLiteral("-i"),
            input};
}

QStringList x265HdrParameters(const QString &probeJson)
{
    const QJsonObject probe = QJsonDocument::fromJson(probeJson.toUtf8()).object();
    const QString display =
        fromSideData(probe, QStringLiteral("Mastering display metadata"), masterDisplay);
    const QString lightLevel =
        fromSideData(probe, QStringLiteral("Content light level metadata"), maxCll);
    if (display.isEmpty() && lightLevel.isEmpty())
        return {};
    QStringList parameters{QStringLiteral("hdr10=1")};
    if (!display.isEmpty())
        parameters << QStringLiteral("master-display=") + display;
    if (!lightLevel.isEmpty())
        parameters << QStringLiteral("max-cll=") + lightLevel;
    return parameters;
}

QStringList withX265Parameters(QStringList words, const QStringList &parameters)
{
    if (parameters.isEmpty())
        return words;
    const QString joined = parameters.join(QLatin1Char(':'));
    const qsizetype at = words.lastIndexOf(x265ParametersOption);
    if (at < 0)
        return words << x265ParametersOption << joined;
    // An option without its value is left for FFmpeg to refuse.
    if (at + 1 >= words.size())
        return words;
    QString &value = words[at + 1];
    value = value.isEmpty() ? joined : value + QLatin1Char(':') + joined;
    return words;
}

QStringList withSourceHdrMetadata(const QStringList &words, const QString &input,
                                  const SourceFacts &source, const CancelCheck &cancelled)
{
    if (!source.hdr || !makesTenBitHevc(words))
        return words;
    Platform::ToolRun probe(probeToolName, hdrMetadataProbeArguments(input));
    probe.setTimeLimit(probeTimeoutMs);
    if (cancelled)
        probe.cancelWhen(cancelled);
    const Platform::ToolResult probed = probe.run();
    if (probed.outcome != Platform::ToolOutcome::Succeeded)
        return words;
    return withX265Parameters(words, x265HdrParameters(probed.output));
}

} // namespace Ffmpeg
