// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"
#include "run/fakerunjobs.h"
#include "run/runqueue.h"
#include "session/privatebus.h"
#include "session/runannouncer.h"
#include "support/processes.h"
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using Session::RunAnnouncer;

namespace {

// A run's files end with their outputs; an empty one fails.
struct RunOutline {
    // Each entry is one input file; an empty string makes that file's job fail.
    QStringList outputs;
    bool burn = false;
};

// Without a burn the plan is an audio-only mp3 conversion; with one it is a PAL DVD mpg conversion
// followed by a burn to an image file, with a caption.
Run::Plan planFor(bool burn)
{
    if (!burn)
        return {QStringLiteral("-vn -b:a 128k"), QStringLiteral("mp3"), {}, {}, {}};
    return {QStringLiteral("-s 720x576 -aspect 16:9 -target pal-dvd"),
            QStringLiteral("mpg"),
            {},
            Run::BurnTarget{Burn::DiscKind::VideoDvd, QStringLiteral("image:/out/disc.iso")},
            QStringLiteral("PAL 16:9")};
}

} // namespace

// Lets RunOutline serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(RunOutline)

class TestRunAnnouncer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sleepIsHeldWhileARunGoes_data();
    void sleepIsHeldWhileARunGoes();
    void theEndIsToldWhenTheWindowIsAway_data();
    void theEndIsToldWhenTheWindowIsAway();

private:
    // Adds a file for each output and starts the run; false when it does not start.
    bool start(const RunOutline &run);
    // Ends the held job number `index` once it runs, with `output` or a failure.
    bool end(int index, const QString &output);
    // Runs through to the end, the burn included.
    bool runThrough(const RunOutline &run);

    std::unique_ptr<TestAppData> m_appData;
    std::unique_ptr<PrivateBus> m_bus;
    // Points into the FakeRunJobs that m_queue owns, so it is valid only while m_queue lives.
    FakeRunJobs *m_jobs = nullptr;
    std::unique_ptr<RunQueue> m_queue;
    // Read through the lambda handed to the announcer each time it asks, so the test can change it
    // between runs.
    bool m_windowActive = false;
    std::unique_ptr<RunAnnouncer> m_announcer;
    // Counts inputs across every run in one test, so each run's files get new names.
    int m_files = 0;
};

void TestRunAnnouncer::init()
{
    m_appData = std::make_unique<TestAppData>();
    AppFolders::ensureTempFolder();
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isUp());
    QVERIFY(m_bus->startServices());
    // The raw pointer is taken before the move, because the unique_ptr is empty after it.
    auto jobs = std::make_unique<FakeRunJobs>();
    m_jobs = jobs.get();
    m_queue = std::make_unique<RunQueue>(std::move(jobs));
    m_windowActive = false;
    m_files = 0;
    // The same private connection is passed for both buses the announcer takes.
    m_announcer = std::make_unique<RunAnnouncer>(
        m_queue.get(), [this] { return m_windowActive; }, m_bus->connection(), m_bus->connection());
}

void TestRunAnnouncer::cleanup()
{
    // Teardown runs in reverse: the announcer before the queue it watches, then the bus once
    // neither uses it.
    m_announcer.reset();
    m_queue.reset();
    const QList<qint64> processes = m_bus->processIds();
    m_bus.reset();
    QVERIFY(Processes::noneRunning(processes));
}

bool TestRunAnnouncer::start(const RunOutline &run)
{
    QStringList files;
    for (qsizetype at = 0; at < run.outputs.size(); ++at) {
        // Each input gets empty facts in the fake jobs before it is added, so its probe has
        // something to return; for example, a first run of two files makes /in/1.wav and
        // /in/2.wav.
        files << QStringLiteral("/in/%1.wav").arg(++m_files);
        m_jobs->facts.insert(files.last(), {});
    }
    m_queue->addFiles(files);
    // The run is started only after no row is still Loading (up to 5 s); start is called even on
    // timeout, and the return value then reports false.
    const bool probed = QTest::qWaitFor(
        [&] {
            for (int row = 0; row < m_queue->rowCount(); ++row) {
                if (m_queue->index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
                    RunQueue::State::Loading)
                    return false;
            }
            return true;
        },
        5000);
    m_queue->start(planFor(run.burn));
    return probed && m_queue->isRunning();
}

bool TestRunAnnouncer::end(int index, const QString &output)
{
    // `index` counts held jobs across every run in the test; the wait covers both the job being
    // created and its being running.
    if (!QTest::qWaitFor(
            [&] { return m_jobs->held.size() > index && m_jobs->held.at(index)->running; }, 5000))
        return false;
    // An empty output ends the job as failed with the reason "broken"; any other ends it as
    // succeeded with that single output.
    m_jobs->held.at(index)->end(output.isEmpty() ? Jobs::Result::failed(QStringLiteral("broken"))
                                                 : Jobs::Result::succeeded({output}));
    return true;
}

bool TestRunAnnouncer::runThrough(const RunOutline &run)
{
    // The spy exists before the run starts, so a quick runFinished cannot be missed.
    QSignalSpy finished(m_queue.get(), &RunQueue::runFinished);
    // Earlier runs in the same test leave their jobs in `held`, so this run's jobs start at the
    // current size.
    int index = int(m_jobs->held.size());
    if (!start(run))
        return false;
    for (const QString &output : run.outputs) {
        if (!end(index++, output))
            return false;
    }
    // The burn is held as the job after the last conversion, and it produces the image path.
    if (run.burn && !end(index, QStringLiteral("/out/disc.iso")))
        return false;
    return finished.wait(5000);
}

void TestRunAnnouncer::sleepIsHeldWhileARunGoes_data()
{
    QTest::addColumn<bool>("burn");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("conversions") << false << false;
    QTest::newRow("conversions and a burn") << true << false;
    QTest::newRow("cancelled") << false << true;
}

void TestRunAnnouncer::sleepIsHeldWhileARunGoes()
{
    QFETCH(bool, burn);
    QFETCH(bool, cancel);
    // Two conversions; the login manager's lock must be asked for once the run starts.
    QVERIFY(start({{"/out/1.mp3", "/out/2.mp3"}, burn}));
    QVERIFY(m_bus->waitForCalls("login1", "Inhibit"));
    QVERIFY(end(0, "/out/1.mp3"));
    if (cancel) {
        QVERIFY(m_queue->cancel());
    } else {
        QVERIFY(end(1, "/out/2.mp3"));
        if (burn) {
            // While the burn job is running the lock is still open, so sleep is held through the
            // burn and not just the conversions.
            QVERIFY(QTest::qWaitFor(
                [&] { return m_jobs->held.size() == 3 && m_jobs->held.at(2)->running; }, 5000));
            QVERIFY(m_bus->calls("login1", "LockClosed").isEmpty());
            QVERIFY(end(2, "/out/disc.iso"));
        }
    }
    QVERIFY(m_bus->waitForCalls("login1", "LockClosed"));
    QVERIFY(!m_queue->isRunning());
    // One lock covers the whole run, whatever it holds through.
    QCOMPARE(m_bus->calls("login1", "Inhibit").size(), 1);
}

// A run the user watched ends without a notification; one that ended behind their back is told,
// with its outcome and a button for the folder of the last file it made.
void TestRunAnnouncer::theEndIsToldWhenTheWindowIsAway_data()
{
    QTest::addColumn<RunOutline>("run");
    QTest::addColumn<QString>("folder");
    QTest::newRow("the last output's folder")
        << RunOutline{{"/out/b/2.mp3", "/out/c/3.mp3"}} << "/out/c";
    // The failed last file makes nothing, so the folder comes from the last file that did succeed.
    QTest::newRow("a failed last file") << RunOutline{{"/out/b/2.mp3", ""}} << "/out/b";
    // With no output at all, neither a folder nor a button is expected.
    QTest::newRow("nothing made") << RunOutline{{""}} << QString();
    // The burn row's output is the disc's caption.
    QTest::newRow("burned") << RunOutline{{"/work/2.mpg"}, true} << "/work";
}

void TestRunAnnouncer::theEndIsToldWhenTheWindowIsAway()
{
    QFETCH(RunOutline, run);
    QFETCH(QString, folder);
    QSignalSpy opened(m_announcer.get(), &RunAnnouncer::openFolderRequested);
    // The watched run has one success and two failures, so its note differs from every row's note.
    m_windowActive = true;
    QVERIFY(runThrough({{"/out/a/1.mp3", "", ""}}));
    const QString watchedNote = m_queue->progressNote();
    m_windowActive = false;
    QVERIFY(runThrough(run));
    const QString note = m_queue->progressNote();
    // Because the notes differ, the wait below can pick out the second run's notification by its
    // body.
    QVERIFY(note != watchedNote);

    // A notification for the watched run would have come first.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QList<QJsonObject> shown = m_bus->calls("notifications", "Notify");
            return !shown.isEmpty() && shown.last()["arguments"][4].toString() == note;
        },
        5000));
    const QList<QJsonObject> shown = m_bus->calls("notifications", "Notify");
    // Exactly one notification means the watched run produced none.
    QCOMPARE(shown.size(), 1);
    const QJsonArray actions = shown.first()["arguments"][5].toArray();
    QCOMPARE(actions.contains("open-folder"), !folder.isEmpty());
    if (folder.isEmpty())
        return;
    // The server's answer to Notify is the notification id the button press has to use.
    QVERIFY(m_bus->pressUntilHeard(shown.first()["answer"].toInt(), "open-folder", opened));
    QCOMPARE(opened.last().first().toString(), folder);
}

QTEST_GUILESS_MAIN(TestRunAnnouncer)
#include "tst_runannouncer.moc"
