// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dvdrip/discsource.h"
#include "dvdrip/sourcechooser.h"
#include "platform/ripdialog.h"

// The dialog in which the user picks a drive (or a disc image or DVD folder), the DVD titles to
// rip and the sound and subtitle streams of each to keep, starts the rip and watches it. Every
// finished title is announced by addDVD.
class SelectDVD : public Platform::RipDialog
{
    Q_OBJECT

public:
    explicit SelectDVD(QWidget *parent = nullptr);

    // The machine's optical drives unless told otherwise; without a source the drive box
    // offers only disc images and folders.
    void setDriveSource(DvdRip::DriveSource drives) { m_drives = std::move(drives); }
    void setSourceChooser(DvdRip::SourceChooser chooser) { m_chooser = std::move(chooser); }

    // Refills the drive box, which starts reading the first drive's titles.
    void listDrives();
    // Lists the drives with an inserted disc chosen, then runs the dialog modally: its drive when
    // the box lists it, else its folder, which joins the box as a picked folder does.
    int execWithDisc(const QString &devicePath, const QString &folder);

public slots:
    // Lists the drives, then runs the dialog modally.
    int exec() override;

signals:
    void addDVD(QStringList filename, QString length);

protected:
    void startRip() override;

private:
    void onComboChanged(int index);
    void onComboActivated(int index);
    void listTitles(const QString &source);
    void showListing(const QString &output);
    // The label the rip's files are named after: the drive's, else the one ripper listed.
    QString volumeLabel() const;
    void showSourceLabel();
    void chooseDiscImage();
    // A disc image or folder joins the box and is chosen.
    void addSource(const QString &source);
    bool isImageEntry(int index) const;

    DvdRip::DriveSource m_drives = Drives::labelledOpticalDrives;
    DvdRip::SourceChooser m_chooser = DvdRip::chooseSourceWithFileDialog;
    QString m_listedVolume; // the VOLUME line of the last listing
};
