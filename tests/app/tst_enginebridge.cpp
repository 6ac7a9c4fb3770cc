// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <csignal>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The engine as the page reaches it: files handed to the window join its queue, and the run
// through the queue drives the real FFmpeg.
class TestEngineBridge : public QObject
{
    Q_OBJECT

private slots:
    // Exercises the window's queue end to end against real FFmpeg: files go in through the
    // fileDropped signal, are probed into rows, and startRun converts them. Each test function
    // gets a fresh MainWindow from init, and cleanup destroys it; the two fixtures, a 2-second
    // tone and a 60-second clip, are made once. Stopping tests start a deliberately slow
    // conversion, then check through pgrep and the output folder that the FFmpeg process ended and
    // its partial file was deleted. Signal tests install closeOnTermination first and raise the
    // signal inside this process.
    void initTestCase();
    void init();
    void cleanup();
    void droppedFilesAreProbedIntoTheQueue();
    void unreadableFilesAreToldAndLeftOut();
    void audioOnlyInputWithVideoPresetDropsVideo();
    void stoppingDeletesPartialOutput_data();
    void stoppingDeletesPartialOutput();
    void closeDuringConversion();
    void terminationSignalClosesWithoutAsking_data();
    void terminationSignalClosesWithoutAsking();
    void terminationSignalEndsAnOpenBox();
    void closeWhileProbing();

private:
    QVariant role(int row, RunQueue::Role role) const;
    RunQueue::State state(int row) const;
    bool waitForRowsLoaded(int rows) const;
    // Drops the long clip and starts converting it slowly into `folder`, until its output is
    // on disk.
    bool startSlowConversionInto(const QString &folder);
    bool ffmpegWritesInto(const QString &folder) const;
    static bool isEmptyFolder(const QString &folder);

    std::unique_ptr<TestAppData> m_appData;
    std::unique_ptr<MainWindow> m_window;
    QString m_tone;
    QString m_clip;
};

namespace {

// x264's placebo preset at 640x480 makes the 60-second clip slow enough that its job is still
// running when a test stops, removes or closes it.
const QString slowVideo = QStringLiteral("-s 640x480 -c:v libx264 -preset placebo");

} // namespace

void TestEngineBridge::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    m_appData->installPristineDatabase();
    // The durations matter: 2 s plus 60 s gives the 62 seconds that
    // droppedFilesAreProbedIntoTheQueue expects from totalSeconds.
    m_tone = m_appData->root() + "/tone.wav";
    m_clip = m_appData->root() + "/clip.mkv";
    QVERIFY(MediaFixtures::makeAudio(m_tone, 2));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_clip, "640x480", 60));
}

void TestEngineBridge::init()
{
    // A new window per test function keeps rows, runs and close handlers from one test out of the
    // next.
    m_window = std::make_unique<MainWindow>();
}

void TestEngineBridge::cleanup()
{
    m_window.reset();
}

QVariant TestEngineBridge::role(int row, RunQueue::Role role) const
{
    RunQueue *queue = m_window->queue();
    return queue->data(queue->index(row), role);
}

RunQueue::State TestEngineBridge::state(int row) const
{
    return role(row, RunQueue::StateRole).value<RunQueue::State>();
}

bool TestEngineBridge::waitForRowsLoaded(int rows) const
{
    // The row count is checked first, so a file that was rejected and left out makes the wait fail
    // rather than pass early.
    return QTest::qWaitFor(
        [&] {
            if (m_window->queue()->rowCount() != rows)
                return false;
            for (int row = 0; row < rows; ++row) {
                if (state(row) == RunQueue::State::Loading)
                    return false;
            }
            return true;
        },
        60000);
}

bool TestEngineBridge::isEmptyFolder(const QString &folder)
{
    // Hidden entries are counted so that a dot-named partial output still makes the folder
    // non-empty; dot and dot-dot are excluded so an empty folder reads as empty.
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

bool TestEngineBridge::startSlowConversionInto(const QString &folder)
{
    // The folder must exist before the run starts, because the wait below treats its first entry
    // as proof that FFmpeg has begun writing.
    QDir().mkpath(folder);
    emit m_window->fileDropped({m_clip});
    if (!waitForRowsLoaded(1))
        return false;
    m_window->startRun(slowVideo, "mp4", folder, "", Burn::DiscKind::AudioCd, "");
    // True only if the run started and something appeared in the folder within 10 s; false if
    // probing never finished.
    return m_window->queue()->isRunning() &&
           QTest::qWaitFor([&] { return !isEmptyFolder(folder); }, 10000);
}

bool TestEngineBridge::ffmpegWritesInto(const QString &folder) const
{
    QProcess pgrep;
    // With -f and -x, pgrep matches the whole command line of any process that mentions ffmpeg and
    // a path inside the folder. Escaping keeps names like "tone as video" literal, and the
    // trailing slash stops one folder name from matching another that starts the same way.
    pgrep.start("pgrep",
                {"-f", "-x", ".*ffmpeg.*" + QRegularExpression::escape(folder + "/") + ".*"});
    pgrep.waitForFinished();
    return !pgrep.readAllStandardOutput().isEmpty();
}

void TestEngineBridge::droppedFilesAreProbedIntoTheQueue()
{
    emit m_window->fileDropped({m_tone, m_clip});
    // Rows exist as soon as the signal returns, still in the Loading state; probing fills in their
    // details later.
    QCOMPARE(m_window->queue()->rowCount(), 2);
    QVERIFY(waitForRowsLoaded(2));
    QCOMPARE(state(0), RunQueue::State::Waiting);
    QCOMPARE(state(1), RunQueue::State::Waiting);
    QCOMPARE(role(0, RunQueue::InputRole).toString(), m_tone);
    QCOMPARE(role(0, RunQueue::OutputNameRole).toString(), QStringLiteral("tone"));
    QCOMPARE(role(0, RunQueue::DurationRole).toString(), QStringLiteral("00:00:02"));
    QVERIFY(role(0, RunQueue::VideoCodecRole).toString().isEmpty());
    QVERIFY(!role(0, RunQueue::AudioCodecRole).toString().isEmpty());
    QCOMPARE(role(1, RunQueue::FrameSizeRole).toString().section(' ', 0, 0),
             QStringLiteral("640x480"));
    QCOMPARE(role(1, RunQueue::DurationRole).toString(), QStringLiteral("00:01:00"));
    QCOMPARE(m_window->queue()->totalSeconds(), 62);
}

void TestEngineBridge::unreadableFilesAreToldAndLeftOut()
{
    const QString text = m_appData->root() + "/notes.wav";
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a sound\n");
    file.close();

    // The answerer records every message box instead of showing it, so exactly one warning shows
    // the bad file was reported once.
    MessageBoxAnswerer answerer;
    emit m_window->fileDropped({text, m_tone});
    QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, 60000);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Warning"));
    QVERIFY2(answerer.seen().first().text.contains("notes.wav"),
             qPrintable(answerer.seen().first().text));
    // One loaded row, holding the tone, shows that the unreadable file was left out rather than
    // queued.
    QVERIFY(waitForRowsLoaded(1));
    QCOMPARE(role(0, RunQueue::InputRole).toString(), m_tone);
}

void TestEngineBridge::audioOnlyInputWithVideoPresetDropsVideo()
{
    const QString folder = m_appData->root() + "/tone as video";
    QDir().mkpath(folder);
    emit m_window->fileDropped({m_tone});
    QVERIFY(waitForRowsLoaded(1));
    QSignalSpy finished(m_window->queue(), &RunQueue::runFinished);
    // A video preset on an audio-only input still has to end Done, named after the input's base
    // name.
    m_window->startRun("-s 640x480 -c:v mpeg4 -c:a aac", "mp4", folder, "", Burn::DiscKind::AudioCd,
                       "");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY2(state(0) == RunQueue::State::Done,
             qPrintable(role(0, RunQueue::FailureRole).toString()));
    QCOMPARE(role(0, RunQueue::OutputPathRole).toString(), folder + "/tone.mp4");
    QVERIFY(MediaFixtures::decodes(folder + "/tone.mp4"));
}

void TestEngineBridge::stoppingDeletesPartialOutput_data()
{
    QTest::addColumn<bool>("byRemoving");
    QTest::newRow("run cancelled") << false;
    QTest::newRow("running row removed") << true;
}

// However the user stops the running row, its partial output goes with it.
void TestEngineBridge::stoppingDeletesPartialOutput()
{
    QFETCH(bool, byRemoving);
    const QString folder = m_appData->root() + (byRemoving ? "/removed" : "/cancelled");
    QVERIFY(startSlowConversionInto(folder));
    // Row 0 must be the running one, so both stopping paths below act on the job that is writing.
    QCOMPARE(m_window->queue()->currentRow(), 0);

    if (byRemoving) {
        m_window->queue()->remove(0);
        QCOMPARE(m_window->queue()->rowCount(), 0);
    } else {
        // Cancelling keeps the row and returns it to Waiting, while removing it takes it out of
        // the queue.
        QVERIFY(m_window->queue()->cancel());
        QCOMPARE(state(0), RunQueue::State::Waiting);
    }
    // The process must end before the folder is checked, or a still-running FFmpeg could recreate
    // the file.
    QTRY_VERIFY_WITH_TIMEOUT(!ffmpegWritesInto(folder), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(isEmptyFolder(folder), 5000);
    // With nothing left to convert, the run ends once the stopped job has.
    QTRY_VERIFY(!m_window->queue()->isRunning());
}

void TestEngineBridge::closeDuringConversion()
{
    const QString folder = m_appData->root() + "/closing";
    m_window->show();
    QVERIFY(startSlowConversionInto(folder));

    {
        // Answering No must leave the window open and the conversion running.
        MessageBoxAnswerer answerer({QMessageBox::No});
        m_window->close();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirmation Required"));
    }
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->queue()->isRunning());
    QVERIFY(ffmpegWritesInto(folder));

    MessageBoxAnswerer answerer({QMessageBox::Yes});
    // Closing through the window handle goes through the same confirmation; answering Yes stops
    // FFmpeg before close returns, which the checks without waiting below rely on.
    m_window->windowHandle()->close(); // the window manager's close asks the same question
    QVERIFY(!m_window->isVisible());
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!ffmpegWritesInto(folder)); // stopped before the window went
    QVERIFY(isEmptyFolder(folder));
}

void TestEngineBridge::terminationSignalClosesWithoutAsking_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestEngineBridge::terminationSignalClosesWithoutAsking()
{
    QFETCH(int, signalNumber);
    const QString folder = m_appData->root() + "/terminated " + QTest::currentDataTag();
    // A file left in the temp folder must be gone after the signal-driven close.
    QFile leftover(m_appData->temp() + "/1700000000.png");
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // The handler must be installed before the signal is raised, or the signal's default action
    // would end the test process.
    closeOnTermination(*m_window);
    m_window->show();
    QVERIFY(startSlowConversionInto(folder));

    MessageBoxAnswerer answerer({QMessageBox::No});
    // The answerer would say No if asked, so seeing no box at all shows that the signal closes
    // without a question.
    std::raise(signalNumber);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 5000);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(!ffmpegWritesInto(folder));
    QVERIFY(isEmptyFolder(folder));
    QVERIFY(!leftover.exists());
}

// A box waiting for an answer must not keep Mivora alive after the session has ended.
void TestEngineBridge::terminationSignalEndsAnOpenBox()
{
    closeOnTermination(*m_window);
    m_window->show();
    // SIGTERM arrives 200 ms into the modal warning. The 10-second timer closes any box still open
    // and sets rescued, so rescued staying false means the signal itself ended the box.
    QTimer::singleShot(200, [] { std::raise(SIGTERM); });
    bool rescued = false;
    QTimer::singleShot(10000, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            rescued = true;
            box->close();
        }
    });
    // warning blocks in the box's own event loop until something closes it.
    m_window->warning(QStringLiteral("Nobody will answer this."));
    QVERIFY(!rescued);
    QVERIFY(!m_window->isVisible());
}

// Files are probed on a thread of their own; closing must stop and wait for the probe however
// far it has got, the moment after the drop too.
void TestEngineBridge::closeWhileProbing()
{
    // Several windows, each closed at once after the drop, catch the probe thread at different
    // stages.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        emit m_window->fileDropped({m_clip, m_tone});
        QCOMPARE(m_window->queue()->rowCount(), 2);
        m_window->close();
        QVERIFY(!m_window->isVisible());
        // Nothing may still be running FFmpeg on any path under the test root once close has
        // returned.
        QVERIFY(!ffmpegWritesInto(m_appData->root()));
        m_window.reset();
    }
}

QTEST_MAIN(TestEngineBridge)
#include "tst_enginebridge.moc"
