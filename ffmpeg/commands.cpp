#include "ffmpeg/commands.h"

namespace Ffmpeg {

QString program()
{
    return Platform::findTool(toolName);
}

Platform::ToolResult probe(const QString &input)
{
    return Platform::runTool(toolName, {QStringLiteral("-i"), input}, probeTimeoutMs);
}

Platform::ToolResult makeThumbnail(const QString &input, int seekSeconds, const QString &pngPath)
{
    // Lossless PNG needs no quality option; "-frames:v 1" keeps the image2 muxer from failing
    // on a second frame for a file name without a number pattern.
    return Platform::runTool(
        toolName,
        {QStringLiteral("-i"), input, QStringLiteral("-y"), QStringLiteral("-f"),
         QStringLiteral("image2"), QStringLiteral("-ss"), QString::number(seekSeconds),
         QStringLiteral("-t"), QStringLiteral("0.1"), QStringLiteral("-frames:v"),
         QStringLiteral("1"), QStringLiteral("-s"), QStringLiteral("88x66"), pngPath},
        probeTimeoutMs);
}

QStringList conversionArguments(const QString &input, const QStringList &presetWords,
                                const QString &output)
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-n"), QStringLiteral("-i"),
                          input};
    arguments << presetWords << output;
    return arguments;
}

} // namespace Ffmpeg
