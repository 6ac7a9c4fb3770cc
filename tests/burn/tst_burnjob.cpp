// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burnjob.h"
#include "burnfixtures.h"
#include "platform/appfolders.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace BurnFixtures;
using Burn::BurnJob;
using Burn::BurnRequest;
using Burn::DiscKind;
using Burn::TvStandard;
using Jobs::Outcome;

namespace {

QStringList finishedLines(const QStringList &log)
{
    return log.filter(QStringLiteral("Finished: exitCode="));
}

// How a row of the outcome table plays out.
enum class Scenario {
    ImageWritten,
    ToolFails,
    ToolMissing,
    CancelBeforeStart,
    CancelMidway,
    StopsResponding,
    SecondRequest,
};

} // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Burn::DiscKind)
Q_DECLARE_METATYPE(Jobs::Outcome)

// The burn job with the real authoring tool behind the preparedvd wrapper and stand-ins for
// the burning tools, which need a drive.
class TestBurnJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsOnceWithItsOutcome_data();
    void endsOnceWithItsOutcome();
    void videoDvdIsAuthoredAndRetried();
    void videoDvdFailsAfterThreeAttempts();
    void discIsReadBackThroughItsDrive_data();
    void discIsReadBackThroughItsDrive();
    void missingToolFailsAtOnce_data();
    void missingToolFailsAtOnce();
    void soundOnlyFilesAreRefused();
    void audioCdBurnsInCreationOrder_data();
    void audioCdBurnsInCreationOrder();
    void namedTracksBurnWithoutTheirNames();

private:
    QString jobFile(const QString &name) const { return m_job->filePath(name); }
    // A shell script under the tool's name in the fake tools' folder.
    void addScript(const QString &tool, const QString &body);
    // A dvdburn that fails `failures` times, then succeeds; it prints progress as it goes.
    void addDvdburn(int failures);
    // An image maker that starts its image at once, then reports progress every 0.2 s for
    // `seconds`, and ends with `exitCode`.
    void addImageMaker(int seconds, int exitCode);

    QTemporaryDir m_clips;
    TestAppData m_appData;
    std::unique_ptr<FakeTools> m_tools;
    std::unique_ptr<QTemporaryDir> m_job;
};

void TestBurnJob::initTestCase()
{
    QVERIFY(makeDvdClip(m_clips.filePath("one.mpg"), 1));
    QVERIFY(makeDvdClip(m_clips.filePath("two.mpg"), 2));
    QVERIFY(makeDvdClip(m_clips.filePath("sound.mpg"), 1, false));
}

void TestBurnJob::init()
{
    m_tools = std::make_unique<FakeTools>();
    m_job = std::make_unique<QTemporaryDir>(m_appData.temp() + "/job XXXXXX");
    QVERIFY(m_job->isValid());
    QFile::remove(AppFolders::threadLog());
}

void TestBurnJob::cleanup()
{
    m_job.reset();
    m_tools.reset();
}

void TestBurnJob::addScript(const QString &tool, const QString &body)
{
    QFile file(m_tools->file(tool));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body.toUtf8());
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

void TestBurnJob::addDvdburn(int failures)
{
    addScript(
        "dvdburn",
        QStringLiteral("count=$(cat '%1' 2>/dev/null || echo 0)\n"
                       "echo $((count + 1)) > '%1'\n"
                       "printf '%s\\n' \"$@\" -- >> '%2'\n"
                       "printf '  45.70%% done, estimate finish Mon Jan  1 00:00:00 2001\\n' >&2\n"
                       "sleep 0.2\n"
                       "echo 'Total translation table size: 0' >&2\n"
                       "[ \"$count\" -ge %3 ]\n")
            .arg(m_tools->file("runs"), m_tools->file("dvdburn.args"))
            .arg(failures));
}

void TestBurnJob::addImageMaker(int seconds, int exitCode)
{
    // Called as: -dvd-video -V MIVORA -o IMAGE FOLDER
    addScript("genisoimage", QStringLiteral("printf 'partial' > \"$5\"\n"
                                            "i=0\n"
                                            "while [ $i -lt %1 ]; do\n"
                                            "  printf '  50.00%% done\\n' >&2\n"
                                            "  sleep 0.2\n"
                                            "  i=$((i + 1))\n"
                                            "done\n"
                                            "exit %2\n")
                                 .arg(seconds * 5)
                                 .arg(exitCode));
}

void TestBurnJob::endsOnceWithItsOutcome_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("cause");    // in the message; "" when there must be none
    QTest::addColumn<QStringList>("left"); // in the image's folder afterwards

    // The stand-in's image holds no DVD: the check after writing finds that out before the
    // image gets its name.
    QTest::newRow("image written wrong, never named")
        << Scenario::ImageWritten << Outcome::Failed << "The check after writing failed"
        << QStringList();
    QTest::newRow("tool fails") << Scenario::ToolFails << Outcome::Failed
                                << "no medium in the drive" << QStringList();
    QTest::newRow("tool missing") << Scenario::ToolMissing << Outcome::CouldNotStart
                                  << "genisoimage" << QStringList();
    QTest::newRow("cancel before start")
        << Scenario::CancelBeforeStart << Outcome::Cancelled << QString() << QStringList();
    QTest::newRow("cancel midway, partial image removed")
        << Scenario::CancelMidway << Outcome::Cancelled << QString() << QStringList();
    QTest::newRow("tool stops responding")
        << Scenario::StopsResponding << Outcome::StoppedResponding << "stopped responding"
        << QStringList();
    QTest::newRow("second request while running")
        << Scenario::SecondRequest << Outcome::CouldNotStart << "already running" << QStringList();
}

void TestBurnJob::endsOnceWithItsOutcome()
{
    QFETCH(Scenario, scenario);
    QFETCH(Outcome, outcome);
    QFETCH(QString, cause);
    QFETCH(QStringList, left);

    QTemporaryDir images;
    const QString image = images.filePath("disc.iso");
    m_tools->add("preparedvd", {});
    m_tools->add("burncd", {"record " + m_tools->file("burncd.args"), "sleep 10000"});
    const QString dvdburnRecord = "record " + m_tools->file("dvdburn.args");
    m_tools->add("dvdburn",
                 scenario == Scenario::StopsResponding
                     ? QStringList{dvdburnRecord, "sleep 10000"}
                     : QStringList{dvdburnRecord, "write :-( no medium in the drive", "exit 1"});
    if (scenario != Scenario::ToolMissing)
        addImageMaker(scenario == Scenario::CancelMidway ? 30 : 0, 0);
    const QByteArray path = qgetenv("PATH");
    if (scenario == Scenario::ToolMissing)
        qputenv("PATH", m_tools->folder().toUtf8());

    const bool toDrive = scenario == Scenario::ToolFails || scenario == Scenario::StopsResponding;
    BurnJob burn({DiscKind::VideoDvd, toDrive ? QString("/dev/sr0") : "image:" + image,
                  m_job->path(), TvStandard::Pal, false});
    burn.setSilenceLimits({1000, 1000, 1000});
    Report report(burn);

    // Another burn holds the drive while this one is asked for.
    std::unique_ptr<BurnJob> first;
    if (scenario == Scenario::SecondRequest) {
        first = std::make_unique<BurnJob>(BurnRequest{DiscKind::AudioCd, "1,0,0", m_job->path()});
        first->start();
        QTRY_VERIFY(QFile::exists(m_tools->file("burncd.args")));
    }
    if (scenario == Scenario::CancelBeforeStart)
        burn.cancel();
    burn.start();
    if (scenario == Scenario::CancelMidway) {
        QTRY_VERIFY(QFile::exists(image + ".part"));
        burn.cancel();
    }
    const bool ended = report.waitForEnd(20000);
    qputenv("PATH", path);
    QVERIFY(ended);

    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, outcome);
    if (cause.isEmpty())
        QCOMPARE(report.result().message, QString());
    else
        QVERIFY2(report.result().message.contains(cause), qPrintable(report.result().message));
    QCOMPARE(QDir(images.path()).entryList(QDir::Files), left);
    QCOMPARE(report.result().files,
             outcome == Outcome::Succeeded ? QStringList{image} : QStringList());
    // A drive is written to three times before the burn gives up, but a silent tool only once.
    const int dvdburnRuns = scenario == Scenario::ToolFails         ? 3
                            : scenario == Scenario::StopsResponding ? 1
                                                                    : 0;
    QCOMPARE(FakeTools::recordedRuns(m_tools->file("dvdburn.args")).size(), dvdburnRuns);
    if (first) {
        // The request that came second left the running burn alone.
        QCOMPARE(first->state(), Jobs::Job::State::Running);
        QSignalSpy firstEnded(first.get(), &Jobs::Job::finished);
        first->cancel();
        QVERIFY(firstEnded.wait(10000));
    }
}

void TestBurnJob::videoDvdIsAuthoredAndRetried()
{
    QVERIFY(QFile::link(QStringLiteral(WRAPPER_FOLDER "/preparedvd"), m_tools->file("preparedvd")));
    addDvdburn(2);
    // "two" is converted first, so it plays first whatever its name.
    QVERIFY(copyInOrder({m_clips.filePath("two.mpg"), m_clips.filePath("one.mpg")},
                        {jobFile("b & <c>.mpg"), jobFile("a.mpg")}));
    BurnJob burn({DiscKind::VideoDvd, "/dev/sr0", m_job->path(), TvStandard::Pal, true});
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd());

    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, Outcome::Succeeded);
    QCOMPARE(finishedLines(threadLog()),
             QStringList({"Finished: exitCode=true", "Finished: exitCode=true",
                          "Finished: exitCode=false"}));
    QCOMPARE(report.phases,
             QStringList({"Authoring the DVD", "Burning the disc", "Closing the disc"}));
    // Authoring and writing fill nine tenths; with no drive named, nothing is read back.
    QVERIFY(report.progress.contains(18));
    QVERIFY(report.progress.contains(50));
    QCOMPARE(report.progress.last(), 89);
    QVERIFY(report.times.contains("Closing disc..."));
    QCOMPARE(report.times.count("Calculating time remaining..."), 3);

    const QList<QStringList> runs = FakeTools::recordedRuns(m_tools->file("dvdburn.args"));
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs[0], QStringList({"-Z", "/dev/sr0", "-dvd-video", jobFile("DVD")}));
    // Both files renamed by their creation time, the first converted first, in one program
    // chain: one title as long as both.
    const QStringList mpegs = QDir(m_job->path()).entryList({"*.mpg"}, QDir::Files, QDir::Name);
    QCOMPARE(mpegs.size(), 2);
    QCOMPARE(QFileInfo(jobFile(mpegs[0])).size(), QFileInfo(m_clips.filePath("two.mpg")).size());
    QVERIFY(mpegs[0].contains(QRegularExpression("^\\d{17}\\.mpg$")));
    const QString listing = ripperListing(jobFile("DVD"));
    QVERIFY2(listing.contains("TITLES: 01\n"), qPrintable(listing));
    const int ms = listing.section("LENGTH_IN_MS: ", 1).section('\n', 0, 0).toInt();
    QVERIFY2(qAbs(ms - 3000) <= 200, qPrintable(listing));
}

void TestBurnJob::videoDvdFailsAfterThreeAttempts()
{
    m_tools->add("preparedvd", {"write STAT: VOBU 1 at 1MB, 1 PGCS"});
    addDvdburn(5);
    BurnJob burn({DiscKind::VideoDvd, "/dev/sr0", m_job->path(), TvStandard::Ntsc, false});
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, Outcome::Failed);
    QVERIFY(!report.result().message.isEmpty());
    QCOMPARE(finishedLines(threadLog()), QStringList(3, "Finished: exitCode=true"));
    // A job without MPEG files: a program chain without files, and no megabyte progress.
    QFile authoring(jobFile("mivora.xml"));
    QVERIFY(authoring.open(QIODevice::ReadOnly));
    const QByteArray instructions = authoring.readAll();
    QVERIFY(instructions.contains("<pgc>\n\t\t\t</pgc>"));
    QVERIFY(instructions.contains("format=\"ntsc\""));
    QVERIFY(!report.progress.mid(1).contains(0));
}

void TestBurnJob::discIsReadBackThroughItsDrive_data()
{
    QTest::addColumn<bool>("corrupted");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("as authored") << false << Outcome::Succeeded << "Verified";
    QTest::newRow("a byte changed on the way")
        << true << Outcome::Failed << "VIDEO_TS/VTS_01_1.VOB differs from the authored file";
}

// The stand-in burner writes the disc as an image at the drive's path, which the check reads
// back the way it reads a drive's disc: through its file system, file by file.
void TestBurnJob::discIsReadBackThroughItsDrive()
{
    QFETCH(bool, corrupted);
    QFETCH(Outcome, outcome);
    QFETCH(QString, verdict);
    QVERIFY(QFile::link(QStringLiteral(WRAPPER_FOLDER "/preparedvd"), m_tools->file("preparedvd")));
    QTemporaryDir drive;
    const QString disc = drive.filePath("disc");
    // Called as: -Z DEVICE -dvd-video FOLDER. A changed byte lands in the middle of the disc,
    // where the title's picture and sound lie.
    addScript("dvdburn", QStringLiteral("genisoimage -quiet -dvd-video -o '%1' \"$4\" || exit 1\n"
                                        "[ %2 = 1 ] || exit 0\n"
                                        "at=$(( $(stat -c %s '%1') / 2 ))\n"
                                        "old=$(od -An -tu1 -j $at -N1 '%1' | tr -d ' ')\n"
                                        "printf \"\\\\$(printf %o $((255 - old)))\" | "
                                        "dd of='%1' bs=1 seek=$at conv=notrunc 2>/dev/null\n")
                             .arg(disc)
                             .arg(corrupted ? 1 : 0));
    QVERIFY(QFile::copy(m_clips.filePath("two.mpg"), jobFile("two.mpg")));
    BurnRequest request{DiscKind::VideoDvd, "/dev/sr0", m_job->path()};
    request.drivePath = disc;
    BurnJob burn(request);
    QSignalSpy writing(&burn, &BurnJob::writingDiscChanged);
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd());

    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, outcome);
    QVERIFY2(report.result().message.contains(verdict), qPrintable(report.result().message));
    QVERIFY(threadLog().contains(report.result().message));
    QCOMPARE(report.phases, QStringList({"Authoring the DVD", "Burning the disc", "Verifying"}));
    // Only the burner's run could not be stopped: authoring and the check could.
    QCOMPARE(writing.size(), 2);
    QCOMPARE(writing.at(0).at(0).toBool(), true);
    QCOMPARE(writing.at(1).at(0).toBool(), false);
}

void TestBurnJob::missingToolFailsAtOnce_data()
{
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("runs"); // of the tools that are there
    QTest::newRow("preparedvd") << DiscKind::VideoDvd << QStringList{"dvdburn"} << "preparedvd"
                                << 0;
    QTest::newRow("dvdburn") << DiscKind::VideoDvd << QStringList{"preparedvd"} << "dvdburn" << 1;
    QTest::newRow("burncd") << DiscKind::AudioCd << QStringList{} << "burncd" << 0;
}

void TestBurnJob::missingToolFailsAtOnce()
{
    QFETCH(DiscKind, kind);
    QFETCH(QStringList, present);
    QFETCH(QString, missing);
    QFETCH(int, runs);
    for (const QString &tool : present)
        m_tools->add(tool, {"record " + m_tools->file("ran")});
    // Only the fake tools' folder is searched, so the real tools cannot stand in.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_tools->folder().toUtf8());
    BurnJob burn({kind, "/dev/sr0", m_job->path()});
    Report report(burn);
    burn.start();
    const bool ended = report.waitForEnd(20000);
    qputenv("PATH", path);
    QVERIFY(ended);
    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, Outcome::CouldNotStart);
    QVERIFY2(report.result().message.contains(missing + " was not found"),
             qPrintable(report.result().message));
    QVERIFY(finishedLines(threadLog()).isEmpty());
    QCOMPARE(FakeTools::recordedRuns(m_tools->file("ran")).size(), runs);
}

void TestBurnJob::soundOnlyFilesAreRefused()
{
    m_tools->add("preparedvd", {"record " + m_tools->file("ran")});
    QVERIFY(QFile::copy(m_clips.filePath("one.mpg"), jobFile("one.mpg")));
    QVERIFY(QFile::copy(m_clips.filePath("sound.mpg"), jobFile("sound.mpg")));
    BurnJob burn({DiscKind::VideoDvd, "/dev/sr0", m_job->path()});
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, Outcome::Failed);
    QCOMPARE(report.result().message, "No video DVD can be made: sound.mpg has no picture.");
    QCOMPARE(report.phases, QStringList());
    QVERIFY(!QFile::exists(m_tools->file("ran")));
    QVERIFY(threadLog().contains("No video DVD can be made: sound.mpg has no picture."));
}

void TestBurnJob::audioCdBurnsInCreationOrder_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("burned") << 0;
    QTest::newRow("failed") << 3;
}

void TestBurnJob::audioCdBurnsInCreationOrder()
{
    QFETCH(int, exitCode);
    QFile listing(m_tools->file("listing"));
    QVERIFY(listing.open(QIODevice::WriteOnly));
    listing.write("Track 01: audio    0 MB (00:00.50) no preemp pad\n"
                  "Track 02: audio    0 MB (00:00.50) no preemp pad\n"
                  "Total size:        0 MB (00:01.00) = 75 sectors\n");
    listing.close();
    m_tools->add("burncd", {"record " + m_tools->file("args"), "stdout " + listing.fileName(),
                            "sleep 200", "say Track 02:   20 of   40 MB written (fifo 100%)",
                            "sleep 200", "say Fixating...", "write burncd: fixating failed",
                            "exit " + QString::number(exitCode)});
    QVERIFY(writeWav(jobFile("b.wav"), 100, 1));
    QTest::qWait(20);
    QVERIFY(writeWav(jobFile("a.wav"), 100, 2));

    BurnJob burn({DiscKind::AudioCd, "1,0,0", m_job->path()});
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd(60000));

    const QList<QStringList> runs = FakeTools::recordedRuns(m_tools->file("args"));
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0], QStringList({"-v", "dev=1,0,0", "-pad", "-audio", "-dao", "gracetime=2",
                                   jobFile("*.wav")}));
    const QStringList wavs = QDir(m_job->path()).entryList({"*.wav"}, QDir::Files, QDir::Name);
    QCOMPARE(wavs.size(), 2);
    QFile first(jobFile(wavs[0]));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll().mid(44), wavPcm(100, 1));

    const bool burned = exitCode == 0;
    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(report.result().outcome, burned ? Outcome::Succeeded : Outcome::Failed);
    QCOMPARE(report.result().message, burned ? QString() : "burncd: fixating failed");
    QCOMPARE(report.phases, QStringList({"Burning the disc", "Closing the disc"}));
    // Track 2 of 2 half written, then the disc is closed.
    QCOMPARE(report.progress, QList<int>({0, 66, 89}));
    QVERIFY(report.times.contains("Burning..."));
    QVERIFY(report.times.contains("Closing disc..."));
    const QStringList log = threadLog();
    QCOMPARE(log.first(), QString("Burning Audio CD..."));
    QVERIFY(log.contains("Burning: burncd -v dev=1,0,0 -pad -audio -dao gracetime=2 " +
                         jobFile("*.wav")));
    QCOMPARE(finishedLines(log),
             QStringList({burned ? "Finished: exitCode=false" : "Finished: exitCode=true"}));
    // Tracks without names lose none on the disc.
    QCOMPARE(log.filter("CD-Text"), QStringList());
}

// wodim gets the WAVs as track files, which carry no CD-Text to the disc: the log says that
// the names of a named track stay off it.
void TestBurnJob::namedTracksBurnWithoutTheirNames()
{
    m_tools->add("burncd", {"exit 0"});
    QVERIFY(MediaFixtures::runFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", "-ac", "2", "-ar",
                                      "44100", "-c:a", "pcm_s16le", "-metadata", "title=Ouverture",
                                      "-y", jobFile("a.wav")}) == 0);
    BurnJob burn({DiscKind::AudioCd, "1,0,0", m_job->path()});
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd(60000));
    QCOMPARE(report.result().outcome, Outcome::Succeeded);
    QCOMPARE(threadLog().filter("CD-Text").size(), 1);
}

QTEST_GUILESS_MAIN(TestBurnJob)
#include "tst_burnjob.moc"
