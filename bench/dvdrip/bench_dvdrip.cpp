// SPDX-License-Identifier: GPL-3.0-or-later
// Rips one title the way the DVD dialog does (the rip job running ripper) and reports the wall
// time, the bytes written and this process's peak memory, so that the copy can be held against
// cat of the same VOB files.
//   bench_dvdrip SOURCE TITLE
#include "dvdrip/dvdripjob.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sys/resource.h>

namespace {

long peakKilobytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Mivora"));
    if (argc != 3) {
        std::fputs("usage: bench_dvdrip SOURCE TITLE\n", stderr);
        return 2;
    }
    DvdRipJob job(QString::fromLocal8Bit(argv[1]), {{QString::fromLocal8Bit(argv[2]).toInt()}},
                  QStringLiteral("BENCH"));
    QObject::connect(&job, &Jobs::Job::finished, &app, &QCoreApplication::quit);
    const long ownBefore = peakKilobytes(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    job.start();
    QCoreApplication::exec();
    const qint64 ms = clock.elapsed();
    const Jobs::Result &result = job.result();
    if (!result.isSuccess() || result.files.isEmpty()) {
        std::fprintf(stderr, "rip failed (%s): %s\n", qPrintable(Jobs::outcomeName(result.outcome)),
                     qPrintable(result.message));
        return 1;
    }
    const QString file = result.files.constFirst();
    const qint64 bytes = QFileInfo(file).size();
    std::printf(
        "rip: %lld bytes in %lld ms (%.1f MB/s), own peak %ld kB (%+ld kB during the rip)\n", bytes,
        ms, bytes / 1e3 / qMax<qint64>(ms, 1), peakKilobytes(RUSAGE_SELF),
        peakKilobytes(RUSAGE_SELF) - ownBefore);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
