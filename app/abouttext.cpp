// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abouttext.h"

#include <cstddef>
#include <QCoreApplication>
#include <QStringList>

namespace {

// Names and licences are read through the catalogue; those with words of a language in them are
// marked for it.
struct Licensed {
    const char *name;
    const char *licence; // as an SPDX expression
};

// libcdio and libiso9660 are GPL-3.0-or-later, which is why Mivora is too. FFmpeg is run as a
// program, never linked; Debian builds it with its GPL parts enabled.
constexpr Licensed linkedLibraries[] = {
    {"Qt 6", "LGPL-3.0-only"},
    {QT_TRANSLATE_NOOP("AboutText", "libcdio and libiso9660"), "GPL-3.0-or-later"},
    {"libdvdread", "GPL-2.0-or-later"},
    {"SQLite", QT_TRANSLATE_NOOP("AboutText", "public domain")},
};

constexpr Licensed runPrograms[] = {
    {"FFmpeg", "GPL-2.0-or-later"},
    {"dvdauthor", "GPL-2.0-or-later"},
    {QT_TRANSLATE_NOOP("AboutText", "genisoimage and wodim"), "GPL-2.0-only"},
    {"growisofs", "GPL-2.0-or-later"},
    {"dvd+rw-mediainfo", QT_TRANSLATE_NOOP("AboutText", "public domain")},
    {"eject", "GPL-2.0-or-later"},
};

template <std::size_t Count> QStringList lines(const Licensed (&table)[Count])
{
    QStringList result;
    for (const Licensed &entry : table)
        result << QStringLiteral("%1: %2").arg(
            QCoreApplication::translate("AboutText", entry.name),
            QCoreApplication::translate("AboutText", entry.licence));
    return result;
}

} // namespace

QString licenceNotice(const QString &version)
{
    return QCoreApplication::translate(
               "AboutText",
               "Mivora %1 is free software under the GNU General Public License, version 3 or "
               "any later version (GPL-3.0-or-later), and comes with no warranty.\n\nLibraries "
               "it links:\n%2\n\nPrograms it runs:\n%3")
        .arg(version, lines(linkedLibraries).join(QLatin1Char('\n')),
             lines(runPrograms).join(QLatin1Char('\n')));
}
