// SPDX-License-Identifier: GPL-3.0-or-later
// A media list of many items in the real window: the longest the window stays busy (its event
// loop does not turn) while the items come in, one drop of all of them and then the probe
// results as the run queue's probe jobs deliver them (stand-ins that answer at once, so the
// window's own handling is all that is measured); memory added per item; and the frame times
// while the list scrolls from top to bottom.
//   bench_medialist [ITEMS]   (default 2000; run under xvfb-run for real X frames)
#include "app/mainwindow.h"
#include "app/startup.h"
#include "bench/support/stallmeter.h"
#include "bench/support/summary.h"
#include "run/runjobs.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

// A probe that knows its answer: a 3-minute HD clip with the thumbnail the run left for it.
class CannedProbe : public ProbeJob
{
public:
    CannedProbe(const QString &path, const QString &thumbnail)
        : ProbeJob(path, QString())
        , m_thumbnail(thumbnail)
    {}
    ~CannedProbe() override { stopWork(); }

protected:
    Jobs::Result work() override
    {
        const QString name = QFileInfo(path()).completeBaseName();
        m_report.fileInfo = {name + ".mkv", "/media/", name, "00:03:00", m_thumbnail};
        m_report.videoInfo = {"h264 (High)", "yuv420p(tv, progressive)",
                              "1280x720 [SAR 1:1 DAR 16:9]"};
        m_report.audioInfo = {"aac (LC)", "48000 Hz", "stereo"};
        return Jobs::Result::succeeded();
    }

private:
    QString m_thumbnail;
};

class CannedJobs : public RunJobs
{
public:
    explicit CannedJobs(const QString &thumbnails)
        : m_thumbnails(thumbnails)
    {}
    ProbeJob *probe(const QString &path) override
    {
        return new CannedProbe(path, QStringLiteral("%1/%2.png").arg(m_thumbnails).arg(m_next++));
    }

private:
    QString m_thumbnails;
    int m_next = 0;
};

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

    MainWindow window(std::make_unique<CannedJobs>(appData.path() + "/Mivora/temp"));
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
    RunQueue *queue = window.queue();
    auto loading = [queue] {
        for (int row = 0; row < queue->rowCount(); ++row) {
            if (queue->index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
                RunQueue::State::Loading)
                return true;
        }
        return false;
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
        // What a drop hands the list, as the drop target does.
        QStringList names;
        for (int i = 0; i < items; ++i)
            names << QStringLiteral("/media/clip %1.mkv").arg(i);
        emit window.fileDropped(names);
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

    // The results come in as the probe jobs end, one after another, each in an event of its own.
    const qsizetype framesBeforeResults = frames.size();
    double resultsStallMs = 0;
    double resultsMs = 0;
    {
        Bench::StallMeter stalls;
        stall.restart();
        QTimer poll;
        QEventLoop intake;
        QObject::connect(&poll, &QTimer::timeout, &window, [&] {
            if (!loading())
                intake.quit();
        });
        poll.start(50);
        intake.exec();
        resultsMs = stall.nsecsElapsed() / 1e6;
        settle();
        resultsStallMs = stalls.longestMs();
    }
    const qsizetype framesDuringResults = frames.size() - framesBeforeResults;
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
    std::printf("probe results of %d items in %.0f ms\n", items, resultsMs);
    std::printf("longest GUI stall during the results %.1f ms (goal < 50); %d frames drawn\n",
                resultsStallMs, int(framesDuringResults));
    std::printf("items %d: resident memory +%ld KB, %.1f KB per item (goal <= 40)\n", items,
                after - before, double(after - before) / items);
    std::printf("scrolling: %d frames, frame interval median %.1f ms, 95th %.1f ms, max %.1f ms\n",
                int(frameGapsMs.size()), Bench::percentile(frameGapsMs, 0.5),
                Bench::percentile(frameGapsMs, 0.95), Bench::percentile(frameGapsMs, 1.0));
    return 0;
}
