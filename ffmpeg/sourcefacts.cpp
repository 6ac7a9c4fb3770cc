// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/sourcefacts.h"

#include "ffmpeg/codecnames.h"
#include "ffmpeg/probeoutput.h"

#include <QRegularExpression>

namespace Ffmpeg {

namespace {

// Each label both classifies a stream line and marks where that line's fields begin.
const QLatin1String videoLabel("Video:");
const QLatin1String audioLabel("Audio:");
const QLatin1String subtitleLabel("Subtitle:");

double durationSeconds(const QString &diagnostic)
{
    // Hours may have any number of digits, and seconds may carry a fraction. "Duration: N/A" does
    // not match and gives 0.
    static const QRegularExpression pattern(
        QStringLiteral("Duration: (\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = pattern.match(diagnostic);
    if (!match.hasMatch())
        return 0;
    // For "Duration: 01:02:03.50" this gives 3600 + 120 + 3.5 = 3723.5; the .0 factors keep the
    // sum in double.
    return match.captured(1).toInt() * 3600.0 + match.captured(2).toInt() * 60.0 +
           match.captured(3).toDouble();
}

// The size field reads "1920x1080 [SAR 1:1 DAR 16:9]" or just "1920x1080".
QString frameSize(const QStringList &fields)
{
    // The size must open the field and be followed by a blank or the end, so "1920x1080 [SAR 1:1
    // DAR 16:9]" gives "1920x1080". The first field that matches wins.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+x\\d+)(?:\\s|$)"));
    for (const QString &field : fields) {
        const QRegularExpressionMatch match = pattern.match(field);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// FFmpeg notes the colours inside the pixel format's brackets, as one name when matrix,
// primaries and transfer agree and as "matrix/primaries/transfer" otherwise; neither HDR
// transfer shares its name with a matrix, so the transfer is the last name of the note.
bool hasHdrTransfer(const QStringList &fields)
{
    // The field must start as a word followed by a bracket, as a pixel format does. The transfer
    // name must follow a blank, bracket or slash and precede a comma or closing bracket, so
    // "yuv420p10le(tv, bt2020nc/bt2020/smpte2084)" matches.
    static const QRegularExpression pattern(
        QStringLiteral("^\\w+\\(.*[ (/](smpte2084|arib-std-b67)[,)]"));
    for (const QString &field : fields) {
        if (pattern.match(field).hasMatch())
            return true;
    }
    return false;
}

} // namespace

SourceFacts sourceFactsFrom(const QString &ffmpegDiagnostic)
{
    SourceFacts facts;
    facts.durationSeconds = durationSeconds(ffmpegDiagnostic);

    // The group is the stream's number within its input; for "Stream #0:2" it is 2, which becomes
    // the cover art's stream number.
    static const QRegularExpression streamNumber(QStringLiteral("Stream #\\d+:(\\d+)"));
    const QStringList lines = ffmpegDiagnostic.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QRegularExpressionMatch stream = streamNumber.match(line);
        if (!stream.hasMatch())
            continue;
        // Sound and subtitle lines are handled before video ones. Only the first sound's codec is
        // kept, while every subtitle codec is appended in order.
        if (line.contains(audioLabel)) {
            if (facts.audioCodec.isEmpty())
                facts.audioCodec = codecName(streamFields(line, audioLabel).value(0));
            continue;
        }
        if (line.contains(subtitleLabel)) {
            facts.subtitleCodecs << codecName(streamFields(line, subtitleLabel).value(0));
            continue;
        }
        if (!line.contains(videoLabel))
            continue;
        const QStringList fields = streamFields(line, videoLabel);
        if (line.contains(QLatin1String("(attached pic)"))) {
            // Only the first attached picture is taken; later ones are ignored.
            if (facts.coverArtStream < 0) {
                facts.coverArtStream = stream.captured(1).toInt();
                facts.coverArtCodec = codecName(fields.value(0));
            }
        } else if (facts.frameSize.isEmpty()) {
            // Size, codec and HDR are taken from the same stream, the first moving picture, so
            // later video streams do not mix in.
            facts.frameSize = frameSize(fields);
            facts.videoCodec = codecName(fields.value(0));
            facts.hdr = hasHdrTransfer(fields);
        }
    }
    return facts;
}

} // namespace Ffmpeg
