// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/outputnames.h"
#include "platform/appfolders.h"
#include "run/queuefixture.h"
#include "run/runjournal.h"
#include "support/mediafixtures.h"
#include "support/testenvironment.h"

#include <csignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray checksum(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool touch(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

RunQueue::Item keptItem(const QString &input, State state)
{
    RunQueue::Item item;
    item.key = 7;
    item.state = state;
    item.input = input;
    item.outputName = QStringLiteral("shown");
    item.plannedName = QStringLiteral("planned");
    item.duration = QStringLiteral("00:00:10");
    item.durationSeconds = 10;
    return item;
}

} // namespace

// The list kept on disk: written as it changes, given back after a crash without the partial
// outputs of what was converting, and never a reason to touch somebody else's file.
class TestRunJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aListComesBackAsItWasLeft();
    void aFileListedAgainKeepsItsNewRow();
    void recovery_data();
    void recovery();
    void aSecondMivoraKeepsItsHandsOff();
    void aKilledRunLeavesOnlyWhatRecoveryCleansUp();

private:
    QString journalPath() const { return m_appData->root() + QStringLiteral("/list.db"); }
    std::unique_ptr<TestAppData> m_appData;
};

void TestRunJournal::init()
{
    m_appData = std::make_unique<TestAppData>();
    AppFolders::ensureTempFolder();
}

// Rows, their names and states are kept through a clean exit while something is left to
// convert, come back once, and are let go once everything is converted.
void TestRunJournal::aListComesBackAsItWasLeft()
{
    QTemporaryDir inputs;
    const QStringList paths = {inputs.filePath("a.wav"), inputs.filePath("b.wav"),
                               inputs.filePath("c.wav")};
    for (const QString &path : paths)
        QVERIFY(touch(path));
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        QVERIFY(f.queue->keptItems().isEmpty());
        QVERIFY(f.addReady(paths));
        QVERIFY(f.queue->rename(2, "Holiday").isEmpty());
        f.queue->start(mp3Plan());
        QVERIFY(f.running(0));
        touch(inputs.filePath("a.mp3"));
        f.jobs->held.at(0)->end(Jobs::Result::succeeded({inputs.filePath("a.mp3")}));
        QVERIFY(f.running(1));
        f.jobs->held.at(1)->end(Jobs::Result::failed("Invalid data found"));
        QVERIFY(f.running(2));
        // Mivora closes here, with the third row converting.
    }
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        const QList<RunQueue::Item> kept = f.queue->keptItems();
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.at(0).state, State::Done);
        QCOMPARE(kept.at(0).outputPath, inputs.filePath("a.mp3"));
        QCOMPARE(kept.at(1).state, State::Failed);
        QCOMPARE(kept.at(2).state, State::Waiting);
        QCOMPARE(kept.at(2).outputName, QStringLiteral("Holiday"));
        f.queue->addFiles({inputs.filePath("late.wav")}); // came on the command line meanwhile
        f.queue->restoreKept();
        QVERIFY(f.queue->keptItems().isEmpty());
        QCOMPARE(f.inputs(), QStringList({inputs.filePath("late.wav")}) + paths);
        QCOMPARE(f.jobs->probed, QStringList{inputs.filePath("late.wav")}); // facts were kept
        f.queue->remove(2);
    }
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        QCOMPARE(f.queue->keptItems().size(), 3); // each row once, the removed one gone
        f.queue->discardKept();
    }
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        QVERIFY(f.queue->keptItems().isEmpty());
        QVERIFY(f.addReady({paths.at(0)}));
        f.queue->start(mp3Plan());
        QVERIFY(f.running(0));
        f.jobs->held.at(0)->end(Jobs::Result::succeeded({inputs.filePath("a.mp3")}));
        QVERIFY(waitFor([&] { return !f.queue->isRunning(); }));
    }
    Fixture f;
    f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
    QVERIFY(f.queue->keptItems().isEmpty());
}

// A file given again before the kept list is put back is listed once, under its new row.
void TestRunJournal::aFileListedAgainKeepsItsNewRow()
{
    QTemporaryDir inputs;
    const QStringList paths = {inputs.filePath("a.wav"), inputs.filePath("b.wav")};
    for (const QString &path : paths)
        QVERIFY(touch(path));
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        QVERIFY(f.addReady(paths));
    }
    {
        Fixture f;
        f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
        QCOMPARE(f.queue->keptItems().size(), 2);
        QVERIFY(f.addReady({inputs.filePath("./b.wav")}));
        f.queue->restoreKept();
        QCOMPARE(f.inputs(), QStringList({inputs.filePath("./b.wav"), paths.at(0)}));
    }
    Fixture f;
    f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
    QCOMPARE(f.queue->keptItems().size(), 2); // the kept row of b is gone from the journal too
    f.queue->discardKept();
}

void TestRunJournal::recovery_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("partialShape");
    QTest::addColumn<bool>("outputThere");
    QTest::addColumn<bool>("inputThere");
    QTest::addColumn<int>("recovered");
    QTest::addColumn<bool>("recordedFileLeft");
    QTest::newRow("converting") << int(State::Running) << true << false << true
                                << int(State::Waiting) << false;
    QTest::newRow("converting, record damaged")
        << int(State::Running) << false << false << true << int(State::Waiting) << true;
    QTest::newRow("done, output there")
        << int(State::Done) << true << true << true << int(State::Done) << false;
    QTest::newRow("done, output gone")
        << int(State::Done) << true << false << true << int(State::Waiting) << false;
    QTest::newRow("ripped track gone with temp")
        << int(State::Running) << true << false << false << int(State::Failed) << false;
}

void TestRunJournal::recovery()
{
    QFETCH(int, state);
    QFETCH(bool, partialShape);
    QFETCH(bool, outputThere);
    QFETCH(bool, inputThere);
    QFETCH(int, recovered);
    QFETCH(bool, recordedFileLeft);
    QTemporaryDir folder;
    const QString input = folder.filePath("clip.mkv");
    if (inputThere)
        QVERIFY(touch(input));
    RunQueue::Item item = keptItem(input, State(state));
    item.partialPath = partialShape ? Conversion::partialOutputPath(folder.filePath("clip"), "mp4")
                                    : folder.filePath("holiday.mp4"); // somebody's own file
    QVERIFY(touch(item.partialPath));
    item.outputPath = folder.filePath("clip.mp4");
    if (outputThere)
        QVERIFY(touch(item.outputPath));
    {
        Run::Journal journal(journalPath());
        QVERIFY(journal.isOpen());
        journal.write({item});
    }
    Fixture f;
    f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
    QCOMPARE(f.queue->keptItems().size(), 1);
    const RunQueue::Item back = f.queue->keptItems().first();
    QCOMPARE(int(back.state), recovered);
    QCOMPARE(QFileInfo::exists(item.partialPath), recordedFileLeft);
    QVERIFY(back.partialPath.isEmpty());
    if (back.state == State::Waiting)
        QCOMPARE(back.outputName, QStringLiteral("planned"));
    QCOMPARE(QFileInfo::exists(input), inputThere);
}

void TestRunJournal::aSecondMivoraKeepsItsHandsOff()
{
    QTemporaryDir folder;
    RunQueue::Item item = keptItem(folder.filePath("clip.mkv"), State::Running);
    QVERIFY(touch(item.input));
    item.partialPath = Conversion::partialOutputPath(folder.filePath("clip"), "mp4");
    QVERIFY(touch(item.partialPath));
    Run::Journal first(journalPath());
    first.write({item});
    Run::Journal second(journalPath());
    QVERIFY(!second.isOpen());
    QVERIFY(second.items().isEmpty());
    Fixture f;
    f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
    QVERIFY(f.queue->keptItems().isEmpty());
    QVERIFY(QFileInfo::exists(item.partialPath)); // the first one's conversion goes on
}

// The real thing: a run killed with SIGKILL mid-conversion leaves a hidden partial file and no
// file under the finished name; the next start finds the row, waiting again, and removes it.
void TestRunJournal::aKilledRunLeavesOnlyWhatRecoveryCleansUp()
{
    QTemporaryDir folder;
    const QString input = folder.filePath("long talk.wav");
    QVERIFY(MediaFixtures::makeAudio(input, 20));
    const QByteArray before = checksum(input);
    const QString outputs = folder.filePath("out");
    QVERIFY(QDir().mkpath(outputs));

    QProcess keeper;
    keeper.setProgram(QStringLiteral(MIVORA_LIST_KEEPER));
    keeper.setArguments({journalPath(), input, outputs});
    keeper.setProcessChannelMode(QProcess::ForwardedChannels);
    keeper.start();
    QVERIFY(keeper.waitForStarted());
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QStringList files = filesIn(outputs);
            return files.size() == 1 && QFileInfo(outputs + "/" + files.first()).size() > 0;
        },
        20000));
    ::kill(pid_t(keeper.processId()), SIGKILL);
    QVERIFY(keeper.waitForFinished());
    const QStringList left = filesIn(outputs);
    QCOMPARE(left.size(), 1);
    QVERIFY(Conversion::isPartialOutputPath(outputs + "/" + left.first()));
    QVERIFY(left.first().startsWith(QLatin1Char('.')));

    Fixture f;
    f.queue->setJournal(std::make_unique<Run::Journal>(journalPath()));
    QCOMPARE(f.queue->keptItems().size(), 1);
    QCOMPARE(f.queue->keptItems().first().state, State::Waiting);
    QCOMPARE(f.queue->keptItems().first().input, input);
    QCOMPARE(filesIn(outputs), QStringList());
    QCOMPARE(checksum(input), before);
    QCOMPARE(filesIn(folder.path()), (QStringList{"long talk.wav"}));
}

QTEST_GUILESS_MAIN(TestRunJournal)
#include "tst_runjournal.moc"
