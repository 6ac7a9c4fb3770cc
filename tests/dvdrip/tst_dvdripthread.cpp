/*
 * Drives DVDRipThread against a scripted fake ripper that FakeTools installs for each test, with a
 * fresh TestAppData supplying the temp folder. RipLog turns every signal of one rip into a string,
 * so a test can compare the whole sequence at once; it also keeps progress values and finished
 * paths apart. Each test sets the parameters, starts the thread, waits for the log's end flag,
 * then checks events, progress, the fake's recorded argument lists and the files on disk. Cancel
 * is tried mid-title and before start, and a data table covers a missing, a failing and a crashing
 * ripper.
 */
#include "dvdrip/dvdripthread.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every signal of one rip, in the order it arrived, as "name(arguments)".
class RipLog : public QObject
{
public:
    // The log must exist before start(), or early signals such as ripStarted would be missed.
    explicit RipLog(DVDRipThread &thread)
    {
        connect(&thread, &DVDRipThread::ripStarted, this,
                [this](int n) { m_events << QStringLiteral("started(%1)").arg(n); });
        connect(&thread, &DVDRipThread::ripTitleStarted, this,
                [this](int k) { m_events << QStringLiteral("title(%1)").arg(k); });
        connect(&thread, &DVDRipThread::progress, this, [this](int p) { m_progress << p; });
        connect(&thread, &DVDRipThread::ripTitleFinished, this,
                [this](const QString &path, const QString &length) {
                    // Paths are kept apart from the events so a test can compare them with the
                    // output argument the ripper was given.
                    m_paths << path;
                    m_events << QStringLiteral("finished(%1)").arg(length);
                });
        connect(&thread, &DVDRipThread::ripComplete, this, [this] {
            m_events << QStringLiteral("complete");
            // Both complete and error end a rip, so either one releases waitForEnd; a rip that
            // emits neither makes it time out and return false.
            m_ended = true;
        });
        connect(&thread, &DVDRipThread::error, this, [this](const QString &message) {
            m_events << QStringLiteral("error(%1)").arg(message);
            m_ended = true;
        });
    }

    bool waitForEnd(int ms = 10000)
    {
        // qWaitFor keeps processing events while it polls, and signals emitted from the worker
        // thread reach these lambdas only through that event processing.
        return QTest::qWaitFor([this] { return m_ended; }, ms);
    }
    QStringList events() const { return m_events; }
    QStringList paths() const { return m_paths; }
    QList<int> progress() const { return m_progress; }

private:
    QStringList m_events;
    QStringList m_paths;
    QList<int> m_progress;
    bool m_ended = false;
};

} // namespace

// The rip thread over a fake ripper: what it runs, where the files go, the signals and their
// order, and how a Cancel, a missing ripper and a failing ripper end a rip.
class TestDvdRipThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ripsTheChosenTitlesIntoANewRipFolder();
    void volumeLabelCannotMoveTheFile();
    void cancelDuringTheFirstOfThreeTitles();
    void cancelBeforeTheThreadRunsHolds();
    void failures_data();
    void failures();

private:
    TestAppData *m_appData = nullptr;
    FakeTools *m_tools = nullptr;
};

// Qt Test calls init before every test function, so each test gets its own temp folder and fake
// tools; cleanup deletes them afterwards.
void TestDvdRipThread::init()
{
    m_appData = new TestAppData;
    m_tools = new FakeTools;
}

void TestDvdRipThread::cleanup()
{
    delete m_tools;
    delete m_appData;
}

void TestDvdRipThread::ripsTheChosenTitlesIntoANewRipFolder()
{
    const QString record = m_tools->file("runs");
    // The fake records its arguments and prints three percentages, and the test later expects a
    // file at the reported path.
    m_tools->add("ripper", {"record " + record, "say   0%", "say  50%", "say 100%", "touchlast"});
    DVDRipThread thread;
    RipLog log(thread);
    thread.setParameters("/dev/sr0", {"2", "5"}, "MOVIE", {"00:20:00", "01:45:03"});
    thread.start();
    QVERIFY(log.waitForEnd());
    QVERIFY(thread.wait(5000));

    QCOMPARE(log.events(), QStringList({"started(2)", "title(1)", "finished(00:20:00)", "title(2)",
                                        "finished(01:45:03)", "complete"}));
    // Each title's percentages are spread over the whole rip: with two titles, title 1's 0/50/100
    // become 0/25/50 and title 2's become 50/75/100, so 50 appears twice.
    QCOMPARE(log.progress(), QList<int>({0, 25, 50, 50, 75, 100}));
    const QList<QStringList> runs = m_tools->recordedRuns(record);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].mid(0, 2), QStringList({"/dev/sr0", "2"}));
    QCOMPARE(runs[1].mid(0, 2), QStringList({"/dev/sr0", "5"}));
    // The third argument of each run is the output file that the thread then reports in
    // ripTitleFinished.
    QCOMPARE(QStringList({runs[0][2], runs[1][2]}), log.paths());

    const QFileInfo first(log.paths()[0]);
    QCOMPARE(first.fileName(), QString("MOVIE_Title_2.vob"));
    QCOMPARE(QFileInfo(log.paths()[1]).fileName(), QString("MOVIE_Title_5.vob"));
    QVERIFY(first.exists());
    // The rip folder: the temp folder, then the rip's start in Unix seconds.
    QCOMPARE(first.absoluteDir().absolutePath(),
             QDir(m_appData->temp()).absoluteFilePath(first.dir().dirName()));
    // The rip folder name must be exactly ten digits and, read as seconds, within a minute of now.
    QVERIFY(QRegularExpression("^\\d{10}$").match(first.dir().dirName()).hasMatch());
    const qint64 started = first.dir().dirName().toLongLong();
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - started) < 60);
}

void TestDvdRipThread::volumeLabelCannotMoveTheFile()
{
    m_tools->add("ripper", {"touchlast"});
    DVDRipThread thread;
    RipLog log(thread);
    // A label made of parent references must still leave the file one folder below temp; canonical
    // paths are compared so '..' segments cannot make the check pass by accident.
    thread.setParameters("/dev/sr0", {"1"}, "../../../escaped", {"00:00:01"});
    thread.start();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.paths().size(), 1);
    const QFileInfo file(log.paths()[0]);
    QVERIFY(file.exists());
    QCOMPARE(file.dir().dirName().size(), 10);
    QCOMPARE(QDir(file.absolutePath() + "/..").canonicalPath(),
             QDir(m_appData->temp()).canonicalPath());
}

void TestDvdRipThread::cancelDuringTheFirstOfThreeTitles()
{
    const QString record = m_tools->file("runs");
    // The first sleep lets the test see 10% before cancelling; the long second sleep means the rip
    // can only end within 1.5 s if cancel stops the running ripper.
    m_tools->add("ripper", {"record " + record, "say   0%", "sleep 300", "say  10%", "sleep 30000",
                            "say 100%"});
    DVDRipThread thread;
    RipLog log(thread);
    thread.setParameters("/dev/sr0", {"1", "2", "3"}, "MOVIE", {"a", "b", "c"});
    thread.start();
    // 10% of title 1 of 3 is 10/3, reported as 3, so this waits until the fake has passed its
    // first sleep.
    QVERIFY(QTest::qWaitFor([&] { return log.progress().contains(3); }, 10000));

    QElapsedTimer clock;
    clock.start();
    thread.cancel();
    QVERIFY(log.waitForEnd());
    QVERIFY(thread.wait(5000));
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // No finished title and no second title: cancelling ends the rip as an error with exactly this
    // message, and only one run is recorded.
    QCOMPARE(log.events(), QStringList({"started(3)", "title(1)", "error(Rip was cancelled!)"}));
    QCOMPARE(m_tools->recordedRuns(record).size(), 1);
}

void TestDvdRipThread::cancelBeforeTheThreadRunsHolds()
{
    const QString record = m_tools->file("runs");
    m_tools->add("ripper", {"record " + record, "touchlast"});
    DVDRipThread thread;
    RipLog log(thread);
    thread.setParameters("/dev/sr0", {"1", "2"}, "MOVIE", {"a", "b"});
    // A cancel made before start must still hold: ripStarted is emitted, but no title starts and
    // the ripper never runs.
    thread.cancel();
    thread.start();
    QVERIFY(log.waitForEnd());
    QCOMPARE(log.events(), QStringList({"started(2)", "error(Rip was cancelled!)"}));
    QCOMPARE(m_tools->recordedRuns(record).size(), 0);
}

void TestDvdRipThread::failures_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<QString>("message");
    // With no script added the ripper tool is absent, so the message comes from the thread itself
    // and not from ripper output.
    QTest::newRow("ripper missing") << QStringList() << "The DVD ripper could not be started";
    // The line the ripper writes becomes the message instead of a text built from the exit code.
    QTest::newRow("failing mid-copy")
        << QStringList{"say   0%", "say  30%", "write ripper: cannot read block 512 of title 1",
                       "exit 1"}
        << "ripper: cannot read block 512 of title 1";
    // With no output from the ripper, the message falls back to naming the exit code.
    QTest::newRow("failing silently")
        << QStringList{"exit 1"} << "The DVD ripper failed (exit code 1).";
    // A crash gives a message naming the signal instead of an exit code.
    QTest::newRow("crashing") << QStringList{"say  30%", "crash"}
                              << "The DVD ripper stopped unexpectedly (signal 9).";
}

void TestDvdRipThread::failures()
{
    QFETCH(QStringList, scenario);
    QFETCH(QString, message);
    const QString record = m_tools->file("runs");
    if (!scenario.isEmpty())
        m_tools->add("ripper", QStringList{"record " + record} << scenario);
    DVDRipThread thread;
    RipLog log(thread);
    thread.setParameters("/dev/sr0", {"1", "2"}, "MOVIE", {"a", "b"});
    thread.start();
    QVERIFY(log.waitForEnd());

    // The rip ends with the message at once: no finished title, no second ripper, no complete.
    const QStringList events = log.events();
    // Exactly three events (started, title 1, the error) mean the second title is never tried and
    // neither finished nor complete follows.
    QCOMPARE(events.size(), 3);
    QCOMPARE(events.mid(0, 2), QStringList({"started(2)", "title(1)"}));
    QVERIFY2(events[2].startsWith("error(" + message), qPrintable(events[2]));
    // The missing-ripper row starts nothing, so nothing is recorded.
    QCOMPARE(m_tools->recordedRuns(record).size(), scenario.isEmpty() ? 0 : 1);
    QVERIFY(log.paths().isEmpty());
}

QTEST_GUILESS_MAIN(TestDvdRipThread)
#include "tst_dvdripthread.moc"
