#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <csignal>
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The engine as the page reaches it: through mainwnd's calls and relayed signals.
class TestEngineBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void probesAreRelayed();
    void audioOnlyInputWithVideoPresetDropsVideo();
    void stopDeletesPartialOutput();
    void closeDuringConversion();
    void terminationSignalClosesWithoutAsking_data();
    void terminationSignalClosesWithoutAsking();
    void terminationSignalEndsAnOpenBox();

private:
    bool ffmpegRunsOn(const QString &output) const;

    std::unique_ptr<TestAppData> m_appData;
    std::unique_ptr<MainWindow> m_window;
    QString m_tone;
    QString m_clip;
};

void TestEngineBridge::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    m_appData->installPristineDatabase();
    m_tone = m_appData->root() + "/tone.wav";
    m_clip = m_appData->root() + "/clip.mkv";
    QVERIFY(MediaFixtures::makeAudio(m_tone, 2));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_clip, "640x480", 60));
}

void TestEngineBridge::init()
{
    m_window = std::make_unique<MainWindow>();
}

void TestEngineBridge::cleanup()
{
    m_window.reset();
}

bool TestEngineBridge::ffmpegRunsOn(const QString &output) const
{
    QProcess pgrep;
    pgrep.start("pgrep", {"-f", "-x", ".*ffmpeg.*" + QRegularExpression::escape(output)});
    pgrep.waitForFinished();
    return !pgrep.readAllStandardOutput().isEmpty();
}

void TestEngineBridge::probesAreRelayed()
{
    QSignalSpy ready(m_window.get(), &MainWindow::fileInfoReady);
    m_window->getFileInfo(m_tone);
    m_window->getFileInfo(m_clip);
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 60000);
    QCOMPARE(ready.at(0).at(0).toStringList().first(), QStringLiteral("tone.wav"));
    QCOMPARE(ready.at(1).at(1).toStringList().value(2).section(' ', 0, 0),
             QStringLiteral("640x480"));
}

void TestEngineBridge::audioOnlyInputWithVideoPresetDropsVideo()
{
    QSignalSpy complete(m_window.get(), &MainWindow::conversionComplete);
    const QString base = m_appData->root() + "/tone as video";
    m_window->startNewConversion(m_tone, "-s 640x480 -c:v mpeg4 -c:a aac", "", base, "mp4");
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 60000);
    QVERIFY2(complete.first().at(0).toBool(), qPrintable(complete.first().at(2).toString()));
    QVERIFY(MediaFixtures::decodes(base + ".mp4"));
}

// Wherever it was written, a stopped run's partial output goes with it.
void TestEngineBridge::stopDeletesPartialOutput()
{
    for (const QString &folder : {m_appData->temp() + "/555", m_appData->root() + "/user"}) {
        QDir().mkpath(folder);
        QSignalSpy started(m_window.get(), &MainWindow::startConversion);
        QSignalSpy cancelled(m_window.get(), &MainWindow::conversionCancelled);
        m_window->startNewConversion(m_clip, "-s 640x480 -c:v libx264 -preset placebo", "640x480",
                                     folder + "/clip", "mp4");
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
        QTest::qWait(1200);
        m_window->stopConversion();
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 5000);
        QVERIFY(!QFile::exists(folder + "/clip.mp4"));
    }
}

void TestEngineBridge::closeDuringConversion()
{
    const QString base = m_appData->root() + "/closing";
    QSignalSpy started(m_window.get(), &MainWindow::startConversion);
    m_window->show();
    m_window->startNewConversion(m_clip, "-s 640x480 -c:v libx264 -preset placebo", "640x480", base,
                                 "mp4");
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);

    {
        MessageBoxAnswerer answerer({QMessageBox::No});
        m_window->close();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text,
                 QStringLiteral("Conversions will be cancelled - are you sure you want to close?"));
    }
    QVERIFY(m_window->isVisible());
    QVERIFY(ffmpegRunsOn(base + ".mp4"));

    MessageBoxAnswerer answerer({QMessageBox::Yes});
    m_window->windowHandle()->close(); // the window manager's close asks the same question
    QVERIFY(!m_window->isVisible());
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!ffmpegRunsOn(base + ".mp4")); // stopped before the window went
    QVERIFY(!QFile::exists(base + ".mp4"));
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
    const QString base = m_appData->root() + "/terminated";
    QFile leftover(m_appData->temp() + "/1700000000.png");
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    closeOnTermination(*m_window);
    QSignalSpy started(m_window.get(), &MainWindow::startConversion);
    m_window->show();
    m_window->startNewConversion(m_clip, "-s 640x480 -c:v libx264 -preset placebo", "640x480", base,
                                 "mp4");
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);

    MessageBoxAnswerer answerer({QMessageBox::No});
    std::raise(signalNumber);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 5000);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(!ffmpegRunsOn(base + ".mp4"));
    QVERIFY(!QFile::exists(base + ".mp4"));
    QVERIFY(!leftover.exists());
}

// A box waiting for an answer must not keep Mivora alive after the session has ended.
void TestEngineBridge::terminationSignalEndsAnOpenBox()
{
    closeOnTermination(*m_window);
    m_window->show();
    QTimer::singleShot(200, [] { std::raise(SIGTERM); });
    bool rescued = false;
    QTimer::singleShot(10000, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            rescued = true;
            box->close();
        }
    });
    m_window->warning(QStringLiteral("Nobody will answer this."));
    QVERIFY(!rescued);
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestEngineBridge)
#include "tst_enginebridge.moc"
