// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Drives {

// The optical drives of this machine as device paths, in libcdio's order.
QStringList opticalDrivePaths();

struct OpticalDrive {
    QString devicePath;
    QString volumeLabel; // empty for an audio CD, an empty tray or an unlabelled disc
};

// The optical drives, each with the label of the disc it holds: what the rip dialogs list.
QList<OpticalDrive> labelledOpticalDrives();
// The volume label of the disc in a drive or in an image file, its bytes read as UTF-8 when
// they are that and as Latin-1 otherwise; empty when it has none.
QString volumeLabel(const QString &path);
// How a drive list shows a drive: its device path, then the label when there is one.
QString driveEntryText(const OpticalDrive &drive);

} // namespace Drives
