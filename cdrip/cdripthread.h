#pragma once

#include "cdrip/audiocd.h"

#include <atomic>
#include <mutex>
#include <QStringList>
#include <QThread>

// Rips the chosen tracks of one drive or image into a new rip folder in the temp folder, one
// WAV file per track, and reports every step by signal.
class CDRipThread : public QThread
{
    Q_OBJECT

public:
    explicit CDRipThread(CdRip::DeviceOpener opener = CdRip::openCdioDevice);
    ~CDRipThread() override;

    // Track numbers are 1-based decimal text, in ripping order. Only while the thread is idle.
    void setParameters(const QString &devicePath, const QStringList &trackList);
    // Safe from any thread: the rip stops after the current request and reports the cancel.
    void cancel();

signals:
    void ripStarted(int count);
    void startedFile(int track);
    void progress(int percentage);
    void finishedFile(QString filename);
    void ripComplete();
    void error(QString msg);

protected:
    void run() override;

private:
    std::atomic<bool> keepRunning{false};
    // Held by run() for the whole rip. The GUI thread takes it only while the thread is idle,
    // so it never waits; it makes the hand-over of the job and the CD object between the
    // threads explicit, which Qt's own thread end does not show to the race checker.
    std::mutex m_ripLock;
    CAudioCD m_cd;
    QString m_devicePath;
    QStringList m_trackList;
};
