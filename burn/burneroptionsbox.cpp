// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burneroptionsbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Gives the widget its object name and hands the same pointer back, so each widget is made and
// named inside the initializer list.
template <typename Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The ISO 9660 volume identifier's length.
constexpr int labelLength = 32;

} // namespace

BurnerOptionsBox::BurnerOptionsBox(QWidget *parent)
    : QGroupBox(tr("Burner Options"), parent)
    , m_speedLabel(new QLabel(tr("Speed:")))
    , m_speedCombo(named(new QComboBox, QStringLiteral("speedCombo")))
    , m_simulateCheck(named(new QCheckBox(tr("Simulate: go through the burn, write nothing")),
                            QStringLiteral("simulateCheck")))
    , m_ejectCheck(
          named(new QCheckBox(tr("Eject the disc when done")), QStringLiteral("ejectCheck")))
    , m_discLabelLabel(new QLabel(tr("Disc label:")))
    , m_discLabelEdit(named(new QLineEdit, QStringLiteral("discLabelEdit")))
{
    setObjectName(QStringLiteral("burnerOptions"));
    m_speedLabel->setBuddy(m_speedCombo);
    m_discLabelLabel->setBuddy(m_discLabelEdit);
    // Input stops at the identifier's 32 characters, and the editingFinished handler runs the text
    // through discLabel, so the field shows what options() will send.
    m_discLabelEdit->setMaxLength(labelLength);
    m_discLabelEdit->setToolTip(tr("Up to %n capitals, digits and underscores, as players "
                                   "show the label.",
                                   nullptr, labelLength));
    // What the user typed is shown as the disc will carry it.
    connect(m_discLabelEdit, &QLineEdit::editingFinished, this,
            [this] { m_discLabelEdit->setText(Burn::discLabel(m_discLabelEdit->text())); });

    auto *layout = new QFormLayout(this);
    layout->addRow(m_speedLabel, m_speedCombo);
    layout->addRow(m_simulateCheck);
    layout->addRow(m_ejectCheck);
    layout->addRow(m_discLabelLabel, m_discLabelEdit);
    // The box starts as if an image were chosen, with the drive rows hidden and m_isDrive false
    // until showDrive is called.
    showImage();
}

void BurnerOptionsBox::setDiscKind(Burn::DiscKind kind)
{
    // showDrive turns write speeds into factors for m_kind, so set the kind before the drive's
    // speeds are shown or the factors fit the wrong disc.
    m_kind = kind;
    const bool dvd = kind == Burn::DiscKind::VideoDvd;
    m_discLabelLabel->setVisible(dvd);
    m_discLabelEdit->setVisible(dvd);
}

void BurnerOptionsBox::showDrive(const QList<int> &writeSpeedsKBps)
{
    m_isDrive = true;
    m_speedCombo->clear();
    // Each entry keeps its factor as item data, which options() reads back; "Automatic" keeps 0,
    // the drive's own choice. For a DVD, 11080 and 5540 kB/s give 8× and 4× after it.
    m_speedCombo->addItem(tr("Automatic"), 0);
    for (const int factor : Burn::speedFactors(writeSpeedsKBps, m_kind))
        m_speedCombo->addItem(tr("%1\u00d7").arg(factor), factor);
    showDriveOptions(true);
}

void BurnerOptionsBox::showImage()
{
    m_isDrive = false;
    showDriveOptions(false);
}

void BurnerOptionsBox::showDriveOptions(bool shown)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{m_speedLabel, m_speedCombo,
                                                            m_simulateCheck, m_ejectCheck})
        widget->setVisible(shown);
}

void BurnerOptionsBox::suggestLabel(const QString &name)
{
    m_discLabelEdit->setText(Burn::discLabel(name));
}

Burn::BurnerOptions BurnerOptionsBox::options() const
{
    // For an image the speed stays 0 and simulate and eject stay false, whatever the hidden combo
    // and boxes still hold.
    Burn::BurnerOptions options;
    if (m_isDrive) {
        options.speed = m_speedCombo->currentData().toInt();
        options.simulate = m_simulateCheck->isChecked();
        options.eject = m_ejectCheck->isChecked();
    }
    // Text whose editingFinished has not run yet is made safe here too; any other kind leaves the
    // label empty.
    if (m_kind == Burn::DiscKind::VideoDvd)
        options.discLabel = Burn::discLabel(m_discLabelEdit->text());
    return options;
}
