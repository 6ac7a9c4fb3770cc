// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burndrives.h"

#include "burn/busscan.h"

namespace Burn {

namespace {

// Takes the text, speeds and device path from the drive, and the given address as the address the
// burning tools use.
DriveEntry entry(const BurnDrive &drive, const QString &burnDevice)
{
    return {drive.displayText(), burnDevice, drive.devicePath, drive.writeSpeedsKBps};
}

} // namespace

QString BurnDrive::displayText() const
{
    return devicePath + QStringLiteral(" [") + identity + QLatin1Char(']');
}

QList<DriveEntry> pathEntries(const QList<BurnDrive> &drives)
{
    QList<DriveEntry> entries;
    for (const BurnDrive &drive : drives)
        entries << entry(drive, drive.devicePath);
    return entries;
}

// For each scan line it looks for a drive with the same identity. A match is erased from both
// lists so it cannot pair again, and the iterator advances only on a miss, since erase already
// returns the next line.
QList<DriveEntry> scanEntries(QList<BurnDrive> drives, QStringList scanLines)
{
    QList<DriveEntry> entries;
    for (auto line = scanLines.begin(); line != scanLines.end();) {
        const QString identity = scanIdentity(*line);
        const auto drive = std::find_if(drives.begin(), drives.end(),
                                        [&](const BurnDrive &d) { return d.identity == identity; });
        if (drive == drives.end()) {
            ++line;
            continue;
        }
        entries << entry(*drive, scanAddress(*line));
        drives.erase(drive);
        line = scanLines.erase(line);
    }
    // Leftovers are paired by index: two drives and three lines give two entries.
    for (qsizetype i = 0; i < std::min(drives.size(), scanLines.size()); ++i)
        entries << entry(drives.at(i), scanAddress(scanLines.at(i)));
    return entries;
}

} // namespace Burn
