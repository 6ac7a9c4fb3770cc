// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/busscan.h"

#include "burn/discreadiness.h"

#include <QCoreApplication>

namespace Burn {

namespace {

constexpr int addressLength = 5;

// "\t1,0,0\t  0) 'VENDOR  ' 'PRODUCT         ' 'REV ' Removable CD-ROM" becomes
// "1,0,0 [VENDOR  PRODUCT         REV ]": the address, the scan's device number dropped, and the
// three quoted inquiry fields joined into one bracketed identity.
QString normalised(const QString &line)
{
    QString text = line.trimmed();
    text.remove(addressLength, 5);
    text.remove(QStringLiteral("' '"));
    const QChar quote = QLatin1Char('\'');
    if (const qsizetype open = text.indexOf(quote); open >= 0)
        text[open] = QLatin1Char('[');
    if (const qsizetype close = text.indexOf(quote); close >= 0)
        text[close] = QLatin1Char(']');
    return text.left(text.lastIndexOf(QLatin1Char(']')) + 1);
}

bool isDeviceLine(const QString &line)
{
    return line.contains(QLatin1Char(',')) && !line.endsWith(QLatin1Char('*')) &&
           !line.endsWith(QLatin1String("HOST ADAPTOR"));
}

} // namespace

QStringList scanLines(const QString &scanOutput)
{
    QStringList lines;
    for (const QString &line : scanOutput.split(QLatin1Char('\n'))) {
        const QString kept = normalised(line);
        if (isDeviceLine(kept))
            lines << kept;
    }
    return lines;
}

QString scanAddress(const QString &scanLine)
{
    return scanLine.left(addressLength);
}

QString scanIdentity(const QString &scanLine)
{
    // Between the " [" after the address and the closing "]" that ends every kept line.
    return scanLine.mid(addressLength + 2, scanLine.size() - addressLength - 3);
}

Jobs::ToolJob *busScanJob(QObject *parent)
{
    auto *job =
        new Jobs::ToolJob(QStringLiteral("burncd"), {QStringLiteral("-scanbus")},
                          QCoreApplication::translate("Burn", "The CD burning tool"), parent);
    job->setTimeLimit(probeTimeLimitMs);
    return job;
}

} // namespace Burn
