// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discverdict.h"

#include <QCoreApplication>

namespace Burn {

namespace {

const QString dvdStatusMarker = QStringLiteral("Disc status:");
const QString dvdFreeMarker = QStringLiteral("Free Blocks:");
const QString cdStatusMarker = QStringLiteral("DISC_STATUS");
const QString cdFreeMarker = QStringLiteral("FREE_SECONDS=");

// The text after the marker up to the end marker (or the end of the output); "" when the marker
// is missing.
QString valueAfter(const QString &output, const QString &marker, QChar end)
{
    const qsizetype at = output.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    const qsizetype stop = output.indexOf(end, start);
    return output.mid(start, stop < 0 ? -1 : stop - start).trimmed();
}

// A missing or unreadable count is no free space at all.
quint64 dvdFreeBlocks(const QString &output)
{
    return valueAfter(output, dvdFreeMarker, QLatin1Char('*')).toULongLong();
}

// The number runs to the report's last line end; a missing or unreadable one is no time at all.
int cdFreeSeconds(const QString &output)
{
    const qsizetype at = output.indexOf(cdFreeMarker);
    if (at < 0)
        return 0;
    const qsizetype start = at + cdFreeMarker.size();
    const qsizetype lastLineEnd = output.lastIndexOf(QLatin1Char('\n'));
    const qsizetype length = lastLineEnd < start ? -1 : lastLineEnd - start;
    return output.mid(start, length).trimmed().toInt();
}

} // namespace

QString dvdVerdict(const QString &dvdinfoOutput, int overallDuration)
{
    if (valueAfter(dvdinfoOutput, dvdStatusMarker, QLatin1Char('\n')) != QLatin1String("blank"))
        return QCoreApplication::translate("Burn",
                                           "Please insert a blank DVD into the selected drive");
    if (overallDuration <= singleLayerSeconds ||
        (dvdDualLayer(dvdinfoOutput) && overallDuration <= dualLayerSeconds))
        return {};
    return QCoreApplication::translate("Burn", "The disc is not large enough.\n\n"
                                               "A Single Layer disc can hold 2 hours of video\n"
                                               "while a Dual Layer disc can hold 3.5 hours.");
}

bool dvdDualLayer(const QString &dvdinfoOutput)
{
    return 2 * dvdFreeBlocks(dvdinfoOutput) > dualLayerKib;
}

QString cdVerdict(const QString &tamselOutput, const QString &drive, int overallDuration)
{
    if (!tamselOutput.contains(cdStatusMarker))
        return tamselOutput;
    if (!tamselOutput.contains(cdStatusMarker + QStringLiteral("=BLANK")))
        return QCoreApplication::translate("Burn", "The CD in drive %1 is not blank").arg(drive);
    if (overallDuration < cdFreeSeconds(tamselOutput))
        return {};
    return QCoreApplication::translate("Burn", "The disc in drive %1 is not large enough.")
        .arg(drive);
}

} // namespace Burn
