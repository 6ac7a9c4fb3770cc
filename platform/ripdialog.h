// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <QDialog>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace Jobs {
class Job;
struct Result;
} // namespace Jobs

namespace Platform {

// The frame the CD and DVD rip dialogs share: a drive box, a checkable list of what the disc
// holds with Select None and Select All, the rip's status and progress, and OK and Cancel.
// It also runs their work, one job at a time, so the window never waits for a drive: while a
// job runs only Cancel is left to press, and the status and bar follow the job.
class RipDialog : public QDialog
{
    Q_OBJECT

public:
    // listTitle heads the list's group ("Select Tracks"), itemColumn the list's name column
    // ("Track"); listName is the list's object name.
    RipDialog(const QString &windowTitle, const QString &listTitle, const QString &itemColumn,
              const QString &listName, QWidget *parent);
    ~RipDialog() override;

    bool isBusy() const { return m_activity != Activity::Idle; }
    // Stops every job the dialog started, a rip too, and waits for them: Mivora is closing, and
    // the temp folder they write into goes with it.
    void stopJobs();

public slots:
    // Closing the window stops whatever runs: a rip nobody watches would fill the media list
    // behind the user's back.
    void reject() override;

signals:
    // The user minimised the dialog: a modal dialog cannot go alone, the window goes with it.
    void minimize();

protected:
    using ReadingDone = std::function<void(const Jobs::Result &result)>;

    bool event(QEvent *event) override;
    // Shows a note under the drive box, such as why it is empty.
    void addDriveNote(QWidget *note);

    // Reads what the chosen source holds with `job` (the dialog takes it): "Reading the disc…"
    // until it ends, then `done` fills the list. Cancel stops the reading and leaves the dialog
    // open, so a slow or empty drive never keeps the user from choosing another source. A job
    // still running from before is dropped.
    void readSource(Jobs::Job *job, ReadingDone done);
    // Drops a reading still running, for a source that has nothing to read; the list empties.
    void stopReading();
    // Runs the rip `job` (the dialog takes it); its progress and phase show below the list. It
    // closes the dialog when it succeeds, says why in a warning when it fails, and ends quietly
    // when it was cancelled, since Cancel closed the dialog already.
    void runRip(Jobs::Job *job);
    // Starts the rip of the checked rows with runRip(); OK calls it.
    virtual void startRip() = 0;

    // Rows with their box checked, 0-based in list order; rows that cannot be checked never count.
    QList<int> checkedRows() const;
    void setStatus(const QString &text);

    QComboBox *const m_driveCombo;
    QTreeWidget *const m_itemTree;

private:
    enum class Activity { Idle, Reading, Ripping };

    void run(Jobs::Job *job, Activity activity, std::function<void(const Jobs::Result &)> ended);
    void dropJob();
    void onCancelClicked();
    void setCheckStates(bool checked);
    void updateControls();

    QPushButton *const m_selectNoneButton;
    QPushButton *const m_selectAllButton;
    QLabel *const m_statusLabel;
    QProgressBar *const m_progressBar;
    QPushButton *const m_okButton;
    QPushButton *const m_cancelButton;
    QVBoxLayout *m_driveLayout;
    std::unique_ptr<Jobs::Job> m_job;
    Activity m_activity = Activity::Idle;
};

} // namespace Platform
