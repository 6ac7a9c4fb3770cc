// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burneroptions.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The burner options under the drive box: the speed among those the drive reports, a
// simulation, the eject when done and a video DVD's label. Speed, simulation and eject belong to
// a drive and are hidden for an image, which only takes the label.
class BurnerOptionsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit BurnerOptionsBox(QWidget *parent = nullptr);

    // Only a video DVD has a label.
    void setDiscKind(Burn::DiscKind kind);
    // The chosen entry: a drive with the speeds it reports (kB/s), or an image.
    void showDrive(const QList<int> &writeSpeedsKBps);
    void showImage();
    // The label the disc gets unless the user writes another: made from the first item's name.
    void suggestLabel(const QString &name);

    Burn::BurnerOptions options() const;

private:
    void showDriveOptions(bool shown);

    Burn::DiscKind m_kind = Burn::DiscKind::VideoDvd;
    bool m_isDrive = false;
    QLabel *m_speedLabel;
    QComboBox *m_speedCombo;
    QCheckBox *m_simulateCheck;
    QCheckBox *m_ejectCheck;
    QLabel *m_discLabelLabel;
    QLineEdit *m_discLabelEdit;
};
