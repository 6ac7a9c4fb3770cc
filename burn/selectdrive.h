// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burndrives.h"
#include "burn/burneroptions.h"
#include "burn/discfit.h"
#include "burn/disckind.h"
#include "jobs/tooljob.h"

#include <functional>
#include <QDialog>
#include <QPointer>

class BurnerOptionsBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The modal drive chooser of a burn: lists the drives that can take part, asks how to write
// (burnerOptions), has the disc in the chosen one checked on OK, and hands back the address the
// burning tools need. Its last entry writes a disc image file instead; its address is an image
// address (burn/imagetarget.h).
// The bus scan and the disc check run as tools beside the dialog, which stays responsive and
// says what it waits for; Cancel stops either and closes the dialog.
class SelectDrive : public QDialog
{
    Q_OBJECT

public:
    using DriveSource = std::function<QList<Burn::BurnDrive>()>;
    // Asks for the name of a new image file for a "dvd" or "cd" burn; "" when the user gives up.
    using ImageChooser = std::function<QString(QWidget *parent, Burn::DiscKind kind)>;

    // This machine's drives.
    explicit SelectDrive(QWidget *parent = nullptr);
    explicit SelectDrive(DriveSource drives, QWidget *parent = nullptr);

    // Runs the dialog for a "dvd" or "cd" burn of overallDuration seconds; the chosen address, or
    // "" when the user gives up.
    QString selectBurnDisc(Burn::DiscKind kind, int overallDuration);
    void setImageChooser(ImageChooser chooser) { m_imageChooser = std::move(chooser); }

    // The device path of the entry chosen last; kept after the dialog closes.
    QString driveRoot() const { return m_driveRoot; }
    // The DVD of the last choice has two layers: the drive found a dual-layer disc, or the user
    // said one goes in.
    Burn::DvdLayers layers() const;
    QString burnDevice() const { return m_burnDevice; }
    // How the user wants the disc written, as the dialog shows it; kept after it closes.
    Burn::BurnerOptions burnerOptions() const;
    // The label a video DVD gets unless the user writes another, made from this name (the
    // first item's); before selectBurnDisc.
    void suggestDiscLabel(const QString &name);
    Burn::DiscKind discKind() const { return m_discKind; }
    int overallDuration() const { return m_overallDuration; }

    void done(int result) override;

public slots:
    void onOK();
    void onCancel();
    void onComboChange(int index);

private:
    void fillBurnDrives();
    void showEntries(const QList<Burn::DriveEntry> &entries);
    void checkFinished(const Jobs::Result &result);
    // What the dialog waits for, shown in place of the choice; "" when it waits for nothing.
    void setWaitingFor(const QString &what);
    // Stops a job whose answer nobody wants any more; it goes once it has ended.
    void abandon(QPointer<Jobs::ToolJob> &job);
    // The image the user names, as an image address; "" when there is none to write.
    QString chooseImage();

    QString m_driveRoot;
    QComboBox *m_driveCombo;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QLabel *m_noDrives;
    QLabel *m_waiting;
    QCheckBox *m_dualLayer;
    BurnerOptionsBox *m_burnerOptions;
    bool m_reportedDualLayer = false;
    QString m_burnDevice;
    int m_overallDuration = 0;
    Burn::DiscKind m_discKind = Burn::DiscKind::AudioCd;
    DriveSource m_drives;
    ImageChooser m_imageChooser;
    QPointer<Jobs::ToolJob> m_scan;
    QPointer<Jobs::ToolJob> m_check;
};
