// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What Mivora reads from ripper's output. The readers go by fixed places in the text rather than
// by a grammar, so an older or newer ripper that keeps those places still works.
namespace DvdRip {

enum class StreamKind { Sound, Subtitles };

// A sound or subtitle stream of a title as ripper lists it.
struct DiscStream {
    StreamKind kind = StreamKind::Sound;
    int id = 0;       // the number ripper keeps it by
    QString language; // ISO 639-1 ("en"); empty when the disc names none
    QString format;   // sound only: "ac3", "dts", "lpcm" or "mpeg"
    int channels = 0; // sound only
    bool operator==(const DiscStream &) const = default;
};

struct TitleListing {
    int count = 0;
    QList<qint64> lengthsMs; // entry t - 1 for title t; 0 when unreadable
    // Entry t - 1 for title t, in listed order; empty for a title whose streams are not listed.
    QList<QList<DiscStream>> streams;
};

// The listing of "ripper SOURCE": the count, then for title t the milliseconds after the first
// "LENGTH" that follows the marker "TITLE_tt", and its stream lines ("TITLE_tt SOUND: 128 en ac3
// 2", "TITLE_tt SUBTITLES: 32 en"; "-" for no language). A stream line that does not read as
// one is left out.
TitleListing readListing(const QString &output);

// The text of the "VOLUME:" line, or empty when there is none.
QString readVolume(const QString &output);

// The figure before the last "%" of a piece of copying output; -1 when it holds no "%", 0 when
// the figure is not a number.
int readProgress(const QString &output);

} // namespace DvdRip
