#include "cdfixtures.h"
#include "cdrip/cdripthread.h"
#include "support/testenvironment.h"

#include <mutex>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace CdRip;
using namespace CdFixtures;

namespace {

// Every signal of one rip, in the order the thread emitted them, with the rip folder written
// as "<rip>" so the expectations don't depend on the clock.
class SignalLog : public QObject
{
public:
    explicit SignalLog(CDRipThread &thread)
    {
        auto add = [this](const QString &line) {
            const std::lock_guard lock(m_lock);
            m_lines << line;
        };
        QObject::connect(
            &thread, &CDRipThread::ripStarted, this,
            [add](int count) { add(QStringLiteral("ripStarted %1").arg(count)); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CDRipThread::startedFile, this,
            [add](int track) { add(QStringLiteral("startedFile %1").arg(track)); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CDRipThread::progress, this,
            [add](int percentage) { add(QStringLiteral("progress %1").arg(percentage)); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CDRipThread::finishedFile, this,
            [this, add](const QString &file) {
                {
                    const std::lock_guard lock(m_lock);
                    m_files << file;
                }
                add(QStringLiteral("finishedFile <rip>/") + QFileInfo(file).fileName());
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CDRipThread::ripComplete, this, [add] { add(QStringLiteral("ripComplete")); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &CDRipThread::error, this,
            [add](const QString &msg) { add(QStringLiteral("error ") + msg); },
            Qt::DirectConnection);
    }

    QStringList lines() const
    {
        const std::lock_guard lock(m_lock);
        return m_lines;
    }
    QStringList files() const
    {
        const std::lock_guard lock(m_lock);
        return m_files;
    }

private:
    mutable std::mutex m_lock; // the lines are written on the rip thread
    QStringList m_lines;
    QStringList m_files;
};

QStringList rip(CDRipThread &thread, const QStringList &tracks,
                const QString &device = QStringLiteral("/dev/sr0"), QStringList *files = nullptr)
{
    SignalLog log(thread);
    thread.setParameters(device, tracks);
    thread.start();
    if (!thread.wait(10000))
        return {QStringLiteral("<still running>")};
    if (files)
        *files = log.files();
    return log.lines();
}

QStringList ripFolders(const TestAppData &appData)
{
    return QDir(appData.temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestCDRipThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ripsTheListedTracks_data();
    void ripsTheListedTracks();
    void cancelDuringTheSecondOfThree();
    void readFailureOnOneTrackGoesOn();
    void noDisc();
    void refusedLock();

private:
    std::unique_ptr<TestAppData> m_appData;
    std::shared_ptr<FakeDisc> m_disc;
};

void TestCDRipThread::init()
{
    // The old folder goes first: it puts back the APPDATA it found.
    m_appData.reset();
    m_appData = std::make_unique<TestAppData>();
    m_disc = std::make_shared<FakeDisc>();
    // Tracks 1-5 of 45 sectors each: two progress reports per track (0 and 50).
    m_disc->trackSectors = {45, 45, 45, 45, 45};
}

void TestCDRipThread::ripsTheListedTracks_data()
{
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QStringList>("signalLines");
    QTest::newRow("tracks 2 and 5") << QStringList{QStringLiteral("2"), QStringLiteral("5")}
                                    << QStringList{QStringLiteral("ripStarted 2"),
                                                   QStringLiteral("startedFile 1"),
                                                   QStringLiteral("progress 0"),
                                                   QStringLiteral("progress 50"),
                                                   QStringLiteral("finishedFile <rip>/Track 2.wav"),
                                                   QStringLiteral("startedFile 2"),
                                                   QStringLiteral("progress 0"),
                                                   QStringLiteral("progress 50"),
                                                   QStringLiteral("finishedFile <rip>/Track 5.wav"),
                                                   QStringLiteral("ripComplete")};
    QTest::newRow("empty list") << QStringList{}
                                << QStringList{QStringLiteral("ripStarted 0"),
                                               QStringLiteral("ripComplete")};
}

void TestCDRipThread::ripsTheListedTracks()
{
    QFETCH(QStringList, tracks);
    QFETCH(QStringList, signalLines);
    CDRipThread thread(fakeOpener(m_disc));
    QStringList files;
    QCOMPARE(rip(thread, tracks, QStringLiteral("/dev/sr0"), &files), signalLines);

    // One new rip folder named by the Unix time, holding exactly the announced tracks.
    const QStringList folders = ripFolders(*m_appData);
    QCOMPARE(folders.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}$")).match(folders.first()).hasMatch());
    const QString folder = m_appData->temp() + QLatin1Char('/') + folders.first();
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), tracks.size());
    for (int i = 0; i < tracks.size(); ++i) {
        QCOMPARE(files[i], folder + QStringLiteral("/Track ") + tracks[i] + QStringLiteral(".wav"));
        const std::uint32_t start = 45 * (tracks[i].toUInt() - 1);
        QFile wav(files[i]);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        QVERIFY(wav.readAll() == expectedWav(start, 45));
    }
    // Every lock was undone: the drive was locked once and released once.
    QCOMPARE(m_disc->lockCalls(), (QList<bool>{true, false}));
}

void TestCDRipThread::cancelDuringTheSecondOfThree()
{
    CDRipThread thread(fakeOpener(m_disc));
    m_disc->beforeRead = [&thread](std::uint32_t lba) {
        if (lba == 45 + 20)
            thread.cancel();
    };
    QCOMPARE(rip(thread, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}),
             (QStringList{QStringLiteral("ripStarted 3"), QStringLiteral("startedFile 1"),
                          QStringLiteral("progress 0"), QStringLiteral("progress 50"),
                          QStringLiteral("finishedFile <rip>/Track 1.wav"),
                          QStringLiteral("startedFile 2"), QStringLiteral("progress 0"),
                          QStringLiteral("progress 50"),
                          QStringLiteral("error Ripping was cancelled.")}));
    QCOMPARE(m_disc->lockCalls(), (QList<bool>{true, false}));
}

void TestCDRipThread::readFailureOnOneTrackGoesOn()
{
    m_disc->failures[3 * 45 + 20] = ReadResult::Failed;
    CDRipThread thread(fakeOpener(m_disc));
    QCOMPARE(rip(thread, {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}),
             (QStringList{
                 QStringLiteral("ripStarted 3"), QStringLiteral("startedFile 1"),
                 QStringLiteral("progress 0"), QStringLiteral("progress 50"),
                 QStringLiteral("finishedFile <rip>/Track 3.wav"), QStringLiteral("startedFile 2"),
                 QStringLiteral("progress 0"), QStringLiteral("error Cannot extract track 4"),
                 QStringLiteral("startedFile 3"), QStringLiteral("progress 0"),
                 QStringLiteral("progress 50"), QStringLiteral("finishedFile <rip>/Track 5.wav"),
                 QStringLiteral("ripComplete")}));
}

void TestCDRipThread::noDisc()
{
    m_disc->trackSectors.clear();
    CDRipThread thread(fakeOpener(m_disc));
    const QStringList expected{QStringLiteral("ripStarted 1"),
                               QStringLiteral("error Cannot open CD drive /dev/sr0")};
    QCOMPARE(rip(thread, {QStringLiteral("1")}), expected);
    QCOMPARE(rip(thread, {QStringLiteral("1")}, QStringLiteral("/dev/sr9")),
             (QStringList{QStringLiteral("ripStarted 1"),
                          QStringLiteral("error Cannot open CD drive /dev/sr9")}));
    QVERIFY(ripFolders(*m_appData).isEmpty());
    // The drive was opened once, its table of contents unreadable, and released again.
    QCOMPARE(m_disc->lockCalls(), (QList<bool>{true, false}));
}

void TestCDRipThread::refusedLock()
{
    m_disc->refuseLock = true;
    CDRipThread thread(fakeOpener(m_disc));
    QCOMPARE(rip(thread, {QStringLiteral("1")}),
             (QStringList{QStringLiteral("ripStarted 1"),
                          QStringLiteral("error Cannot open CD drive /dev/sr0")}));
    QVERIFY(ripFolders(*m_appData).isEmpty());
}

QTEST_GUILESS_MAIN(TestCDRipThread)
#include "tst_cdripthread.moc"
