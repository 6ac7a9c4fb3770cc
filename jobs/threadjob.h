#pragma once

#include "jobs/job.h"

#include <atomic>

class QThread;

namespace Jobs {

// A job whose work runs on a thread of its own, so that blocking reads and tool runs never
// hold up the thread the job lives on. Everything the work says reaches the job's thread
// through its event loop, in the order it was said.
class ThreadJob : public Job
{
    Q_OBJECT

public:
    explicit ThreadJob(QObject *parent = nullptr);
    ~ThreadJob() override;

protected:
    // Stops the work and waits for it: nothing it started outlives the job. Every class that
    // implements work() calls this first thing in its destructor, because the work reads that
    // class's members, which are gone by the time this base's destructor runs.
    void stopWork();
    // Runs on the work thread and returns how the work ended.
    virtual Result work() = 0;
    // Safe on the work thread: true once the work should stop.
    bool stopAsked() const { return m_stopAsked.load(); }
    // Safe on the work thread.
    void workProgress(double fraction, const QString &phase = {});
    // Runs `step` on the job's thread, after everything posted before it; safe on the work
    // thread, for the signals a job has beside the contract's.
    void onJobThread(std::function<void()> step);

private:
    void begin() override;
    void stopRequested() override;

    std::atomic<bool> m_stopAsked{false};
    QThread *m_thread = nullptr;
    Result m_workResult; // written by the work thread before it ends, read after
};

} // namespace Jobs
