/*
 * Checks ProbeQueue, which takes paths through add and emits probed with one ProbeReport for each.
 * Parsed fields are held against ffprobe's JSON for the same fixtures, and reports must come in
 * the order added. A missing ffmpeg is signalled once without losing the waiting path, and
 * destroying the queue stops a hung probe at once. Fixtures are made once in initTestCase inside a
 * folder whose name holds a space. Each test builds its own queue on the shared temp folder.
 */
#include "ffmpeg/progressoutput.h"
#include "intake/probequeue.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/processes.h"
#include "support/testenvironment.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fields from ffprobe's JSON; an empty codec means no such stream, and seconds is -1 until parsed.
struct Truth {
    QString videoCodec;
    QString size;
    QString audioCodec;
    int seconds = -1;
};

// What ffprobe says of the same file, to hold the parsed fields against.
Truth ffprobeTruth(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-print_format", "json", "-show_streams", "-show_format", path});
    ffprobe.waitForFinished();
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Truth truth;
    // Truncated to whole seconds: "3.04" gives 3; a missing duration gives 0.
    truth.seconds = int(root["format"].toObject()["duration"].toString().toDouble());
    for (const QJsonValue &value : root["streams"].toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream["codec_type"] == "video" && truth.videoCodec.isEmpty()) {
            truth.videoCodec = stream["codec_name"].toString();
            truth.size =
                QStringLiteral("%1x%2").arg(stream["width"].toInt()).arg(stream["height"].toInt());
        } else if (stream["codec_type"] == "audio" && truth.audioCodec.isEmpty()) {
            truth.audioCodec = stream["codec_name"].toString();
        }
    }
    return truth;
}

} // namespace

class TestProbeQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probesLikeFfprobe_data();
    void probesLikeFfprobe();
    void keepsQueueOrder();
    void missingFfmpegKeepsTheQueue();
    void closingStopsAHungProbeAtOnce();

private:
    // Adds every path, then waits up to 60 s for at least expected probed signals. Each report
    // becomes three entries in signal order, so report i starts at index 3*i; a timeout returns an
    // empty list.
    QList<QStringList> probe(ProbeQueue &queue, const QStringList &paths, int expected);

    // Created once in initTestCase and shared by every test function.
    std::unique_ptr<TestAppData> m_appData;
    QString m_media;
};

void TestProbeQueue::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    m_media = m_appData->root() + "/my media";
    QDir().mkpath(m_media);
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_media + "/both.mkv", "320x240", 3));
    QVERIFY(MediaFixtures::makeAudio(m_media + "/tone.mp3", 3));
    QVERIFY(MediaFixtures::makeVideoOnly(m_media + "/picture.mp4", "176x144", 3));
    // Ten minutes, cheap to make: one small frame a second, copied rather than re-encoded.
    QVERIFY(MediaFixtures::runFfmpeg({"-y", "-f", "lavfi", "-i",
                                      "testsrc=size=96x64:rate=1:duration=600", "-c:v", "mpeg4",
                                      m_media + "/long.avi"}) == 0);
    QFile broken(m_media + "/broken.mp4");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a media file at all");
}

void TestProbeQueue::probesLikeFfprobe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasThumbnail");
    QTest::newRow("video and audio") << "both.mkv" << true;
    QTest::newRow("audio only") << "tone.mp3" << false;
    QTest::newRow("video only") << "picture.mp4" << true;
    QTest::newRow("ten minutes") << "long.avi" << true;
    QTest::newRow("unreadable") << "broken.mp4" << false;
}

QList<QStringList> TestProbeQueue::probe(ProbeQueue &queue, const QStringList &paths, int expected)
{
    QSignalSpy ready(&queue, &ProbeQueue::probed);
    for (const QString &path : paths)
        queue.add(path);
    if (!QTest::qWaitFor([&] { return ready.size() >= expected; }, 60000))
        return {};
    QList<QStringList> results;
    for (const QList<QVariant> &signal : ready) {
        // Each spy entry holds one emission's arguments; the first carries the report as a
        // QVariant.
        const auto report = signal.first().value<Intake::ProbeReport>();
        results << report.fileInfo << report.videoInfo << report.audioInfo;
    }
    return results;
}

void TestProbeQueue::probesLikeFfprobe()
{
    QFETCH(QString, name);
    QFETCH(bool, hasThumbnail);
    const QString path = m_media + "/" + name;
    ProbeQueue queue(m_appData->temp());
    const QList<QStringList> result = probe(queue, {path}, 1);
    QCOMPARE(result.size(), 3);
    const QStringList fileInfo = result.at(0);
    const QStringList video = result.at(1);
    const QStringList audio = result.at(2);

    QCOMPARE(fileInfo.size(), 5);
    // The layout is name, folder with a trailing slash, the name before the first dot, clock
    // duration and thumbnail path.
    QCOMPARE(fileInfo.mid(0, 3), (QStringList{name, m_media + "/", name.section('.', 0, 0)}));
    QCOMPARE(!fileInfo.at(4).isEmpty(), hasThumbnail);
    if (hasThumbnail) {
        QVERIFY(fileInfo.at(4).startsWith(m_appData->temp() + "/"));
        QVERIFY(!QImage(fileInfo.at(4)).isNull());
    }

    const Truth truth = ffprobeTruth(path);
    // Duration is checked only when ffprobe found a stream, so broken.mp4 skips it.
    if (!truth.videoCodec.isEmpty() || !truth.audioCodec.isEmpty())
        QCOMPARE(Ffmpeg::clockSeconds(fileInfo.at(3)), truth.seconds);
    QCOMPARE(video.isEmpty(), truth.videoCodec.isEmpty());
    QCOMPARE(audio.isEmpty(), truth.audioCodec.isEmpty());
    if (!video.isEmpty()) {
        QVERIFY2(video.at(0).startsWith(truth.videoCodec), qPrintable(video.at(0)));
        QCOMPARE(video.at(2).section(' ', 0, 0), truth.size);
    }
    if (!audio.isEmpty())
        QVERIFY2(audio.at(0).startsWith(truth.audioCodec), qPrintable(audio.at(0)));
}

void TestProbeQueue::keepsQueueOrder()
{
    ProbeQueue queue(m_appData->temp());
    // The unreadable file sits mid-queue and must still yield its report in its own place.
    const QStringList names{"tone.mp3", "both.mkv", "broken.mp4", "picture.mp4"};
    QStringList paths;
    for (const QString &name : names)
        paths << m_media + "/" + name;
    const QList<QStringList> results = probe(queue, paths, names.size());
    QCOMPARE(results.size(), 3 * names.size());
    // Each report's first fileInfo entry is the file name, at index 3*i.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(results.at(3 * i).first(), names.at(i));
    // The queue went idle: a later path starts it again by itself.
    QCOMPARE(probe(queue, {paths.first()}, 1).value(0).value(0), names.first());
}

void TestProbeQueue::missingFfmpegKeepsTheQueue()
{
    ProbeQueue queue(m_appData->temp());
    QSignalSpy missing(&queue, &ProbeQueue::ffmpegMissing);
    QSignalSpy ready(&queue, &ProbeQueue::probed);
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir nowhere;
        // PATH lacks ffmpeg only for the first add and is restored inside the block.
        qputenv("PATH", nowhere.path().toLocal8Bit());
        queue.add(m_media + "/tone.mp3");
        QTRY_COMPARE(missing.size(), 1);
        qputenv("PATH", path);
    }
    // The failed start produced no report.
    QCOMPARE(ready.size(), 0);

    // A new add restarts the queue, which probes the held tone.mp3 before both.mkv, so two reports
    // arrive and missing stays at 1.
    queue.add(m_media + "/both.mkv");
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 60000);
    QCOMPARE(ready.at(0).at(0).value<Intake::ProbeReport>().fileInfo.first(),
             QStringLiteral("tone.mp3"));
    QCOMPARE(missing.size(), 1);
}

void TestProbeQueue::closingStopsAHungProbeAtOnce()
{
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    // The fake writes its process id and then sleeps far longer than the test allows.
    tools.add("ffmpeg", {"pidfile " + pidFile, "sleep 60000"});
    auto queue = std::make_unique<ProbeQueue>(m_appData->temp());
    queue->add(m_media + "/both.mkv");
    QVERIFY(QTest::qWaitFor([&] { return !Processes::idsIn(pidFile).isEmpty(); }, 10000));
    QElapsedTimer clock;
    clock.start();
    // Destroying the queue must stop the fake within 3 s and leave none of its recorded ids
    // running.
    queue.reset();
    QVERIFY2(clock.elapsed() < 3000, "the window waited on a hung probe");
    QVERIFY(Processes::noneRunning(Processes::idsIn(pidFile)));
}

QTEST_GUILESS_MAIN(TestProbeQueue)
#include "tst_probequeue.moc"
