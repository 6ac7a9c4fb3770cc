// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/selectdrive.h"

#include "burn/burneroptionsbox.h"
#include "burn/busscan.h"
#include "burn/discreadiness.h"
#include "burn/discverdict.h"
#include "burn/imagetarget.h"
#include "burn/systemdrives.h"
#include "burn/targetcheck.h"
#include "platform/appfolders.h"
#include "platform/dialogstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Where each entry keeps the drive's device path; the address sits under the user role.
constexpr int devicePathRole = Qt::UserRole + 1;
// Set on the entry that writes an image file instead of a disc.
constexpr int imageEntryRole = Qt::UserRole + 2;
// The write speeds a drive entry's drive reports.
constexpr int writeSpeedsRole = Qt::UserRole + 3;

QString askForImage(QWidget *parent, Burn::DiscKind kind)
{
    const bool dvd = kind == Burn::DiscKind::VideoDvd;
    // Replacing is refused afterwards, so the file dialog need not offer it.
    return QFileDialog::getSaveFileName(parent, SelectDrive::tr("Disc Image File"),
                                        AppFolders::homeFolder(),
                                        dvd ? SelectDrive::tr("DVD-Video image (*.iso)")
                                            : SelectDrive::tr("Audio CD image (*.cue)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace

SelectDrive::SelectDrive(QWidget *parent)
    : SelectDrive(Burn::systemDrives, parent)
{}

SelectDrive::SelectDrive(DriveSource drives, QWidget *parent)
    : QDialog(parent)
    , m_driveCombo(new QComboBox)
    , m_okButton(new QPushButton(tr("OK")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
    , m_noDrives(new QLabel(tr("No optical or removable drive was found on this computer.")))
    , m_waiting(new QLabel)
    , m_dualLayer(new QCheckBox(tr("A dual-layer DVD (8.5 GB) goes in")))
    , m_burnerOptions(new BurnerOptionsBox)
    , m_drives(std::move(drives))
    , m_imageChooser(askForImage)
{
    setWindowTitle(tr("Select Burn Drive"));
    setStyleSheet(Platform::dialogStyleSheet());
    // Enter must not start a burn by accident.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto *group = new QGroupBox(tr("Select Drive"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_driveCombo);
    groupLayout->addWidget(m_noDrives);
    groupLayout->addWidget(m_waiting);
    groupLayout->addWidget(m_dualLayer);
    m_waiting->hide();
    m_driveCombo->setMinimumContentsLength(40);
    m_driveCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto *layout = new QGridLayout(this);
    layout->addWidget(group, 0, 0);
    layout->addWidget(m_burnerOptions, 1, 0);
    layout->addLayout(buttons, 2, 0);

    connect(m_okButton, &QPushButton::clicked, this, &SelectDrive::onOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &SelectDrive::onCancel);
    connect(m_driveCombo, &QComboBox::currentIndexChanged, this, &SelectDrive::onComboChange);
}

QString SelectDrive::selectBurnDisc(Burn::DiscKind kind, int overallDuration)
{
    m_discKind = kind;
    m_overallDuration = overallDuration;
    fillBurnDrives();
    return exec() == QDialog::Accepted ? m_burnDevice : QString();
}

void SelectDrive::fillBurnDrives()
{
    abandon(m_scan);
    abandon(m_check);
    setWaitingFor({});
    m_driveCombo->clear();
    m_noDrives->hide();
    m_reportedDualLayer = false;
    m_dualLayer->setVisible(discKind() == Burn::DiscKind::VideoDvd);
    m_burnerOptions->setDiscKind(discKind());
    if (discKind() == Burn::DiscKind::VideoDvd) {
        showEntries(Burn::pathEntries(m_drives()));
        return;
    }
    // The CD burning tool names its drives by bus address; only the scan can pair them.
    m_driveCombo->addItem(tr("Looking for drives\u2026"));
    m_driveCombo->setEnabled(false);
    m_okButton->setEnabled(false);
    m_scan = Burn::busScanJob(this);
    connect(m_scan, &Jobs::Job::finished, this, [this] {
        const QString scanned = m_scan->toolResult().output;
        m_scan->deleteLater();
        m_scan = nullptr;
        m_driveCombo->clear();
        m_driveCombo->setEnabled(true);
        m_okButton->setEnabled(true);
        showEntries(Burn::scanEntries(m_drives(), Burn::scanLines(scanned)));
    });
    m_scan->start();
}

void SelectDrive::showEntries(const QList<Burn::DriveEntry> &entries)
{
    auto *model = static_cast<QStandardItemModel *>(m_driveCombo->model());
    for (const Burn::DriveEntry &entry : entries) {
        // Both values are in place before the box makes the first entry current.
        auto *item = new QStandardItem(QIcon(), entry.text);
        item->setData(entry.burnDevice, Qt::UserRole);
        item->setData(entry.devicePath, devicePathRole);
        item->setData(QVariant::fromValue(entry.writeSpeedsKBps), writeSpeedsRole);
        model->appendRow(item);
    }
    auto *image = new QStandardItem(QIcon(), tr("Disc image file\u2026"));
    image->setData(true, imageEntryRole);
    model->appendRow(image);
    m_noDrives->setVisible(entries.isEmpty());
}

void SelectDrive::onOK()
{
    if (m_driveCombo->currentData(imageEntryRole).toBool()) {
        // An image is new and empty by definition: there is no disc to check.
        m_reportedDualLayer = false;
        m_burnDevice = chooseImage();
        if (!m_burnDevice.isEmpty())
            done(QDialog::Accepted);
        return;
    }
    if (m_check)
        return;
    m_check = Burn::discCheckJob(discKind(), m_burnDevice, m_driveRoot, m_overallDuration, this);
    connect(m_check, &Jobs::Job::finished, this, &SelectDrive::checkFinished);
    setWaitingFor(tr("Checking the disc\u2026"));
    m_check->start();
}

void SelectDrive::checkFinished(const Jobs::Result &result)
{
    m_reportedDualLayer =
        discKind() == Burn::DiscKind::VideoDvd && Burn::dvdDualLayer(m_check->toolResult().output);
    m_check->deleteLater();
    m_check = nullptr;
    setWaitingFor({});
    if (result.isSuccess())
        done(QDialog::Accepted);
    else
        QMessageBox::warning(this, tr("Warning"), result.message, QMessageBox::Ok);
}

void SelectDrive::setWaitingFor(const QString &what)
{
    m_waiting->setText(what);
    m_waiting->setVisible(!what.isEmpty());
    m_driveCombo->setEnabled(what.isEmpty());
    m_okButton->setEnabled(what.isEmpty());
}

void SelectDrive::abandon(QPointer<Jobs::ToolJob> &job)
{
    if (!job)
        return;
    job->disconnect(this);
    connect(job, &Jobs::Job::finished, job, &QObject::deleteLater);
    job->cancel();
    job = nullptr;
}

void SelectDrive::done(int result)
{
    abandon(m_scan);
    abandon(m_check);
    setWaitingFor({});
    QDialog::done(result);
}

QString SelectDrive::chooseImage()
{
    QString path = m_imageChooser(this, m_discKind);
    if (path.isEmpty())
        return {};
    const bool dvd = discKind() == Burn::DiscKind::VideoDvd;
    const QString suffix = dvd ? QStringLiteral(".iso") : QStringLiteral(".cue");
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    // Said now, while another name can be chosen; the space it needs is known at the start.
    const QString problem = Burn::imageTargetProblem(path, discKind(), 0);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), problem, QMessageBox::Ok);
        return {};
    }
    return Burn::imageAddress(path);
}

void SelectDrive::onCancel()
{
    done(QDialog::Rejected);
}

void SelectDrive::onComboChange(int index)
{
    m_burnDevice = m_driveCombo->itemData(index).toString();
    m_driveRoot = m_driveCombo->itemData(index, devicePathRole).toString();
    if (m_driveRoot.isEmpty())
        m_burnerOptions->showImage();
    else
        m_burnerOptions->showDrive(
            m_driveCombo->itemData(index, writeSpeedsRole).value<QList<int>>());
}

void SelectDrive::suggestDiscLabel(const QString &name)
{
    m_burnerOptions->suggestLabel(name);
}

Burn::BurnerOptions SelectDrive::burnerOptions() const
{
    return m_burnerOptions->options();
}

Burn::DvdLayers SelectDrive::layers() const
{
    const bool dual =
        discKind() == Burn::DiscKind::VideoDvd && (m_dualLayer->isChecked() || m_reportedDualLayer);
    return dual ? Burn::DvdLayers::Dual : Burn::DvdLayers::Single;
}
