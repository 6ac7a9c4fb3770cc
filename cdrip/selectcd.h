// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cddevice.h"
#include "cdrip/tocreadjob.h"
#include "drives/opticaldrives.h"
#include "platform/ripdialog.h"

#include <functional>

namespace CdRip {

// The image file the user picked in a file chooser, or empty when it was cancelled.
QString chooseDiscImage(QWidget *parent);

// Where the dialog finds its discs; the defaults are the real drives and a file chooser.
struct DiscSources {
    DeviceOpener openDevice = openCdioDevice;
    std::function<QList<Drives::OpticalDrive>()> listDrives = Drives::labelledOpticalDrives;
    std::function<QString(QWidget *parent)> chooseImage = chooseDiscImage;
};

} // namespace CdRip

class QLabel;
class QTreeWidgetItem;

// Picks a drive (or a disc image) and the tracks to rip, runs the rip and shows its progress;
// every finished track is announced by addAudioCD.
class SelectCD : public Platform::RipDialog
{
    Q_OBJECT

public:
    explicit SelectCD(QWidget *parent = nullptr, CdRip::DiscSources sources = {});

    // Lists the drives, then runs the dialog modally.
    int execWithDriveList();
    // Lists the drives with an inserted disc chosen, then runs the dialog modally: its drive when
    // the box lists it, else `source` (a drive the list missed, or a disc image), which joins the
    // box as a picked image does.
    int execWithDisc(const QString &source);
    // Refills the drive box, which starts reading the first drive's tracks.
    void listDrives();

signals:
    void addAudioCD(QStringList filename);

protected:
    void showEvent(QShowEvent *event) override;
    void startRip() override;

private:
    QString currentDevicePath() const;
    void listTracks(const QString &devicePath);
    static QTreeWidgetItem *trackRow(int number, const CdRip::ListedTrack &track,
                                     const QString &title);
    void showDiscText(const CdRip::DiscText &text);
    void onComboChanged(int index);
    void onComboActivated(int index);
    // A drive or disc image joins the box before the entry that asks for an image, and is chosen.
    void addSource(const QString &source);

    CdRip::DiscSources m_sources;
    QLabel *m_noDriveLabel;
    QLabel *m_discLabel;    // the album's performer and title, when the disc names them
    int m_imageEntry = -1;  // index of the "Disc image…" entry
    int m_sourceIndex = -1; // the drive or image shown before the chooser opened
};
