// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burnoutput.h"

#include <QCoreApplication>
#include <QLocale>

namespace Burn {

namespace {

// The number between the last `start` marker (skipping its length) and the last `end` marker;
// 0 when either is missing or they are out of order.
double numberBetweenLast(const QString &chunk, const QString &start, const QString &end)
{
    // Both markers are searched from the end, so the newest report wins when a chunk holds
    // several: in "a, 10% b, 20%" the number read is 20.
    const qsizetype from = chunk.lastIndexOf(start);
    const qsizetype to = chunk.lastIndexOf(end);
    if (from < 0 || to < 0)
        return 0;
    const qsizetype begin = from + start.size();
    if (to < begin)
        return 0;
    return chunk.mid(begin, to - begin).trimmed().toDouble();
}

// A fixed-width field read as a whole number; an unreadable one counts as 0.
double field(const QString &chunk, qsizetype at, qsizetype width)
{
    return chunk.mid(at, width).trimmed().toDouble();
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<int> authoringProgress(const QString &chunk, qint64 totalBytes)
{
    if (chunk.contains(QLatin1Char('%'))) {
        const double percent = numberBetweenLast(chunk, QStringLiteral(", "), QStringLiteral("%"));
        if (percent == 0)
            return std::nullopt;
        // A percentage lands on 10..20 of this scale (50% gives 15); the megabyte count below
        // fills 0..10, and the job scales both into its authoring share.
        return int(percent * 0.1 + 10);
    }
    const double megabytes = numberBetweenLast(chunk, QStringLiteral(" at "), QStringLiteral("MB"));
    // Integer division: under 1 MiB of MPEG gives 0, which returns nothing instead of dividing by
    // zero; 512 MB of 2048 MiB gives 2.
    const qint64 wholeMebibytes = totalBytes / 1048576;
    if (megabytes == 0 || wholeMebibytes == 0)
        return std::nullopt;
    return int(megabytes / double(wholeMebibytes) * 10);
}

std::optional<int> dvdWriteProgress(const QString &chunk)
{
    const qsizetype marker = chunk.lastIndexOf(QStringLiteral("% done"));
    if (marker < 0)
        return std::nullopt;
    // Up to six characters before "% done" hold the number: " 45.30" gives 45, then 45 * 0.8 + 20
    // = 56, so writing fills 20..100.
    const qsizetype from = qMax<qsizetype>(0, marker - 6);
    const double percent = chunk.mid(from, marker - from).trimmed().toDouble();
    if (percent == 0)
        return std::nullopt;
    return int(int(percent) * 0.8 + 20);
}

bool dvdClosing(const QString &chunk)
{
    return chunk.contains(QStringLiteral("Total translation table size:"));
}

QString dvdTimeRemaining(const QString &chunk, const QDateTime &now)
{
    const QString marker = QStringLiteral("estimate finish ");
    const qsizetype at = chunk.lastIndexOf(marker);
    if (at < 0)
        return {};
    // The date is printed the C library's way, with a space before a one-digit day.
    const QString date = chunk.mid(at + marker.size(), 24).simplified();
    const QDateTime finish =
        QLocale::c().toDateTime(date, QStringLiteral("ddd MMM d hh:mm:ss yyyy"));
    if (!finish.isValid())
        return {};
    const qint64 seconds = now.secsTo(finish);
    // A finish now or past gives "", so the caller keeps its last text; minutes are not capped, so
    // 3725 seconds give "62:05".
    if (seconds <= 0)
        return {};
    return QCoreApplication::translate("Burn", "Time remaining: %1 (approx.)")
        .arg(twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60));
}

std::optional<int> cdTrackCount(const QString &chunk)
{
    const qsizetype total = chunk.indexOf(QStringLiteral("Total size:"));
    if (total < 0)
        return std::nullopt;
    // A chunk starting with "Total size:" skips the search, since lastIndexOf from -1 would scan
    // the whole string. No label gives 0, which keeps cdWriteProgress silent.
    const qsizetype track =
        total == 0 ? -1 : chunk.lastIndexOf(QStringLiteral("Track "), total - 1);
    return track < 0 ? 0 : int(field(chunk, track + 6, 2));
}

bool cdFixating(const QString &chunk)
{
    return chunk.contains(QStringLiteral("Fixating..."));
}

std::optional<int> cdWriteProgress(const QString &chunk, int trackCount)
{
    const qsizetype at = chunk.lastIndexOf(QStringLiteral("Track"));
    if (at < 0 || trackCount <= 0)
        return std::nullopt;
    // Number, amount written and track size sit in fixed columns after "Track"; a zero track or
    // size returns nothing, keeping cdTrackShare's division off zero.
    const int track = int(field(chunk, at + 6, 2));
    const double written = field(chunk, at + 9, 5);
    const double trackSize = field(chunk, at + 17, 5);
    if (track <= 0 || trackSize <= 0)
        return std::nullopt;
    return cdTrackShare(track, written, trackSize, trackCount);
}

int cdTrackShare(int track, double done, double total, int trackCount)
{
    // Each track gets an equal part of 0..99: track 2 of 4, half written, gives int(0.5 * 99 / 4)
    // = 12 within it plus 24.75, so 36.
    const int withinTrack = int(done / total * 99 / trackCount);
    return int(double(track - 1) / trackCount * 99 + withinTrack);
}

} // namespace Burn
