// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Burn {

// An optical or removable drive as the system lists it.
struct BurnDrive {
    QString devicePath; // /dev/sr0
    QString identity;   // vendor (8), product (16) and revision (4) of its inquiry data, or ""
    QList<int> writeSpeedsKBps = {}; // as the drive reports them; none for a drive not asked

    // What the drive box shows: "/dev/sr0 [" + identity + "]".
    QString displayText() const;
    bool operator==(const BurnDrive &) const = default;
};

// One choice in the drive box.
struct DriveEntry {
    QString text;
    QString burnDevice; // the address the burning tools take
    QString devicePath; // the drive the probes and the disc player open
    QList<int> writeSpeedsKBps = {};
    bool operator==(const DriveEntry &) const = default;
};

// Every drive, with its own device path as the address; for the disc types that burn by path.
QList<DriveEntry> pathEntries(const QList<BurnDrive> &drives);

// Drives joined with burncd's scan lines: first each scan line with the first remaining drive of
// the same identity, then the rest pairwise in list order. Whatever is left on either side is
// not offered, since it has no address or no drive to check.
QList<DriveEntry> scanEntries(QList<BurnDrive> drives, QStringList scanLines);

} // namespace Burn
