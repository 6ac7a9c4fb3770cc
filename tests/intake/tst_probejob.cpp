// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/progressoutput.h"
#include "intake/acceptedextensions.h"
#include "intake/probejob.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/processes.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fields read from ffprobe's JSON. Empty codecs mean no such stream, and seconds stays -1 unless
// ffprobe's output was parsed.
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
    // Blocks with QProcess's default timeout. Output is read only once the process has ended.
    ffprobe.waitForFinished();
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Truth truth;
    truth.seconds = int(root["format"].toObject()["duration"].toString().toDouble());
    for (const QJsonValue &value : root["streams"].toArray()) {
        const QJsonObject stream = value.toObject();
        // The isEmpty guards keep only the first video stream and the first audio stream.
        if (stream["codec_type"] == "video" && truth.videoCodec.isEmpty()) {
            truth.videoCodec = stream["codec_name"].toString();
            // Formatted like "320x240", the form compared with the first word of the probe's third
            // video entry.
            truth.size =
                QStringLiteral("%1x%2").arg(stream["width"].toInt()).arg(stream["height"].toInt());
        } else if (stream["codec_type"] == "audio" && truth.audioCodec.isEmpty()) {
            truth.audioCodec = stream["codec_name"].toString();
        }
    }
    return truth;
}

} // namespace

class TestProbeJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probesLikeFfprobe_data();
    void probesLikeFfprobe();
    void refusedPathsAreNotProbed_data();
    void refusedPathsAreNotProbed();
    void missingFfmpegCannotStart();
    void closingStopsAHungProbeAtOnce();
    void endsOnce_data();
    void endsOnce();

private:
    // Runs one ProbeJob until finished, waiting at most 60 s, and returns fileInfo, videoInfo and
    // audioInfo in that order. A timeout or an unsuccessful result gives an empty list, so the
    // callers' size check of 3 also proves success. The refusal is filled only when a pointer is
    // given.
    QList<QStringList> probe(const QString &path, QString *refusal = nullptr);

    // Created once in initTestCase; its media and temp folders are shared by every test function.
    std::unique_ptr<TestAppData> m_appData;
    QString m_media;
};

void TestProbeJob::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    // The space in the folder name makes every probe handle a path with a space.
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
    // Text under an accepted extension: FFmpeg finds no stream in it.
    broken.write("this is not a media file at all");
}

void TestProbeJob::probesLikeFfprobe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasThumbnail");
    // Rows with a video stream expect a thumbnail; the audio-only and unreadable rows expect none.
    QTest::newRow("video and audio") << "both.mkv" << true;
    QTest::newRow("audio only") << "tone.mp3" << false;
    QTest::newRow("video only") << "picture.mp4" << true;
    QTest::newRow("ten minutes") << "long.avi" << true;
    QTest::newRow("unreadable") << "broken.mp4" << false;
}

QList<QStringList> TestProbeJob::probe(const QString &path, QString *refusal)
{
    ProbeJob job(path, m_appData->temp());
    QSignalSpy finished(&job, &Jobs::Job::finished);
    job.start();
    if (!finished.wait(60000) || !job.result().isSuccess())
        return {};
    const Intake::ProbeReport &report = job.report();
    if (refusal)
        *refusal = Intake::refusalOf(report);
    return {report.fileInfo, report.videoInfo, report.audioInfo};
}

void TestProbeJob::probesLikeFfprobe()
{
    QFETCH(QString, name);
    QFETCH(bool, hasThumbnail);
    const QString path = m_media + "/" + name;
    QString refusal;
    // Temp is listed before probing so the later count measures only what this probe adds.
    const QStringList tempBefore = QDir(m_appData->temp()).entryList(QDir::Files);
    const QList<QStringList> result = probe(path, &refusal);
    QCOMPARE(result.size(), 3);
    const QStringList fileInfo = result.at(0);
    // The probe leaves its thumbnail in temp and nothing else.
    QCOMPARE(QDir(m_appData->temp()).entryList(QDir::Files).size(),
             tempBefore.size() + (hasThumbnail ? 1 : 0));
    const QStringList video = result.at(1);
    const QStringList audio = result.at(2);

    QCOMPARE(fileInfo.size(), 5);
    // fileInfo holds name, folder with a trailing slash, the name before its first dot, duration
    // as clock text and thumbnail path. For "both.mkv" the first three are "both.mkv", "<media>/"
    // and "both".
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
    // What FFmpeg finds nothing in cannot join the list.
    QCOMPARE(refusal.isEmpty(), !truth.videoCodec.isEmpty() || !truth.audioCodec.isEmpty());
    if (!video.isEmpty()) {
        // Only a prefix is required, as the entry may carry more text after the codec name;
        // QVERIFY2 prints the entry on failure.
        QVERIFY2(video.at(0).startsWith(truth.videoCodec), qPrintable(video.at(0)));
        QCOMPARE(video.at(2).section(' ', 0, 0), truth.size);
    }
    if (!audio.isEmpty())
        QVERIFY2(audio.at(0).startsWith(truth.audioCodec), qPrintable(audio.at(0)));
}

void TestProbeJob::refusedPathsAreNotProbed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ffmpegThere");
    // Each name is refused by path alone: zero bytes, a folder, a missing file. The last row runs
    // with no ffmpeg on PATH.
    QTest::newRow("empty") << "empty.mp4" << true;
    QTest::newRow("a folder") << "folder.mkv" << true;
    QTest::newRow("not there") << "gone.mp4" << true;
    QTest::newRow("empty, without FFmpeg") << "empty.mp4" << false;
}

// A path the list refuses is answered from the path alone: FFmpeg is not asked, and need not
// even be there for the refusal to be told.
void TestProbeJob::refusedPathsAreNotProbed()
{
    QFETCH(QString, name);
    QFETCH(bool, ffmpegThere);
    const QString path = m_media + "/" + name;
    // Every row makes both the empty file and the folder, whichever one it names.
    QFile(m_media + "/empty.mp4").open(QIODevice::WriteOnly);
    QDir(m_media).mkpath("folder.mkv");
    FakeTools tools;
    const QString runs = tools.file("runs");
    // The fake ffmpeg records each run and exits 1, so any call would show in recordedRuns.
    tools.add("ffmpeg", {"record " + runs, "exit 1"});
    const QByteArray searchPath = qgetenv("PATH");
    QTemporaryDir nowhere;
    if (!ffmpegThere)
        qputenv("PATH", nowhere.path().toLocal8Bit());
    QString refusal;
    const QList<QStringList> result = probe(path, &refusal);
    // PATH is restored before any check can return early, so later tests still find ffmpeg.
    qputenv("PATH", searchPath);
    // A size of 3 means the refused path still ended in success.
    QCOMPARE(result.size(), 3);
    QCOMPARE(refusal, Intake::pathRefusal(path));
    QVERIFY(!refusal.isEmpty());
    QVERIFY(FakeTools::recordedRuns(runs).isEmpty());
}

void TestProbeJob::missingFfmpegCannotStart()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir nowhere;
    qputenv("PATH", nowhere.path().toLocal8Bit());
    ProbeJob job(m_media + "/tone.mp3", m_appData->temp());
    QSignalSpy finished(&job, &Jobs::Job::finished);
    job.start();
    const bool ended = finished.wait(5000);
    // Restored before QVERIFY, which would otherwise return and leave PATH pointing at an empty
    // folder.
    qputenv("PATH", path);
    QVERIFY(ended);
    // Outcomes are compared by name, so a failure prints readable names.
    QCOMPARE(Jobs::outcomeName(job.result().outcome),
             Jobs::outcomeName(Jobs::Outcome::CouldNotStart));
}

void TestProbeJob::closingStopsAHungProbeAtOnce()
{
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    // The fake writes its process id, then sleeps far longer than the test allows.
    tools.add("ffmpeg", {"pidfile " + pidFile, "sleep 60000"});
    auto job = std::make_unique<ProbeJob>(m_media + "/both.mkv", m_appData->temp());
    job->start();
    // Waits until the id is written, proving the fake process is running before the job is
    // destroyed.
    QVERIFY(QTest::qWaitFor([&] { return !Processes::idsIn(pidFile).isEmpty(); }, 10000));
    QElapsedTimer clock;
    clock.start();
    // Destroying the job must stop the process: within 3 s, and with no recorded id left running.
    job.reset();
    QVERIFY2(clock.elapsed() < 3000, "the window waited on a hung probe");
    QVERIFY(Processes::noneRunning(Processes::idsIn(pidFile)));
}

// A file FFmpeg cannot read is still a probe that succeeded: its report names no stream, and
// the list says so. A cancel, before or while FFmpeg runs, ends the probe as cancelled.
void TestProbeJob::endsOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("streams");
    // Lines the fake writes to describe a four-second mp3 stream, then exit 1. The "succeeds" row
    // shows that this exit status does not fail the probe.
    const QStringList describes{"write   Duration: 00:00:04.00, start: 0.000000, bitrate: 1 kb/s",
                                "write   Stream #0:0: Audio: mp3, 44100 Hz, stereo", "exit 1"};
    QTest::newRow("succeeds") << "run" << describes << int(Jobs::Outcome::Succeeded) << true;
    QTest::newRow("unreadable file")
        << "run" << QStringList{"write x.avi: Invalid data found", "exit 1"}
        << int(Jobs::Outcome::Succeeded) << false;
    QTest::newRow("cancel before start")
        << "cancel first" << describes << int(Jobs::Outcome::Cancelled) << false;
    QTest::newRow("cancel midway")
        << "cancel midway" << QStringList{"sleep 30000"} << int(Jobs::Outcome::Cancelled) << false;
    // The leading sleep keeps the process running, so the second start lands while it runs and
    // must return false.
    QTest::newRow("second start while running")
        << "start twice" << QStringList{"sleep 200"} + describes << int(Jobs::Outcome::Succeeded)
        << true;
}

void TestProbeJob::endsOnce()
{
    QFETCH(QString, step);
    QFETCH(QStringList, scenario);
    QFETCH(int, outcome);
    QFETCH(bool, streams);
    FakeTools tools;
    tools.add("ffmpeg", scenario);
    ProbeJob job(m_media + "/tone.mp3", m_appData->temp());
    QSignalSpy finished(&job, &Jobs::Job::finished);
    if (step == "cancel first")
        job.cancel();
    QCOMPARE(job.start(), step != "cancel first");
    if (step == "start twice")
        QVERIFY(!job.start());
    if (step == "cancel midway") {
        // Gives the fake time to reach its long sleep before the cancel.
        QTest::qWait(300);
        job.cancel();
    }
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000));
    // The extra 50 ms lets any second finished signal arrive, so a count of 1 proves the job ends
    // once.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(Jobs::outcomeName(job.result().outcome), Jobs::outcomeName(Jobs::Outcome(outcome)));
    // audioInfo is filled only when stream lines were read; cancelled and unreadable runs leave it
    // empty.
    QCOMPARE(!job.report().audioInfo.isEmpty(), streams);
}

QTEST_GUILESS_MAIN(TestProbeJob)
#include "tst_probejob.moc"
