// A media list of many items in the real window: the longest the window stays busy (its event
// loop does not turn) while the items come in, one drop of all of them and then one probe result
// per event as the probe delivers them; what one result costs along the list (a cost growing
// with the row would show); memory added per item; and the frame times while the list scrolls
// from top to bottom.
//   bench_medialist [ITEMS]   (default 2000; run under xvfb-run for real X frames)
#include "app/mainwindow.h"
#include "app/startup.h"
#include "bench/support/stallmeter.h"
#include "bench/support/summary.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void settle()
{
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QQuickItem *findItem(QQuickItem *from, const QString &objectName)
{
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int items = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;

    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toLocal8Bit());
    setApplicationIdentity();
    QDir().mkpath(appData.path() + "/Mivora/temp");
    QFile::copy(QStringLiteral(PRISTINE_DATABASE), appData.path() + "/Mivora/data.db");

    MainWindow window;
    dressMainWindow(window);
    window.resize(800, 552);
    window.show();
    settle();

    // One small thumbnail per item, as the probe leaves them in the temp folder (which the
    // window empties when it starts).
    QImage thumbnail(88, 66, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkCyan);
    for (int i = 0; i < items; ++i)
        thumbnail.save(QStringLiteral("%1/Mivora/temp/%2.png").arg(appData.path()).arg(i));

    QQuickItem *mediaList = findItem(window.rootObject(), QStringLiteral("mediaList"));
    auto run = [&](const QString &script) {
        QQmlExpression expression(qmlContext(mediaList), mediaList, script);
        return expression.evaluate();
    };

    // Every frame the window draws, in microseconds since the start.
    QList<qint64> frames;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(
        window.quickWindow(), &QQuickWindow::afterRendering, &window,
        [&] { frames << clock.nsecsElapsed() / 1000; }, Qt::DirectConnection);

    const long before = residentKilobytes();
    QElapsedTimer stall;
    double dropMs = 0;
    double dropDrawnMs = 0;
    double dropStallMs = 0;
    {
        Bench::StallMeter stalls;
        stall.start();
        // What a drop hands the list, without starting the probe of files that do not exist.
        run(QStringLiteral(
                "var names = []; for (var i = 0; i < %1; ++i) "
                "names.push('/media/clip ' + i + '.mkv'); appendItems(names, 'file', '')")
                .arg(items));
        dropMs = stall.nsecsElapsed() / 1e6;
        // The drop is over for the user once the window shows it.
        QEventLoop drawn;
        QTimer::singleShot(5000, &drawn, &QEventLoop::quit);
        QObject::connect(window.quickWindow(), &QQuickWindow::afterRendering, &drawn,
                         &QEventLoop::quit);
        drawn.exec();
        dropDrawnMs = stall.nsecsElapsed() / 1e6;
        settle();
        dropStallMs = stalls.longestMs();
    }

    // Each result in an event of its own, one a frame: faster than the probe, which starts FFmpeg
    // twice for each file, yet with room for the window to lay out and draw in between, as it
    // does while the user watches the list fill.
    QList<double> handlingMs;
    const qsizetype framesBeforeResults = frames.size();
    double resultsStallMs = 0;
    {
        Bench::StallMeter stalls;
        int delivered = 0;
        QTimer deliverer;
        deliverer.setTimerType(Qt::PreciseTimer);
        QEventLoop intake;
        QObject::connect(&deliverer, &QTimer::timeout, &window, [&] {
            if (delivered == items) {
                deliverer.stop();
                intake.quit();
                return;
            }
            const QString name = QStringLiteral("clip %1").arg(delivered);
            stall.restart();
            emit window.fileInfoReady(
                {name + ".mkv", "/media/", name, "00:03:00",
                 QStringLiteral("%1/Mivora/temp/%2.png").arg(appData.path()).arg(delivered)},
                {"h264 (High)", "yuv420p(tv, progressive)", "1280x720 [SAR 1:1 DAR 16:9]"},
                {"aac (LC)", "48000 Hz", "stereo"});
            handlingMs << stall.nsecsElapsed() / 1e6;
            ++delivered;
        });
        deliverer.start(16);
        intake.exec();
        settle();
        resultsStallMs = stalls.longestMs();
    }
    const qsizetype framesDuringResults = frames.size() - framesBeforeResults;
    if (run(QStringLiteral("firstLoadingIndex()")).toInt() != -1) {
        std::fprintf(stderr, "some rows are still loading after every result came in\n");
        return 1;
    }
    const long after = residentKilobytes();

    // Scroll top to bottom, 20 pixels a tick, and record the interval between rendered frames.
    const qsizetype framesBeforeScroll = frames.size();
    QTimer scroller;
    QObject::connect(&scroller, &QTimer::timeout, &window, [&] {
        if (run(QStringLiteral("listView.atYEnd")).toBool()) {
            scroller.stop();
            QCoreApplication::quit();
            return;
        }
        run(QStringLiteral("listView.contentY += 20"));
    });
    scroller.start(16);
    QCoreApplication::exec();
    QList<double> frameGapsMs;
    for (qsizetype i = framesBeforeScroll + 1; i < frames.size(); ++i)
        frameGapsMs << (frames.at(i) - frames.at(i - 1)) / 1000.0;

    std::printf(
        "drop of %d items: script %.1f ms, until drawn %.1f ms, longest GUI stall %.1f ms\n", items,
        dropMs, dropDrawnMs, dropStallMs);
    std::printf("probe results, %d events one every 16 ms: handling median %.3f ms, 95th %.3f ms, "
                "max %.1f ms\n",
                int(handlingMs.size()), Bench::percentile(handlingMs, 0.5),
                Bench::percentile(handlingMs, 0.95), Bench::percentile(handlingMs, 1.0));
    // A cost that grows with the row's place shows as a rise from the first tenth to the last.
    std::printf("handling median by tenth of the list, ms:");
    for (int part = 0; part < 10; ++part) {
        const qsizetype from = handlingMs.size() * part / 10;
        const qsizetype to = handlingMs.size() * (part + 1) / 10;
        std::printf(" %.3f", Bench::percentile(handlingMs.mid(from, to - from), 0.5));
    }
    std::printf("\n");
    std::printf("longest GUI stall during the results %.1f ms (goal < 50); %d frames drawn\n",
                resultsStallMs, int(framesDuringResults));
    std::printf("items %d: resident memory +%ld KB, %.1f KB per item (goal <= 40)\n", items,
                after - before, double(after - before) / items);
    std::printf("scrolling: %d frames, frame interval median %.1f ms, 95th %.1f ms, max %.1f ms\n",
                int(frameGapsMs.size()), Bench::percentile(frameGapsMs, 0.5),
                Bench::percentile(frameGapsMs, 0.95), Bench::percentile(frameGapsMs, 1.0));
    return 0;
}
