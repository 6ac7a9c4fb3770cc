// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Jobs {

// How a job ended; every job ends with exactly one.
enum class Outcome {
    Succeeded,
    Failed,            // the work was tried and did not succeed
    Cancelled,         // someone asked it to stop, before or while it ran
    CouldNotStart,     // a tool it needs is missing or was refused by the system
    StoppedResponding, // a tool went silent for longer than it ever does, so it was stopped
};

QString outcomeName(Outcome outcome);

struct Result {
    Outcome outcome = Outcome::Failed;
    QString message;   // for people; empty when there is nothing to say
    QStringList files; // what the job made and left for its caller

    static Result succeeded(const QStringList &files = {})
    {
        return {Outcome::Succeeded, {}, files};
    }
    static Result failed(const QString &message) { return {Outcome::Failed, message, {}}; }
    static Result cancelled() { return {Outcome::Cancelled, {}, {}}; }

    bool isSuccess() const { return outcome == Outcome::Succeeded; }
};

} // namespace Jobs

Q_DECLARE_METATYPE(Jobs::Result)
