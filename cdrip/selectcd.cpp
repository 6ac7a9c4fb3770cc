// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/selectcd.h"

#include "cdrip/cdripjob.h"
#include "cdrip/tocreadjob.h"
#include "jobs/jobresult.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTreeWidget>

QString CdRip::chooseDiscImage(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, SelectCD::tr("Choose a CD image"), QDir::homePath(),
                                        SelectCD::tr("CD images (*.cue *.bin *.toc *.nrg *.iso)"));
}

SelectCD::SelectCD(QWidget *parent, CdRip::DiscSources sources)
    : Platform::RipDialog(tr("Rip from CD"), tr("Select Tracks"), tr("Track"),
                          QStringLiteral("trackTree"), parent)
    , m_sources(std::move(sources))
    , m_noDriveLabel(new QLabel(tr("No optical drive was found on this computer. To rip a CD "
                                   "image, choose “Disc image…” above.")))
    , m_discLabel(new QLabel)
{
    m_noDriveLabel->setObjectName(QStringLiteral("noDriveLabel"));
    m_noDriveLabel->setWordWrap(true);
    m_noDriveLabel->hide();
    addDriveNote(m_noDriveLabel);
    m_discLabel->setObjectName(QStringLiteral("discLabel"));
    // CD-Text shows as written even when it looks like markup.
    m_discLabel->setTextFormat(Qt::PlainText);
    m_discLabel->setWordWrap(true);
    m_discLabel->hide();
    addDriveNote(m_discLabel);

    connect(m_driveCombo, &QComboBox::currentIndexChanged, this, &SelectCD::onComboChanged);
    connect(m_driveCombo, &QComboBox::activated, this, &SelectCD::onComboActivated);
}

int SelectCD::execWithDriveList()
{
    listDrives();
    return exec();
}

int SelectCD::execWithDisc(const QString &source)
{
    listDrives();
    const int drive = m_driveCombo->findData(source);
    if (drive >= 0)
        m_driveCombo->setCurrentIndex(drive);
    else
        addSource(source);
    return exec();
}

void SelectCD::listDrives()
{
    m_driveCombo->clear();
    const QList<Drives::OpticalDrive> drives = m_sources.listDrives();
    m_noDriveLabel->setVisible(drives.isEmpty());
    if (drives.isEmpty())
        m_driveCombo->addItem(tr("No optical drive found"));
    for (const Drives::OpticalDrive &drive : drives)
        m_driveCombo->addItem(Drives::driveEntryText(drive), drive.devicePath);
    m_driveCombo->addItem(tr("Disc image\u2026"));
    m_imageEntry = m_driveCombo->count() - 1;
}

void SelectCD::listTracks(const QString &devicePath)
{
    showDiscText({});
    if (devicePath.isEmpty()) {
        stopReading();
        return;
    }
    auto *job = new CdRip::TocReadJob(devicePath, m_sources.openDevice);
    readSource(job, [this, job](const Jobs::Result &result) {
        if (result.outcome == Jobs::Outcome::Failed)
            setStatus(result.message);
        QList<QTreeWidgetItem *> rows;
        bool anyAudio = false;
        for (int i = 0; i < job->tracks().size(); ++i) {
            const CdRip::ListedTrack &track = job->tracks().at(i);
            anyAudio = anyAudio || track.kind == CdRip::TrackKind::Audio;
            rows << trackRow(i + 1, track, job->discText().trackTitles.value(i));
        }
        m_itemTree->addTopLevelItems(rows);
        showDiscText(job->discText());
        if (!rows.isEmpty() && !anyAudio)
            setStatus(tr("This disc holds only data tracks: there is no audio to rip."));
    });
}

QTreeWidgetItem *SelectCD::trackRow(int number, const CdRip::ListedTrack &track,
                                    const QString &title)
{
    auto *row = new QTreeWidgetItem;
    row->setCheckState(0, Qt::Unchecked);
    if (track.kind == CdRip::TrackKind::Audio) {
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Checked);
        row->setText(1, title.isEmpty() ? tr("Track %1").arg(number)
                                        : tr("Track %1: %2").arg(QString::number(number), title));
    } else {
        // Shown, so the numbers match the disc's, but greyed out and never checked.
        row->setFlags(row->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
        row->setText(1, tr("Track %1 (data)").arg(number));
    }
    row->setText(2, QStringLiteral("%1:%2")
                        .arg(track.seconds / 60)
                        .arg(track.seconds % 60, 2, 10, QLatin1Char('0')));
    return row;
}

void SelectCD::showDiscText(const CdRip::DiscText &text)
{
    QString album = text.title;
    if (!text.performer.isEmpty())
        album = text.title.isEmpty()
                    ? text.performer
                    : QStringLiteral("%1 \u2013 %2").arg(text.performer, text.title);
    m_discLabel->setText(album);
    m_discLabel->setVisible(!album.isEmpty());
}

QString SelectCD::currentDevicePath() const
{
    return m_driveCombo->currentData().toString();
}

void SelectCD::onComboChanged(int index)
{
    if (index != m_imageEntry)
        m_sourceIndex = index;
    listTracks(m_driveCombo->itemData(index).toString());
}

void SelectCD::onComboActivated(int index)
{
    if (index != m_imageEntry)
        return;
    const QString image = m_sources.chooseImage(this);
    if (image.isEmpty())
        m_driveCombo->setCurrentIndex(m_sourceIndex);
    else
        addSource(image);
}

void SelectCD::addSource(const QString &source)
{
    m_driveCombo->insertItem(m_imageEntry,
                             Drives::driveEntryText({source, Drives::volumeLabel(source)}), source);
    m_driveCombo->setCurrentIndex(m_imageEntry++);
}

void SelectCD::startRip()
{
    QList<int> tracks;
    for (const int row : checkedRows())
        tracks << row + 1;
    auto *job = new CdRipJob(currentDevicePath(), tracks, m_sources.openDevice);
    connect(job, &CdRipJob::trackRipped, this,
            [this](const QString &path) { emit addAudioCD({path}); });
    runRip(job);
}

void SelectCD::showEvent(QShowEvent *event)
{
    RipDialog::showEvent(event);
    // Shown again after a rip or from the window: the disc may have changed meanwhile.
    if (!isBusy())
        listTracks(currentDevicePath());
}
