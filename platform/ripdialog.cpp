// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ripdialog.h"

#include "jobs/job.h"
#include "platform/dialogstyle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Platform {

namespace {

// Auto-default is off, so Enter never presses whichever button has focus, only the default one.
QPushButton *button(const QString &text, const QString &name)
{
    auto *result = new QPushButton(text);
    result->setObjectName(name);
    result->setAutoDefault(false);
    return result;
}

// A row the disc offers but that cannot be ripped (a CD's data track) is never checked.
bool isCheckable(const QTreeWidgetItem *row)
{
    // Both flags are needed: a row that is checkable but disabled counts as not checkable.
    return row->flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

template <typename Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QGroupBox *group(const QString &title, QLayout *content)
{
    auto *box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QHBoxLayout *rightAligned(QWidget *first, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

} // namespace

// The window flags ask only for a title, a system menu and a minimize button; listName becomes the
// tree's object name.
RipDialog::RipDialog(const QString &windowTitle, const QString &listTitle,
                     const QString &itemColumn, const QString &listName, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
    , m_driveCombo(named(new QComboBox, QStringLiteral("driveCombo")))
    , m_itemTree(named(new QTreeWidget, listName))
    , m_selectNoneButton(button(tr("Select None"), QStringLiteral("selectNoneButton")))
    , m_selectAllButton(button(tr("Select All"), QStringLiteral("selectAllButton")))
    , m_statusLabel(named(new QLabel, QStringLiteral("statusLabel")))
    , m_progressBar(named(new QProgressBar, QStringLiteral("progressBar")))
    , m_okButton(button(tr("OK"), QStringLiteral("okButton")))
    , m_cancelButton(button(tr("Cancel"), QStringLiteral("cancelButton")))
    , m_driveLayout(new QVBoxLayout)
{
    setWindowTitle(windowTitle);
    setStyleSheet(dialogStyleSheet());
    setMinimumWidth(420);

    m_itemTree->setColumnCount(3);
    // Column 0 holds only the check box, hence its empty header and 20-pixel width.
    m_itemTree->setHeaderLabels({QString(), itemColumn, tr("Length")});
    m_itemTree->setColumnWidth(0, 20);
    m_itemTree->setRootIsDecorated(false);
    m_itemTree->setSelectionMode(QAbstractItemView::NoSelection);
    // Statuses name files and discs, which show as written even when they look like markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    // 0..100 matches the fraction * 100 that progress reports are scaled to in run().
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    // With auto-default off everywhere, Enter cancels rather than starts a rip.
    m_cancelButton->setDefault(true);

    m_driveLayout->addWidget(m_driveCombo);
    auto *listLayout = new QVBoxLayout;
    listLayout->addLayout(rightAligned(m_selectNoneButton, m_selectAllButton));
    listLayout->addWidget(m_itemTree);
    auto *progressLayout = new QVBoxLayout;
    progressLayout->addWidget(m_statusLabel);
    progressLayout->addWidget(m_progressBar);

    auto *grid = new QGridLayout(this);
    grid->addWidget(group(tr("Select Drive"), m_driveLayout), 0, 0);
    grid->addWidget(group(listTitle, listLayout), 1, 0);
    grid->addWidget(group(tr("Rip Progress"), progressLayout), 2, 0);
    grid->addLayout(rightAligned(m_okButton, m_cancelButton), 3, 0);

    connect(m_selectNoneButton, &QPushButton::clicked, this, [this] { setCheckStates(false); });
    connect(m_selectAllButton, &QPushButton::clicked, this, [this] { setCheckStates(true); });
    connect(m_itemTree, &QTreeWidget::itemChanged, this, &RipDialog::updateControls);
    // OK starts a rip only under the same rule updateControls uses to enable it: idle, with some
    // row checked.
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        if (!isBusy() && !checkedRows().isEmpty())
            startRip();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &RipDialog::onCancelClicked);
    // With an empty tree, OK starts disabled.
    updateControls();
}

// A job still running is stopped and waited for with the dialog: nothing it started outlives it.
RipDialog::~RipDialog() = default;

void RipDialog::addDriveNote(QWidget *note)
{
    // Notes stack below the drive combo box, in the order they are added.
    m_driveLayout->addWidget(note);
}

void RipDialog::readSource(Jobs::Job *job, ReadingDone done)
{
    m_itemTree->clear();
    // run() has already cleared the status by the time this runs, so the stopped note stays; a
    // hidden dialog gets no note.
    run(job, Activity::Reading, [this, done = std::move(done)](const Jobs::Result &result) {
        done(result);
        if (result.outcome == Jobs::Outcome::Cancelled && isVisible())
            setStatus(tr("Reading the disc was stopped."));
    });
    setStatus(tr("Reading the disc\u2026"));
    // A reading has no measure of its own: the bar only shows that something is going on.
    m_progressBar->setRange(0, 0);
}

void RipDialog::stopReading()
{
    // Only a reading job is dropped; the status and the rows are cleared whatever the activity.
    if (m_activity == Activity::Reading) {
        dropJob();
        // The dropped job no longer reaches the finished handler that would end the busy
        // indicator, so this restores the range.
        m_progressBar->setRange(0, 100);
    }
    setStatus({});
    m_itemTree->clear();
    updateControls();
}

void RipDialog::runRip(Jobs::Job *job)
{
    // Success closes the dialog with accept(), a cancel stays silent, and every other outcome
    // shows result.message in a modal warning.
    run(job, Activity::Ripping, [this](const Jobs::Result &result) {
        switch (result.outcome) {
        case Jobs::Outcome::Succeeded:
            accept();
            break;
        case Jobs::Outcome::Cancelled:
            break;
        default: {
            QMessageBox box(QMessageBox::Warning, tr("Rip failed"), result.message, QMessageBox::Ok,
                            this);
            // Like the status label, plain text keeps a tool's message from being read as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
            break;
        }
        }
    });
}

void RipDialog::run(Jobs::Job *job, Activity activity,
                    std::function<void(const Jobs::Result &)> ended)
{
    // One job is tracked at a time: a previous one is cancelled and left to delete itself before
    // m_job takes the new one.
    dropJob();
    m_job.reset(job);
    m_activity = activity;
    connect(job, &Jobs::Job::progressChanged, this, [this](double fraction, const QString &phase) {
        // The fraction is taken as 0..1 and int() truncates, so 0.999 shows as 99.
        m_progressBar->setValue(int(fraction * 100));
        setStatus(phase);
    });
    connect(job, &Jobs::Job::finished, this,
            [this, ended = std::move(ended)](const Jobs::Result &result) {
                // The job goes once its handlers are done with it: `ended` may still read it.
                Jobs::Job *const finished = m_job.release();
                // m_job is already empty and the activity Idle when ended runs, so ended can start
                // the next job through run() without it cancelling this one.
                m_activity = Activity::Idle;
                m_progressBar->setRange(0, 100);
                m_progressBar->setValue(0);
                setStatus({});
                updateControls();
                ended(result);
                // What `ended` listed decides whether there is anything to rip.
                updateControls();
                // Not deleted at once, since the job is still emitting finished while this handler
                // runs.
                finished->deleteLater();
            });
    updateControls();
    // Started only after both connections exist, so no report or end can be missed.
    job->start();
}

void RipDialog::dropJob()
{
    if (!m_job)
        return;
    // It has nothing more to tell this dialog; it goes once it has stopped, so the window never
    // waits for a drive that is slow to let go.
    Jobs::Job *const dropped = m_job.release();
    // This drops the finished handler run() made as well, so that job's ended callback never runs.
    disconnect(dropped, nullptr, this, nullptr);
    // Still the dialog's: should the dialog go first, its end waits for this one too.
    dropped->setParent(this);
    // The job deletes itself once it reports finished after the cancel.
    connect(dropped, &Jobs::Job::finished, dropped, &QObject::deleteLater);
    dropped->cancel();
    m_activity = Activity::Idle;
}

void RipDialog::stopJobs()
{
    m_job.reset();
    // Jobs that dropJob left running were made children of the dialog, so they are found and
    // deleted here at once, unlike dropJob's wait for finished.
    qDeleteAll(findChildren<Jobs::Job *>(Qt::FindDirectChildrenOnly));
    m_activity = Activity::Idle;
    m_progressBar->setRange(0, 100);
    setStatus({});
    updateControls();
}

void RipDialog::reject()
{
    // The cancel is only asked for: the job stays in m_job, and its finished handler may run after
    // the dialog is hidden, which is why readSource checks isVisible().
    if (m_job)
        m_job->cancel();
    QDialog::reject();
}

void RipDialog::onCancelClicked()
{
    // During a read, Cancel stops only the read and the dialog stays open; m_job is set then,
    // since every path that clears it also sets Idle.
    if (m_activity == Activity::Reading)
        m_job->cancel();
    else
        reject();
}

// Gives top-level indexes: rows 0 and 2 checked out of three gives {0, 2}, and a checked row that
// is not checkable is skipped.
QList<int> RipDialog::checkedRows() const
{
    QList<int> rows;
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_itemTree->topLevelItem(i);
        if (isCheckable(row) && row->checkState(0) == Qt::Checked)
            rows << i;
    }
    return rows;
}

void RipDialog::setStatus(const QString &text)
{
    m_statusLabel->setText(text);
}

void RipDialog::setCheckStates(bool checked)
{
    for (int i = 0; i < m_itemTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_itemTree->topLevelItem(i);
        // Rows that are not checkable are left alone, so Select All never checks a data track;
        // each change emits itemChanged, which reruns updateControls.
        if (isCheckable(row))
            row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void RipDialog::updateControls()
{
    // Drive, list and selection buttons lock while a job runs; Cancel is never disabled here.
    const bool idle = !isBusy();
    for (QWidget *control : std::initializer_list<QWidget *>{m_driveCombo, m_itemTree,
                                                             m_selectNoneButton, m_selectAllButton})
        control->setEnabled(idle);
    m_okButton->setEnabled(idle && !checkedRows().isEmpty());
}

bool RipDialog::event(QEvent *event)
{
    // A minimize becomes the minimize() signal, and the event is accepted here instead of going to
    // QDialog.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        emit minimize();
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

} // namespace Platform
