// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linesplitter.h"
#include "platform/toolprocess.h"
#include "platform/toolrun.h"
#include "support/faketools.h"
#include "support/processes.h"

#include <atomic>
#include <csignal>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using Platform::ToolChannel;
using Platform::ToolOutcome;
using Platform::ToolResult;
using Platform::ToolRun;

namespace {

// Runs a tool on a thread of its own, as the workers do, so the test thread can cancel it.
class RunThread : public QThread
{
public:
    // The predicates read flags that the test thread sets, so cancelling or pausing never calls
    // into the ToolRun from another thread.
    explicit RunThread(ToolRun &run)
        : m_run(run)
    {
        m_run.cancelWhen([this] { return m_cancel.load(); });
        m_run.pauseWhen([this] { return m_pause.load(); });
    }
    void cancel() { m_cancel = true; }
    void pause() { m_pause = true; }
    // Written on the run thread, so it is read only after wait() has returned.
    ToolResult result;

protected:
    // run() blocks this thread until the tool ends, and the ToolRun's callbacks fire here.
    void run() override { result = m_run.run(); }

private:
    ToolRun &m_run;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_pause{false};
};

// When it is the only argument, main runs a tool instead of the tests.
const char *const holdToolFlag = "--hold-tool";

// Reads VmHWM from /proc/self/status, the process's peak resident memory in KiB, skipping the six
// characters of the field name. Returns 0 if the line is missing.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// True when every process is held by a stop signal.
bool allFrozen(const QList<qint64> &pids)
{
    // An empty list counts as all frozen.
    for (const qint64 pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        // The state follows the command name, which is in parentheses and may hold anything.
        const QByteArray fields = stat.readAll();
        // In /proc/<pid>/stat the state letter sits two characters past the last ')', after a
        // space. "T" marks a process stopped by a signal.
        if (fields.mid(fields.lastIndexOf(')') + 2, 1) != "T")
            return false;
    }
    return true;
}

} // namespace

class TestToolRun : public QObject
{
    Q_OBJECT

private slots:
    void memoryStaysFlatWhateverTheToolPrints();
    void outcomes_data();
    void outcomes();
    void toolThatCannotStart();
    void cancelStopsTheToolAndWhatItStarted_data();
    void cancelStopsTheToolAndWhatItStarted();
    void deliversLinesAndChunksOnTheCallingThread();
    void splitsLines_data();
    void splitsLines();
    void textStopsAtNul();
    void toolDiesWithMivora();
    void silenceLimit_data();
    void silenceLimit();
    void pausedToolIsNotTakenForHung_data();
    void pausedToolIsNotTakenForHung();
    void processEndsOnceThroughTheEventLoop_data();
    void processEndsOnceThroughTheEventLoop();
    void slowToolLeavesTheCallingThreadFree();
};

// First of all, so that the high-water mark still tells what this run cost.
void TestToolRun::memoryStaysFlatWhateverTheToolPrints()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address checker keeps freed memory in quarantine, so the peak says nothing here");
#endif
    FakeTools tools;
    // FakeTools builds a tool whose behaviour follows these scenario lines.
    tools.add(QStringLiteral("chatty"), {"flood 256", "write last words"});
    // The peak never falls, so it is read before the run, and this test comes first so that
    // earlier tests have not raised it.
    const qint64 before = peakResidentKiB();
    qint64 lines = 0;
    ToolRun run(QStringLiteral("chatty"), {});
    run.onLine([&](ToolChannel, const QString &) { ++lines; });
    const ToolResult result = run.run();
    QCOMPARE(Platform::outcomeName(result.outcome), Platform::outcomeName(ToolOutcome::Succeeded));
    // The flood gives 2 × 256 × 1024 lines by this count, plus one for the last words.
    QCOMPARE(lines, 2 * 256 * 1024 + 1);
    QVERIFY(result.diagnostic.endsWith("last words\n"));
    // The kept diagnostic stays within keptBytes and holds the tail of what the tool wrote.
    QVERIFY(result.diagnostic.size() <= ToolRun::keptBytes);
    const qint64 growth = peakResidentKiB() - before;
    // 64 × 1024 KiB means the peak may grow by less than 64 MiB.
    QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(growth)));
}

void TestToolRun::outcomes_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("diagnostic");

    // A row with exitCode -1 skips the exit code check; the hung rows use that.
    QTest::newRow("succeeded") << QStringList{"write all good"} << 10000
                               << int(ToolOutcome::Succeeded) << 0 << "all good\n";
    QTest::newRow("failed") << QStringList{"write bad input", "exit 3"} << 10000
                            << int(ToolOutcome::Failed) << 3 << "bad input\n";
    QTest::newRow("crashed") << QStringList{"crash"} << 10000 << int(ToolOutcome::Crashed)
                             << SIGKILL << "";
    // A crash reports SIGKILL as its exit code, and the text written before it is kept.
    QTest::newRow("crashed mid-run") << QStringList{"write working", "sleep 300", "crash"} << 10000
                                     << int(ToolOutcome::Crashed) << SIGKILL << "working\n";
    // The hung rows get a 300 ms limit, far below the 60 s sleep, so only the limit can end them.
    QTest::newRow("hung") << QStringList{"write started", "sleep 60000"} << 300
                          << int(ToolOutcome::Hung) << -1 << "started\n";
    // The tool exits 0 but leaves a child sleeping. The run still succeeds, and that child must be
    // gone too.
    QTest::newRow("ended, leaving a child")
        << QStringList{"spawn 60000", "exit 0"} << 10000 << int(ToolOutcome::Succeeded) << 0 << "";
    QTest::newRow("hung with a child")
        << QStringList{"spawn 60000", "sleep 60000"} << 300 << int(ToolOutcome::Hung) << -1 << "";
}

void TestToolRun::outcomes()
{
    QFETCH(QStringList, scenario);
    QFETCH(int, timeLimit);
    QFETCH(int, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, diagnostic);

    FakeTools tools;
    const QString pidFile = tools.file("pids");
    // The pidfile line comes first so that the tool records its id, and those of what it spawns,
    // before anything else.
    tools.add(QStringLiteral("tool"), QStringList{"pidfile " + pidFile} + scenario);
    QElapsedTimer clock;
    clock.start();
    const ToolResult result = Platform::runTool(QStringLiteral("tool"), {}, timeLimit);
    QCOMPARE(Platform::outcomeName(result.outcome), Platform::outcomeName(ToolOutcome(outcome)));
    if (exitCode >= 0)
        QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.diagnostic, diagnostic);
    // Under 10 s shows that no row waited out a 60 s sleep.
    QVERIFY(clock.elapsed() < 10000);
    // A non-empty pid file proves the tool really ran, so the check after it that none of its
    // processes remain says something.
    QVERIFY(!Processes::idsIn(pidFile).isEmpty());
    QVERIFY2(Processes::noneRunning(Processes::idsIn(pidFile)), "a process of the run outlived it");
}

void TestToolRun::toolThatCannotStart()
{
    const ToolResult missing = Platform::runTool(QStringLiteral("mivora-no-such-tool"), {}, 1000);
    QCOMPARE(Platform::outcomeName(missing.outcome),
             Platform::outcomeName(ToolOutcome::CouldNotStart));
    // The start error names the missing tool.
    QVERIFY(missing.startError.contains("mivora-no-such-tool"));

    // Found on PATH by name but refused by the system: an executable that is no program.
    FakeTools tools;
    QFile broken(tools.file("broken"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The text is split into two literals so that the hex escape ends after 7f instead of taking
    // the E after it. The file begins like an executable header but is no program, so the system
    // refuses to run it.
    broken.write("\x7f"
                 "ELF not really");
    broken.close();
    // Read and execute for the owner only, so the refusal comes from the content and not from
    // missing permissions.
    broken.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const ToolResult refused = Platform::runTool(QStringLiteral("broken"), {}, 1000);
    QCOMPARE(Platform::outcomeName(refused.outcome),
             Platform::outcomeName(ToolOutcome::CouldNotStart));
    QVERIFY(!refused.startError.isEmpty());
}

void TestToolRun::cancelStopsTheToolAndWhatItStarted_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<bool>("paused");
    // The tool spawns a child, says started and sleeps, so a cancel must end both processes.
    const QStringList polite{"spawn 60000", "write started", "sleep 60000"};
    // ignoreterm makes the tool ignore the polite stop, leaving only the forced stop after the
    // grace period to end it.
    const QStringList stubborn = QStringList{"ignoreterm"} + polite;
    QTest::newRow("stops when asked") << polite << false;
    QTest::newRow("ignores the polite stop") << stubborn << false;
    QTest::newRow("paused, stops when asked") << polite << true;
    QTest::newRow("paused, ignores the polite stop") << stubborn << true;
}

void TestToolRun::cancelStopsTheToolAndWhatItStarted()
{
    QFETCH(QStringList, scenario);
    QFETCH(bool, paused);
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    tools.add(QStringLiteral("tool"), QStringList{"pidfile " + pidFile} + scenario);

    ToolRun run(QStringLiteral("tool"), {});
    // A 300 ms grace between the polite stop and the forced one keeps the stubborn rows quick.
    run.setStopGrace(300);
    std::atomic<bool> started{false};
    // Set from the run thread, hence atomic.
    run.onLine([&](ToolChannel, const QString &line) { started = line == "started"; });
    RunThread thread(run);
    thread.start();
    QVERIFY(QTest::qWaitFor([&] { return started.load(); }, 10000));
    if (paused) {
        thread.pause();
        // In the paused rows, the cancel must reach processes that the pause has already frozen.
        QVERIFY(QTest::qWaitFor([&] { return allFrozen(Processes::idsIn(pidFile)); }, 5000));
    }
    thread.cancel();
    QVERIFY(thread.wait(5000));
    QCOMPARE(Platform::outcomeName(thread.result.outcome),
             Platform::outcomeName(ToolOutcome::Cancelled));
    // Two ids are expected: the tool and the child it spawned.
    QCOMPARE(Processes::idsIn(pidFile).size(), 2);
    QVERIFY2(Processes::noneRunning(Processes::idsIn(pidFile)), "a process of the run outlived it");
}

void TestToolRun::deliversLinesAndChunksOnTheCallingThread()
{
    FakeTools tools;
    // As the checks show, the say lines reach the output channel and the print text the diagnostic
    // channel, with its backspaces and carriage returns written raw.
    tools.add(QStringLiteral("tool"),
              {"say first out", "print 10%\\b\\b\\b20%\\rdone\\r\\nlast", "say second out"});

    ToolRun run(QStringLiteral("tool"), {});
    QStringList outputLines;
    QStringList diagnosticLines;
    QByteArray diagnosticChunks;
    QList<QThread *> threads;
    run.onLine([&](ToolChannel channel, const QString &line) {
        threads << QThread::currentThread();
        (channel == ToolChannel::Output ? outputLines : diagnosticLines) << line;
    });
    run.onChunk([&](ToolChannel channel, const QByteArray &chunk) {
        if (channel == ToolChannel::Diagnostic)
            diagnosticChunks += chunk;
    });
    RunThread thread(run);
    thread.start();
    QVERIFY(thread.wait(10000));

    QCOMPARE(Platform::outcomeName(thread.result.outcome),
             Platform::outcomeName(ToolOutcome::Succeeded));
    QCOMPARE(outputLines, (QStringList{"first out", "second out"}));
    // Only \n ends a line, and a \r just before it is dropped. A lone \r or \b stays inside the
    // line, and "last", which has no line end, still arrives as a line at the end.
    QCOMPARE(diagnosticLines, (QStringList{"10%\b\b\b20%\rdone", "last"}));
    // Chunks carry the bytes exactly as written, \r\n included.
    QCOMPARE(diagnosticChunks, QByteArray("10%\b\b\b20%\rdone\r\nlast"));
    // The output field collects the output lines, each ended by \n.
    QCOMPARE(thread.result.output, QStringLiteral("first out\nsecond out\n"));
    QVERIFY(!threads.isEmpty());
    // Every callback ran on the thread that called run().
    for (QThread *deliveredOn : threads)
        QCOMPARE(deliveredOn, &thread);
}

void TestToolRun::splitsLines_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QByteArray>("rest");

    using Chunks = QList<QByteArray>;
    // feed() returns only complete lines and holds the unfinished tail for the next chunk.
    QTest::newRow("split across chunks")
        << Chunks{"ab", "c\nd", "e\n"} << Chunks{"abc", "de"} << QByteArray();
    // "one\r\n" gives "one", while the trailing "two\r" waits in rest as "two".
    QTest::newRow("carriage return before line feed")
        << Chunks{"one\r\ntwo\r"} << Chunks{"one"} << QByteArray("two");
    // Each \n ends a line, even an empty one.
    QTest::newRow("empty lines kept") << Chunks{"\n\nx"} << Chunks{"", ""} << QByteArray("x");
    // A line longer than maxLineBytes is handed out in pieces of maxLineBytes. With 10 bytes over,
    // one piece comes out and 10 bytes stay in rest.
    const QByteArray longLine(Platform::LineSplitter::maxLineBytes + 10, 'x');
    QTest::newRow("endless line handed out in pieces")
        << Chunks{longLine} << Chunks{longLine.left(Platform::LineSplitter::maxLineBytes)}
        << QByteArray(10, 'x');
}

void TestToolRun::splitsLines()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QByteArray, rest);
    Platform::LineSplitter splitter;
    QList<QByteArray> seen;
    for (const QByteArray &chunk : chunks)
        seen += splitter.feed(chunk);
    QCOMPARE(seen, lines);
    QCOMPARE(splitter.rest(), rest);
}

void TestToolRun::textStopsAtNul()
{
    // The length 24 is given so that the bytes after the NUL are in the array: 16 for the time, 1
    // NUL and 7 of garbage. Decoding stops at the NUL.
    QCOMPARE(Platform::decodeToolText(QByteArray("time=00:00:01.00\0garbage", 24)),
             QStringLiteral("time=00:00:01.00"));
    QCOMPARE(Platform::decodeToolText("Stream #0:0: Audio: mp3\n"),
             QStringLiteral("Stream #0:0: Audio: mp3\n"));
    // A leading NUL gives an empty string.
    QCOMPARE(Platform::decodeToolText(QByteArray("\0", 1)), QString());
}

void TestToolRun::silenceLimit_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<int>("outcome");
    // With a 600 ms silence limit, a tool that goes quiet after its first line is stopped as hung.
    QTest::newRow("silent too long")
        << QStringList{"write started", "sleep 60000"} << int(ToolOutcome::Hung);
    // Writing every 250 ms keeps each silence under 600 ms, so the run of about 750 ms succeeds.
    QTest::newRow("slow but talking") << QStringList{"write 1", "sleep 250", "write 2", "sleep 250",
                                                     "write 3", "sleep 250", "write 4"}
                                      << int(ToolOutcome::Succeeded);
}

void TestToolRun::silenceLimit()
{
    QFETCH(QStringList, scenario);
    QFETCH(int, outcome);
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    tools.add(QStringLiteral("tool"), QStringList{"pidfile " + pidFile} + scenario);
    ToolRun run(QStringLiteral("tool"), {});
    run.setSilenceLimit(600);
    QElapsedTimer clock;
    clock.start();
    const ToolResult result = run.run();
    QCOMPARE(Platform::outcomeName(result.outcome), Platform::outcomeName(ToolOutcome(outcome)));
    // Under 5 s shows that the silent row was ended by the limit and not by its 60 s sleep.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(Processes::noneRunning(Processes::idsIn(pidFile)));
}

// Paused longer than either limit allows, a tool that would have ended long before is still
// there, frozen with what it started, and goes on to end well once resumed.
void TestToolRun::pausedToolIsNotTakenForHung_data()
{
    QTest::addColumn<bool>("pauseBeforeStart");
    QTest::newRow("paused while running") << false;
    QTest::newRow("paused before it starts") << true;
}

void TestToolRun::pausedToolIsNotTakenForHung()
{
    QFETCH(bool, pauseBeforeStart);
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    // Unpaused, the script needs about 400 ms after starting. The spawned child sleeps 30 s and
    // must be gone at the end.
    tools.add(QStringLiteral("tool"), {"pidfile " + pidFile, "spawn 30000", "write started",
                                       "sleep 200", "write going on", "sleep 200", "write done"});
    Platform::ToolProcess process(QStringLiteral("tool"), {});
    // Both limits are shorter than the 1500 ms pause below, so counting paused time against them
    // would end the run as hung.
    process.setSilenceLimit(800);
    process.setTimeLimit(1200);
    QStringList lines;
    process.onLine([&](ToolChannel, const QString &line) { lines << line; });
    QSignalSpy finished(&process, &Platform::ToolProcess::finished);
    // Set before start, so the tool is frozen from the moment it starts.
    process.setPaused(pauseBeforeStart);
    process.start();
    if (!pauseBeforeStart) {
        QVERIFY(QTest::qWaitFor([&] { return lines.contains("started"); }, 10000));
        process.setPaused(true);
    }
    // The timing starts only once the tool and its child are all stopped by the pause.
    QVERIFY(QTest::qWaitFor([&] { return allFrozen(Processes::idsIn(pidFile)); }, 5000));
    QTest::qWait(1500);
    // Nothing has ended while paused, and the last line has not been written yet.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!lines.contains("done"));

    process.setPaused(false);
    QVERIFY(finished.wait(10000));
    const auto result = finished.first().first().value<ToolResult>();
    QCOMPARE(Platform::outcomeName(result.outcome), Platform::outcomeName(ToolOutcome::Succeeded));
    QCOMPARE(lines, (QStringList{"started", "going on", "done"}));
    QVERIFY(Processes::noneRunning(Processes::idsIn(pidFile)));
}

void TestToolRun::processEndsOnceThroughTheEventLoop_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("outcome");
    QTest::newRow("missing") << "mivora-no-such-tool" << false << int(ToolOutcome::CouldNotStart);
    QTest::newRow("runs") << "tool" << false << int(ToolOutcome::Succeeded);
    QTest::newRow("cancelled") << "tool" << true << int(ToolOutcome::Cancelled);
}

void TestToolRun::processEndsOnceThroughTheEventLoop()
{
    QFETCH(QString, tool);
    QFETCH(bool, cancel);
    QFETCH(int, outcome);
    FakeTools tools;
    // In the cancel row the tool sleeps 60 s after saying ready, so only the cancel made from the
    // line callback can end it in time.
    tools.add(QStringLiteral("tool"), {"say ready", cancel ? "sleep 60000" : "exit 0"});
    Platform::ToolProcess process(tool, {});
    QStringList lines;
    // Cancel is called from inside the callback, while the process is delivering that line.
    process.onLine([&](ToolChannel, const QString &line) {
        lines << line;
        if (cancel)
            process.cancel();
    });
    QSignalSpy finished(&process, &Platform::ToolProcess::finished);
    process.start();
    // The second start is ignored, and the run still ends only once.
    process.start();
    // Even a tool that cannot start reports only later, through the event loop that wait() runs.
    QCOMPARE(finished.size(), 0);
    QVERIFY(finished.wait(10000));
    // 50 ms more lets a second finished signal show before the count is checked.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<ToolResult>();
    QCOMPARE(Platform::outcomeName(result.outcome), Platform::outcomeName(ToolOutcome(outcome)));
    // A tool that never started delivers no lines, so the check is skipped for it.
    if (ToolOutcome(outcome) != ToolOutcome::CouldNotStart)
        QCOMPARE(lines, QStringList{"ready"});
}

// A tool that takes its time must never hold up the thread it was started from: a timer there
// keeps firing on time all along.
void TestToolRun::slowToolLeavesTheCallingThreadFree()
{
    FakeTools tools;
    tools.add(QStringLiteral("tool"), {"write working", "sleep 5000"});
    Platform::ToolProcess process(QStringLiteral("tool"), {});
    QSignalSpy finished(&process, &Platform::ToolProcess::finished);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    // Records the longest time between ticks of a 10 ms timer on this thread while the tool runs.
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longestGap = qMax(longestGap, sinceTick.restart()); });
    tick.start(10);
    sinceTick.start();
    process.start();
    // The tool's sleep makes this wait about 5 s, all of it spent in the event loop.
    QVERIFY(finished.wait(15000));
    tick.stop();
    // Waiting for the tool would stall the thread for its five seconds; a loaded machine alone
    // can stall it a few hundred milliseconds.
    QVERIFY2(longestGap < 1000, qPrintable(QStringLiteral("stalled %1 ms").arg(longestGap)));
}

// The test program plays Mivora: started again with holdToolFlag it runs a tool that never
// ends, and is killed outright while it waits.
void TestToolRun::toolDiesWithMivora()
{
    FakeTools tools;
    const QString pidFile = tools.file("pids");
    tools.add(QStringLiteral("tool"), {"pidfile " + pidFile, "sleep 60000"});

    QProcess mivora;
    // The test binary starts itself again with the flag, so main runs the tool inside that child
    // process.
    mivora.start(QCoreApplication::applicationFilePath(), {holdToolFlag});
    QVERIFY(mivora.waitForStarted());
    // A pid in the file shows the tool is running under the child.
    QVERIFY(QTest::qWaitFor([&] { return !Processes::idsIn(pidFile).isEmpty(); }, 10000));
    // kill() sends SIGKILL, so the child gets no chance to stop its tool itself. The tool must end
    // all the same.
    mivora.kill();
    QVERIFY(mivora.waitForFinished());
    QVERIFY2(Processes::noneRunning(Processes::idsIn(pidFile)),
             "the tool outlived the program that started it");
}

int main(int argc, char **argv)
{
    // The flag is checked before the test object is built: in this mode the program only runs the
    // tool and then returns.
    if (argc == 2 && qstrcmp(argv[1], holdToolFlag) == 0) {
        QCoreApplication application(argc, argv);
        Platform::runTool(QStringLiteral("tool"), {}, 0);
        return 0;
    }
    // A hand-written main takes the place of QTEST_GUILESS_MAIN so that the flag can be checked
    // first.
    QCoreApplication application(argc, argv);
    TestToolRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolrun.moc"
