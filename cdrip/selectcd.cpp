#include "cdrip/selectcd.h"

#include "cdrip/audiocd.h"
#include "cdrip/cdripthread.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

QString CdRip::chooseDiscImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, SelectCD::tr("Choose a CD image"), QDir::homePath(),
                                        SelectCD::tr("CD images (*.cue *.bin *.toc *.nrg *.iso)"));
}

SelectCD::SelectCD(QWidget *parent, CdRip::DiscSources sources)
    : Platform::RipDialog(tr("Rip from CD"), tr("Select Tracks"), QStringLiteral("Track"),
                          QStringLiteral("trackTree"), parent)
    , m_sources(std::move(sources))
    , noDriveLabel(new QLabel(tr("No optical drive was found on this computer. To rip a CD "
                                 "image, choose \u201cDisc image\u2026\u201d above.")))
    , m_thread(std::make_unique<CDRipThread>(m_sources.openDevice))
{
    noDriveLabel->setObjectName(QStringLiteral("noDriveLabel"));
    noDriveLabel->setWordWrap(true);
    noDriveLabel->hide();
    addDriveNote(noDriveLabel);

    connect(m_selectNoneButton, &QPushButton::clicked, this, &SelectCD::onSelectNone);
    connect(m_selectAllButton, &QPushButton::clicked, this, &SelectCD::onSelectAll);
    connect(m_driveCombo, &QComboBox::currentIndexChanged, this, &SelectCD::onComboChanged);
    connect(m_driveCombo, &QComboBox::activated, this, &SelectCD::onComboActivated);
    connect(m_okButton, &QPushButton::clicked, this, &SelectCD::onOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &SelectCD::onCancel);

    CDRipThread *thread = m_thread.get();
    connect(thread, &CDRipThread::ripStarted, this, &SelectCD::ripStarted);
    connect(thread, &CDRipThread::startedFile, this, &SelectCD::startedFile);
    connect(thread, &CDRipThread::progress, this, &SelectCD::updateProgress);
    connect(thread, &CDRipThread::finishedFile, this, &SelectCD::finishedFile);
    connect(thread, &CDRipThread::ripComplete, this, &SelectCD::onComplete);
    connect(thread, &CDRipThread::error, this, &SelectCD::ripError);
    // The thread's parameters must not change under a running rip, so OK waits for its end.
    connect(thread, &QThread::finished, this, &SelectCD::onThreadFinished);
}

SelectCD::~SelectCD() = default;

int SelectCD::execWithDriveList()
{
    listDrives();
    return exec();
}

void SelectCD::listDrives()
{
    m_driveCombo->clear();
    const QList<CdRip::OpticalDrive> drives = m_sources.listDrives();
    noDriveLabel->setVisible(drives.isEmpty());
    if (drives.isEmpty())
        m_driveCombo->addItem(tr("No optical drive found"));
    for (const CdRip::OpticalDrive &drive : drives)
        m_driveCombo->addItem(CdRip::driveEntryText(drive), drive.devicePath);
    m_driveCombo->addItem(tr("Disc image\u2026"));
    m_imageEntry = m_driveCombo->count() - 1;
}

bool SelectCD::fillTrackList(const QString &devicePath)
{
    m_itemTree->clear();
    CAudioCD cd(m_sources.openDevice);
    if (!cd.openDrive(devicePath))
        return false;
    cd.lockDrive();
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < cd.trackCount(); ++i) {
        const unsigned seconds = cd.trackSeconds(unsigned(i));
        auto *row = new QTreeWidgetItem;
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Checked);
        row->setText(1, QStringLiteral("Track %1").arg(i + 1));
        row->setText(
            2,
            QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
        rows << row;
    }
    m_itemTree->addTopLevelItems(rows);
    cd.unlockDrive();
    return true;
}

QString SelectCD::currentDevicePath() const
{
    return m_driveCombo->currentData().toString();
}

void SelectCD::onSelectNone()
{
    setCheckStates(Qt::Unchecked);
}

void SelectCD::onSelectAll()
{
    setCheckStates(Qt::Checked);
}

void SelectCD::setCheckStates(Qt::CheckState state)
{
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i)
        m_itemTree->topLevelItem(i)->setCheckState(0, state);
}

void SelectCD::onComboChanged(int index)
{
    if (index != m_imageEntry)
        m_sourceIndex = index;
    fillTrackList(m_driveCombo->itemData(index).toString());
    updateOkButton();
}

void SelectCD::onComboActivated(int index)
{
    if (index != m_imageEntry)
        return;
    const QString image = m_sources.chooseImage(this);
    if (image.isEmpty()) {
        m_driveCombo->setCurrentIndex(m_sourceIndex);
        return;
    }
    m_driveCombo->insertItem(m_imageEntry,
                             CdRip::driveEntryText({image, CdRip::volumeLabel(image)}), image);
    m_driveCombo->setCurrentIndex(m_imageEntry++);
}

void SelectCD::onOK()
{
    const QString devicePath = currentDevicePath();
    if (devicePath.isEmpty() || m_ripping)
        return;
    m_ripping = true;
    for (QWidget *control :
         {static_cast<QWidget *>(m_driveCombo), static_cast<QWidget *>(m_itemTree),
          static_cast<QWidget *>(m_selectNoneButton), static_cast<QWidget *>(m_selectAllButton),
          static_cast<QWidget *>(m_okButton)})
        control->setEnabled(false);
    QStringList tracks;
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i) {
        if (m_itemTree->topLevelItem(i)->checkState(0) == Qt::Checked)
            tracks << QString::number(i + 1);
    }
    m_thread->setParameters(devicePath, tracks);
    m_thread->start();
}

void SelectCD::resetControls()
{
    m_driveCombo->setEnabled(true);
    m_itemTree->setEnabled(true);
    m_selectNoneButton->setEnabled(true);
    m_selectAllButton->setEnabled(true);
    m_statusLabel->clear();
    m_progressBar->setValue(0);
    updateOkButton();
}

void SelectCD::updateOkButton()
{
    m_okButton->setEnabled(!currentDevicePath().isEmpty() && !m_ripping &&
                           m_driveCombo->isEnabled());
}

void SelectCD::onThreadFinished()
{
    m_ripping = false;
    updateOkButton();
}

void SelectCD::onCancel()
{
    m_thread->cancel();
    resetControls();
    close();
}

void SelectCD::ripStarted(int count)
{
    fileCount = count;
}

void SelectCD::startedFile(int track)
{
    currentFile = track;
    m_statusLabel->setText(QStringLiteral("Ripping track %1 of %2...").arg(track).arg(fileCount));
}

void SelectCD::updateProgress(int percentage)
{
    m_progressBar->setValue(
        int(double(currentFile - 1) / fileCount * 100 + double(percentage) / fileCount));
}

void SelectCD::finishedFile(const QString &filename)
{
    emit addAudioCD({filename});
}

void SelectCD::onComplete()
{
    resetControls();
    close();
}

void SelectCD::ripError(const QString &msg)
{
    resetControls();
    QMessageBox::critical(this, QStringLiteral("Error"), msg, QMessageBox::Ok);
}

void SelectCD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fillTrackList(currentDevicePath());
}
