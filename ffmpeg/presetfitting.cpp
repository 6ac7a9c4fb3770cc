#include "ffmpeg/presetfitting.h"

#include <QRegularExpression>

namespace Ffmpeg {

namespace {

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

// Encoders want even sides; rounding up must not leave the box, so an odd box side rounds down.
int evenWithin(int value, int limit)
{
    const int up = value % 2 ? value + 1 : value;
    return up <= limit ? up : limit - limit % 2;
}

} // namespace

QString fittedFrameSize(const QString &box, const QString &sourceSize)
{
    const FrameSize target = parseFrameSize(box);
    const FrameSize source = parseFrameSize(sourceSize);
    if (!target.isValid() || !source.isValid())
        return {};

    const double ratio = double(source.width) / source.height;
    int width = target.width;
    int height = int(target.width / ratio);
    if (target.height < height) {
        width = int(ratio * target.height);
        height = target.height;
    }
    width = evenWithin(width, target.width);
    height = evenWithin(height, target.height);
    // A shape too extreme for the box leaves nothing to encode: no fitting rather than a
    // frame FFmpeg refuses.
    if (width < 2 || height < 2)
        return {};
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

QStringList presetWordsFor(const QString &presetArguments, const QString &sourceSize)
{
    QStringList words = presetArguments.split(QLatin1Char(' '));
    for (QString &word : words)
        word = word.trimmed();

    const QString first = words.first();
    const bool dropsVideo = first == QLatin1String("-vn");
    const bool pinsShape = presetArguments.contains(QLatin1String("-aspect"));

    if (first == QLatin1String("-pix_fmt") || dropsVideo || pinsShape)
        return words;
    if (sourceSize.isEmpty()) {
        words << QStringLiteral("-vn");
        return words;
    }
    if (words.size() > 1) {
        const QString fitted = fittedFrameSize(words.at(1), sourceSize);
        if (!fitted.isEmpty())
            words[1] = fitted;
    }
    return words;
}

} // namespace Ffmpeg
