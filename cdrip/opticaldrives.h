#pragma once

#include <QList>
#include <QString>

namespace CdRip {

struct OpticalDrive {
    QString devicePath;
    QString volumeLabel; // empty for an audio CD, an empty tray or an unlabelled disc
};

// The optical drives libcdio finds, in its order, each with the label of the disc it holds.
QList<OpticalDrive> listOpticalDrives();
// The volume label of the disc in a drive or in an image file; empty when it has none.
QString volumeLabel(const QString &path);
// How a drive list shows a drive: its device path, then the label when there is one.
QString driveEntryText(const OpticalDrive &drive);

} // namespace CdRip
