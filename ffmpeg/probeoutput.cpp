// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/probeoutput.h"

namespace Ffmpeg {

namespace {

// FFmpeg writes notes such as "yuv420p(tv, bt709, progressive)" inside one field, so only the
// commas outside brackets separate fields; empty fields are kept.
QStringList splitOutsideBrackets(const QString &line)
{
    // Each comma at depth zero closes one field. For "h264 (High), yuv420p(tv, bt709), 1920x1080"
    // the inner commas sit at depth 1, so three fields come out.
    QStringList fields;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && depth > 0)
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            fields << line.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // The text after the last comma is the final field, so a trailing comma yields one empty
    // field.
    fields << line.mid(start).trimmed();
    return fields;
}

} // namespace

QString durationText(const QString &diagnostic)
{
    const qsizetype label = diagnostic.indexOf(QLatin1String("Duration:"));
    // The offset 10 skips the nine characters of "Duration:" and the blank after them.
    return label < 0 ? QString() : diagnostic.mid(label + 10, 8);
}

QString inputReport(const QString &diagnostic)
{
    qsizetype end = diagnostic.size();
    for (const QLatin1String mark :
         {QLatin1String("\nStream mapping:"), QLatin1String("\nOutput #")}) {
        const qsizetype at = diagnostic.indexOf(mark);
        if (at >= 0)
            end = qMin(end, at + 1);
    }
    return diagnostic.left(end);
}

QStringList streamFields(const QString &diagnostic, const QString &label)
{
    const qsizetype start = diagnostic.indexOf(label);
    if (start <= 0)
        return {};
    const qsizetype from = start + label.size();
    const qsizetype lineEnd = diagnostic.indexOf(QLatin1Char('\n'), from);
    // With no newline after the label, its line runs to the end of the text, which mid takes when
    // given -1.
    return splitOutsideBrackets(diagnostic.mid(from, lineEnd < 0 ? -1 : lineEnd - from));
}

} // namespace Ffmpeg
