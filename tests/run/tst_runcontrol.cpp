// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"
#include "run/jobcount.h"
#include "run/queuefixture.h"
#include "support/testenvironment.h"

#include <QSignalSpy>

namespace {

QList<State> states(const Fixture &f)
{
    QList<State> all;
    for (int row = 0; row < f.queue->rowCount(); ++row)
        all << f.state(row);
    return all;
}

ConversionJob *conversion(const Fixture &f, int index)
{
    return qobject_cast<ConversionJob *>(f.jobs->held.at(index)->job);
}

const QStringList fiveInputs = {"/in/1.wav", "/in/2.wav", "/in/3.wav", "/in/4.wav", "/in/5.wav"};

int runningRows(const Fixture &f)
{
    return int(states(f).count(State::Running));
}

} // namespace

// Starting, pausing, stopping and repeating runs of several conversions at once.
class TestRunControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void automaticJobCount_data();
    void automaticJobCount();
    void severalJobsAtOnce_data();
    void severalJobsAtOnce();
    void aFailureLeavesTheOthersRunning();
    void cancelStopsEveryRunningJob();
    void pauseHoldsTheRunStill();
    void stopAfterCurrentStartsNothingNew();
    void retryAFailedRowAlone();
    void convertAgainWithAnotherOutput();

private:
    std::unique_ptr<TestAppData> m_appData;
};

void TestRunControl::init()
{
    m_appData = std::make_unique<TestAppData>();
    AppFolders::ensureTempFolder();
}

void TestRunControl::automaticJobCount_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("jobs");
    QTest::newRow("mp3") << "-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame" << 4;
    QTest::newRow("wav") << "-vn -sn -c:a pcm_s16le" << 4;
    QTest::newRow("remux") << "-map 0 -c copy" << 4;
    QTest::newRow("gif palette") << "-vf fps=10,split[a][b];[a]palettegen[p];[b][p]paletteuse -an"
                                 << 4;
    QTest::newRow("x264") << "-s 1280x720 -c:v libx264 -preset fast -c:a aac" << 2;
    QTest::newRow("x265") << "-c:v libx265 -crf 26" << 1;
    QTest::newRow("vp9") << "-c:v libvpx-vp9 -row-mt 1" << 1;
    QTest::newRow("av1") << "-c:v libsvtav1 -preset 8" << 1;
    QTest::newRow("dvd target") << "-s 720x576 -target pal-dvd" << 1;
}

void TestRunControl::automaticJobCount()
{
    QFETCH(QString, arguments);
    QFETCH(int, jobs);
    QCOMPARE(Run::automaticJobCount(arguments, 4), jobs);
    // A machine of one core, or of many, keeps the count within what the user could choose.
    QCOMPARE(Run::automaticJobCount(arguments, 1), 1);
    QVERIFY(Run::automaticJobCount(arguments, 64) >= jobs);
    QVERIFY(Run::automaticJobCount(arguments, 64) <= Run::maximumJobCount);
}

void TestRunControl::severalJobsAtOnce_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("four") << 4;
}

// Up to the limit run at once, from the top; each end starts the next, and the bar counts
// every running row's share.
void TestRunControl::severalJobsAtOnce()
{
    QFETCH(int, limit);
    Fixture f;
    f.queue->setJobLimit(limit);
    QVERIFY(f.addReady(fiveInputs));
    QSignalSpy ended(f.queue.get(), &RunQueue::runFinished);
    f.queue->start(mp3Plan());
    for (int job = 0; job < limit; ++job)
        QVERIFY(f.running(job));
    QCOMPARE(f.jobs->held.size(), limit);
    QCOMPARE(f.queue->currentRow(), 0);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(f.state(row), row < limit ? State::Running : State::Waiting);
    // Every running job reports half its work.
    QVERIFY(waitFor([&] { return qFuzzyCompare(f.queue->overallProgress(), 0.5 * limit / 5); }));

    int made = 0;
    while (made < 5) {
        QVERIFY(
            waitFor([&] { return f.jobs->held.size() > made && f.jobs->held.at(made)->running; }));
        f.jobs->held.at(made)->end(
            Jobs::Result::succeeded({QStringLiteral("/out/%1.mp3").arg(made)}));
        ++made;
        if (made < 5)
            QVERIFY(waitFor([&] { return runningRows(f) == qMin(limit, 5 - made); }));
    }
    QVERIFY(ended.wait(5000) || !f.queue->isRunning());
    QCOMPARE(f.jobs->held.size(), 5);
    QCOMPARE(f.queue->progressNote(), QStringLiteral("Done"));
    QCOMPARE(f.queue->overallProgress(), 1.0);
}

void TestRunControl::aFailureLeavesTheOthersRunning()
{
    Fixture f;
    f.queue->setJobLimit(2);
    QVERIFY(f.addReady({"/in/a.wav", "/in/b.wav", "/in/c.wav"}));
    f.queue->start(mp3Plan());
    QVERIFY(f.running(1));
    f.jobs->held.at(1)->end(Jobs::Result::failed("Invalid data found"));
    QVERIFY(f.running(2));
    QCOMPARE(states(f), (QList<State>{State::Running, State::Failed, State::Running}));
    f.jobs->held.at(0)->end(Jobs::Result::succeeded({"/in/a.mp3"}));
    f.jobs->held.at(2)->end(Jobs::Result::succeeded({"/in/c.mp3"}));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QCOMPARE(states(f), (QList<State>{State::Done, State::Failed, State::Done}));
    QCOMPARE(f.queue->progressNote(), QStringLiteral("Done: 2 converted, 1 failed"));
}

void TestRunControl::cancelStopsEveryRunningJob()
{
    Fixture f;
    f.queue->setJobLimit(3);
    QVERIFY(f.addReady(fiveInputs));
    f.queue->start(mp3Plan());
    QVERIFY(f.running(2));
    QVERIFY(f.queue->cancel());
    QVERIFY(!f.queue->isRunning());
    QCOMPARE(f.queue->currentRow(), -1);
    for (int job = 0; job < 3; ++job)
        QVERIFY(waitFor([&] { return f.jobs->held.at(job)->stopped.load(); }));
    QCOMPARE(states(f), QList<State>(5, State::Waiting));
    // Nothing more starts once the stopped jobs have ended.
    QTest::qWait(50);
    QCOMPARE(f.jobs->held.size(), 3);
}

void TestRunControl::pauseHoldsTheRunStill()
{
    Fixture f;
    f.queue->setJobLimit(2);
    QVERIFY(f.addReady({"/in/a.wav", "/in/b.wav", "/in/c.wav"}));
    f.queue->start(mp3Plan());
    QVERIFY(f.running(1));
    QVERIFY(f.queue->canPause());
    f.queue->setPaused(true);
    QVERIFY(f.queue->isPaused());
    QVERIFY(conversion(f, 0)->isPaused());
    QVERIFY(conversion(f, 1)->isPaused());
    // A job that ends while the run is held frees its place, but nothing takes it yet.
    f.jobs->held.at(0)->end(Jobs::Result::succeeded({"/in/a.mp3"}));
    QVERIFY(waitFor([&] { return f.state(0) == State::Done; }));
    QTest::qWait(50);
    QCOMPARE(f.jobs->held.size(), 2);
    const QString note = f.queue->progressNote();
    f.queue->setPaused(false);
    QVERIFY(!conversion(f, 1)->isPaused());
    QVERIFY(f.running(2));
    QVERIFY(f.queue->progressNote() != note);
    // Cancelling a held run lets its jobs go on to their end.
    f.queue->setPaused(true);
    QVERIFY(f.queue->cancel());
    QVERIFY(!f.queue->isPaused());
    QVERIFY(waitFor([&] { return f.jobs->held.at(2)->stopped.load(); }));
}

void TestRunControl::stopAfterCurrentStartsNothingNew()
{
    Fixture f;
    f.queue->setJobLimit(2);
    QVERIFY(f.addReady({"/in/a.wav", "/in/b.wav", "/in/c.wav", "/in/d.wav"}));
    // A disc is made of its whole run, one file after another in the list's order.
    Run::Plan disc = mp3Plan();
    disc.burn = Run::BurnTarget{Burn::DiscKind::AudioCd, "image:/out/disc.cue"};
    f.queue->start(disc);
    QVERIFY(f.running(0));
    QCOMPARE(f.queue->jobCount(), 1);
    QVERIFY(!f.queue->canStopAfterCurrent());
    f.queue->stopAfterCurrent();
    QVERIFY(!f.queue->isStoppingAfterCurrent());
    QVERIFY(f.queue->cancel());
    QVERIFY(waitFor([&] { return f.jobs->held.at(0)->stopped.load(); }));

    f.queue->start(mp3Plan());
    QVERIFY(f.running(2));
    f.queue->stopAfterCurrent();
    QVERIFY(f.queue->isStoppingAfterCurrent());
    f.jobs->held.at(1)->end(Jobs::Result::succeeded({"/in/a.mp3"}));
    f.jobs->held.at(2)->end(Jobs::Result::succeeded({"/in/b.mp3"}));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QCOMPARE(f.jobs->held.size(), 3);
    QCOMPARE(states(f), (QList<State>{State::Done, State::Done, State::Waiting, State::Waiting}));
    // The next run takes the rows that wait.
    f.queue->start(mp3Plan());
    QVERIFY(f.running(4));
    QCOMPARE(f.jobs->held.at(3)->what, QStringLiteral("/in/c"));
}

void TestRunControl::retryAFailedRowAlone()
{
    Fixture f;
    QVERIFY(f.addReady({"/in/a.wav", "/in/b.wav"}));
    QVERIFY(!f.queue->canRetry()); // nothing has been tried yet
    f.queue->start(mp3Plan());
    QVERIFY(f.running(0));
    f.jobs->held.at(0)->end(Jobs::Result::failed("Device or resource busy"));
    QVERIFY(f.running(1));
    f.jobs->held.at(1)->end(Jobs::Result::succeeded({"/in/b.mp3"}));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QVERIFY(f.queue->canRetry());
    QVERIFY(!f.queue->retry(1)); // converted, not failed
    QVERIFY(f.queue->retry(0));
    QVERIFY(f.queue->isRunning());
    QVERIFY(f.running(2));
    QCOMPARE(f.jobs->held.at(2)->what, QStringLiteral("/in/a"));
    QCOMPARE(f.role(0, RunQueue::FailureRole).toString(), QString());
    f.jobs->held.at(2)->end(Jobs::Result::succeeded({"/in/a.mp3"}));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QCOMPARE(f.jobs->held.size(), 3); // the converted row was left alone
    QCOMPARE(states(f), (QList<State>{State::Done, State::Done}));
    QCOMPARE(f.queue->progressNote(), QStringLiteral("Done"));
}

void TestRunControl::convertAgainWithAnotherOutput()
{
    Fixture f;
    QVERIFY(f.addReady({"/in/a.wav", "/in/b.wav"}));
    f.queue->start(mp3Plan());
    for (int job = 0; job < 2; ++job) {
        QVERIFY(f.running(job));
        f.jobs->held.at(job)->end(Jobs::Result::succeeded({"/in/x.mp3"}));
    }
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QVERIFY(f.queue->canStart());

    // With nothing waiting, every finished row converts again.
    f.queue->start({QStringLiteral("-c:a flac"), QStringLiteral("flac"), {}, {}, {}});
    QVERIFY(f.running(2));
    QCOMPARE(f.jobs->held.at(2)->what, QStringLiteral("/in/a"));
    QCOMPARE(states(f), (QList<State>{State::Running, State::Waiting}));
    QCOMPARE(f.role(0, RunQueue::OutputPathRole).toString(), QString());
    f.jobs->held.at(2)->end(Jobs::Result::succeeded({"/in/a.flac"}));
    QVERIFY(f.running(3));
    QCOMPARE(f.role(0, RunQueue::OutputPathRole).toString(), QStringLiteral("/in/a.flac"));
}

QTEST_GUILESS_MAIN(TestRunControl)
#include "tst_runcontrol.moc"
