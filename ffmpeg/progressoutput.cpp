#include "ffmpeg/progressoutput.h"

#include <QRegularExpression>

namespace Ffmpeg {

int clockSeconds(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d\\d):([0-5]\\d):([0-5]\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 +
           match.captured(3).toInt();
}

int progressSeconds(const QString &chunk)
{
    const qsizetype label = chunk.indexOf(QLatin1String("time="));
    if (label < 0)
        return -1;
    static const QRegularExpression fraction(QStringLiteral("^\\.\\d\\d$"));
    const QString time = chunk.mid(label + 5, 11);
    if (!fraction.match(time.mid(8)).hasMatch())
        return 0;
    return qMax(clockSeconds(time.left(8)), 0);
}

bool refusedExistingOutput(const QString &diagnostic)
{
    return diagnostic.contains(QLatin1String("already exists. Exiting."));
}

QString lastLine(const QString &text)
{
    return text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
}

} // namespace Ffmpeg
