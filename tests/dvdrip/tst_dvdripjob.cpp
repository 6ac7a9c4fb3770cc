// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/dvdripjob.h"
#include "dvdrip/ripfiles.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <algorithm>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Jobs::Outcome;

namespace {

// How endsOnce drives the job: start it, cancel before starting, cancel once the first progress
// arrives, or start it again while it runs.
enum class Step { Run, CancelFirst, CancelMidway, StartTwice };

// One rip and everything it said, with the titles it announced as they came.
struct RipWatch {
    // The spy counts finished emissions from its construction, so the watch is made before
    // start(); the job is the connections' context object, so they end with it.
    explicit RipWatch(DvdRipJob &job)
        : finished(&job, &Jobs::Job::finished)
    {
        QObject::connect(&job, &DvdRipJob::titleRipped, &job,
                         [this](const QString &path, const QString &length) {
                             paths << path;
                             lengths << length;
                         });
        QObject::connect(&job, &Jobs::Job::progressChanged, &job,
                         [this](double fraction, const QString &phase) {
                             fractions << fraction;
                             // A phase is added only when it differs from the last one, so a
                             // two-title rip records two phases however often progress arrives.
                             if (phases.isEmpty() || phases.last() != phase)
                                 phases << phase;
                         });
    }
    // The first argument of the first finished emission; call it only after finished has fired.
    Jobs::Result result() const { return finished.first().first().value<Jobs::Result>(); }

    QSignalSpy finished;
    QStringList paths;
    QStringList lengths;
    QList<double> fractions;
    QStringList phases;
};

// File names one level down, inside each rip folder, without their paths; files directly in folder
// or deeper are not listed.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (const QString &rip : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(folder + '/' + rip).entryList(QDir::Files))
            files << name;
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Jobs::Outcome)

// The rip job over a fake ripper: what it runs, where the files go, what it announces, and how
// failures, a missing or silent ripper and a Cancel end it.
class TestDvdRipJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endsOnce_data();
    void endsOnce();
    void ripsTheChosenTitlesIntoANewRipFolder();
    void volumeLabelCannotMoveTheFile();

private:
    TestAppData *m_appData = nullptr;
    FakeTools *m_tools = nullptr;
};

void TestDvdRipJob::init()
{
    // Qt Test calls init before each test function and each of its data rows, and cleanup after,
    // so no row sees another's fake ripper or files.
    m_appData = new TestAppData;
    m_tools = new FakeTools;
}

void TestDvdRipJob::cleanup()
{
    delete m_tools;
    delete m_appData;
}

void TestDvdRipJob::endsOnce_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("scenario"); // empty: no ripper at all
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("messageNames");
    // runs counts ripper starts; files are the names expected inside the rip folder.
    QTest::addColumn<int>("runs");
    QTest::addColumn<QStringList>("files");

    // Reports 0, 50 and 100 percent, then leaves a file; run once per title, so a successful
    // two-title rip has two runs and two files.
    const QStringList copies{"say   0%", "say  50%", "say 100%", "touchlast"};
    QTest::newRow("succeeds") << Step::Run << copies << Outcome::Succeeded << QStringList() << 2
                              << QStringList{"MOVIE_Title_1.vob", "MOVIE_Title_2.vob"};
    // What the ripper wrote of the title before it failed is no title.
    QTest::newRow("ripper fails") << Step::Run
                                  << QStringList{"say  30%", "touchlast",
                                                 "write ripper: cannot read block 512 of title 1",
                                                 "exit 1"}
                                  << Outcome::Failed
                                  << QStringList{"Title 1", "cannot read block 512"} << 1
                                  << QStringList();
    QTest::newRow("ripper crashes")
        << Step::Run << QStringList{"say  30%", "crash"} << Outcome::Failed
        << QStringList{"Title 1", "stopped unexpectedly"} << 1 << QStringList();
    // An empty scenario adds no ripper, so nothing can be started and nothing runs.
    QTest::newRow("ripper missing")
        << Step::Run << QStringList() << Outcome::CouldNotStart
        << QStringList{"Title 1", "could not be started"} << 0 << QStringList();
    // The sleep outlasts the silence limit set in endsOnce, so the job gives up before touchlast
    // is reached.
    QTest::newRow("ripper stops responding")
        << Step::Run << QStringList{"say   5%", "sleep 30000", "touchlast"}
        << Outcome::StoppedResponding << QStringList{"Title 1", "stopped responding"} << 1
        << QStringList();
    // cancel() before start() makes start() return false: no run and no files.
    QTest::newRow("cancel before start")
        << Step::CancelFirst << copies << Outcome::Cancelled << QStringList() << 0 << QStringList();
    QTest::newRow("cancel midway")
        << Step::CancelMidway << QStringList{"say   5%", "sleep 30000", "touchlast"}
        << Outcome::Cancelled << QStringList() << 1 << QStringList();
    // A second start() during the first run returns false and leaves that run going, so both
    // titles still rip.
    QTest::newRow("second start while running")
        << Step::StartTwice << QStringList{"say   5%", "sleep 300", "touchlast"}
        << Outcome::Succeeded << QStringList() << 2
        << QStringList{"MOVIE_Title_1.vob", "MOVIE_Title_2.vob"};
}

void TestDvdRipJob::endsOnce()
{
    QFETCH(Step, step);
    QFETCH(QStringList, scenario);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, messageNames);
    QFETCH(int, runs);
    QFETCH(QStringList, files);

    // The ripper script begins by naming this file, and recordedRuns(record) gives back one
    // argument list per run.
    const QString record = m_tools->file("runs");
    if (!scenario.isEmpty())
        m_tools->add("ripper", QStringList{"record " + record} << scenario);
    DvdRipJob job("/dev/sr0", {{1, "00:20:00"}, {2, "01:45:03"}}, "MOVIE");
    // A short silence limit lets the stops-responding row end long before its sleep does.
    job.setSilenceLimit(500);
    RipWatch watch(job);

    if (step == Step::CancelFirst) {
        job.cancel();
        QVERIFY(!job.start());
    } else {
        QVERIFY(job.start());
    }
    if (step == Step::CancelMidway || step == Step::StartTwice) {
        // 0.025 is title 1 of 2 at 5 percent, (0 + 5 / 100) / 2, the first figure both scenarios
        // print.
        QVERIFY(QTest::qWaitFor([&] { return watch.fractions.contains(0.025); }, 10000));
        if (step == Step::CancelMidway)
            job.cancel();
        else
            QVERIFY(!job.start());
    }
    QVERIFY(QTest::qWaitFor([&] { return watch.finished.size() > 0; }, 10000));
    // A short extra wait lets a second finished signal arrive if there is one, so the count of 1
    // below means the job ended once.
    QTest::qWait(30);

    QCOMPARE(watch.finished.size(), 1);
    const Jobs::Result result = watch.result();
    QCOMPARE(Jobs::outcomeName(result.outcome), Jobs::outcomeName(outcome));
    for (const QString &name : messageNames)
        QVERIFY2(result.message.contains(name), qPrintable(result.message));
    // A cancelled rip reports no message, unlike each failure.
    if (outcome == Outcome::Cancelled)
        QVERIFY(result.message.isEmpty());
    QCOMPARE(m_tools->recordedRuns(record).size(), runs);
    // What is on disk is exactly what was announced, and a rip that made nothing leaves no
    // folder behind.
    QCOMPARE(filesUnder(m_appData->temp()), files);
    // Every file on disk was announced through titleRipped, and nothing else was.
    QCOMPARE(watch.paths.size(), files.size());
    if (files.isEmpty())
        QVERIFY(QDir(m_appData->temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    if (outcome == Outcome::Succeeded)
        QCOMPARE(result.files, watch.paths);
}

void TestDvdRipJob::ripsTheChosenTitlesIntoANewRipFolder()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", {"record " + record, "say   0%", "say  50%", "say 100%", "touchlast"});
    // Title 2 has a stream choice, 129 and 32; title 5 has none.
    DvdRipJob job("/dev/sr0", {{2, "00:20:00", QList<int>{129, 32}}, {5, "01:45:03"}}, "MOVIE");
    RipWatch watch(job);
    job.start();
    QVERIFY(watch.finished.wait(10000));

    QVERIFY(watch.result().isSuccess());
    QCOMPARE(watch.lengths, QStringList({"00:20:00", "01:45:03"}));
    // Phases number titles by position in the rip, not by their disc title numbers 2 and 5.
    QCOMPARE(watch.phases, QStringList({"Ripping title 1 of 2", "Ripping title 2 of 2"}));
    QVERIFY(std::is_sorted(watch.fractions.begin(), watch.fractions.end()));
    // 50 percent of the first and of the second title: (0 + 0.5) / 2 = 0.25 and (1 + 0.5) / 2 =
    // 0.75.
    QVERIFY(watch.fractions.contains(0.25));
    QVERIFY(watch.fractions.contains(0.75));
    QCOMPARE(watch.fractions.last(), 1.0);
    const QList<QStringList> runs = m_tools->recordedRuns(record);
    QCOMPARE(runs.size(), 2);
    // The chosen streams only, where the title has a choice, and its chapters beside the file.
    QCOMPARE(runs[0], QStringList({"--chapters=" + DvdRip::chaptersFileFor(watch.paths[0]),
                                   "--keep=129,32", "/dev/sr0", "2", watch.paths[0]}));
    // With no stream choice the --keep argument is left out; device, title number and output path
    // follow in the same order.
    QCOMPARE(runs[1], QStringList({"--chapters=" + DvdRip::chaptersFileFor(watch.paths[1]),
                                   "/dev/sr0", "5", watch.paths[1]}));

    const QFileInfo first(watch.paths[0]);
    // Files are named by volume label and disc title number.
    QCOMPARE(first.fileName(), QString("MOVIE_Title_2.vob"));
    QCOMPARE(QFileInfo(watch.paths[1]).fileName(), QString("MOVIE_Title_5.vob"));
    QVERIFY(first.exists());
    // The rip folder: the temp folder, then the rip's start in Unix seconds.
    QCOMPARE(first.absoluteDir().absolutePath(),
             QDir(m_appData->temp()).absoluteFilePath(first.dir().dirName()));
    // Ten digits hold every second count from 1000000000 to 9999999999, a range that includes the
    // present.
    QVERIFY(QRegularExpression("^\\d{10}$").match(first.dir().dirName()).hasMatch());
    const qint64 started = first.dir().dirName().toLongLong();
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - started) < 60);
}

void TestDvdRipJob::volumeLabelCannotMoveTheFile()
{
    m_tools->add("ripper", {"touchlast"});
    // A label with ../ segments that would climb out of the rip folder if it were used as a path.
    DvdRipJob job("/dev/sr0", {{1, "00:00:01"}}, "../../../escaped");
    RipWatch watch(job);
    job.start();
    QVERIFY(watch.finished.wait(10000));
    QCOMPARE(watch.paths.size(), 1);
    const QFileInfo file(watch.paths[0]);
    QVERIFY(file.exists());
    QCOMPARE(file.dir().dirName().size(), 10);
    // canonicalPath resolves the .. and symbolic links, so the rip folder's parent is compared
    // with the real temp folder.
    QCOMPARE(QDir(file.absolutePath() + "/..").canonicalPath(),
             QDir(m_appData->temp()).canonicalPath());
}

QTEST_GUILESS_MAIN(TestDvdRipJob)
#include "tst_dvdripjob.moc"
