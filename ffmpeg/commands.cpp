// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"

#include "ffmpeg/containercopies.h"
#include "ffmpeg/optionwords.h"

namespace Ffmpeg {

QString program()
{
    return Platform::findTool(toolName);
}

namespace {

Platform::ToolResult runLimited(const QStringList &arguments, const CancelCheck &cancelled)
{
    Platform::ToolRun run(toolName, arguments);
    run.setTimeLimit(probeTimeoutMs);
    if (cancelled)
        run.cancelWhen(cancelled);
    return run.run();
}

// Every conversion run: no terminal, never overwriting, each line marked with its level.
QStringList runArguments(const QString &input, const QStringList &presetWords = {})
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-n"),
                          QStringLiteral("-loglevel"), QStringLiteral("level+info")};
    // AVI and MPEG program streams leave frames after B-frames without time stamps; a decoder
    // fills them in, but a copied picture must have them from the reader, or Matroska refuses
    // the packets and MP4 plays the frames out of order.
    if (copiesStream(presetWords, StreamKind::Picture))
        arguments << QStringLiteral("-fflags") << QStringLiteral("+genpts");
    return arguments << QStringLiteral("-i") << input;
}

// Both passes must see the same frames, or x264's second pass stops at its statistics. Left to
// itself FFmpeg hands frames to the null muxer as they come but evens them out for MP4, which on
// a source with uneven time stamps adds frames in the second pass only.
QStringList passWords(const QString &passLog)
{
    return {QStringLiteral("-passlogfile"), passLog, QStringLiteral("-fps_mode"),
            QStringLiteral("cfr")};
}

} // namespace

Platform::ToolResult probe(const QString &input, const CancelCheck &cancelled)
{
    return runLimited({QStringLiteral("-i"), input}, cancelled);
}

Platform::ToolResult makeThumbnail(const QString &input, int seekSeconds, const QString &pngPath,
                                   const CancelCheck &cancelled)
{
    // Seeking before "-i" jumps to the nearest key frame instead of decoding everything up to
    // the picture, which on a long HD film takes longer than the time limit. The picture keeps
    // the shape the video is shown in (rotation, then pixel aspect), inside the list's 88x66
    // frame. Lossless PNG needs no quality option; "-frames:v 1" keeps the image2 muxer from
    // failing on a second frame for a file name without a number pattern.
    return runLimited(
        {QStringLiteral("-ss"), QString::number(seekSeconds), QStringLiteral("-i"), input,
         QStringLiteral("-an"), QStringLiteral("-sn"), QStringLiteral("-y"), QStringLiteral("-f"),
         QStringLiteral("image2"), QStringLiteral("-frames:v"), QStringLiteral("1"),
         QStringLiteral("-vf"),
         QStringLiteral("scale=iw*sar:ih,scale=88:66:force_original_aspect_ratio=decrease"),
         pngPath},
        cancelled);
}

QStringList conversionArguments(const QString &input, const QStringList &presetWords,
                                const QString &output, const QString &passLog,
                                const QString &chaptersFile)
{
    QStringList arguments = runArguments(input, presetWords);
    if (!chaptersFile.isEmpty())
        arguments << QStringLiteral("-f") << QStringLiteral("ffmetadata") << QStringLiteral("-i")
                  << chaptersFile;
    arguments << presetWords;
    if (!passLog.isEmpty())
        arguments << passWords(passLog);
    if (!chaptersFile.isEmpty())
        arguments << QStringLiteral("-map_chapters") << QStringLiteral("1");
    arguments << output;
    return arguments;
}

bool needsFirstPass(const QStringList &presetWords)
{
    return optionValue(presetWords, QStringLiteral("-pass")) == QLatin1String("2");
}

QStringList firstPassArguments(const QString &input, const QStringList &presetWords,
                               const QString &passLog)
{
    QStringList words = presetWords;
    takeOption(words, QStringLiteral("-pass"));
    QStringList arguments = runArguments(input);
    // The null muxer takes the encoded frames and writes nothing; "-an" drops even sound that
    // the words map.
    arguments << words << QStringLiteral("-pass") << QStringLiteral("1") << passWords(passLog)
              << QStringLiteral("-an") << QStringLiteral("-f") << QStringLiteral("null")
              << QStringLiteral("-");
    return arguments;
}

} // namespace Ffmpeg
