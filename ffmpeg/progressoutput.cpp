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

QString failureLine(const QString &diagnostic)
{
    static const QRegularExpression message(QStringLiteral("\\[(error|fatal)\\][:\\s]*(\\S.*)$"));
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const QStringList lines = diagnostic.split(lineEnd);
    QString firstFinalError;
    QString lastNonEmpty;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty())
            continue;
        lastNonEmpty = text;
        if (text.contains(QLatin1String("time=")))
            firstFinalError.clear();
        const QRegularExpressionMatch match = message.match(text);
        if (!match.hasMatch())
            continue;
        if (match.captured(1) == QLatin1String("fatal"))
            return match.captured(2);
        if (firstFinalError.isEmpty())
            firstFinalError = match.captured(2);
    }
    return firstFinalError.isEmpty() ? lastNonEmpty : firstFinalError;
}

} // namespace Ffmpeg
