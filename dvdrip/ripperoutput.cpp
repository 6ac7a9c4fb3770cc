// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripperoutput.h"

#include <QRegularExpression>

namespace DvdRip {

namespace {

// A figure that is not a number counts as 0; spaces and a carriage return around it do not count.
qint64 numberOrZero(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

qint64 lengthAfter(const QString &output, qsizetype marker)
{
    const qsizetype length = output.indexOf(QLatin1String("LENGTH"), marker);
    if (length < 0)
        return 0;
    // "LENGTH_IN_MS: " is 14 characters; the number follows up to the line's end.
    const qsizetype start = length + 14;
    const qsizetype end = output.indexOf(QLatin1Char('\n'), start);
    return numberOrZero(output.mid(start, end < 0 ? -1 : end - start));
}

// The stream lines of a listing, added to the titles they name.
void readStreams(const QString &output, TitleListing &listing)
{
    static const QRegularExpression streamLine(
        QStringLiteral("^TITLE_(\\d+) (SOUND|SUBTITLES): (\\d+) (\\S+)(?: (\\S+) (\\d+))?\\s*$"));
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = streamLine.match(line);
        const int title = match.captured(1).toInt();
        if (!match.hasMatch() || title < 1 || title > listing.count)
            continue;
        DiscStream stream;
        const bool sound = match.captured(2) == QLatin1String("SOUND");
        // A sound line names its format and channels, a subtitle line does not.
        if (sound == match.captured(5).isEmpty())
            continue;
        stream.kind = sound ? StreamKind::Sound : StreamKind::Subtitles;
        stream.id = match.captured(3).toInt();
        const QString language = match.captured(4);
        stream.language = language == QLatin1String("-") ? QString() : language;
        stream.format = match.captured(5);
        stream.channels = match.captured(6).toInt();
        listing.streams[title - 1] << stream;
    }
}

} // namespace

TitleListing readListing(const QString &output)
{
    TitleListing listing;
    const qsizetype titles = output.indexOf(QLatin1String("TITLES:"));
    // Two digits after "TITLES:" and one separator; without the word, where it would have put them.
    listing.count = int(numberOrZero(output.mid(titles < 0 ? 7 : titles + 8, 2)));
    if (listing.count < 0)
        listing.count = 0;
    for (int title = 1; title <= listing.count; ++title) {
        const qsizetype marker =
            output.indexOf(QStringLiteral("TITLE_%1").arg(title, 2, 10, QLatin1Char('0')));
        listing.lengthsMs << (marker < 0 ? 0 : lengthAfter(output, marker));
    }
    listing.streams.resize(listing.count);
    readStreams(output, listing);
    return listing;
}

QString readVolume(const QString &output)
{
    const QLatin1String word("VOLUME:");
    const qsizetype start = output.indexOf(word);
    if (start < 0)
        return {};
    const qsizetype end = output.indexOf(QLatin1Char('\n'), start);
    return output.mid(start + word.size(), end < 0 ? -1 : end - start - word.size()).trimmed();
}

int readProgress(const QString &output)
{
    const qsizetype sign = output.lastIndexOf(QLatin1Char('%'));
    if (sign < 0)
        return -1;
    const qsizetype from = qMax<qsizetype>(0, sign - 3);
    QString figure = output.mid(from, sign - from);
    // Tools that redraw their figure in place back over it with backspaces.
    figure.remove(QLatin1Char('\b'));
    return int(numberOrZero(figure));
}

} // namespace DvdRip
