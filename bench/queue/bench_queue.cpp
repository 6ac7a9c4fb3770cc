// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the run queue as the window does, with the number of conversions at once given, and
// prints the wall time of the run, so the queue can be held against FFmpeg run by a shell.
//   bench_queue OUTPUT_FOLDER EXTENSION JOBS PRESET FILE...   JOBS 0 leaves it to Mivora
#include "run/runjobs.h"
#include "run/runqueue.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

bool allProbed(const RunQueue &queue)
{
    for (int row = 0; row < queue.rowCount(); ++row) {
        if (queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
            RunQueue::State::Loading)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 6) {
        std::fprintf(stderr, "usage: bench_queue OUTPUT_FOLDER EXTENSION JOBS PRESET FILE...\n");
        return 2;
    }
    RunQueue queue(std::make_unique<RunJobs>());
    queue.setJobLimit(arguments.at(3).toInt());
    const Run::Plan plan{arguments.at(4), arguments.at(2), arguments.at(1), std::nullopt, {}};
    QElapsedTimer clock;
    // The files are taken in first, as a user's list is; only the run is timed.
    QObject::connect(&queue, &RunQueue::contentChanged, &queue, [&] {
        if (queue.isRunning() || clock.isValid() || !allProbed(queue))
            return;
        clock.start();
        queue.start(plan);
    });
    QObject::connect(&queue, &RunQueue::runFinished, &application, &QCoreApplication::quit);
    QTimer::singleShot(0, &queue, [&] { queue.addFiles(arguments.mid(5)); });
    QCoreApplication::exec();
    int failed = 0;
    for (int row = 0; row < queue.rowCount(); ++row)
        failed += queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() !=
                  RunQueue::State::Done;
    std::printf("%lld %d %d\n", clock.elapsed(), queue.jobCount(), failed);
    return failed ? 1 : 0;
}
