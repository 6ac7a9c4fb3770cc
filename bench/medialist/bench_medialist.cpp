// A media list of many loaded items in the real window: memory added per item, and the frame
// times while the list scrolls from top to bottom.
//   bench_medialist [ITEMS]   (default 1000; run under xvfb-run for real X frames)
#include "app/mainwindow.h"
#include "app/startup.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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
    const int items = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toLocal8Bit());
    setApplicationIdentity();
    QDir().mkpath(appData.path() + "/Mivora/temp");
    QFile::copy(QStringLiteral(PRISTINE_DATABASE), appData.path() + "/Mivora/data.db");

    // One small thumbnail per item, as the probe leaves them in the temp folder.
    QImage thumbnail(88, 66, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkCyan);
    for (int i = 0; i < items; ++i)
        thumbnail.save(QStringLiteral("%1/Mivora/temp/%2.png").arg(appData.path()).arg(i));

    MainWindow window;
    dressMainWindow(window);
    window.resize(800, 552);
    window.show();
    settle();

    QQuickItem *mediaList = findItem(window.rootObject(), QStringLiteral("mediaList"));
    auto run = [&](const QString &script) {
        QQmlExpression expression(qmlContext(mediaList), mediaList, script);
        return expression.evaluate();
    };

    const long before = residentKilobytes();
    for (int i = 0; i < items; ++i) {
        const QString name = QStringLiteral("clip %1").arg(i);
        run(QStringLiteral("appendItem('/media/%1.mkv', 'file', '')").arg(name));
        emit window.fileInfoReady(
            {name + ".mkv", "/media/", name, "00:03:00",
             QStringLiteral("%1/Mivora/temp/%2.png").arg(appData.path()).arg(i)},
            {"h264 (High)", "yuv420p(tv, progressive)", "1280x720 [SAR 1:1 DAR 16:9]"},
            {"aac (LC)", "48000 Hz", "stereo"});
    }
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
    std::printf("items %d: resident memory +%ld KB, %.1f KB per item (goal <= 40)\n", items,
                after - before, double(after - before) / items);
    std::printf("scrolling: %d frames, frame interval median %.1f ms, 95th %.1f ms, max %.1f ms\n",
                int(frameGaps.size()), percentile(0.5), percentile(0.95), percentile(1.0));
    return 0;
}
