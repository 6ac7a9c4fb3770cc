#include "cdrip/selectcd.h"

#include "cdrip/audiocd.h"
#include "cdrip/cdripthread.h"
#include "platform/dialogstyle.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QString CdRip::chooseDiscImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, SelectCD::tr("Choose a CD image"), QDir::homePath(),
                                        SelectCD::tr("CD images (*.cue *.bin *.toc *.nrg *.iso)"));
}

SelectCD::SelectCD(QWidget *parent, CdRip::DiscSources sources)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
    , m_sources(std::move(sources))
    , driveCombo(new QComboBox)
    , noDriveLabel(new QLabel(tr("No optical drive was found on this computer. To rip a CD "
                                 "image, choose \u201cDisc image\u2026\u201d above.")))
    , trackTree(new QTreeWidget)
    , selectNoneButton(new QPushButton(QStringLiteral("Select None")))
    , selectAllButton(new QPushButton(QStringLiteral("Select All")))
    , statusLabel(new QLabel)
    , progressBar(new QProgressBar)
    , okButton(new QPushButton(QStringLiteral("OK")))
    , cancelButton(new QPushButton(QStringLiteral("Cancel")))
    , m_thread(std::make_unique<CDRipThread>(m_sources.openDevice))
{
    setWindowTitle(tr("Rip from CD"));
    driveCombo->setObjectName(QStringLiteral("driveCombo"));
    noDriveLabel->setObjectName(QStringLiteral("noDriveLabel"));
    trackTree->setObjectName(QStringLiteral("trackTree"));
    selectNoneButton->setObjectName(QStringLiteral("selectNoneButton"));
    selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    progressBar->setObjectName(QStringLiteral("progressBar"));
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    setStyleSheet(Platform::dialogStyleSheet());

    auto *driveGroup = new QGroupBox(tr("Select Drive"));
    auto *driveLayout = new QVBoxLayout(driveGroup);
    driveLayout->addWidget(driveCombo);
    noDriveLabel->setWordWrap(true);
    noDriveLabel->hide();
    driveLayout->addWidget(noDriveLabel);

    auto *trackGroup = new QGroupBox(tr("Select Tracks"));
    auto *trackLayout = new QVBoxLayout(trackGroup);
    auto *selectionRow = new QHBoxLayout;
    selectionRow->addStretch();
    selectionRow->addWidget(selectNoneButton);
    selectionRow->addWidget(selectAllButton);
    trackLayout->addLayout(selectionRow);
    trackLayout->addWidget(trackTree);
    trackTree->setColumnCount(3);
    trackTree->setHeaderLabels({QString(), QStringLiteral("Track"), QStringLiteral("Length")});
    trackTree->setColumnWidth(0, 20);
    trackTree->setRootIsDecorated(false);
    trackTree->setSelectionMode(QAbstractItemView::NoSelection);

    auto *progressGroup = new QGroupBox(tr("Rip Progress"));
    auto *progressLayout = new QVBoxLayout(progressGroup);
    progressLayout->addWidget(statusLabel);
    progressLayout->addWidget(progressBar);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    okButton->setAutoDefault(false);
    cancelButton->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(driveGroup, 0, 0);
    grid->addWidget(trackGroup, 1, 0);
    grid->addWidget(progressGroup, 2, 0);
    grid->addLayout(buttonRow, 3, 0);

    connect(selectNoneButton, &QPushButton::clicked, this, &SelectCD::onSelectNone);
    connect(selectAllButton, &QPushButton::clicked, this, &SelectCD::onSelectAll);
    connect(driveCombo, &QComboBox::currentIndexChanged, this, &SelectCD::onComboChanged);
    connect(driveCombo, &QComboBox::activated, this, &SelectCD::onComboActivated);
    connect(okButton, &QPushButton::clicked, this, &SelectCD::onOK);
    connect(cancelButton, &QPushButton::clicked, this, &SelectCD::onCancel);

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
    driveCombo->clear();
    const QList<CdRip::OpticalDrive> drives = m_sources.listDrives();
    noDriveLabel->setVisible(drives.isEmpty());
    if (drives.isEmpty())
        driveCombo->addItem(tr("No optical drive found"));
    for (const CdRip::OpticalDrive &drive : drives)
        driveCombo->addItem(CdRip::driveEntryText(drive), drive.devicePath);
    driveCombo->addItem(tr("Disc image\u2026"));
    m_imageEntry = driveCombo->count() - 1;
}

bool SelectCD::fillTrackList(const QString &devicePath)
{
    trackTree->clear();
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
    trackTree->addTopLevelItems(rows);
    cd.unlockDrive();
    return true;
}

QString SelectCD::currentDevicePath() const
{
    return driveCombo->currentData().toString();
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
    for (int i = 0; i < trackTree->topLevelItemCount(); ++i)
        trackTree->topLevelItem(i)->setCheckState(0, state);
}

void SelectCD::onComboChanged(int index)
{
    if (index != m_imageEntry)
        m_sourceIndex = index;
    fillTrackList(driveCombo->itemData(index).toString());
    updateOkButton();
}

void SelectCD::onComboActivated(int index)
{
    if (index != m_imageEntry)
        return;
    const QString image = m_sources.chooseImage(this);
    if (image.isEmpty()) {
        driveCombo->setCurrentIndex(m_sourceIndex);
        return;
    }
    driveCombo->insertItem(m_imageEntry, CdRip::driveEntryText({image, CdRip::volumeLabel(image)}),
                           image);
    driveCombo->setCurrentIndex(m_imageEntry++);
}

void SelectCD::onOK()
{
    const QString devicePath = currentDevicePath();
    if (devicePath.isEmpty() || m_ripping)
        return;
    m_ripping = true;
    for (QWidget *control :
         {static_cast<QWidget *>(driveCombo), static_cast<QWidget *>(trackTree),
          static_cast<QWidget *>(selectNoneButton), static_cast<QWidget *>(selectAllButton),
          static_cast<QWidget *>(okButton)})
        control->setEnabled(false);
    QStringList tracks;
    for (int i = 0; i < trackTree->topLevelItemCount(); ++i) {
        if (trackTree->topLevelItem(i)->checkState(0) == Qt::Checked)
            tracks << QString::number(i + 1);
    }
    m_thread->setParameters(devicePath, tracks);
    m_thread->start();
}

void SelectCD::resetControls()
{
    driveCombo->setEnabled(true);
    trackTree->setEnabled(true);
    selectNoneButton->setEnabled(true);
    selectAllButton->setEnabled(true);
    statusLabel->clear();
    progressBar->setValue(0);
    updateOkButton();
}

void SelectCD::updateOkButton()
{
    okButton->setEnabled(!currentDevicePath().isEmpty() && !m_ripping && driveCombo->isEnabled());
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
    statusLabel->setText(QStringLiteral("Ripping track %1 of %2...").arg(track).arg(fileCount));
}

void SelectCD::updateProgress(int percentage)
{
    progressBar->setValue(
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

bool SelectCD::event(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        emit minimize();
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void SelectCD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fillTrackList(currentDevicePath());
}
