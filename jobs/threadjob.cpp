// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/threadjob.h"

#include <QThread>

namespace Jobs {

namespace {

// A plain thread around the work. QThread::create would run it inside std::call_once, whose
// synchronisation the race checker does not follow.
class WorkThread : public QThread
{
public:
    explicit WorkThread(std::function<void()> body)
        : m_body(std::move(body))
    {}

protected:
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

} // namespace

ThreadJob::ThreadJob(QObject *parent)
    : Job(parent)
{}

ThreadJob::~ThreadJob()
{
    stopWork();
    delete m_thread;
}

void ThreadJob::stopWork()
{
    m_stopAsked = true;
    if (!m_thread)
        return;
    m_thread->wait();
    // The work's last act took this lock; taking it once more orders all it did before what
    // the destructors do now.
    const std::lock_guard lock(m_handOver);
}

void ThreadJob::workProgress(double fraction, const QString &phase)
{
    onJobThread([this, fraction, phase] { reportProgress(fraction, phase); });
}

void ThreadJob::onJobThread(std::function<void()> step)
{
    {
        const std::lock_guard lock(m_handOver);
        m_postedSteps.push_back(std::move(step));
    }
    QMetaObject::invokeMethod(this, "runPostedSteps", Qt::QueuedConnection);
}

void ThreadJob::runPostedSteps()
{
    std::deque<std::function<void()>> steps;
    {
        const std::lock_guard lock(m_handOver);
        steps.swap(m_postedSteps);
    }
    for (const std::function<void()> &step : steps)
        step();
}

void ThreadJob::begin()
{
    m_thread = new WorkThread([this] {
        Result result = work();
        const std::lock_guard lock(m_handOver);
        m_workResult = std::move(result);
    });
    connect(m_thread, &QThread::finished, this, &ThreadJob::onWorkEnded);
    m_thread->start();
}

void ThreadJob::onWorkEnded()
{
    // Steps posted last still come before the end.
    runPostedSteps();
    Result result;
    {
        const std::lock_guard lock(m_handOver);
        result = std::move(m_workResult);
    }
    finish(std::move(result));
}

void ThreadJob::stopRequested()
{
    m_stopAsked = true;
}

} // namespace Jobs
