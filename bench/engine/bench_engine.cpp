// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the engine the way the page does, through the run queue, and reports wall time and the
// longest stall of the event loop that the page's thread runs, so it can be held against FFmpeg
// run by a shell.
//   bench_engine batch OUTPUT_FOLDER PRESET CLIP...   take the clips in, then time the run that
//                                                     converts them one after another
//   bench_engine intake FILE...                       probe and thumbnail every file
#include "bench/support/stallmeter.h"
#include "run/runjobs.h"
#include "run/runqueue.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// Adds the files to the queue and waits until every one has its facts.
void takeIn(RunQueue &queue, const QStringList &files)
{
    QObject::connect(&queue, &RunQueue::contentChanged, qApp, [&] {
        for (int row = 0; row < queue.rowCount(); ++row) {
            if (queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
                RunQueue::State::Loading)
                return;
        }
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, qApp, [&] { queue.addFiles(files); });
    QCoreApplication::exec();
    queue.disconnect(qApp);
}

int batch(const QString &folder, const QString &preset, const QStringList &clips)
{
    RunQueue queue(std::make_unique<RunJobs>());
    // A run starts from a list whose files were taken in first; that part is not timed here.
    takeIn(queue, clips);
    QObject::connect(&queue, &RunQueue::runFinished, qApp, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    Bench::StallMeter stalls;
    QTimer::singleShot(0, qApp, [&] {
        queue.start({preset, QStringLiteral("mp4"), folder, std::nullopt, {}});
    });
    QCoreApplication::exec();
    int failures = 0;
    for (int row = 0; row < queue.rowCount(); ++row) {
        if (queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() !=
            RunQueue::State::Done)
            ++failures;
    }
    std::printf("engine batch: %d clips in %lld ms, %d failed, longest event-loop stall %.1f ms\n",
                int(clips.size()), clock.elapsed(), failures, stalls.longestMs());
    return failures ? 1 : 0;
}

int intake(const QStringList &files)
{
    RunQueue queue(std::make_unique<RunJobs>());
    QElapsedTimer clock;
    clock.start();
    Bench::StallMeter stalls;
    takeIn(queue, files);
    std::printf("engine intake: %d files in %lld ms, longest event-loop stall %.1f ms\n",
                int(files.size()), clock.elapsed(), stalls.longestMs());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mivora"));
    const QStringList arguments = application.arguments();
    if (arguments.size() > 4 && arguments.at(1) == QLatin1String("batch"))
        return batch(arguments.at(2), arguments.at(3), arguments.mid(4));
    if (arguments.size() > 2 && arguments.at(1) == QLatin1String("intake"))
        return intake(arguments.mid(2));
    std::fprintf(stderr, "usage: bench_engine batch FOLDER PRESET CLIP... | intake FILE...\n");
    return 2;
}
