// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"
#include "run/queuefixture.h"
#include "run/runqueue.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using Burn::DiscKind;

namespace {

// Its video and audio rates also turn listed minutes into bytes when the fill is measured for a
// DVD.
const QString dvdRow =
    QStringLiteral("-s 720x576 -aspect 16:9 -target pal-dvd -b:v 4500k -b:a 192k");
const QString cdRow = QStringLiteral("-vn -ar 44100 -ac 2 -c:a pcm_s16le");

// A CD plan converts to WAV with cdRow and a DVD plan to MPG with dvdRow; both end with a burn to
// the given address.
Run::Plan burnPlan(DiscKind kind, const QString &address,
                   Burn::DvdLayers layers = Burn::DvdLayers::Single)
{
    const bool dvd = kind == DiscKind::VideoDvd;
    return {dvd ? dvdRow : cdRow,
            dvd ? "mpg" : "wav",
            {},
            Run::BurnTarget{kind, address, {}, layers},
            "PAL 16:9"};
}

// Rows of these lengths, probed.
bool addLengths(Fixture &f, const QStringList &lengths)
{
    QStringList paths;
    for (const QString &length : lengths) {
        // Numbers continue from the rows already listed plus those added in this call, so names
        // stay distinct across calls: two lengths added to an empty queue give "/in/0.mkv" and
        // "/in/1.mkv", and a later call starts at "/in/2.mkv".
        paths << QStringLiteral("/in/%1.mkv").arg(f.queue->rowCount() + paths.size());
        f.jobs->facts.insert(paths.last(), {length, true, true});
    }
    f.queue->addFiles(paths);
    return f.loaded();
}

QString told(const QSignalSpy &spy)
{
    // The first argument of the first emission, or empty when nothing was emitted.
    return spy.isEmpty() ? QString() : spy.first().first().toString();
}

} // namespace

// Lets the data columns and QFETCH carry these enums.
Q_DECLARE_METATYPE(Burn::DiscKind)
Q_DECLARE_METATYPE(Burn::DvdLayers)

// A run that ends with a burn: whether its media fit on the disc and its target can be written,
// told before anything converts; what its burn row says; a failed burn written again from the
// files its run converted.
class TestBurnRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void runIsRefusedBeforeConverting_data();
    void runIsRefusedBeforeConverting();
    void burnRowSaysWhatItDoes_data();
    void burnRowSaysWhatItDoes();
    void failedBurnIsWrittenAgainWithoutConverting();
    void fillFollowsTheList();
    void destinationFollowsTheRows_data();
    void destinationFollowsTheRows();

private:
    std::unique_ptr<TestAppData> m_appData;
};

void TestBurnRun::init()
{
    // The last test's folder goes first, so that its end does not undo this one's.
    m_appData.reset();
    m_appData = std::make_unique<TestAppData>();
    // Made here so each test starts with the temp folder in place; the refusal test later checks
    // that it holds no subfolders.
    AppFolders::ensureTempFolder();
}

void TestBurnRun::runIsRefusedBeforeConverting_data()
{
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QStringList>("lengths");
    QTest::addColumn<Burn::DvdLayers>("layers");
    QTest::addColumn<QString>("target");  // an image under a folder of the test's; "" a drive
    QTest::addColumn<QString>("refusal"); // in the box; "" when the run starts
    // An hour plus 25 minutes makes 85 minutes, over the 80 an audio CD holds, so the image is
    // refused as well as the drive.
    QTest::newRow("85-minute album to a CD image")
        << DiscKind::AudioCd << QStringList{"01:00:00", "00:25:00"} << Burn::DvdLayers::Single
        << "album.cue"
        << "85 minutes";
    QTest::newRow("85-minute album to a CD")
        << DiscKind::AudioCd << QStringList{"01:25:00"} << Burn::DvdLayers::Single << ""
        << "80 minutes an audio CD holds";
    QTest::newRow("79 minutes to a CD")
        << DiscKind::AudioCd << QStringList{"01:19:00"} << Burn::DvdLayers::Single << ""
        << "";
    QTest::newRow("ten minutes to a CD image")
        << DiscKind::AudioCd << QStringList{"00:10:00"} << Burn::DvdLayers::Single << "album.cue"
        << "";
    QTest::newRow("three hours to a single-layer DVD")
        << DiscKind::VideoDvd << QStringList{"03:00:00"} << Burn::DvdLayers::Single << "films.iso"
        << "4.7 GB a single-layer DVD";
    QTest::newRow("three hours to a dual-layer DVD")
        << DiscKind::VideoDvd << QStringList{"03:00:00"} << Burn::DvdLayers::Dual << ""
        << "";
    // The rows are short, so only the target check can refuse this run.
    QTest::newRow("image in a read-only folder")
        << DiscKind::VideoDvd << QStringList{"00:00:10", "00:00:10"} << Burn::DvdLayers::Single
        << "locked/films.iso"
        << "No file can be written in";
    QTest::newRow("image in a folder that is a file")
        << DiscKind::AudioCd << QStringList{"00:00:10"} << Burn::DvdLayers::Single
        << "a file/album.cue"
        << "is not a folder";
}

void TestBurnRun::runIsRefusedBeforeConverting()
{
    QFETCH(DiscKind, kind);
    QFETCH(QStringList, lengths);
    QFETCH(Burn::DvdLayers, layers);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    if (target.startsWith("locked/") && geteuid() == 0)
        QSKIP("The superuser writes into any folder whatever its permissions.");
    QTemporaryDir folder;
    // Owner may read and enter "locked" but not write in it; "a file" is a plain file standing
    // where the image's folder should be.
    QVERIFY(QDir(folder.path()).mkdir("locked"));
    QVERIFY(QFile::setPermissions(folder.filePath("locked"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile file(folder.filePath("a file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Fixture f;
    // The folders are tried as the program tries them.
    f.jobs->realTargetCheck = true;
    QVERIFY(addLengths(f, lengths));
    QSignalSpy refused(f.queue.get(), &RunQueue::runRefused);
    // An empty target means the drive "/dev/sr0"; otherwise an image under the temporary folder.
    const QString address = target.isEmpty() ? "/dev/sr0" : "image:" + folder.filePath(target);
    const bool started = f.queue->start(burnPlan(kind, address, layers));

    // The run starts exactly when no refusal is expected, and is running exactly when it started.
    QCOMPARE(started, refusal.isEmpty());
    QCOMPARE(f.queue->isRunning(), started);
    if (started) {
        QVERIFY(f.running(0));
        // A started run gets no refusal afterwards either.
        QVERIFY(!refused.wait(100));
        return;
    }
    // Told from the event loop, in a box of its own; nothing was converted or made.
    QCOMPARE(refused.size(), 0);
    // Nothing is emitted during start(), so the refusal is awaited from the event loop.
    QVERIFY(refused.wait(1000));
    QVERIFY2(told(refused).contains(refusal), qPrintable(told(refused)));
    QCOMPARE(f.jobs->held.size(), 0);
    QCOMPARE(f.queue->rowCount(), lengths.size());
    for (int row = 0; row < lengths.size(); ++row)
        QCOMPARE(f.state(row), State::Waiting);
    // No job folder was made in the temp folder, and the test's folder still holds only the two
    // entries made above.
    QCOMPARE(QDir(AppFolders::temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"a file", "locked"}));
}

void TestBurnRun::burnRowSaysWhatItDoes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("waitingName");
    QTest::addColumn<QString>("waitingText");
    QTest::addColumn<QString>("endName");
    QTest::addColumn<QString>("note");
    // Whether the row reads as an image or a disc depends only on whether the address is an image
    // address.
    QTest::addColumn<QString>("box"); // "" when none is asked for
    QTest::newRow("image written") << "image:/out/disc.iso" << true << "Disc Image"
                                   << "Waiting to write the disc image..."
                                   << "Disc image complete"
                                   << "Done"
                                   << "";
    QTest::newRow("image not written") << "image:/out/disc.iso" << false << "Disc Image"
                                       << "Waiting to write the disc image..."
                                       << "Disc image failed"
                                       << "The disc image could not be written"
                                       << "The disc image could not be written.";
    QTest::newRow("disc burned") << "/dev/sr0" << true << "Burning Phase"
                                 << "Waiting to burn..."
                                 << "Burn complete"
                                 << "Done"
                                 << "";
    QTest::newRow("disc not burned") << "/dev/sr0" << false << "Burning Phase"
                                     << "Waiting to burn..."
                                     << "Burn failed"
                                     << "The disc could not be burned"
                                     << "The disc could not be burned.";
}

void TestBurnRun::burnRowSaysWhatItDoes()
{
    QFETCH(QString, address);
    QFETCH(bool, succeeds);
    QFETCH(QString, waitingName);
    QFETCH(QString, waitingText);
    QFETCH(QString, endName);
    QFETCH(QString, note);
    QFETCH(QString, box);
    Fixture f;
    QVERIFY(addLengths(f, {"00:00:10"}));
    QSignalSpy failed(f.queue.get(), &RunQueue::burnFailed);
    QVERIFY(f.queue->start(burnPlan(DiscKind::VideoDvd, address)));
    // Row 0 is the file and row 1 is the burn row, which shows its wording before anything has
    // run.
    QCOMPARE(f.role(1, RunQueue::OutputNameRole).toString(), waitingName);
    QCOMPARE(f.role(1, RunQueue::DurationRole).toString(), waitingText);
    QVERIFY(f.running(0));
    // Ending the conversion lets the burn run as held job 1.
    f.jobs->held.at(0)->end(Jobs::Result::succeeded({"/t/a.mpg"}));
    QVERIFY(f.running(1));
    const QString verdict = "Verified: every file matches.";
    const QString cause = "genisoimage: Operation not permitted";
    // A successful burn carries the check's verdict as its text; a failed one carries the tool's
    // cause.
    f.jobs->held.at(1)->end(succeeds ? Jobs::Result{Jobs::Outcome::Succeeded, verdict, {}}
                                     : Jobs::Result::failed(cause));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));

    QCOMPARE(f.state(1), succeeds ? State::Done : State::Failed);
    QCOMPARE(f.role(1, RunQueue::OutputNameRole).toString(), endName);
    QCOMPARE(f.queue->progressNote(), note);
    // The check's verdict stays in the row; a failure's cause is its tip and the box's.
    QCOMPARE(f.role(1, RunQueue::DurationRole).toString(), succeeds ? verdict : QString());
    QCOMPARE(f.role(1, RunQueue::FailureRole).toString(), succeeds ? QString() : cause);
    // No box is expected for a success, so burnFailed must stay silent.
    if (box.isEmpty()) {
        QVERIFY(!failed.wait(100));
        return;
    }
    QVERIFY(failed.wait(1000));
    // The box starts with its sentence, then gives the cause and offers a retry.
    QVERIFY2(told(failed).startsWith(box), qPrintable(told(failed)));
    QVERIFY2(told(failed).contains(cause), qPrintable(told(failed)));
    QVERIFY2(told(failed).contains("Retry"), qPrintable(told(failed)));
}

void TestBurnRun::failedBurnIsWrittenAgainWithoutConverting()
{
    Fixture f;
    QVERIFY(addLengths(f, {"00:00:10", "00:00:10"}));
    // Two conversions are held jobs 0 and 1; the burn is held job 2.
    QVERIFY(f.queue->start(burnPlan(DiscKind::AudioCd, "image:/out/songs.cue")));
    for (int job = 0; job < 2; ++job) {
        QVERIFY(f.running(job));
        f.jobs->held.at(job)->end(Jobs::Result::succeeded({"/t/x.wav"}));
    }
    QVERIFY(f.running(2));
    const QString jobFolder = f.jobs->burns.first().jobFolder;
    // A file in the burn's job folder lets the test check later that a cancelled burn keeps it and
    // clearing removes it.
    QFile converted(jobFolder + "/a.wav");
    QVERIFY(converted.open(QIODevice::WriteOnly));
    converted.write(QByteArray(1000, 'x'));
    converted.close();
    f.jobs->held.at(2)->end(Jobs::Result::failed("No space left on device"));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QCOMPARE(f.state(2), State::Failed);

    // A target that cannot take the files now is refused, and the row waits to be tried again.
    f.jobs->unwritableTargets.insert("image:/out/songs.cue", "The disk is full.");
    QSignalSpy refused(f.queue.get(), &RunQueue::runRefused);
    // retry() returns false and the refusal reason is the text set for the address.
    QVERIFY(!f.queue->retry(2));
    QVERIFY(refused.wait(1000));
    QCOMPARE(told(refused), "The disk is full.");
    QCOMPARE(f.state(2), State::Failed);

    // Once it can, only the burn runs again, from the files kept in the job folder.
    f.jobs->unwritableTargets.clear();
    // Only one new held job and one new burn appear, with the same job folder, so neither file was
    // converted again.
    QVERIFY(f.queue->retry(2));
    QVERIFY(f.queue->isRunning());
    QVERIFY(f.running(3));
    QCOMPARE(f.jobs->held.size(), 4);
    QCOMPARE(f.jobs->burns.size(), 2);
    QCOMPARE(f.jobs->burns.last().jobFolder, jobFolder);
    QCOMPARE(f.state(0), State::Done);
    // Two rows of ten seconds each.
    QCOMPARE(f.queue->totalSeconds(), 20);
    // Stopping the image's writing keeps the row to be tried once more.
    QVERIFY(f.queue->canCancel());
    // Cancelling the retried burn leaves the row Failed, keeps its files, and the fake sees the
    // stop.
    QVERIFY(f.queue->cancel());
    QCOMPARE(f.state(2), State::Failed);
    QVERIFY(QFile::exists(converted.fileName()));
    QVERIFY(waitFor([&] { return f.jobs->held.at(3)->stopped.load(); }));
    QVERIFY(f.queue->retry(2));
    QVERIFY(f.running(4));
    f.jobs->held.at(4)->end(Jobs::Result::succeeded({"/out/songs.cue", "/out/songs.bin"}));
    QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    QCOMPARE(f.state(2), State::Done);
    QCOMPARE(f.queue->progressNote(), "Done");
    QCOMPARE(f.queue->overallProgress(), 1.0);
    QCOMPARE(f.jobs->held.size(), 5);

    // The converted files go with the burn row.
    f.queue->clearFinished();
    QCOMPARE(f.queue->rowCount(), 0);
    // Clearing the finished burn row removes its job folder.
    QVERIFY(!QFileInfo::exists(jobFolder));
}

void TestBurnRun::fillFollowsTheList()
{
    Fixture f;
    QSignalSpy changed(f.queue.get(), &RunQueue::contentChanged);
    f.queue->setChosenArguments(cdRow);
    // Arguments alone show no fill; it appears only once a disc is chosen.
    QCOMPARE(f.queue->discFillText(), QString());
    f.queue->setDiscChosen(true);
    f.queue->setChosenDiscKind(DiscKind::AudioCd);
    QVERIFY(addLengths(f, {"01:00:00", "00:25:00"}));
    QVERIFY(changed.size() > 0);
    // 60 plus 25 minutes against the CD's 80; the share above 1 marks the overflow, and removing
    // the hour leaves 25.
    QCOMPARE(f.queue->discFillText(), "85 of 80 min");
    QVERIFY(!f.queue->discFits());
    QVERIFY(f.queue->discFillShare() > 1);
    f.queue->remove(0);
    QCOMPARE(f.queue->discFillText(), "25 of 80 min");
    QVERIFY(f.queue->discFits());

    // The DVD rows' rates make bytes of the same minutes.
    f.queue->setChosenDiscKind(DiscKind::VideoDvd);
    f.queue->setChosenArguments(dvdRow);
    // The 25 minutes left, priced at dvdRow's rates, read in gigabytes against the single-layer
    // size.
    QCOMPARE(f.queue->discFillText(), "1.0 of 4.7 GB");
    f.queue->setDiscChosen(false);
    QCOMPARE(f.queue->discFillText(), QString());
}

void TestBurnRun::destinationFollowsTheRows_data()
{
    QTest::addColumn<QList<Kind>>("kinds");
    QTest::addColumn<QString>("destination");
    // CD tracks go to a new album folder under the music folder and DVD titles to the movies
    // folder; a mixed list joins its parts with "; ".
    const QString music =
        QDir::cleanPath(AppFolders::musicWithSeparator()).prepend("A new album folder in ");
    const QString videos = QDir::cleanPath(AppFolders::moviesWithSeparator());
    QTest::newRow("nothing listed") << QList<Kind>{} << "Next to each input";
    QTest::newRow("files") << QList<Kind>{Kind::File} << "Next to each input";
    QTest::newRow("ripped CD tracks") << QList<Kind>{Kind::CdTrack, Kind::CdTrack} << music;
    QTest::newRow("ripped DVD titles") << QList<Kind>{Kind::DvdTitle} << videos;
    QTest::newRow("a file and a title")
        << QList<Kind>{Kind::File, Kind::DvdTitle} << "Next to each input; " + videos;
}

void TestBurnRun::destinationFollowsTheRows()
{
    QFETCH(QList<Kind>, kinds);
    QFETCH(QString, destination);
    Fixture f;
    for (int at = 0; at < kinds.size(); ++at)
        QVERIFY(f.addReady({QStringLiteral("/in/%1.wav").arg(at)}, kinds.at(at)));
    QCOMPARE(f.queue->defaultDestination(), destination);
}

QTEST_GUILESS_MAIN(TestBurnRun)
#include "tst_burnrun.moc"
