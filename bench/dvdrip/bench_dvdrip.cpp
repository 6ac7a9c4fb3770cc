// Rips one title the way the DVD dialog does (the rip thread running ripper) and reports the
// wall time, the bytes written and this process's peak memory, so that the copy can be held
// against cat of the same VOB files.
//   bench_dvdrip SOURCE TITLE
#include "dvdrip/dvdripthread.h"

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
    DVDRipThread thread;
    QString file;
    QString failure;
    QObject::connect(&thread, &DVDRipThread::ripTitleFinished, &app,
                     [&](const QString &path) { file = path; });
    QObject::connect(&thread, &DVDRipThread::error, &app,
                     [&](const QString &message) { failure = message; });
    QObject::connect(&thread, &QThread::finished, &app, &QCoreApplication::quit);
    const long ownBefore = peakKilobytes(RUSAGE_SELF);
    thread.setParameters(QString::fromLocal8Bit(argv[1]), {QString::fromLocal8Bit(argv[2])},
                         QStringLiteral("BENCH"), {QString()});
    QElapsedTimer clock;
    clock.start();
    thread.start();
    QCoreApplication::exec();
    const qint64 ms = clock.elapsed();
    if (!failure.isEmpty() || file.isEmpty()) {
        std::fprintf(stderr, "rip failed: %s\n", qPrintable(failure));
        return 1;
    }
    const qint64 bytes = QFileInfo(file).size();
    std::printf(
        "rip: %lld bytes in %lld ms (%.1f MB/s), own peak %ld kB (%+ld kB during the rip)\n", bytes,
        ms, bytes / 1e3 / qMax<qint64>(ms, 1), peakKilobytes(RUSAGE_SELF),
        peakKilobytes(RUSAGE_SELF) - ownBefore);
    std::printf("%s\n", qPrintable(file));
    return 0;
}
