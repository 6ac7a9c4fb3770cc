#pragma once

#include <atomic>
#include <QStringList>
#include <QThread>

namespace DvdRip {

// The whole rip's percentage while the title at `index` (0-based) of `count` is at `figure` %:
// each title covers an equal share.
int overallProgress(int index, int count, int figure);

} // namespace DvdRip

// Copies the chosen titles of a DVD one after another into .vob files of a new rip folder, with
// ripper, and reports each step by signal. A rip ends with exactly one of ripComplete and error.
class DVDRipThread : public QThread
{
    Q_OBJECT

public:
    DVDRipThread();
    ~DVDRipThread() override;

    // `drive` is what ripper reads: a device, a disc image or a VIDEO_TS folder. Titles are
    // 1-based numbers as text; `lengths` runs parallel to them and is only passed on. Arms a new
    // rip, so call it before start() and never while a rip runs.
    void setParameters(const QString &drive, const QStringList &titles, const QString &volumeName,
                       const QStringList &lengths);
    // The current title's ripper is stopped within a moment; no further title starts.
    void cancel() { m_keepRunning = false; }

signals:
    void ripStarted(int);
    void ripTitleStarted(int);
    void progress(int);
    void ripTitleFinished(QString, QString);
    void ripComplete();
    void error(QString);

protected:
    void run() override;

private:
    // Empty when the title was copied, else what to tell the user.
    QString copyTitle(int index, const QString &outputPath);

    QString m_drive;
    QStringList m_titles;
    QString m_volumeName;
    QStringList m_lengths;
    std::atomic<bool> m_keepRunning{false};
};
