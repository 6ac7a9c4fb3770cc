// SPDX-License-Identifier: GPL-3.0-or-later
// Rips every track of a CD image through the real extraction, one after another, and prints
// per track its length, speed and the resident memory (now and peak) once it is written.
// Usage: bench_cdrip IMAGE OUTPUT_FOLDER   (each WAV is deleted again once measured)
#include "cdrip/audiocd.h"
#include "cdrip/cdformat.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

namespace {

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_cdrip IMAGE OUTPUT_FOLDER\n");
        return 2;
    }
    CAudioCD cd;
    if (!cd.openDrive(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::printf("before    rss %6lld kB\n", statusKb("VmRSS"));
    double totalBytes = 0;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < cd.trackCount(); ++i) {
        const QString wav =
            QStringLiteral("%1/Track %2.wav").arg(QString::fromLocal8Bit(argv[2])).arg(i + 1);
        QElapsedTimer timer;
        timer.start();
        if (!cd.extractTrack(unsigned(i), wav)) {
            std::fprintf(stderr, "track %d failed\n", i + 1);
            return 1;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double bytes = double(QFile(wav).size() - CdRip::wavHeaderSize);
        totalBytes += bytes;
        std::printf("track %2d  %5u s of audio  %8.1f MB/s  rss %6lld kB  peak %6lld kB\n", i + 1,
                    cd.trackSeconds(unsigned(i)), bytes / 1e6 / seconds, statusKb("VmRSS"),
                    statusKb("VmHWM"));
        QFile::remove(wav);
    }
    std::printf("rip %.1f MB in %.2f s: %.1f MB/s\n", totalBytes / 1e6, total.nsecsElapsed() / 1e9,
                totalBytes / 1e6 / (total.nsecsElapsed() / 1e9));
    return 0;
}
