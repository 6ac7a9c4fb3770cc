// SPDX-License-Identifier: GPL-3.0-or-later
// The probe and the thumbnail of one long file as the intake runs them, against the thumbnail
// taken the old way, with the seek after "-i" (which decodes every frame up to the picture).
// Old and new run in alternating pairs so that both see the same machine load; each FFmpeg run
// is timed on the wall and in CPU (user + system of the reaped child), and every figure is
// quoted as median and spread.
//   bench_intake FILE [PAIRS]   (default 7)
#include "bench/support/summary.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/probeoutput.h"
#include "intake/probereport.h"
#include "platform/toolrun.h"

#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

struct Cost {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    bool ok = false;
};

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The tool runner returns only once the child is reaped, so its CPU is in the children's count.
Cost measure(const std::function<bool()> &run)
{
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    Cost cost;
    cost.ok = run();
    cost.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
    cost.cpuSeconds = childCpuSeconds() - cpuBefore;
    return cost;
}

// The arguments the thumbnail had before the seek moved in front of the input, run without a
// time limit so that its whole cost shows.
Platform::ToolResult oldThumbnail(const QString &input, int seekSeconds, const QString &pngPath)
{
    return Platform::ToolRun(
               Ffmpeg::toolName,
               {QStringLiteral("-i"), input, QStringLiteral("-y"), QStringLiteral("-f"),
                QStringLiteral("image2"), QStringLiteral("-ss"), QString::number(seekSeconds),
                QStringLiteral("-t"), QStringLiteral("0.1"), QStringLiteral("-frames:v"),
                QStringLiteral("1"), QStringLiteral("-s"), QStringLiteral("88x66"), pngPath})
        .run();
}

void printRow(const char *what, const QList<double> &values)
{
    const Bench::Summary s = Bench::summarise(values);
    std::printf("| %-34s | %2d | %8.3f | %8.3f - %-8.3f | %8.3f - %-8.3f |\n", what, int(s.count),
                s.median, s.lowest, s.highest, s.lowerQuartile, s.upperQuartile);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_intake FILE [PAIRS]\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int pairs = argc > 2 ? QByteArray(argv[2]).toInt() : 7;
    QTemporaryDir pictures;
    const QString png = pictures.filePath(QStringLiteral("thumbnail.png"));

    QString duration;
    QList<double> probeWall, probeCpu;
    QList<double> wall[2], cpu[2], totalWall[2], totalCpu[2];
    int failures = 0;
    for (int run = 0; run < 2 * pairs; ++run) {
        const bool isNew = run % 2 == 1;
        QString diagnostic;
        const Cost probe = measure([&] {
            diagnostic = Ffmpeg::probe(input).diagnostic;
            return true;
        });
        duration = Ffmpeg::durationText(diagnostic);
        const int seek = Intake::thumbnailSeekSeconds(duration);
        QFile::remove(png);
        const Cost thumbnail = measure([&] {
            if (isNew)
                Ffmpeg::makeThumbnail(input, seek, png);
            else
                oldThumbnail(input, seek, png);
            return QFile::exists(png);
        });
        failures += thumbnail.ok ? 0 : 1;
        std::printf("run %2d %s: probe %.3f s wall %.3f s CPU; thumbnail at %d s %.3f s wall "
                    "%.3f s CPU%s\n",
                    run + 1, isNew ? "new" : "old", probe.wallSeconds, probe.cpuSeconds, seek,
                    thumbnail.wallSeconds, thumbnail.cpuSeconds, thumbnail.ok ? "" : " NO PICTURE");
        probeWall << probe.wallSeconds;
        probeCpu << probe.cpuSeconds;
        wall[isNew] << thumbnail.wallSeconds;
        cpu[isNew] << thumbnail.cpuSeconds;
        totalWall[isNew] << probe.wallSeconds + thumbnail.wallSeconds;
        totalCpu[isNew] << probe.cpuSeconds + thumbnail.cpuSeconds;
    }

    std::printf("\n%s: %s long, thumbnail at %d s; %d pairs, old then new\n\n", qPrintable(input),
                qPrintable(duration), Intake::thumbnailSeekSeconds(duration), pairs);
    std::printf("| %-34s | %2s | %8s | %-19s | %-19s |\n", "seconds", "n", "median", "min - max",
                "IQR");
    std::printf("|%s|----|----------|---------------------|---------------------|\n",
                QByteArray(36, '-').constData());
    printRow("probe, wall", probeWall);
    printRow("probe, CPU", probeCpu);
    printRow("thumbnail old (-i, then -ss), wall", wall[0]);
    printRow("thumbnail new (-ss, then -i), wall", wall[1]);
    printRow("thumbnail old (-i, then -ss), CPU", cpu[0]);
    printRow("thumbnail new (-ss, then -i), CPU", cpu[1]);
    printRow("probe + thumbnail old, wall", totalWall[0]);
    printRow("probe + thumbnail new, wall", totalWall[1]);
    printRow("probe + thumbnail old, CPU", totalCpu[0]);
    printRow("probe + thumbnail new, CPU", totalCpu[1]);
    std::printf("\nthumbnail old / new, ratio of medians: wall %.1f, CPU %.1f; intake time "
                "limit per FFmpeg run %d s\n",
                Bench::percentile(wall[0], 0.5) / Bench::percentile(wall[1], 0.5),
                Bench::percentile(cpu[0], 0.5) / Bench::percentile(cpu[1], 0.5),
                Ffmpeg::probeTimeoutMs / 1000);
    return failures ? 1 : 0;
}
