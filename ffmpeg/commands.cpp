#include "ffmpeg/commands.h"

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
                                const QString &output)
{
    QStringList arguments{QStringLiteral("-nostdin"),  QStringLiteral("-n"),
                          QStringLiteral("-loglevel"), QStringLiteral("level+info"),
                          QStringLiteral("-i"),        input};
    arguments << presetWords << output;
    return arguments;
}

} // namespace Ffmpeg
