#pragma once

#include "burn/burndrives.h"

#include <functional>
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The modal drive chooser of a burn: lists the drives that can take part, has the disc in the
// chosen one checked on OK, and hands back the address the burning tools need. Its last entry
// writes a disc image file instead; its address is an image address (burn/imagetarget.h).
class SelectDrive : public QDialog
{
    Q_OBJECT

public:
    using DriveSource = std::function<QList<Burn::BurnDrive>()>;
    // What "burncd -scanbus" prints.
    using BusScan = std::function<QString()>;
    // Asks for the name of a new image file for a "dvd" or "cd" burn; "" when the user gives up.
    using ImageChooser = std::function<QString(QWidget *parent, const QString &discType)>;

    // This machine's drives and burncd's bus scan.
    explicit SelectDrive(QWidget *parent = nullptr);
    SelectDrive(DriveSource drives, BusScan busScan, QWidget *parent = nullptr);

    // Runs the dialog for a "dvd" or "cd" burn of overallDuration seconds; the chosen address, or
    // "" when the user gives up.
    QString selectBurnDisc(const QString &discType, int overallDuration);
    void fillBurnDrives();
    void setImageChooser(ImageChooser chooser) { m_imageChooser = std::move(chooser); }

    // The device path of the entry chosen last; kept after the dialog closes.
    QString driveRoot() const { return m_driveRoot; }
    QString burnDevice() const { return m_burnDevice; }
    QString discType() const { return m_discType; }
    int overallDuration() const { return m_overallDuration; }

public slots:
    void onOK();
    void onCancel();
    void onComboChange(int index);

private:
    // The image the user names, as an image address; "" when there is none to write.
    QString chooseImage();

    QString m_driveRoot;
    QComboBox *m_driveCombo;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QLabel *m_noDrives;
    QString m_burnDevice;
    int m_overallDuration = 0;
    QString m_discType;
    DriveSource m_drives;
    BusScan m_busScan;
    ImageChooser m_imageChooser;
};
