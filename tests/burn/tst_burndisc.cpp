/*
 * Tests the disc-burning thread end to end with fake burning tools. Each test gets a fresh
 * fake-tool folder and job folder from init, fills the job with clips or WAV files, starts a
 * BurnDisc and collects what it reports through a Report. The thread log is removed before each
 * test, so finishedLines sees only that burn's tool runs. Fake tools append their arguments to
 * files, and recordedRuns reads those back to check each command line and how often a tool ran.
 * Clips are made once in initTestCase and copied into each job.
 */
#include "burn/burndisc.h"
#include "burnfixtures.h"
#include "platform/appfolders.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace BurnFixtures;

namespace {

// Keeps only the log lines written when a tool run ends; as the expectations below show,
// exitCode=true marks a run that exited nonzero and exitCode=false one that exited zero.
QStringList finishedLines(const QStringList &log)
{
    return log.filter(QStringLiteral("Finished: exitCode="));
}

} // namespace

// The burn thread with the real authoring tool behind the preparedvd wrapper and stand-ins for
// the burning tools, which need a drive.
class TestBurnDisc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void videoDvdIsAuthoredAndRetried();
    void videoDvdFailsAfterThreeAttempts();
    void missingToolFailsAtOnce_data();
    void missingToolFailsAtOnce();
    void soundOnlyFilesAreRefused();
    void audioCdBurnsInCreationOrder_data();
    void audioCdBurnsInCreationOrder();

private:
    // A path inside the current test's job folder, which init replaces for every test.
    QString jobFile(const QString &name) const { return m_job->filePath(name); }
    // A dvdburn that fails `failures` times, then succeeds; it prints progress as it goes.
    void addDvdburn(int failures);

    QTemporaryDir m_clips;
    // Owns the application's data folders for the test; each job folder is made under its temp
    // folder.
    TestAppData m_appData;
    // Held by pointer so init can build a new one per test and cleanup can drop it, the job folder
    // before the tools.
    std::unique_ptr<FakeTools> m_tools;
    std::unique_ptr<QTemporaryDir> m_job;
};

void TestBurnDisc::initTestCase()
{
    QVERIFY(makeDvdClip(m_clips.filePath("one.mpg"), 1));
    QVERIFY(makeDvdClip(m_clips.filePath("two.mpg"), 2));
    QVERIFY(makeDvdClip(m_clips.filePath("sound.mpg"), 1, false));
}

void TestBurnDisc::init()
{
    m_tools = std::make_unique<FakeTools>();
    // The job folder's name has a space in it, so every path handed to a tool must survive being
    // split on spaces.
    m_job = std::make_unique<QTemporaryDir>(m_appData.temp() + "/job XXXXXX");
    QVERIFY(m_job->isValid());
    // Starts each test with no thread log, so lines from an earlier burn are never counted.
    QFile::remove(AppFolders::threadLog());
}

void TestBurnDisc::cleanup()
{
    m_job.reset();
    m_tools.reset();
}

void TestBurnDisc::addDvdburn(int failures)
{
    // The script keeps its run count in the runs file; count is the number of earlier runs, and
    // the last line exits zero only once count reaches failures. With failures=2 the first two
    // runs fail and the third succeeds. Each run also appends its arguments, ending with --, to
    // dvdburn.args, and prints a progress line and a closing line to stderr with a short pause
    // between them.
    const QString script = m_tools->file("dvdburn");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("#!/bin/sh\n"
                       "count=$(cat '%1' 2>/dev/null || echo 0)\n"
                       "echo $((count + 1)) > '%1'\n"
                       "printf '%s\\n' \"$@\" -- >> '%2'\n"
                       "printf '  45.70%% done, estimate finish Mon Jan  1 00:00:00 2001\\n' >&2\n"
                       "sleep 0.2\n"
                       "echo 'Total translation table size: 0' >&2\n"
                       "[ \"$count\" -ge %3 ]\n")
            .arg(m_tools->file("runs"), m_tools->file("dvdburn.args"))
            .arg(failures)
            .toUtf8());
    file.close();
    // Without the owner's execute bit the burn could not start the script.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

void TestBurnDisc::videoDvdIsAuthoredAndRetried()
{
    // The real preparedvd wrapper is linked in, so this test authors a real DVD folder.
    QVERIFY(QFile::link(QStringLiteral(WRAPPER_FOLDER "/preparedvd"), m_tools->file("preparedvd")));
    addDvdburn(2);
    // "two" is converted first, so it plays first whatever its name.
    QVERIFY(copyInOrder({m_clips.filePath("two.mpg"), m_clips.filePath("one.mpg")},
                        {jobFile("b & <c>.mpg"), jobFile("a.mpg")}));
    BurnDisc burn;
    Report report(burn);
    burn.startBurn("dvd", "/dev/sr0", m_job->path(), "PAL 16:9");
    QVERIFY(report.waitForEnd(burn));

    // Exactly one completion, successful and with no message.
    QCOMPARE(report.completions, (QList<QPair<bool, QString>>{{true, {}}}));
    // dvdburn failed twice and then succeeded, so two nonzero runs come before one zero run.
    QCOMPARE(finishedLines(threadLog()),
             QStringList({"Finished: exitCode=true", "Finished: exitCode=true",
                          "Finished: exitCode=false"}));
    QCOMPARE(report.statuses, QStringList({"Authoring DVD...", "Burning DVD...", "Burn Complete"}));
    QVERIFY(report.progress.contains(20));
    QVERIFY(report.progress.contains(56));
    QCOMPARE(report.progress.last(), 99);
    QVERIFY(report.times.contains("Closing disc..."));
    // One such message for each of the three attempts.
    QCOMPARE(report.times.count("Calculating time remaining..."), 3);
    QCOMPARE(report.times.last(), QString("Burn complete"));

    const QList<QStringList> runs = FakeTools::recordedRuns(m_tools->file("dvdburn.args"));
    QCOMPARE(runs.size(), 3);
    // The first attempt burns the authored DVD folder as a video DVD to the given drive.
    QCOMPARE(runs[0], QStringList({"-Z", "/dev/sr0", "-dvd-video", jobFile("DVD")}));
    // Both files renamed by their creation time, the first converted first, in one program
    // chain: one title as long as both.
    const QStringList mpegs = QDir(m_job->path()).entryList({"*.mpg"}, QDir::Files, QDir::Name);
    QCOMPARE(mpegs.size(), 2);
    QCOMPARE(QFileInfo(jobFile(mpegs[0])).size(), QFileInfo(m_clips.filePath("two.mpg")).size());
    QVERIFY(mpegs[0].contains(QRegularExpression("^\\d{17}\\.mpg$")));
    const QString listing = ripperListing(jobFile("DVD"));
    QVERIFY2(listing.contains("TITLES: 01\n"), qPrintable(listing));
    // The title's length comes from the ripper's listing; the clips last 1 s and 2 s, so about
    // 3000 ms is expected, within 200 ms.
    const int ms = listing.section("LENGTH_IN_MS: ", 1).section('\n', 0, 0).toInt();
    QVERIFY2(qAbs(ms - 3000) <= 200, qPrintable(listing));
}

void TestBurnDisc::videoDvdFailsAfterThreeAttempts()
{
    m_tools->add("preparedvd", {"write STAT: VOBU 1 at 1MB, 1 PGCS"});
    // Five failures outlast the three attempts, so the burn gives up after three runs.
    addDvdburn(5);
    BurnDisc burn;
    Report report(burn);
    burn.startBurn("dvd", "/dev/sr0", m_job->path(), "NTSC 4:3");
    QVERIFY(report.waitForEnd(burn));
    QCOMPARE(report.completions, (QList<QPair<bool, QString>>{{false, {}}}));
    // Three log lines, each for a run that exited nonzero.
    QCOMPARE(finishedLines(threadLog()), QStringList(3, "Finished: exitCode=true"));
    QCOMPARE(report.statuses.last(), QString("Burn Failed"));
    QCOMPARE(report.times.last(), QString("Burn failed"));
    // A job without MPEG files: a program chain without files, and no megabyte progress.
    QFile authoring(jobFile("mivora.xml"));
    QVERIFY(authoring.open(QIODevice::ReadOnly));
    // The job holds no MPEG files, so the authoring file's program chain has nothing between its
    // tags.
    QVERIFY(authoring.readAll().contains("<pgc>\n\t\t\t</pgc>"));
    QVERIFY(!report.progress.contains(0));
}

void TestBurnDisc::missingToolFailsAtOnce_data()
{
    QTest::addColumn<QString>("discType");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("runs"); // of the tools that are there
    // A missing preparedvd stops the burn before dvdburn runs; a missing dvdburn is found only
    // after preparedvd has run once; the CD case has no other tool.
    QTest::newRow("preparedvd") << "dvd" << QStringList{"dvdburn"} << "preparedvd" << 0;
    QTest::newRow("dvdburn") << "dvd" << QStringList{"preparedvd"} << "dvdburn" << 1;
    QTest::newRow("burncd") << "cd" << QStringList{} << "burncd" << 0;
}

void TestBurnDisc::missingToolFailsAtOnce()
{
    QFETCH(QString, discType);
    QFETCH(QStringList, present);
    QFETCH(QString, missing);
    QFETCH(int, runs);
    for (const QString &tool : present)
        m_tools->add(tool, {"record " + m_tools->file("ran")});
    // Only the fake tools' folder is searched, so the real tools cannot stand in.
    const QByteArray path = qgetenv("PATH");
    // PATH is restored before any check below, because a failing QVERIFY returns at once and would
    // leave it pointing at the fake folder.
    qputenv("PATH", m_tools->folder().toUtf8());
    BurnDisc burn;
    Report report(burn);
    burn.startBurn(discType, "/dev/sr0", m_job->path(), "PAL 4:3");
    const bool ended = report.waitForEnd(burn, 20000);
    qputenv("PATH", path);
    QVERIFY(ended);
    QCOMPARE(report.completions.size(), 1);
    QCOMPARE(report.completions[0].first, false);
    QVERIFY2(report.completions[0].second.startsWith(missing + " could not be started"),
             qPrintable(report.completions[0].second));
    // No Finished line, because the missing tool was never started.
    QVERIFY(finishedLines(threadLog()).isEmpty());
    QCOMPARE(FakeTools::recordedRuns(m_tools->file("ran")).size(), runs);
}

void TestBurnDisc::soundOnlyFilesAreRefused()
{
    m_tools->add("preparedvd", {"record " + m_tools->file("ran")});
    QVERIFY(QFile::copy(m_clips.filePath("one.mpg"), jobFile("one.mpg")));
    QVERIFY(QFile::copy(m_clips.filePath("sound.mpg"), jobFile("sound.mpg")));
    BurnDisc burn;
    Report report(burn);
    burn.startBurn("dvd", "/dev/sr0", m_job->path(), "PAL 4:3");
    QVERIFY(report.waitForEnd(burn));
    QCOMPARE(report.completions,
             (QList<QPair<bool, QString>>{
                 {false, "No video DVD can be made: sound.mpg has no picture."}}));
    QCOMPARE(report.statuses, QStringList({"Burn Failed"}));
    // The job is refused before preparedvd runs.
    QVERIFY(!QFile::exists(m_tools->file("ran")));
    QVERIFY(threadLog().contains("No video DVD can be made: sound.mpg has no picture."));
}

void TestBurnDisc::audioCdBurnsInCreationOrder_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::newRow("burned") << 0;
    QTest::newRow("failed") << 3;
}

void TestBurnDisc::audioCdBurnsInCreationOrder()
{
    QFETCH(int, exitCode);
    // Written as burncd's standard output, as a listing of two half-second tracks.
    QFile listing(m_tools->file("listing"));
    QVERIFY(listing.open(QIODevice::WriteOnly));
    listing.write("Track 01: audio    0 MB (00:00.50) no preemp pad\n"
                  "Track 02: audio    0 MB (00:00.50) no preemp pad\n"
                  "Total size:        0 MB (00:01.00) = 75 sectors\n");
    listing.close();
    // The fake burncd records its arguments, prints the listing, then reports track progress and
    // fixating with pauses, and exits with the row's code.
    m_tools->add("burncd", {"record " + m_tools->file("args"), "stdout " + listing.fileName(),
                            "sleep 200", "say Track 02:   20 of   40 MB written (fifo 100%)",
                            "sleep 200", "say Fixating...", "exit " + QString::number(exitCode)});
    // b.wav is written first and a.wav 20 ms later, so creation order is the opposite of name
    // order.
    QVERIFY(writeWav(jobFile("b.wav"), 100, 1));
    QTest::qWait(20);
    QVERIFY(writeWav(jobFile("a.wav"), 100, 2));

    BurnDisc burn;
    Report report(burn);
    burn.startBurn("cd", "1,0,0", m_job->path(), "Audio CD");
    // Even with the mode text "Audio CD", widescreen is reported as true.
    QCOMPARE(burn.widescreen(), true);
    // Waits on the thread itself rather than on the Report, then lets the queued signals reach the
    // Report.
    QVERIFY(burn.wait(60000));
    QCoreApplication::processEvents();

    const QList<QStringList> runs = FakeTools::recordedRuns(m_tools->file("args"));
    QCOMPARE(runs.size(), 1);
    // The glob reaches the tool as one unexpanded argument, so it stands last in the recorded run.
    QCOMPARE(runs[0], QStringList({"-v", "dev=1,0,0", "-pad", "-audio", "-dao", "gracetime=2",
                                   jobFile("*.wav")}));
    const QStringList wavs = QDir(m_job->path()).entryList({"*.wav"}, QDir::Files, QDir::Name);
    QCOMPARE(wavs.size(), 2);
    QFile first(jobFile(wavs[0]));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // After renaming, the first file by name holds seed 1's samples, so it is b.wav, the file
    // written first; mid(44) skips the WAV header.
    QCOMPARE(first.readAll().mid(44), wavPcm(100, 1));

    const bool burned = exitCode == 0;
    QCOMPARE(report.completions, (QList<QPair<bool, QString>>{{burned, {}}}));
    QCOMPARE(report.statuses.first(), QString("Burning Audio CD..."));
    QCOMPARE(report.statuses.last(), burned ? QString("Burn Complete") : QString("Burn Failed"));
    // Track 2 of 2 half written, then the disc is closed.
    QCOMPARE(report.progress, QList<int>({73, 99}));
    QVERIFY(report.times.contains("Burning..."));
    QVERIFY(report.times.contains("Closing disc..."));
    const QStringList log = threadLog();
    QCOMPARE(log.first(), QString("Burning Audio CD..."));
    QVERIFY(log.contains("Burning: burncd -v dev=1,0,0 -pad -audio -dao gracetime=2 " +
                         jobFile("*.wav")));
    QCOMPARE(finishedLines(log),
             QStringList({burned ? "Finished: exitCode=false" : "Finished: exitCode=true"}));
}

QTEST_GUILESS_MAIN(TestBurnDisc)
#include "tst_burndisc.moc"
