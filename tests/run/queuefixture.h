// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/fakerunjobs.h"
#include "run/runqueue.h"

#include <QTest>

using State = RunQueue::State;
using Kind = RunQueue::Kind;

// A queue with stand-in jobs, and ways to look at it as the page does.
struct Fixture {
    Fixture()
    {
        auto owned = std::make_unique<FakeRunJobs>();
        jobs = owned.get();
        queue = std::make_unique<RunQueue>(std::move(owned));
        // One at a time unless a test asks for more: the order of the jobs is then certain.
        queue->setJobLimit(1);
    }

    QVariant role(int row, RunQueue::Role role) const { return queue->index(row).data(role); }
    State state(int row) const { return role(row, RunQueue::StateRole).value<State>(); }
    QString input(int row) const { return role(row, RunQueue::InputRole).toString(); }
    QStringList inputs() const
    {
        QStringList all;
        for (int row = 0; row < queue->rowCount(); ++row)
            all << input(row);
        return all;
    }
    // Waits until every row has its facts.
    bool loaded() const
    {
        return QTest::qWaitFor(
            [&] {
                for (int row = 0; row < queue->rowCount(); ++row) {
                    if (state(row) == State::Loading)
                        return false;
                }
                return true;
            },
            5000);
    }
    // Adds files that probe well and waits until every row has its facts.
    bool addReady(const QStringList &paths, Kind kind = Kind::File)
    {
        for (const QString &path : paths)
            jobs->facts.insert(path, {});
        queue->addFiles(paths, kind);
        return loaded();
    }
    // Waits until the held job number `index` runs.
    bool running(int index) const
    {
        return QTest::qWaitFor(
            [&] { return jobs->held.size() > index && jobs->held.at(index)->running.load(); },
            5000);
    }

    FakeRunJobs *jobs = nullptr;
    std::unique_ptr<RunQueue> queue;
};

inline Run::Plan mp3Plan()
{
    return {QStringLiteral("-vn -b:a 128k"), QStringLiteral("mp3"), {}, {}, {}};
}

inline bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}
