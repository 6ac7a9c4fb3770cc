// Drives the engine the way the page does and reports wall time and the longest stall of the
// event loop that the page's thread runs, so it can be held against FFmpeg run by a shell.
//   bench_engine batch OUTPUT_FOLDER PRESET CLIP...   take the clips in, then time one conversion
//                                                     after another
//   bench_engine intake FILE...                          probe and thumbnail every file
#include "bench/support/stallmeter.h"
#include "conversion/conversionjob.h"
#include "intake/probequeue.h"
#include "platform/appfolders.h"

#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace {

void takeIn(const QStringList &files);

int batch(const QString &folder, const QString &preset, const QStringList &clips)
{
    int next = 0;
    int failures = 0;
    std::function<void()> startNext = [&] {
        if (next == clips.size()) {
            QCoreApplication::quit();
            return;
        }
        const QString clip = clips.at(next++);
        auto *job = new ConversionJob(
            {clip, preset, folder + QLatin1Char('/') + QFileInfo(clip).completeBaseName(),
             QStringLiteral("mp4")});
        QObject::connect(job, &Jobs::Job::finished, qApp, [&, job](const Jobs::Result &result) {
            failures += result.isSuccess() ? 0 : 1;
            job->deleteLater();
            startNext();
        });
        job->start();
    };
    // A run starts from a list whose files were taken in first; that part is not timed here.
    takeIn(clips);
    QElapsedTimer clock;
    clock.start();
    Bench::StallMeter stalls;
    QTimer::singleShot(0, qApp, startNext);
    QCoreApplication::exec();
    std::printf("engine batch: %d clips in %lld ms, %d failed, longest event-loop stall %.1f ms\n",
                int(clips.size()), clock.elapsed(), failures, stalls.longestMs());
    return failures ? 1 : 0;
}

// Probes and thumbnails every file as the list does when files are dropped on it.
void takeIn(const QStringList &files)
{
    ProbeQueue queue(AppFolders::temp());
    int reported = 0;
    QObject::connect(&queue, &ProbeQueue::probed, qApp, [&] {
        if (++reported == files.size())
            QCoreApplication::quit();
    });
    QTimer::singleShot(0, qApp, [&] {
        for (const QString &file : files)
            queue.add(file);
    });
    QCoreApplication::exec();
}

int intake(const QStringList &files)
{
    QElapsedTimer clock;
    clock.start();
    Bench::StallMeter stalls;
    takeIn(files);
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
