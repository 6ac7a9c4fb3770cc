// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/selectdvd.h"

#include "dvdrip/dvdripjob.h"
#include "dvdrip/ripperoutput.h"
#include "dvdrip/streamchoice.h"
#include "dvdrip/titlelength.h"
#include "jobs/tooljob.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

// A drive that has not listed its titles by then is not going to.
constexpr int listingTimeLimitMs = 30000;

// The entry that asks for a disc image or folder is the one without a source: it must be known
// as such already while it is being added, when it becomes the current entry of an empty box.
enum DriveRole {
    SourceRole = Qt::UserRole, // what ripper opens
    LabelRole,                 // the volume label the drive reported
};

// A title row's children are its sound and subtitle streams, each with ripper's number for it.
constexpr int streamIdRole = Qt::UserRole;

QTreeWidgetItem *streamRow(const DvdRip::DiscStream &stream, bool kept)
{
    auto *row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    row->setCheckState(0, kept ? Qt::Checked : Qt::Unchecked);
    row->setText(0, DvdRip::streamText(stream));
    row->setData(0, streamIdRole, stream.id);
    return row;
}

// The streams checked under a title row; every stream when the listing named none.
std::optional<QList<int>> keptStreams(const QTreeWidgetItem &titleRow)
{
    if (titleRow.childCount() == 0)
        return std::nullopt;
    QList<int> ids;
    for (int i = 0; i < titleRow.childCount(); ++i) {
        const QTreeWidgetItem *row = titleRow.child(i);
        if (row->checkState(0) == Qt::Checked)
            ids << row->data(0, streamIdRole).toInt();
    }
    return ids;
}

} // namespace

SelectDVD::SelectDVD(QWidget *parent)
    : Platform::RipDialog(tr("Rip from DVD"), tr("Select Titles"), tr("File"),
                          QStringLiteral("titleTree"), parent)
{
    connect(m_driveCombo, &QComboBox::currentIndexChanged, this, &SelectDVD::onComboChanged);
    connect(m_driveCombo, &QComboBox::activated, this, &SelectDVD::onComboActivated);
    // Each title opens onto its streams.
    m_itemTree->setRootIsDecorated(true);
}

int SelectDVD::exec()
{
    listDrives();
    return QDialog::exec();
}

void SelectDVD::listDrives()
{
    m_driveCombo->clear();
    const QList<DvdRip::Drive> drives = m_drives ? m_drives() : QList<DvdRip::Drive>();
    for (const DvdRip::Drive &drive : drives) {
        m_driveCombo->addItem(Drives::driveEntryText(drive), drive.devicePath);
        m_driveCombo->setItemData(m_driveCombo->count() - 1, drive.volumeLabel, LabelRole);
    }
    m_driveCombo->addItem(tr("Disc image or folder…"));
}

bool SelectDVD::isImageEntry(int index) const
{
    return !m_driveCombo->itemData(index, SourceRole).isValid();
}

void SelectDVD::onComboChanged(int index)
{
    if (index >= 0 && !isImageEntry(index)) {
        listTitles(m_driveCombo->itemData(index, SourceRole).toString());
        return;
    }
    // Only the user's own pick opens the chooser (onComboActivated), never the filling of the box.
    stopReading();
    if (index >= 0) {
        setStatus(m_driveCombo->count() == 1
                      ? tr("No optical drive was found on this computer. Choose \"Disc image or "
                           "folder…\" to rip from a disc image or a DVD folder.")
                      : tr("Choose a disc image or a DVD folder."));
    }
}

void SelectDVD::onComboActivated(int index)
{
    if (isImageEntry(index))
        chooseDiscImage();
}

int SelectDVD::execWithDisc(const QString &devicePath, const QString &folder)
{
    listDrives();
    const int drive = devicePath.isEmpty() ? -1 : m_driveCombo->findData(devicePath, SourceRole);
    if (drive >= 0)
        m_driveCombo->setCurrentIndex(drive);
    else
        addSource(folder);
    return QDialog::exec();
}

void SelectDVD::chooseDiscImage()
{
    const QString source = m_chooser ? m_chooser(this) : QString();
    if (!source.isEmpty())
        addSource(source);
}

void SelectDVD::addSource(const QString &source)
{
    // It joins the box like a drive, just before the entry that asks for another.
    const int position = m_driveCombo->count() - 1;
    m_driveCombo->insertItem(position, source, source);
    m_driveCombo->setCurrentIndex(position);
}

void SelectDVD::listTitles(const QString &source)
{
    m_listedVolume.clear();
    auto *job = new Jobs::ToolJob(QStringLiteral("ripper"), {source}, tr("The DVD ripper"));
    job->setTimeLimit(listingTimeLimitMs);
    readSource(job, [this, job](const Jobs::Result &result) {
        if (result.isSuccess())
            showListing(job->toolResult().output);
        else if (result.outcome != Jobs::Outcome::Cancelled)
            setStatus(result.message);
    });
}

void SelectDVD::showListing(const QString &output)
{
    const DvdRip::TitleListing listing = DvdRip::readListing(output);
    m_listedVolume = DvdRip::readVolume(output);
    showSourceLabel();
    QList<QTreeWidgetItem *> rows;
    for (int title = 1; title <= listing.count; ++title) {
        auto *row = new QTreeWidgetItem;
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        row->setText(1, tr("Title %1").arg(title));
        row->setText(2, DvdRip::lengthText(listing.lengthsMs[title - 1]));
        const QList<DvdRip::DiscStream> &streams = listing.streams[title - 1];
        const QList<int> kept = DvdRip::defaultKeptStreams(streams, QLocale());
        for (const DvdRip::DiscStream &stream : streams)
            row->addChild(streamRow(stream, kept.contains(stream.id)));
        rows << row;
    }
    const int longest = DvdRip::longestTitle(listing.lengthsMs);
    if (longest >= 0)
        rows[longest]->setCheckState(0, Qt::Checked);
    m_itemTree->addTopLevelItems(rows);
    // A stream's line runs across the columns, its box indented under its title's.
    for (QTreeWidgetItem *row : rows) {
        for (int i = 0; i < row->childCount(); ++i)
            row->child(i)->setFirstColumnSpanned(true);
    }
    m_itemTree->expandAll();
    if (listing.count == 0)
        setStatus(tr("The disc has no titles to rip."));
}

QString SelectDVD::volumeLabel() const
{
    const QString label =
        m_driveCombo->itemData(m_driveCombo->currentIndex(), LabelRole).toString();
    return label.isEmpty() ? m_listedVolume : label;
}

void SelectDVD::showSourceLabel()
{
    // A disc image, a folder or a disc whose label the drive could not read shows the one
    // ripper found, as the drives show theirs.
    const int index = m_driveCombo->currentIndex();
    const QString source = m_driveCombo->itemData(index, SourceRole).toString();
    m_driveCombo->setItemText(index, Drives::driveEntryText({source, volumeLabel()}));
}

void SelectDVD::startRip()
{
    QList<DvdRip::RipTitle> titles;
    for (const int row : checkedRows()) {
        const QTreeWidgetItem &titleRow = *m_itemTree->topLevelItem(row);
        titles << DvdRip::RipTitle{row + 1, titleRow.text(2), keptStreams(titleRow)};
    }
    const int index = m_driveCombo->currentIndex();
    auto *job = new DvdRipJob(m_driveCombo->itemData(index, SourceRole).toString(), titles,
                              volumeLabel());
    connect(job, &DvdRipJob::titleRipped, this,
            [this](const QString &path, const QString &length) { emit addDVD({path}, length); });
    runRip(job);
}
