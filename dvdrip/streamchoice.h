// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dvdrip/ripperoutput.h"

#include <QList>
#include <QLocale>
#include <QString>

// Which of a title's sound and subtitle streams a rip keeps, and how the title list names them.
namespace DvdRip {

// What a rip keeps unless the user says otherwise: the first sound in the language of
// `locale`, else the first sound; no subtitles. Stream numbers as ripper lists them.
QList<int> defaultKeptStreams(const QList<DiscStream> &streams, const QLocale &locale);

// The stream's language in its own words ("Deutsch"), or a word for none.
QString languageName(const QString &isoCode);

// One line of the title list: "Sound: English (Dolby Digital, stereo)", "Subtitles: Deutsch".
QString streamText(const DiscStream &stream);

} // namespace DvdRip
