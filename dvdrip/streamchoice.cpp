// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/streamchoice.h"

#include <QCoreApplication>

namespace DvdRip {

namespace {

// Turns ripper's format word into the name people know; a word not listed here is shown exactly as
// ripper wrote it.
QString formatName(const QString &format)
{
    if (format == QLatin1String("ac3"))
        return QStringLiteral("Dolby Digital");
    if (format == QLatin1String("dts"))
        return QStringLiteral("DTS");
    if (format == QLatin1String("lpcm"))
        return QStringLiteral("PCM");
    if (format == QLatin1String("mpeg"))
        return QStringLiteral("MPEG");
    return format;
}

// Puts a channel count in words; 0 or any count above 2 goes to the plural form, so 6 gives "6
// channels".
QString channelsText(int channels)
{
    switch (channels) {
    case 1:
        return QCoreApplication::translate("DvdRip::StreamChoice", "mono");
    case 2:
        return QCoreApplication::translate("DvdRip::StreamChoice", "stereo");
    default:
        return QCoreApplication::translate("DvdRip::StreamChoice", "%n channels", nullptr,
                                           channels);
    }
}

} // namespace

// Walks the streams once. The first sound stream is held as a fallback, and the first sound whose
// language matches the locale's replaces it and ends the search. Subtitle streams are skipped, and
// with no sound stream at all the result is empty.
QList<int> defaultKeptStreams(const QList<DiscStream> &streams, const QLocale &locale)
{
    const DiscStream *chosen = nullptr;
    for (const DiscStream &stream : streams) {
        if (stream.kind != StreamKind::Sound)
            continue;
        if (!chosen)
            chosen = &stream;
        // A stream without a language never counts as a match, though it can still be the
        // fallback.
        if (!stream.language.isEmpty() &&
            QLocale(stream.language).language() == locale.language()) {
            chosen = &stream;
            break;
        }
    }
    return chosen ? QList<int>{chosen->id} : QList<int>();
}

QString languageName(const QString &isoCode)
{
    const QLocale::Language language = QLocale(isoCode).language();
    // An unknown code makes the C locale, which names no language.
    if (isoCode.isEmpty() || language == QLocale::C)
        return QCoreApplication::translate("DvdRip::StreamChoice", "Unknown language");
    // A country's locale would name English "American English"; the world's names the language.
    return QLocale(language, QLocale::World).nativeLanguageName();
}

// Subtitle lines leave out format and channels, which readStreams leaves empty and 0 for a
// subtitle stream.
QString streamText(const DiscStream &stream)
{
    if (stream.kind == StreamKind::Subtitles)
        return QCoreApplication::translate("DvdRip::StreamChoice", "Subtitles: %1")
            .arg(languageName(stream.language));
    return QCoreApplication::translate("DvdRip::StreamChoice", "Sound: %1 (%2, %3)")
        .arg(languageName(stream.language), formatName(stream.format),
             channelsText(stream.channels));
}

} // namespace DvdRip
