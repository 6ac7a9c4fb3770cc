#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// How Mivora's DVD dialog and rip thread read ripper's output, written out independently of
// ripper's own code so that the two can disagree.
namespace ListingReader {

struct Listing {
    int count = 0;
    QList<qint64> lengthsMs;
};

inline QString asText(const QByteArray &output)
{
    const qsizetype nul = output.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? output : output.left(nul));
}

inline Listing read(const QByteArray &output)
{
    const QString text = asText(output);
    Listing listing;
    const qsizetype titles = text.indexOf(QLatin1String("TITLES:"));
    bool ok = false;
    listing.count = text.mid(titles < 0 ? 7 : titles + 8, 2).toInt(&ok);
    if (!ok)
        listing.count = 0;
    for (int t = 1; t <= listing.count; ++t) {
        const qsizetype marker = text.indexOf(QStringLiteral("TITLE_%1").arg(t, 2, 10, QChar('0')));
        const qsizetype length = marker < 0 ? -1 : text.indexOf(QLatin1String("LENGTH"), marker);
        qint64 milliseconds = 0;
        if (length >= 0) {
            const qsizetype start = length + 14;
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            milliseconds = text.mid(start, end < 0 ? -1 : end - start).trimmed().toLongLong(&ok);
            if (!ok)
                milliseconds = 0;
        }
        listing.lengthsMs << milliseconds;
    }
    return listing;
}

// The figure before the last "%" of one poll's output; -1 when the output holds no "%".
inline int readProgress(const QByteArray &output)
{
    const QString text = asText(output);
    const qsizetype sign = text.lastIndexOf(QLatin1Char('%'));
    if (sign < 0)
        return -1;
    const qsizetype from = qMax<qsizetype>(0, sign - 3);
    QString figure = text.mid(from, sign - from);
    figure.remove(QLatin1Char('\b'));
    bool ok = false;
    const int value = figure.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace ListingReader
