// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchreport.h"

#include <cstring>
#include <QDir>

namespace Batch {

namespace {

QString escaped(QString field)
{
    field.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    field.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    field.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    field.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return field;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

BatchReport::BatchReport(QTextStream &stream, ProgressStyle style, int itemCount)
    : m_stream(stream)
    , m_style(style)
    , m_itemCount(itemCount)
{}

void BatchReport::plain(const QStringList &fields)
{
    QStringList line;
    for (const QString &field : fields)
        line << escaped(field);
    m_stream << line.join(QLatin1Char('\t')) << Qt::endl;
}

void BatchReport::human(int index, const QString &text)
{
    m_stream << QStringLiteral("[%1/%2] ").arg(index).arg(m_itemCount) << text << Qt::endl;
}

void BatchReport::started(int index, const QString &input)
{
    if (m_style == ProgressStyle::Plain)
        plain({QStringLiteral("start"), QString::number(index), shown(input)});
    else
        human(index, QStringLiteral("Converting %1").arg(shown(input)));
}

void BatchReport::progressed(int index, int percent, const QString &input)
{
    if (m_style == ProgressStyle::Plain)
        plain({QStringLiteral("progress"), QString::number(index), QString::number(percent),
               shown(input)});
    else
        human(index, QStringLiteral("%1% %2").arg(percent).arg(shown(input)));
}

void BatchReport::converted(int index, const QString &output)
{
    if (m_style == ProgressStyle::Plain)
        plain({QStringLiteral("done"), QString::number(index), shown(output)});
    else
        human(index, QStringLiteral("Done: %1").arg(shown(output)));
}

void BatchReport::failed(int index, const QString &input, const QString &reason)
{
    if (m_style == ProgressStyle::Plain)
        plain({QStringLiteral("failed"), QString::number(index), reason});
    else
        human(index, QStringLiteral("Failed: %1 - %2").arg(shown(input), reason));
}

void BatchReport::stopped(int signalNumber)
{
    if (m_style == ProgressStyle::Plain)
        plain({QStringLiteral("stopped"), QString::number(signalNumber)});
    else
        m_stream << QStringLiteral("Stopped by a signal (%1): no conversion goes on and none "
                                   "left a partial output.")
                        .arg(QString::fromLocal8Bit(strsignal(signalNumber)))
                 << Qt::endl;
}

void BatchReport::summary(int converted, int failed)
{
    if (m_style == ProgressStyle::Plain) {
        plain({QStringLiteral("summary"), QString::number(converted), QString::number(failed)});
        return;
    }
    const auto files = [](int count) {
        return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
    };
    if (failed == 0)
        m_stream << QStringLiteral("Converted %1.").arg(files(converted)) << Qt::endl;
    else
        m_stream << QStringLiteral("Converted %1 of %2; %3 failed.")
                        .arg(converted)
                        .arg(files(converted + failed))
                        .arg(failed)
                 << Qt::endl;
}

} // namespace Batch
