// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/jobresult.h"

#include <QObject>

namespace Jobs {

// One piece of work with one contract: start() once, progress as a fraction of its own work
// with a phase text, cancel() at any time (before start() too), and exactly one finished().
// finished() always arrives through the event loop, never from inside start() or cancel(), so
// a caller never sees the job end in the middle of its own call. A job opens no window.
class Job : public QObject
{
    Q_OBJECT

public:
    enum class State { Waiting, Running, Finished };
    Q_ENUM(State)

    explicit Job(QObject *parent = nullptr);

    // Starts the work; a job starts once. Returns false when it had started (or ended) already.
    bool start();
    // Asks the job to stop. A job that has not started ends as cancelled without starting; a
    // running one stops as soon as it can and ends as cancelled unless it had already finished
    // its work. Calling it again, or after the end, changes nothing.
    void cancel();

    State state() const { return m_state; }
    double progress() const { return m_progress; }
    QString phase() const { return m_phase; }
    // Meaningful once finished() has been emitted.
    const Result &result() const { return m_result; }

signals:
    void progressChanged(double fraction, const QString &phase);
    void finished(const Jobs::Result &result);

protected:
    // The work begins; it ends with one call of finish(), now or later.
    virtual void begin() = 0;
    // A cancel arrived while the work runs: stop it, which in turn ends with finish().
    virtual void stopRequested() {}

    // A fraction between 0 and 1 of this job's work; an empty phase keeps the last one.
    void reportProgress(double fraction, const QString &phase = {});
    // Ends the job. Only the first call counts; a job asked to cancel that fails or is stopped
    // ends as cancelled, whatever its work reported.
    void finish(Result result);

private:
    void deliver();

    State m_state = State::Waiting;
    bool m_cancelRequested = false;
    double m_progress = 0;
    QString m_phase;
    Result m_result;
};

} // namespace Jobs
