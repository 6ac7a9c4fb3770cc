// SPDX-License-Identifier: GPL-3.0-or-later
#include "jobs/threadjob.h"
#include "jobs/toolfailure.h"

#include <QSignalSpy>
#include <QTest>

using Jobs::Outcome;
using Jobs::Result;

namespace {

// Work that runs until told what to return, so a test can act at every moment of its life.
class ScriptedJob : public Jobs::ThreadJob
{
public:
    // Set by the test to let work() return answer; until then the work polls it every 5 ms.
    std::atomic<bool> release{false};
    // Set once work() has begun, so the test can wait for the running loop before it starts again,
    // cancels or releases.
    std::atomic<bool> working{false};
    // Returned on release. The default names one file, which the rows count as files == 1.
    Result answer = Result::succeeded({QStringLiteral("/out/a.mp3")});
    // Cleared to make the work ignore stopAsked() and end only on release.
    bool stopsWhenAsked = true;

    // The work is stopped here so that it ends while release and stopsWhenAsked, which work()
    // reads, still exist. The base destructor runs only after these members are destroyed.
    ~ScriptedJob() override { stopWork(); }

protected:
    Result work() override
    {
        working = true;
        // Reported before the loop, so every row whose work ran sees exactly this as the first
        // progress signal.
        workProgress(0.5, QStringLiteral("Halfway"));
        while (!release) {
            // After a cancel, the failure returned here is reported as Cancelled with an empty
            // message, as the cancel rows expect.
            if (stopsWhenAsked && stopAsked())
                return Result::failed(QStringLiteral("stopped"));
            QThread::msleep(5);
        }
        return answer;
    }
};

// The spies connect when Watch is built, so it must exist before the job starts or is cancelled
// for no signal to be missed.
struct Watch {
    explicit Watch(Jobs::Job &job)
        : finished(&job, &Jobs::Job::finished)
        , progress(&job, &Jobs::Job::progressChanged)
    {}
    QSignalSpy finished;
    QSignalSpy progress;
    // Reads the Result carried by the first finished signal. It needs at least one such signal, so
    // it is called only after waiting for it.
    Result result() const { return finished.first().first().value<Result>(); }
};

} // namespace

class TestJob : public QObject
{
    Q_OBJECT

private slots:
    void endsExactlyOnce_data();
    void endsExactlyOnce();
    void finishedNeverComesFromInsideTheCall();
    void destroyedWhileRunningWaitsForItsWork();
    void toolResults_data();
    void toolResults();
};

void TestJob::endsExactlyOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("files");

    QTest::newRow("succeeds") << "succeed" << int(Outcome::Succeeded) << 1;
    QTest::newRow("fails") << "fail" << int(Outcome::Failed) << 0;
    // A cancel before start finishes the job at once, so start() is refused and no progress ever
    // comes.
    QTest::newRow("cancel before start") << "cancel first" << int(Outcome::Cancelled) << 0;
    QTest::newRow("cancel midway") << "cancel midway" << int(Outcome::Cancelled) << 0;
    // Work that had already made its file when the cancel came keeps it.
    QTest::newRow("cancel after the work succeeded")
        << "cancel too late" << int(Outcome::Succeeded) << 1;
    QTest::newRow("second start while running") << "start twice" << int(Outcome::Succeeded) << 1;
    QTest::newRow("cancel twice") << "cancel twice" << int(Outcome::Cancelled) << 0;
}

void TestJob::endsExactlyOnce()
{
    QFETCH(QString, action);
    QFETCH(int, outcome);
    QFETCH(int, files);

    ScriptedJob job;
    Watch watch(job);
    if (action == "fail")
        job.answer = Result::failed(QStringLiteral("disc full"));
    if (action == "cancel too late")
        job.stopsWhenAsked = false;

    if (action == "cancel first") {
        job.cancel();
        QVERIFY(!job.start());
    } else {
        QVERIFY(job.start());
        // Waiting for working makes each later start, cancel or release hit the running loop
        // rather than a job not yet under way.
        QVERIFY(QTest::qWaitFor([&] { return job.working.load(); }, 5000));
        if (action == "start twice")
            QVERIFY(!job.start());
        if (action.startsWith("cancel"))
            job.cancel();
        // A second cancel on a job already stopping must not add a second finished signal.
        if (action == "cancel twice")
            job.cancel();
        // Work that heeds the cancel ends by itself; the rest is let go.
        if (action != "cancel midway" && action != "cancel twice")
            job.release = true;
    }
    // After the first finished signal, 50 ms more of event processing lets any second one arrive
    // before the count is checked.
    QVERIFY(QTest::qWaitFor([&] { return watch.finished.size() > 0; }, 5000));
    QTest::qWait(50);
    QCOMPARE(watch.finished.size(), 1);
    // Outcomes are compared by name so that a mismatch prints readable text.
    QCOMPARE(Jobs::outcomeName(watch.result().outcome), Jobs::outcomeName(Outcome(outcome)));
    QCOMPARE(watch.result().files.size(), files);
    QCOMPARE(job.state(), Jobs::Job::State::Finished);
    if (action == "fail")
        QCOMPARE(watch.result().message, QStringLiteral("disc full"));
    if (Outcome(outcome) == Outcome::Cancelled)
        QVERIFY(watch.result().message.isEmpty());
    if (action != "cancel first") {
        // Only rows whose work ran have a progress signal to read.
        QCOMPARE(watch.progress.first().at(0).toDouble(), 0.5);
        QCOMPARE(watch.progress.first().at(1).toString(), QStringLiteral("Halfway"));
    }
    // Nothing restarts or reopens a finished job.
    QVERIFY(!job.start());
    // Cancel after the job has finished emits nothing, which is checked after 20 ms of event
    // processing.
    job.cancel();
    QTest::qWait(20);
    QCOMPARE(watch.finished.size(), 1);
}

void TestJob::finishedNeverComesFromInsideTheCall()
{
    ScriptedJob job;
    Watch watch(job);
    // On a job never started, cancel sets the state to Finished at once. The finished signal comes
    // only from the event loop, which the wait below runs.
    job.cancel();
    QCOMPARE(watch.finished.size(), 0);
    QCOMPARE(job.state(), Jobs::Job::State::Finished);
    QVERIFY(watch.finished.wait(1000));
}

void TestJob::destroyedWhileRunningWaitsForItsWork()
{
    auto job = std::make_unique<ScriptedJob>();
    job->start();
    QVERIFY(QTest::qWaitFor([&] { return job->working.load(); }, 5000));
    // Since release is never set, only a stop request seen through stopAsked() can end the loop
    // during destruction.
    job.reset(); // must stop the work and not leave its thread running
}

void TestJob::toolResults_data()
{
    using Platform::ToolOutcome;
    QTest::addColumn<int>("toolOutcome");
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");

    // The rows pin how resultOfTool words each tool outcome, prefixing the label passed in.
    QTest::newRow("succeeded") << int(ToolOutcome::Succeeded) << ""
                               << "" << int(Outcome::Succeeded) << "";
    QTest::newRow("cancelled") << int(ToolOutcome::Cancelled) << ""
                               << "" << int(Outcome::Cancelled) << "";
    // CouldNotStart quotes the start error after the label.
    QTest::newRow("missing") << int(ToolOutcome::CouldNotStart) << ""
                             << "" << int(Outcome::CouldNotStart)
                             << "The burner could not be started: burncd was not found";
    QTest::newRow("hung") << int(ToolOutcome::Hung) << ""
                          << "" << int(Outcome::StoppedResponding)
                          << "The burner stopped responding and was stopped.";
    // For a crash, exitCode is worded as a signal number. The same 9 appears as an exit code in
    // the silent failure.
    QTest::newRow("crashed") << int(ToolOutcome::Crashed) << ""
                             << "" << int(Outcome::Failed)
                             << "The burner stopped unexpectedly (signal 9).";
    // A Failed run takes the last non-empty line of the diagnostic, skipping the blank lines at
    // its end.
    QTest::newRow("failed, last line said")
        << int(ToolOutcome::Failed) << "working\nNo disc in drive\n\n"
        << "" << int(Outcome::Failed) << "No disc in drive";
    // A non-empty detail from the caller wins over the diagnostic.
    QTest::newRow("failed, caller read the cause")
        << int(ToolOutcome::Failed) << "noise\n"
        << "The disc is full." << int(Outcome::Failed) << "The disc is full.";
    // With neither a detail nor a diagnostic line, the message falls back to the exit code.
    QTest::newRow("failed silently")
        << int(ToolOutcome::Failed) << ""
        << "" << int(Outcome::Failed) << "The burner failed (exit code 9).";
}

void TestJob::toolResults()
{
    QFETCH(int, toolOutcome);
    QFETCH(QString, diagnostic);
    QFETCH(QString, detail);
    QFETCH(int, outcome);
    QFETCH(QString, message);

    Platform::ToolResult run;
    run.outcome = Platform::ToolOutcome(toolOutcome);
    // The exit code and start error are set for every row, so the rows that don't quote them show
    // that they are ignored there.
    run.exitCode = 9;
    run.diagnostic = diagnostic;
    run.startError = QStringLiteral("burncd was not found");
    const Result result = Jobs::resultOfTool(run, QStringLiteral("The burner"), detail);
    QCOMPARE(Jobs::outcomeName(result.outcome), Jobs::outcomeName(Outcome(outcome)));
    QCOMPARE(result.message, message);
}

QTEST_GUILESS_MAIN(TestJob)
#include "tst_job.moc"
