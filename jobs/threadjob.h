// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/job.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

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

private slots:
    // Runs the steps the work thread posted, in order.
    void runPostedSteps();

private:
    void begin() override;
    void stopRequested() override;
    void onWorkEnded();

    std::atomic<bool> m_stopAsked{false};
    QThread *m_thread = nullptr;
    // Everything the two threads hand each other passes under this lock: Qt's own hand-over
    // (its event queue, a thread's end) is invisible to the race checker, since Debian's Qt is
    // not built for it, so the lock is what orders the work's writes before the job's reads.
    std::mutex m_handOver;
    std::deque<std::function<void()>> m_postedSteps;
    Result m_workResult;
};

} // namespace Jobs
