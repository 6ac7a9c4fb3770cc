#include "dvdrip/selectdvd.h"

#include "dvdrip/ripperfailure.h"
#include "dvdrip/ripperoutput.h"
#include "dvdrip/titlelength.h"
#include "platform/toolrun.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int listingTimeLimitMs = 30000;
// A cancelled rip stops its ripper within a second or two; its parameters are not touched before.
constexpr int previousRipWaitMs = 5000;

// The entry that asks for a disc image or folder is the one without a source: it must be known
// as such already while it is being added, when it becomes the current entry of an empty box.
enum DriveRole {
    SourceRole = Qt::UserRole, // what ripper opens
    LabelRole,                 // the volume label the drive reported
};

} // namespace

SelectDVD::SelectDVD(QWidget *parent)
    : Platform::RipDialog(tr("Rip from DVD"), tr("Select Titles"), QStringLiteral("File"),
                          QStringLiteral("titleTree"), parent)
{
    connect(m_selectNoneButton, &QPushButton::clicked, this, &SelectDVD::onSelectNone);
    connect(m_selectAllButton, &QPushButton::clicked, this, &SelectDVD::onSelectAll);
    connect(m_driveCombo, &QComboBox::currentIndexChanged, this, &SelectDVD::onComboChanged);
    connect(m_driveCombo, &QComboBox::activated, this, &SelectDVD::onComboActivated);
    connect(m_okButton, &QPushButton::clicked, this, &SelectDVD::onOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &SelectDVD::onCancel);
    connect(&m_thread, &DVDRipThread::ripStarted, this, &SelectDVD::ripStarted);
    connect(&m_thread, &DVDRipThread::ripTitleStarted, this, &SelectDVD::ripTitleStarted);
    connect(&m_thread, &DVDRipThread::progress, this, &SelectDVD::updateProgress);
    connect(&m_thread, &DVDRipThread::ripTitleFinished, this, &SelectDVD::ripTitleFinished);
    connect(&m_thread, &DVDRipThread::ripComplete, this, &SelectDVD::onComplete);
    connect(&m_thread, &DVDRipThread::error, this, &SelectDVD::ripError);
}

SelectDVD::~SelectDVD()
{
    // The thread's ripper goes with the dialog rather than copy on for nobody.
    m_thread.cancel();
    m_thread.wait();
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
        const QString text = drive.volumeLabel.isEmpty()
                                 ? drive.devicePath
                                 : drive.devicePath + QLatin1Char(' ') + drive.volumeLabel;
        m_driveCombo->addItem(text, drive.devicePath);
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
    if (index < 0) {
        m_itemTree->clear();
        return;
    }
    if (!isImageEntry(index)) {
        listTitles(m_driveCombo->itemData(index, SourceRole).toString());
        return;
    }
    // Only the user's own pick opens the chooser (onComboActivated), never the filling of the box.
    m_itemTree->clear();
    m_statusLabel->setText(m_driveCombo->count() == 1
                               ? tr("No optical drive was found on this computer. Choose \"Disc "
                                    "image or folder…\" to rip from a disc image or a DVD folder.")
                               : tr("Choose a disc image or a DVD folder."));
}

void SelectDVD::onComboActivated(int index)
{
    if (isImageEntry(index))
        chooseDiscImage();
}

void SelectDVD::chooseDiscImage()
{
    const QString source = m_chooser ? m_chooser(this) : QString();
    if (source.isEmpty())
        return;
    // The picked source joins the box like a drive, just before the entry that asks for another.
    const int position = m_driveCombo->count() - 1;
    m_driveCombo->insertItem(position, source, source);
    m_driveCombo->setCurrentIndex(position);
}

void SelectDVD::listTitles(const QString &source)
{
    m_itemTree->clear();
    m_listedVolume.clear();
    m_statusLabel->clear();
    const Platform::ToolResult result =
        Platform::runTool(QStringLiteral("ripper"), {source}, listingTimeLimitMs);
    if (result.outcome != Platform::ToolOutcome::Succeeded) {
        m_statusLabel->setText(DvdRip::failureMessage(result));
        return;
    }
    const DvdRip::TitleListing listing = DvdRip::readListing(result.output);
    m_listedVolume = DvdRip::readVolume(result.output);

    QList<QTreeWidgetItem *> rows;
    for (int title = 1; title <= listing.count; ++title) {
        auto *row = new QTreeWidgetItem;
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        row->setText(1, QStringLiteral("Title %1").arg(title));
        row->setText(2, DvdRip::lengthText(listing.lengthsMs[title - 1]));
        rows << row;
    }
    m_itemTree->addTopLevelItems(rows);
    const int longest = DvdRip::longestTitle(listing.lengthsMs);
    if (longest >= 0)
        rows[longest]->setCheckState(0, Qt::Checked);
    if (listing.count == 0)
        m_statusLabel->setText(tr("The disc has no titles to rip."));
}

void SelectDVD::setAllChecked(bool checked)
{
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i)
        m_itemTree->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void SelectDVD::onSelectNone()
{
    setAllChecked(false);
}

void SelectDVD::onSelectAll()
{
    setAllChecked(true);
}

void SelectDVD::setControlsEnabled(bool enabled)
{
    const QList<QWidget *> controls{m_driveCombo, m_itemTree, m_selectNoneButton, m_selectAllButton,
                                    m_okButton};
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void SelectDVD::resetControls()
{
    setControlsEnabled(true);
    m_statusLabel->clear();
    m_progressBar->setValue(0);
}

void SelectDVD::onOK()
{
    setControlsEnabled(false);
    QStringList titles;
    QStringList lengths;
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_itemTree->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked) {
            titles << QString::number(i + 1);
            lengths << row->text(2);
        }
    }
    // Nothing checked: nothing to rip, and only Cancel is left.
    if (titles.isEmpty())
        return;
    if (!m_thread.wait(previousRipWaitMs)) {
        ripError(tr("The previous rip has not stopped yet."));
        return;
    }
    const int index = m_driveCombo->currentIndex();
    const QString label = m_driveCombo->itemData(index, LabelRole).toString();
    m_thread.setParameters(m_driveCombo->itemData(index, SourceRole).toString(), titles,
                           label.isEmpty() ? m_listedVolume : label, lengths);
    m_thread.start();
}

void SelectDVD::onCancel()
{
    m_thread.cancel();
    resetControls();
    close();
}

void SelectDVD::ripStarted(int count)
{
    m_titleCount = count;
}

void SelectDVD::ripTitleStarted(int position)
{
    m_statusLabel->setText(
        QStringLiteral("Ripping title %1 of %2").arg(position).arg(m_titleCount));
}

void SelectDVD::updateProgress(int percent)
{
    m_progressBar->setValue(percent);
}

void SelectDVD::ripTitleFinished(const QString &path, const QString &length)
{
    emit addDVD(QStringList{path}, length);
}

void SelectDVD::onComplete()
{
    resetControls();
    close();
}

void SelectDVD::ripError(const QString &message)
{
    resetControls();
    QMessageBox::critical(this, QStringLiteral("Error"), message, QMessageBox::Ok);
}
