// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The preset catalogue is written in English and shared by every language, so its words are
// put into the user's language where the page shows them. The list below is only there for
// the catalogue tool to find them; product and format names are left as they are, and so are
// the presets' descriptions, which are too technical to be worth a translation of their own.
QtObject {
    readonly property var catalogueWords: [
        QT_TRANSLATE_NOOP("Presets", "Audio File"),
        QT_TRANSLATE_NOOP("Presets", "Video File"),
        QT_TRANSLATE_NOOP("Presets", "Open Audio Files"),
        QT_TRANSLATE_NOOP("Presets", "Open Video Files"),
        QT_TRANSLATE_NOOP("Presets", "Audio Files"),
        QT_TRANSLATE_NOOP("Presets", "Video Files"),
        QT_TRANSLATE_NOOP("Presets", "All Files"),
        QT_TRANSLATE_NOOP("Presets", "Ringtone"),
        QT_TRANSLATE_NOOP("Presets", "Original sound"),
        QT_TRANSLATE_NOOP("Presets", "Audio CD"),
        QT_TRANSLATE_NOOP("Presets", "Smart TV"),
        QT_TRANSLATE_NOOP("Presets", "Web"),
        QT_TRANSLATE_NOOP("Presets", "Low (360p)"),
        QT_TRANSLATE_NOOP("Presets", "Same as source"),
        QT_TRANSLATE_NOOP("Presets", "Legacy phone (320x240)"),
        QT_TRANSLATE_NOOP("Presets", "Legacy phone (176x144)"),
        QT_TRANSLATE_NOOP("Presets", "Podcast (speech)"),
        QT_TRANSLATE_NOOP("Presets", "Lossless"),
        QT_TRANSLATE_NOOP("Presets", "40 seconds"),
        QT_TRANSLATE_NOOP("Presets", "CD Audio"),
        QT_TRANSLATE_NOOP("Presets", "Android Phone"),
        QT_TRANSLATE_NOOP("Presets", "Android Tablet"),
        QT_TRANSLATE_NOOP("Presets", "Full HD TV"),
        QT_TRANSLATE_NOOP("Presets", "4K TV"),
        QT_TRANSLATE_NOOP("Presets", "E-mail (25 MB)"),
        QT_TRANSLATE_NOOP("Presets", "Short vertical video")
    ]

    // A word the catalogue tool has not seen comes back unchanged, as names should.
    function shown(word) {
        return qsTranslate("Presets", word)
    }

    // A chooser filter is "Label (patterns);;Label (patterns)": only the labels are words.
    function shownFilter(filter) {
        return filter.split(";;").map(function (part) {
            var patterns = part.indexOf(" (")
            return patterns < 0 ? shown(part)
                                : shown(part.substring(0, patterns)) + part.substring(patterns)
        }).join(";;")
    }
}
