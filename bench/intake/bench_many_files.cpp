// SPDX-License-Identifier: GPL-3.0-or-later
// The media list's intake of many files as the window runs it: every file added at once, probed
// and given its thumbnail by the run queue's own jobs. Prints the seconds from the add until the
// last row has its facts.
//   bench_many_files FILE...
#include "platform/appfolders.h"
#include "run/runjobs.h"
#include "run/runqueue.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

bool anyLoading(const RunQueue &queue)
{
    for (int row = 0; row < queue.rowCount(); ++row) {
        if (queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
            RunQueue::State::Loading)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_many_files FILE...\n");
        return 2;
    }
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toLocal8Bit());
    QDir().mkpath(AppFolders::temp());

    RunQueue queue(std::make_unique<RunJobs>());
    QElapsedTimer clock;
    clock.start();
    queue.addFiles(files);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&] {
        if (!anyLoading(queue))
            application.quit();
    });
    poll.start(5);
    application.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (queue.rowCount() != files.size()) {
        std::fprintf(stderr, "%d of %d files were taken\n", queue.rowCount(), int(files.size()));
        return 1;
    }
    std::printf("%.3f\n", seconds);
    return 0;
}
