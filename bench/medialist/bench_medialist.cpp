// A media list of many items in the real window: the longest the window stays busy while the
// items come in (one drop of all of them, then one probe result per event, as the probe
// delivers them), memory added per item, and the frame times while the list scrolls from top
// to bottom.
//   bench_medialist [ITEMS]   (default 2000; run under xvfb-run for real X frames)
#include "app/mainwindow.h"
#include "app/startup.h"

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

    const long before = residentKilobytes();
    QElapsedTimer stall;
    stall.start();
    run(QStringLiteral("for (var i = 0; i < %1; ++i) appendItem('/media/clip ' + i + '.mkv', "
                       "'file', '')")
            .arg(items));
    const double dropMs = stall.nsecsElapsed() / 1e6;
    settle();

    // Each result in an event of its own with the window drawing in between, the way the
    // probe's queued signals arrive.
    double worstResultMs = 0;
    int delivered = 0;
    QTimer deliverer;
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
        worstResultMs = std::max(worstResultMs, stall.nsecsElapsed() / 1e6);
        ++delivered;
    });
    deliverer.start(0);
    intake.exec();
    settle();
    const long after = residentKilobytes();

    // Scroll top to bottom, 20 pixels a tick, and record the interval between rendered frames.
    QList<qint64> frameGaps;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = -1;
    QObject::connect(
        window.quickWindow(), &QQuickWindow::afterRendering, &window,
        [&] {
            const qint64 now = clock.nsecsElapsed() / 1000;
            if (lastFrame >= 0)
                frameGaps << now - lastFrame;
            lastFrame = now;
        },
        Qt::DirectConnection);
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

    std::sort(frameGaps.begin(), frameGaps.end());
    const auto percentile = [&](double p) {
        return frameGaps.isEmpty() ? 0.0 : frameGaps.at(int(p * (frameGaps.size() - 1))) / 1000.0;
    };
    std::printf("intake of %d items: drop %.1f ms, worst probe result %.1f ms (goal < 50)\n", items,
                dropMs, worstResultMs);
    std::printf("items %d: resident memory +%ld KB, %.1f KB per item (goal <= 40)\n", items,
                after - before, double(after - before) / items);
    std::printf("scrolling: %d frames, frame interval median %.1f ms, 95th %.1f ms, max %.1f ms\n",
                int(frameGaps.size()), percentile(0.5), percentile(0.95), percentile(1.0));
    return 0;
}
