// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/conversionjob.h"
#include "conversion/outputnames.h"
#include "ffmpeg/commands.h"
#include "ffmpeg/failurereason.h"
#include "ffmpeg/outputproblem.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/progressoutput.h"
#include "ffmpeg/rememberedfacts.h"
#include "ffmpeg/sizetargeting.h"
#include "platform/shellwords.h"
#include "support/dvdauthoring.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/testenvironment.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Ffmpeg::OutputProblemCause)

namespace {

// Every signal of one job, in the order it arrived.
struct Run {
    explicit Run(const Conversion::Request &request, bool paused = false,
                 int silenceLimitMs = ConversionJob::defaultSilenceLimitMs)
        : job(request)
        , named(&job, &ConversionJob::outputNamed)
        , progress(&job, &Jobs::Job::progressChanged)
        , finished(&job, &Jobs::Job::finished)
    {
        job.setPaused(paused);
        job.setSilenceLimit(silenceLimitMs);
        job.start();
    }
    bool waitForEnd(int ms = 60000)
    {
        return QTest::qWaitFor([this] { return !finished.isEmpty(); }, ms);
    }
    Jobs::Result result() const { return finished.first().first().value<Jobs::Result>(); }
    Jobs::Outcome outcome() const { return result().outcome; }
    // How much of the item each report said was done, in percent.
    QList<int> percents() const
    {
        QList<int> seen;
        for (const QList<QVariant> &report : progress)
            seen << qRound(report.first().toDouble() * 100);
        return seen;
    }
    ConversionJob job;
    QSignalSpy named, progress, finished;
};

// What the first pass leaves in the temp folder until the run removes it.
QStringList passLogs(const TestAppData &appData)
{
    return QDir(appData.temp()).entryList({"passlog*"}, QDir::Files | QDir::Hidden);
}

// Everything in the folder, hidden files too.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString logText(const TestAppData &appData)
{
    QFile log(appData.temp() + "/log.txt");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

class TestConversionJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsProgressAndErrors_data();
    void readsProgressAndErrors();
    void outputNamesNeverTakeAnExistingFile();
    void recognisesPartialNames();
    void convertsAndReports();
    void soundOnAVideoPresetLosesTheVideo();
    void stopWhileProbingCancels();
    void rememberedFactsSpareTheProbe();
    void failureReportsFfmpegsCause_data();
    void failureReportsFfmpegsCause();
    void refusedBeforeFfmpegRuns_data();
    void refusedBeforeFfmpegRuns();
    void mp4CopyReencodesSoundPlayersRefuse();
    void rippedTitleKeepsItsStreamsAndChapters_data();
    void rippedTitleKeepsItsStreamsAndChapters();
    void stopRemovesThePartialOutput();
    void twoPassesStayUnderTheLimit();
    void stopInTheFirstPassLeavesNothing();
    void unfittedLimitIsRefused();
    void pauseHoldsTheRunUnderItsPartialName();
    void outputTakesTheNameThatIsFreeWhenItEnds();
    void partialNameInTheWayIsRefused();
    void ffmpegThatCannotStartFails();
    void fakeFfmpegRuns_data();
    void fakeFfmpegRuns();
    void endsOnce_data();
    void endsOnce();

private:
    // An empty folder of its own for one test's outputs.
    QString folder(const QString &name) const;

    std::unique_ptr<TestAppData> m_appData;
    QString m_clip;
    QString m_longClip;
    QString m_noisyClip;
    QString m_tone;
};

void TestConversionJob::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    m_clip = m_appData->root() + "/clip.mkv";
    m_longClip = m_appData->root() + "/long.mkv";
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_clip, "320x240", 3));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_longClip, "640x480", 60));
    // Noise that changes every frame, kept by a high-quality source, is what makes an encoder
    // left to itself overshoot a size.
    m_noisyClip = m_appData->root() + "/noisy.mkv";
    QCOMPARE(
        MediaFixtures::runFfmpeg({"-v", "error", "-f", "lavfi", "-i",
                                  "testsrc=size=320x240:rate=25:duration=3,noise=alls=60:allf=t",
                                  "-f", "lavfi", "-i", "sine=duration=3", "-c:v", "mpeg4", "-q:v",
                                  "2", "-c:a", "pcm_s16le", m_noisyClip}),
        0);
    m_tone = m_appData->root() + "/tone.wav";
    QVERIFY(MediaFixtures::makeAudio(m_tone, 1));
}

QString TestConversionJob::folder(const QString &name) const
{
    const QString path = m_appData->root() + '/' + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

void TestConversionJob::readsProgressAndErrors_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("seconds");
    QTest::newRow("one line") << "frame=  50 fps=0.0 q=-0.0 size=  256kB time=00:01:23.45 bitrate"
                              << 83;
    QTest::newRow("first of two") << "size= 1kB time=00:00:02.00 x\rsize= 2kB time=00:00:04.00 x"
                                  << 2;
    QTest::newRow("hours") << "time=01:00:01.99" << 3601;
    QTest::newRow("not yet known") << "size=N/A time=N/A bitrate=N/A" << 0;
    QTest::newRow("cut short") << "time=00:00" << 0;
    QTest::newRow("no progress") << "Press [q] to stop" << -1;
}

void TestConversionJob::readsProgressAndErrors()
{
    QFETCH(QString, chunk);
    QFETCH(int, seconds);
    QCOMPARE(Ffmpeg::progressSeconds(chunk), seconds);
}

void TestConversionJob::outputNamesNeverTakeAnExistingFile()
{
    const QString base = m_appData->root() + "/names/song";
    QDir().mkpath(m_appData->root() + "/names");
    const QStringList expected{"song.mp3", "song (New).mp3", "song (New)(2).mp3",
                               "song (New)(3).mp3"};
    for (const QString &name : expected) {
        const QString path = Conversion::freeOutputPath(base, "mp3");
        QCOMPARE(Conversion::fileNamePart(path), name);
        QFile(path).open(QIODevice::WriteOnly);
    }
    QFile::remove(m_appData->root() + "/names/song (New)(2).mp3");
    QCOMPARE(Conversion::fileNamePart(Conversion::freeOutputPath(base, "mp3")),
             QStringLiteral("song (New)(2).mp3"));
    // Writing through a link to nowhere would make a file somewhere else.
    QVERIFY(
        QFile::link(m_appData->root() + "/names/nowhere", m_appData->root() + "/names/tune.mp3"));
    QCOMPARE(Conversion::fileNamePart(
                 Conversion::freeOutputPath(m_appData->root() + "/names/tune", "mp3")),
             QStringLiteral("tune (New).mp3"));
    QCOMPARE(Conversion::fileNamePart("C:\\Music\\song.mp3"), QStringLiteral("song.mp3"));
}

// A partial name hides beside the final one, is new each time and ends in the extension FFmpeg
// picks its muxer from. Nothing else is taken for one, so a damaged record of it cannot remove
// a user's file.
void TestConversionJob::recognisesPartialNames()
{
    const QString made = Conversion::partialOutputPath("/music/song", "mp4");
    QVERIFY(made.startsWith("/music/.song."));
    QVERIFY(made.endsWith(".part.mp4"));
    QVERIFY(made != Conversion::partialOutputPath("/music/song", "mp4"));
    QVERIFY(Conversion::isPartialOutputPath(made));
    QVERIFY(Conversion::isPartialOutputPath(Conversion::partialOutputPath("/music/song", "")));
    for (const char *other :
         {"/music/song.mp4", "/music/.song.mp4", "/music/.song.part.mp4",
          "/music/.song.0123abcd.part.mp4", "/music/song.0123456789abcdef.part.mp4",
          "/music/.song.0123456789abcdef.mp4", "/music/.song.0123456789abcdef.part.mp4/song.mp4"})
        QVERIFY2(!Conversion::isPartialOutputPath(other), other);
}

void TestConversionJob::convertsAndReports()
{
    const QString base = m_appData->root() + "/out/clip";
    QDir().mkpath(m_appData->root() + "/out");
    QFile(base + ".mp4").open(QIODevice::WriteOnly); // taken: the run must pick another name

    // The square box shows the run fitted the preset to what it probed: the 4:3 source keeps
    // its shape inside it.
    const QString preset = "-s 160x160 -c:v libx264 -preset veryslow -c:a aac";
    Run run({"  " + m_longClip + " ", preset, base, "mp4"});
    QVERIFY(run.waitForEnd(120000));

    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.named.size(), 1);
    QCOMPARE(run.named.first().first().toString(), base + " (New).mp4");
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Succeeded));
    QCOMPARE(run.result().files, QStringList{base + " (New).mp4"});
    QCOMPARE(run.job.outputPath(), base + " (New).mp4");
    QVERIFY(MediaFixtures::decodes(base + " (New).mp4"));
    const QJsonObject video =
        MediaFixtures::probe(base + " (New).mp4").value("streams").toArray().first().toObject();
    QCOMPARE(video.value("width").toInt(), 160);
    QCOMPARE(video.value("height").toInt(), 120);
    QCOMPARE(QFileInfo(base + ".mp4").size(), 0); // the existing file is untouched
    QCOMPARE(entriesIn(m_appData->root() + "/out"), (QStringList{"clip (New).mp4", "clip.mp4"}));

    const QList<int> percents = run.percents();
    QVERIFY(percents.size() > 1);
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    QVERIFY(percents.last() <= 100);
    QCOMPARE(run.job.progress(), 1.0);

    const QStringList fitted = Ffmpeg::presetWordsFor(
        preset, Ffmpeg::sourceFactsFrom(Ffmpeg::probe(m_longClip).diagnostic));
    QVERIFY(fitted.startsWith("-vf"));
    const QString text = logText(*m_appData);
    QVERIFY2(text.contains("Starting conversion: " +
                           Platform::shellCommand(QStringList{"ffmpeg", "-i", m_longClip} + fitted +
                                                  QStringList{base + " (New).mp4"}) +
                           "\n"),
             qPrintable(text));
    QVERIFY(text.contains("Conversion finished: quitOK=true\n"));
}

void TestConversionJob::soundOnAVideoPresetLosesTheVideo()
{
    const QString base = m_appData->root() + "/tone as video";
    Run run({m_tone, "-s 320x240 -c:v mpeg4 -c:a aac", base, "mp4"});
    QVERIFY(run.waitForEnd());
    QCOMPARE(run.finished.size(), 1);
    QVERIFY(run.result().isSuccess());
    QVERIFY(logText(*m_appData)
                .contains(" -s 320x240 -c:v mpeg4 -c:a aac -vn " +
                          Platform::shellCommand({base + ".mp4"}) + "\n"));
    const QJsonArray streams = MediaFixtures::probe(base + ".mp4").value("streams").toArray();
    QCOMPARE(streams.size(), 1);
    QCOMPARE(streams.first().toObject().value("codec_type").toString(), QStringLiteral("audio"));
}

// The probe runs on the thread before anything starts; stopping then ends the run at once.
void TestConversionJob::stopWhileProbingCancels()
{
    FakeTools tools;
    tools.add("ffmpeg", {"sleep 20000"});
    Run run({m_clip, "-vn", m_appData->root() + "/never probed", "mp3"});
    QTest::qWait(300);
    QCOMPARE(run.job.state(), Jobs::Job::State::Running);
    run.job.cancel();
    QVERIFY(run.waitForEnd(5000));
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Cancelled));
    QCOMPARE(run.named.size(), 0);
}

// The list has probed the file already: the run takes those facts while the file is unchanged,
// and probes again once it changed.
void TestConversionJob::rememberedFactsSpareTheProbe()
{
    const QString input = m_appData->root() + "/remembered.mkv";
    QVERIFY(QFile::copy(m_clip, input));
    Ffmpeg::rememberFacts(input, Ffmpeg::SourceFacts{}); // as if it had no picture
    for (const bool changed : {false, true}) {
        if (changed) {
            QFile file(input);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        const QString base = m_appData->root() + (changed ? "/changed" : "/unchanged");
        Run run({input, "-s 160x120 -c:v mpeg4 -c:a aac", base, "mp4"});
        QVERIFY(run.waitForEnd());
        QVERIFY(run.result().isSuccess());
        const bool soundOnly = logText(*m_appData)
                                   .contains(" -c:v mpeg4 -c:a aac -vn " +
                                             Platform::shellCommand({base + ".mp4"}) + "\n");
        QCOMPARE(soundOnly, !changed);
    }
}

void TestConversionJob::failureReportsFfmpegsCause_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("one pass") << QStringList{"-vn", "-acodec", "no_such_encoder"};
    QTest::newRow("first of two") << QStringList{"-c:v", "no_such_encoder", "-pass", "2"};
}

void TestConversionJob::failureReportsFfmpegsCause()
{
    QFETCH(QStringList, words);
    const QString outputs = folder("failed");
    Run run({m_clip, words.join(' '), outputs + "/failed", "mkv"});
    QVERIFY(run.waitForEnd());
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.result().isSuccess(), false);
    // The cause in plain words, FFmpeg's own line beneath it.
    const QStringList lines = run.result().message.split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(), QStringLiteral("Unknown encoder 'no_such_encoder'"));
    QCOMPARE(lines.first(), Ffmpeg::failureReason(lines.last()).text);
    QCOMPARE(entriesIn(outputs), QStringList());
    QCOMPARE(passLogs(*m_appData), QStringList());
}

// A source that cannot make the row's output is told so in plain words, before FFmpeg could
// fail on it with its own, and no file is made.
void TestConversionJob::refusedBeforeFfmpegRuns_data()
{
    QTest::addColumn<QStringList>("making"); // the source, from FFmpeg's test picture
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Ffmpeg::OutputProblemCause>("cause");
    const QStringList picture{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1"};
    // FFmpeg: "Output file #0 does not contain any stream".
    QTest::newRow("video without sound to MP3")
        << picture + QStringList{"-c:v", "mpeg4", "silent.mkv"}
        << "-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 192k -ac 2 -ar "
           "44100 -id3v2_version 3"
        << "mp3" << Ffmpeg::OutputProblemCause::NoSound;
    // FFmpeg: "Could not find tag for codec wmv2 in stream #0".
    QTest::newRow("WMV 8 on MP4's copy row")
        << picture + QStringList{"-c:v", "wmv2", "wmv8.wmv"}
        << "-s 1920x1080 -map 0:V:0? -map 0:a:0? -c copy -movflags +faststart"
        << "mp4" << Ffmpeg::OutputProblemCause::VideoNotCopyable;
}

void TestConversionJob::refusedBeforeFfmpegRuns()
{
    QFETCH(QStringList, making);
    QFETCH(QString, preset);
    QFETCH(QString, extension);
    QFETCH(Ffmpeg::OutputProblemCause, cause);
    const QString source = m_appData->root() + '/' + making.takeLast();
    QCOMPARE(MediaFixtures::runFfmpeg(QStringList{"-y", "-v", "error"} << making << source), 0);
    const QString outputs = folder("refused");
    Run run({source, preset, outputs + "/refused", extension});
    QVERIFY(run.waitForEnd(10000));
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Failed));
    const Ffmpeg::OutputProblem problem = Ffmpeg::outputProblem(
        preset, extension, Ffmpeg::sourceFactsFrom(Ffmpeg::probe(source).diagnostic));
    QCOMPARE(problem.cause, cause);
    QCOMPARE(run.result().message, problem.text);
    QCOMPARE(run.named.size(), 0); // FFmpeg never started on it
    QCOMPARE(entriesIn(outputs), QStringList());
}

// Vorbis copied into MP4 would play almost nowhere: the copy row keeps the picture and makes
// the sound AAC.
void TestConversionJob::mp4CopyReencodesSoundPlayersRefuse()
{
    const QString source = m_appData->root() + "/vorbis.mkv";
    QCOMPARE(
        MediaFixtures::runFfmpeg({"-y", "-v", "error", "-f", "lavfi", "-i",
                                  "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
                                  "sine=duration=1", "-c:v", "mpeg4", "-c:a", "libvorbis", source}),
        0);
    const QString outputs = folder("copied");
    Run run({source, "-s 1920x1080 -map 0:V:0? -map 0:a:0? -c copy -movflags +faststart",
             outputs + "/copied", "mp4"});
    QVERIFY(run.waitForEnd());
    QCOMPARE(run.result().message, QString());
    QCOMPARE(run.result().files, QStringList{outputs + "/copied.mp4"});
    QVERIFY(MediaFixtures::decodes(outputs + "/copied.mp4"));
    QStringList codecs;
    for (const QJsonValue &stream :
         MediaFixtures::probe(outputs + "/copied.mp4").value("streams").toArray())
        codecs << stream.toObject().value("codec_name").toString();
    QCOMPARE(codecs, (QStringList{"mpeg4", "aac"}));
}

// A ripped title holds only the streams the user kept, here two sounds and subtitles, and the
// rows' own maps (the first sound) give way to them; subtitles go where the container holds
// DVD subtitles, and MP4 and MKV take the disc's chapters from the file beside the title.
void TestConversionJob::rippedTitleKeepsItsStreamsAndChapters_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("chapters");
    const QString h264 = "-s 320x240 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset ultrafast "
                         "-c:a aac -b:a 96k -ac 2";
    QTest::newRow("MKV") << h264 << "mkv"
                         << QStringList{"video", "audio", "audio", "subtitle dvd_subtitle"} << 3;
    QTest::newRow("MKV copy") << "-s 1920x1080 -map 0 -map -0:d? -c copy"
                              << "mkv"
                              << QStringList{"video", "audio", "audio", "subtitle dvd_subtitle"}
                              << 3;
    QTest::newRow("MP4") << h264 + " -movflags +faststart"
                         << "mp4" << QStringList{"video", "audio", "audio"} << 3;
    QTest::newRow("AVI") << "-s 320x240 -c:v mpeg4 -c:a libmp3lame"
                         << "avi" << QStringList{"video", "audio", "audio"} << 0;
    QTest::newRow("MP3 takes one sound") << "-vn -c:a libmp3lame -b:a 128k"
                                         << "mp3" << QStringList{"audio"} << 0;
}

void TestConversionJob::rippedTitleKeepsItsStreamsAndChapters()
{
    QFETCH(QString, arguments);
    QFETCH(QString, extension);
    QFETCH(QStringList, kinds);
    QFETCH(int, chapters);
    const QString title = m_appData->root() + "/ripped/MOVIE_Title_1.vob";
    const QString chapterFile = m_appData->root() + "/ripped/MOVIE_Title_1.chapters";
    if (!QFile::exists(title)) {
        QDir().mkpath(m_appData->root() + "/ripped");
        QVERIFY(DvdAuthoring::makeClipWithTracks(title, 3));
        QFile file(chapterFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // As ripper writes them.
        file.write(";FFMETADATA1\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1200\ntitle=1\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1200\nEND=1800\ntitle=2\n"
                   "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1800\nEND=3000\ntitle=3\n");
    }
    const QString outputs = folder("ripped-out");
    Conversion::Request request{title, arguments, outputs + "/title", extension};
    request.rippedTitle = Conversion::RippedTitle{chapterFile};
    Run run(request);
    QVERIFY(run.waitForEnd());
    QVERIFY2(run.result().isSuccess(), qPrintable(run.result().message));
    const QString output = run.result().files.value(0);
    QStringList found;
    for (const QString &stream : MediaFixtures::streams(output)) {
        const QStringList words = stream.split(' ');
        found << (words[0] == "subtitle" ? words.mid(0, 2).join(' ') : words[0]);
    }
    QCOMPARE(found, kinds);
    QCOMPARE(MediaFixtures::probe(output).value("chapters").toArray().size(), chapters);
    QVERIFY(MediaFixtures::decodes(output));
}

// FFmpeg writes under the partial name only; a run that does not complete takes that file with
// it, paused or not, so nothing is left behind and the next run of the item gets the plain name
// again.
void TestConversionJob::stopRemovesThePartialOutput()
{
    const QString outputs = folder("stopped");
    const QString base = outputs + "/stopped";
    for (const bool paused : {false, true}) {
        Run run({m_longClip, "-s 640x480 -c:v libx264 -preset placebo", base, "mp4"});
        QVERIFY(QTest::qWaitFor([&] { return run.named.size() == 1; }, 10000));
        QCOMPARE(Conversion::fileNamePart(run.named.first().first().toString()),
                 QStringLiteral("stopped.mp4"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QStringList written = entriesIn(outputs);
                return written.size() == 1 && QFileInfo(outputs + '/' + written.first()).size() > 0;
            },
            10000));
        QVERIFY(Conversion::isPartialOutputPath(outputs + '/' + entriesIn(outputs).first()));
        if (paused) {
            run.job.setPaused(true);
            QTest::qWait(300);
        }
        run.job.cancel();
        QVERIFY(run.waitForEnd(5000));
        QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Cancelled));
        QCOMPARE(run.job.outputPath(), base + ".mp4");
        QCOMPARE(entriesIn(outputs), QStringList());
    }
}

// A size-limited row: the first pass learns the clip, the second spends the size, and the
// progress moves once over the item's time.
void TestConversionJob::twoPassesStayUnderTheLimit()
{
    const qint64 limit = 300000;
    const QString preset =
        "-c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 64k -fs 300k";
    const QString outputs = folder("sized");
    const QString base = outputs + "/sized";
    Run run({m_noisyClip, preset, base, "mp4"});
    QVERIFY(run.waitForEnd(120000));
    QVERIFY(logText(*m_appData).contains(" -pass 2 "));

    QCOMPARE(run.named.size(), 1);
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.result().message, QString());
    QVERIFY(run.result().isSuccess());
    QVERIFY(MediaFixtures::decodes(base + ".mp4"));
    QVERIFY(MediaFixtures::durationSeconds(base + ".mp4") > 2.9); // not cut short
    const qint64 size = QFileInfo(base + ".mp4").size();
    QVERIFY2(size <= limit && size > limit * 3 / 4, qPrintable(QString::number(size)));
    QCOMPARE(passLogs(*m_appData), QStringList());
    QCOMPARE(entriesIn(outputs), QStringList{"sized.mp4"});

    // Both passes move the item's progress once from the start to the end.
    const QList<int> percents = run.percents();
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    QVERIFY(percents.last() <= 100);
    QVERIFY(run.progress.first().at(1).toString() != run.progress.last().at(1).toString());
}

void TestConversionJob::stopInTheFirstPassLeavesNothing()
{
    const QString outputs = folder("stoppedEarly");
    const QString base = outputs + "/stoppedEarly";
    Run run({m_longClip, "-c:v libx264 -preset placebo -b:a 64k -fs 5M", base, "mp4"});
    QVERIFY(QTest::qWaitFor([&] { return !passLogs(*m_appData).isEmpty(); }, 10000));
    QCOMPARE(run.named.size(), 1);
    run.job.cancel();
    QVERIFY(run.waitForEnd(5000));
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Cancelled));
    QCOMPARE(entriesIn(outputs), QStringList());
    QCOMPARE(passLogs(*m_appData), QStringList());
}

// A source too long for its size is refused before FFmpeg runs: FFmpeg's own -fs would cut the
// file short.
void TestConversionJob::unfittedLimitIsRefused()
{
    Run run({m_longClip, "-c:v libx264 -fs 100k", m_appData->root() + "/refused", "mp4"});
    QVERIFY(run.waitForEnd(5000));
    QCOMPARE(run.named.size(), 0);
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.result().isSuccess(), false);
    QVERIFY(run.result().message.startsWith("This output must fit in 100 kB"));
    QVERIFY(!QFile::exists(m_appData->root() + "/refused.mp4"));
}

// A pause freezes FFmpeg mid-run, paced by a filter to the clip's own time so that it would
// otherwise end meanwhile: no progress, no end, not taken for hung however long it lasts. All
// along only the partial file is there; the final name appears once the resumed run ends.
void TestConversionJob::pauseHoldsTheRunUnderItsPartialName()
{
    const QString outputs = folder("paused");
    const QString partial = Conversion::partialOutputPath(outputs + "/paused", "mp4");
    Conversion::Request request{m_clip, "-c:v mpeg4 -vf realtime -c:a aac", outputs + "/paused",
                                "mp4"};
    request.partialPath = partial;
    Run run(request, false, 1000);
    QVERIFY(QTest::qWaitFor([&] { return run.job.progress() > 0; }, 10000));
    run.job.setPaused(true);
    QVERIFY(run.job.isPaused());
    QTest::qWait(1000); // what FFmpeg said before it stopped has been heard
    const qsizetype reports = run.progress.size();
    QTest::qWait(2000);
    QCOMPARE(run.progress.size(), reports);
    QVERIFY(run.finished.isEmpty());
    QCOMPARE(entriesIn(outputs), QStringList{Conversion::fileNamePart(partial)});

    run.job.setPaused(false);
    QVERIFY(run.waitForEnd());
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Succeeded));
    QCOMPARE(run.result().files, QStringList{outputs + "/paused.mp4"});
    QCOMPARE(entriesIn(outputs), QStringList{"paused.mp4"});
    QVERIFY(MediaFixtures::decodes(outputs + "/paused.mp4"));
}

// Two runs of one base, both told the plain name, and a file put there while they run: each run
// takes the name that is free when it ends, and nothing is replaced or lost.
void TestConversionJob::outputTakesTheNameThatIsFreeWhenItEnds()
{
    const QString outputs = folder("shared");
    const QString base = outputs + "/shared";
    const Conversion::Request request{m_clip, "-c:v mpeg4 -c:a aac", base, "mp4"};
    Run first(request, true);
    Run second(request, true);
    QVERIFY(QTest::qWaitFor([&] { return first.named.size() + second.named.size() == 2; }, 10000));
    QCOMPARE(first.named.first().first().toString(), base + ".mp4");
    QCOMPARE(second.named.first().first().toString(), base + ".mp4");
    QFile stranger(base + ".mp4");
    QVERIFY(stranger.open(QIODevice::WriteOnly));
    stranger.write("mine");
    stranger.close();

    first.job.setPaused(false);
    second.job.setPaused(false);
    QVERIFY(first.waitForEnd());
    QVERIFY(second.waitForEnd());
    QVERIFY(first.result().isSuccess());
    QVERIFY(second.result().isSuccess());
    const QStringList made = first.result().files + second.result().files;
    QCOMPARE(QSet<QString>(made.begin(), made.end()),
             (QSet<QString>{base + " (New).mp4", base + " (New)(2).mp4"}));
    QCOMPARE(first.job.outputPath(), first.result().files.first());
    QCOMPARE(fileText(base + ".mp4"), QStringLiteral("mine"));
    QCOMPARE(entriesIn(outputs).size(), 3);
    for (const QString &path : made)
        QVERIFY(MediaFixtures::decodes(path));
}

// The partial name the run was given is someone's file already: the run stops before FFmpeg
// and leaves it as it was.
void TestConversionJob::partialNameInTheWayIsRefused()
{
    const QString outputs = folder("inTheWay");
    Conversion::Request request{m_tone, "-vn", outputs + "/tone", "mp3"};
    request.partialPath = Conversion::partialOutputPath(request.outputBase, request.extension);
    QFile taken(request.partialPath);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    Run run(request);
    QVERIFY(run.waitForEnd(10000));
    QCOMPARE(Jobs::outcomeName(run.outcome()), Jobs::outcomeName(Jobs::Outcome::Failed));
    QVERIFY(!run.result().message.isEmpty());
    QCOMPARE(run.named.size(), 0);
    QCOMPARE(fileText(request.partialPath), QStringLiteral("mine"));
    QCOMPARE(entriesIn(outputs), QStringList{Conversion::fileNamePart(request.partialPath)});
}

void TestConversionJob::ffmpegThatCannotStartFails()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir nowhere;
    qputenv("PATH", nowhere.path().toLocal8Bit());
    Run run({m_clip, "-vn", m_appData->root() + "/never", "mp3"});
    QVERIFY(run.waitForEnd(5000));
    qputenv("PATH", path);
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.result().isSuccess(), false);
    QVERIFY(run.result().message.startsWith("FFmpeg could not be started"));
    QCOMPARE(run.named.size(), 0);
}

// Runs that the real FFmpeg cannot be made to give on demand: a stand-in prints captured
// progress and ends as each row says, for the probe as for the conversion (whose input it
// therefore overwrites: it gets one of its own).
void TestConversionJob::fakeFfmpegRuns_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<bool>("quitOk");
    QTest::addColumn<QString>("error");  // the message's last line
    QTest::addColumn<bool>("explained"); // a plain reason stands above it
    QTest::addColumn<QList<int>>("progress");

    // The same stand-in answers the probe: its length line gives the share of the item done.
    const QStringList progress{
        "write   Duration: 00:00:04.00, start: 0.000000, bitrate: 1 kb/s",   "touchlast",
        "print frame=  25 fps=0.0 q=2.0 size=    1kB time=00:00:02.00 x\\r", "sleep 1100",
        "print frame=  50 fps= 49 q=2.0 size=    2kB time=00:00:04.00 x\\r", "sleep 100"};
    QTest::newRow("progress reaches the page once a second")
        << progress + QStringList{"exit 0"} << true << "" << false << QList<int>{0, 0, 50, 100};
    QTest::newRow("crash mid-run")
        << progress + QStringList{"crash"} << false << "FFmpeg stopped unexpectedly (signal 9)."
        << false << QList<int>{0, 0, 50, 100};
    QTest::newRow("failure names FFmpeg's last line")
        << QStringList{"touchlast",
                       "write Stream mapping:", "write out.mp4: No space left on device", "exit 1"}
        << false << "out.mp4: No space left on device" << true << QList<int>{0, 0};
}

void TestConversionJob::fakeFfmpegRuns()
{
    QFETCH(QStringList, scenario);
    QFETCH(bool, quitOk);
    QFETCH(QString, error);
    QFETCH(bool, explained);
    QFETCH(QList<int>, progress);

    FakeTools tools;
    tools.add("ffmpeg", scenario);
    Run run({m_appData->root() + "/fake input.mkv", "-vn", m_appData->root() + "/fake", "mp3"});
    QVERIFY(run.waitForEnd(10000));
    QCOMPARE(run.named.size(), 1);
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(run.result().isSuccess(), quitOk);
    const QString message = run.result().message;
    QCOMPARE(message.section('\n', -1), error);
    QCOMPARE(message.contains('\n'), explained);
    QCOMPARE(QFile::exists(m_appData->root() + "/fake.mp3"), quitOk);
    QFile::remove(m_appData->root() + "/fake.mp3");
    QCOMPARE(run.percents(), progress);
}

// The contract's moments on a stand-in FFmpeg that can be made to hang: whatever happens, the
// job ends once, as what happened, and leaves no output unless it succeeded.
void TestConversionJob::endsOnce_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<int>("outcome");
    QTest::newRow("succeeds") << "run" << QStringList{"touchlast"} << int(Jobs::Outcome::Succeeded);
    QTest::newRow("FFmpeg fails") << "run"
                                  << QStringList{"touchlast", "write [error] Invalid data found",
                                                 "exit 1"}
                                  << int(Jobs::Outcome::Failed);
    QTest::newRow("FFmpeg stops responding")
        << "run" << QStringList{"touchlast", "write working", "sleep 30000"}
        << int(Jobs::Outcome::StoppedResponding);
    QTest::newRow("cancel before start")
        << "cancel first" << QStringList{"touchlast"} << int(Jobs::Outcome::Cancelled);
    QTest::newRow("cancel midway")
        << "cancel midway" << QStringList{"touchlast", "write working", "sleep 30000"}
        << int(Jobs::Outcome::Cancelled);
    QTest::newRow("second start while running")
        << "start twice" << QStringList{"touchlast", "sleep 300"} << int(Jobs::Outcome::Succeeded);
}

void TestConversionJob::endsOnce()
{
    QFETCH(QString, step);
    QFETCH(QStringList, scenario);
    QFETCH(int, outcome);
    // Facts known beforehand keep the stand-in from being asked to probe.
    const QString input = m_appData->root() + "/contract input.wav";
    QVERIFY(QFile::copy(m_tone, input) || QFile::exists(input));
    Ffmpeg::rememberFacts(input, Ffmpeg::sourceFactsFrom(Ffmpeg::probe(m_tone).diagnostic));
    FakeTools tools;
    tools.add("ffmpeg", scenario);
    const QString base = m_appData->root() + "/contract";

    ConversionJob job({input, "-vn", base, "mp3"});
    job.setSilenceLimit(500);
    QSignalSpy named(&job, &ConversionJob::outputNamed);
    QSignalSpy finished(&job, &Jobs::Job::finished);
    if (step == "cancel first")
        job.cancel();
    QCOMPARE(job.start(), step != "cancel first");
    if (step == "start twice")
        QVERIFY(!job.start());
    if (step == "cancel midway") {
        QVERIFY(named.wait(5000));
        job.cancel();
    }
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000));
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<Jobs::Result>();
    QCOMPARE(Jobs::outcomeName(result.outcome), Jobs::outcomeName(Jobs::Outcome(outcome)));
    const bool succeeded = result.isSuccess();
    QCOMPARE(QFile::exists(base + ".mp3"), succeeded);
    QCOMPARE(result.files, succeeded ? QStringList{base + ".mp3"} : QStringList());
    if (!succeeded && Jobs::Outcome(outcome) != Jobs::Outcome::Cancelled)
        QVERIFY(!result.message.isEmpty());
    QFile::remove(base + ".mp3");
}

QTEST_GUILESS_MAIN(TestConversionJob)
#include "tst_conversionjob.moc"
