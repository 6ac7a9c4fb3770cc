#include "jobs/threadjob.h"

#include <QThread>

namespace Jobs {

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
    if (m_thread)
        m_thread->wait();
}

void ThreadJob::workProgress(double fraction, const QString &phase)
{
    onJobThread([this, fraction, phase] { reportProgress(fraction, phase); });
}

void ThreadJob::onJobThread(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void ThreadJob::begin()
{
    m_thread = QThread::create([this] { m_workResult = work(); });
    connect(m_thread, &QThread::finished, this, [this] { finish(std::move(m_workResult)); });
    m_thread->start();
}

void ThreadJob::stopRequested()
{
    m_stopAsked = true;
}

} // namespace Jobs
