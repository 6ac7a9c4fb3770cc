// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/job.h"

#include <QTimer>

namespace Jobs {

Job::Job(QObject *parent)
    : QObject(parent)
{
    // Registering Result lets finished() carry it across queued connections.
    qRegisterMetaType<Jobs::Result>();
}

bool Job::start()
{
    if (m_state != State::Waiting)
        return false;
    m_state = State::Running;
    begin();
    return true;
}

void Job::cancel()
{
    if (m_state == State::Finished || m_cancelRequested)
        return;
    m_cancelRequested = true;
    // A waiting job ends at once without begin(). A running one is left to its subclass, which
    // must still call finish().
    if (m_state == State::Waiting)
        finish(Result::cancelled());
    else
        stopRequested();
}

void Job::reportProgress(double fraction, const QString &phase)
{
    if (m_state != State::Running)
        return;
    m_progress = qBound(0.0, fraction, 1.0);
    if (!phase.isEmpty())
        m_phase = phase;
    emit progressChanged(m_progress, m_phase);
}

void Job::finish(Result result)
{
    if (m_state == State::Finished)
        return;
    // A job asked to cancel that then fails ends as cancelled, while a success still stands.
    if (m_cancelRequested && !result.isSuccess())
        result = Result::cancelled();
    m_state = State::Finished;
    m_result = std::move(result);
    if (m_result.isSuccess())
        m_progress = 1;
    // State is already Finished, so later finish() calls are ignored. The zero-delay timer makes
    // finished() come through the event loop.
    QTimer::singleShot(0, this, &Job::deliver);
}

void Job::deliver()
{
    emit finished(m_result);
}

} // namespace Jobs
