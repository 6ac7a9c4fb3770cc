// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What Mivora reads from ripper's output. The readers go by fixed places in the text rather than
// by a grammar, so an older or newer ripper that keeps those places still works.
namespace DvdRip {

struct TitleListing {
    int count = 0;
    QList<qint64> lengthsMs; // entry t - 1 for title t; 0 when unreadable
};

// The listing of "ripper SOURCE": the count, then for title t the milliseconds after the first
// "LENGTH" that follows the marker "TITLE_tt".
TitleListing readListing(const QString &output);

// The text of the "VOLUME:" line, or empty when there is none.
QString readVolume(const QString &output);

// The figure before the last "%" of a piece of copying output; -1 when it holds no "%", 0 when
// the figure is not a number.
int readProgress(const QString &output);

} // namespace DvdRip
