// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/authoringfile.h"

namespace Burn {

// Builds the XML in three parts: the fixed head up to the opening program chain, one vob line for
// each MPEG path, and the fixed closing tags. PAL gives "pal"; any other standard is written as
// "ntsc".
QString authoringText(const QString &dvdFolder, TvStandard standard, const QStringList &mpegPaths)
{
    QString text = QStringLiteral("<dvdauthor dest=\"") + dvdFolder.toHtmlEscaped() +
                   QStringLiteral("\">\n"
                                  "\t<vmgm>\n"
                                  // Players start the disc with this command; without it, a
                                  // disc that has no menu waits for the user to press play.
                                  "\t\t<fpc>jump title 1;</fpc>\n"
                                  "\t\t<menus lang=\"en\">\n"
                                  "\t\t\t<video format=\"") +
                   (standard == TvStandard::Pal ? QStringLiteral("pal") : QStringLiteral("ntsc")) +
                   QStringLiteral("\" widescreen=\"nopanscan\" />\n"
                                  "\t\t</menus>\n"
                                  "\t</vmgm>\n"
                                  "\t<titleset>\n"
                                  "\t\t<titles>\n"
                                  "\t\t\t<pgc>\n");
    // An empty list leaves the program chain with no vob entries, yet the document stays well
    // formed.
    for (const QString &path : mpegPaths)
        text += QStringLiteral("\t\t\t\t<vob file=\"") + path.toHtmlEscaped() +
                QStringLiteral("\" />\n");
    // Closes in the reverse order the head opened: pgc, titles, titleset, then the root.
    text += QStringLiteral("\t\t\t</pgc>\n"
                           "\t\t</titles>\n"
                           "\t</titleset>\n"
                           "</dvdauthor>");
    return text;
}

} // namespace Burn
