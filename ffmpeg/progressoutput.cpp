// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/progressoutput.h"

#include <QRegularExpression>

namespace Ffmpeg {

int clockSeconds(const QString &text)
{
    // Hours must be exactly two digits, so 100 hours or more gives -1, and minutes and seconds are
    // limited to 00 to 59. For example, "01:02:03" gives 3600 + 120 + 3 = 3723.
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
    // Eleven characters hold "HH:MM:SS.cc". For "time=00:01:05.42", mid(8) is ".42", which
    // matches, and left(8) is "00:01:05", which gives 65.
    const QString time = chunk.mid(label + 5, 11);
    // A chunk such as "time=N/A" still counts as progress, with 0 seconds rather than -1.
    if (!fraction.match(time.mid(8)).hasMatch())
        return 0;
    // A clock that fails its own check, such as minute 75, also gives 0 here rather than -1.
    return qMax(clockSeconds(time.left(8)), 0);
}

bool refusedExistingOutput(const QString &diagnostic)
{
    return diagnostic.contains(QLatin1String("already exists. Exiting."));
}

namespace {

const QRegularExpression &levelledMessage()
{
    // The first group is the level and the second is the message after the level mark, skipping
    // any colon and blanks. A mark followed only by blanks does not match.
    static const QRegularExpression message(QStringLiteral("\\[(error|fatal)\\][:\\s]*(\\S.*)$"));
    return message;
}

QStringList diagnosticLines(const QString &diagnostic)
{
    // Breaking at either \r or \n makes each progress update separated by carriage returns a line
    // of its own.
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    QStringList lines;
    for (const QString &line : diagnostic.split(lineEnd)) {
        const QString text = line.trimmed();
        if (!text.isEmpty())
            lines << text;
    }
    return lines;
}

} // namespace

QStringList finalErrors(const QString &diagnostic)
{
    QStringList sinceProgress;
    QStringList beforeClosingReport;
    for (const QString &line : diagnosticLines(diagnostic)) {
        // Every progress line starts a new collection. Only when that line is the closing report
        // are the errors gathered before it kept; otherwise any earlier kept list is dropped.
        if (line.contains(QLatin1String("time="))) {
            beforeClosingReport =
                line.contains(QLatin1String("Lsize=")) ? sinceProgress : QStringList();
            sinceProgress.clear();
            continue;
        }
        const QRegularExpressionMatch match = levelledMessage().match(line);
        if (match.hasMatch())
            sinceProgress << match.captured(2);
    }
    // For the lines error A, "... Lsize=... time=...", the result is [A]. If error B follows the
    // report, the result is [B] alone.
    return sinceProgress.isEmpty() ? beforeClosingReport : sinceProgress;
}

QString failureLine(const QString &diagnostic)
{
    const QStringList lines = diagnosticLines(diagnostic);
    // A fatal message wins wherever it stands, even before the last progress line; the first one
    // found is given.
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = levelledMessage().match(line);
        if (match.hasMatch() && match.captured(1) == QLatin1String("fatal"))
            return match.captured(2);
    }
    const QStringList errors = finalErrors(diagnostic);
    if (!errors.isEmpty())
        return errors.first();
    // An empty or blank diagnostic gives an empty string.
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace Ffmpeg
