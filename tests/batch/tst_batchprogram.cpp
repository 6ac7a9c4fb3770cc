// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/mediafixtures.h"
#include "support/testenvironment.h"

#include <csignal>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The built program run as a user runs it from a terminal on a machine without a display.
namespace {

// Exit codes the program is expected to return: 1 when some files failed, 2 when the command line
// or setup is refused.
constexpr int someFailed = 1;
constexpr int badUsage = 2;

// exitCode stays -1 when run gives up, so comparisons against 0, 1 or 2 then fail.
struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Removing the display variables makes the program start as it would with no display at all.
// APPDATA is pointed at the given root, which the tests vary to give or withhold the catalogue.
QProcessEnvironment headless(const QString &appDataRoot)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("APPDATA", appDataRoot);
    return environment;
}

// Standard input comes from the null device so the program can never block waiting on the
// terminal. MIVORA_PROGRAM is the path of the built program.
void startProgram(QProcess &program, const QStringList &arguments, const QString &appDataRoot)
{
    program.setProcessEnvironment(headless(appDataRoot));
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(QStringLiteral(MIVORA_PROGRAM), arguments);
}

// Waits up to 120000 ms, two minutes. On a timeout or a crash it returns the default Outcome, so
// callers see exit code -1. Output is read only after the process ends and is decoded as UTF-8.
Outcome run(const QStringList &arguments, const QString &appDataRoot)
{
    QProcess program;
    startProgram(program, arguments, appDataRoot);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// The plain records of a run, each split into its fields.
QList<QStringList> records(const QString &errors)
{
    // Each non-empty line of standard error is one record, with its fields separated by tabs.
    // Since a line is never empty, every record has at least one field, and first() is safe.
    QList<QStringList> all;
    for (const QString &line : errors.split('\n', Qt::SkipEmptyParts))
        all << line.split('\t');
    return all;
}

QList<QStringList> recordsOf(const QList<QStringList> &all, const QString &kind)
{
    QList<QStringList> some;
    for (const QStringList &record : all) {
        if (record.first() == kind)
            some << record;
    }
    return some;
}

// Walks subfolders too and includes hidden and system files, so no leftover file escapes notice.
// Returns full paths.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
    return files;
}

// Processes whose command line names the path: FFmpeg writing into a test's folder.
QStringList processesNaming(const QString &path)
{
    // Reads /proc, so this works on Linux only. cmdline holds the arguments separated by NUL
    // bytes, so a plain byte search finds the path anywhere in them. Entries that are not
    // processes have no cmdline; open fails and they are skipped.
    QStringList found;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile commandLine("/proc/" + pid + "/cmdline");
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(path.toUtf8()))
            found << pid;
    }
    return found;
}

} // namespace

class TestBatchProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsTheGoodFilesAndReportsTheRest_data();
    void convertsTheGoodFilesAndReportsTheRest();
    void listsEveryRow();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();
    void aSignalStopsTheRunCleanly_data();
    void aSignalStopsTheRunCleanly();
    void tellsItsVersionAndUsage();

private:
    // m_appData supplies the catalogue root and the temp folder checked after runs. m_media holds
    // the three clips. m_long lasts 60 s, so a conversion is still running when the signal test
    // interrupts it.
    TestAppData m_appData;
    QTemporaryDir m_media;
    QString m_first;
    QString m_second;
    QString m_long;
};

void TestBatchProgram::initTestCase()
{
    // Each fixture must be made, or the later tests would fail for the wrong reason. The name
    // "first clip" contains a space, so paths with spaces are exercised.
    m_appData.installPristineDatabase();
    m_first = m_media.filePath("first clip.mp4");
    m_second = m_media.filePath("second.mkv");
    m_long = m_media.filePath("long.mp4");
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_first, "160x120", 1));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_second, "160x120", 1));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_long, "320x240", 60));
}

void TestBatchProgram::convertsTheGoodFilesAndReportsTheRest_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain records") << true;
    QTest::newRow("sentences") << false;
}

// Arguments are numbered by position: 1 first, 2 missing, 3 second, 4 first again. Files 2 and 4
// fail, so the exit code is 1, and only 1 and 3 produce outputs.
void TestBatchProgram::convertsTheGoodFilesAndReportsTheRest()
{
    QFETCH(bool, plain);

    QTemporaryDir outputs;
    const QString missing = m_media.filePath("missing.mp4");
    // The first clip named again is converted once, and the files keep their numbers.
    QStringList arguments{"--preset", "MP4/Low (360p)", "--output-folder", outputs.path(),
                          m_first,    missing,          m_second,          m_first};
    // The same run is checked both as plain records and as human sentences.
    if (plain)
        arguments.prepend("--progress=plain");
    const Outcome outcome = run(arguments, m_appData.root());
    QCOMPARE(outcome.exitCode, someFailed);

    // Exactly one complete output for each good clip, and nothing left behind in temp.
    const QStringList made = filesIn(outputs.path());
    // Outputs are named by the input's complete base name plus ".mp4", so "first clip.mp4" keeps
    // its name in the output folder.
    QCOMPARE(made.size(), 2);
    for (const QString &clip : {m_first, m_second}) {
        const QString output = outputs.filePath(QFileInfo(clip).completeBaseName() + ".mp4");
        QVERIFY2(made.contains(output), qPrintable(made.join(", ")));
        QVERIFY(MediaFixtures::decodes(output));
    }
    // The batch kept to a temp folder of its own, and took it along.
    QCOMPARE(filesIn(m_appData.temp()), QStringList());
    // filesIn sees only files. This also rules out empty folders left in temp.
    QVERIFY(QDir(m_appData.temp()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    if (!plain) {
        // Sentences are checked only for naming each output and the missing input.
        for (const QString &path : made + QStringList{missing})
            QVERIFY2(outcome.errors.contains(path), qPrintable(outcome.errors));
        return;
    }
    const QList<QStringList> all = records(outcome.errors);
    const QList<QStringList> done = recordsOf(all, "done");
    // Conversions run side by side: either may end first.
    QStringList doneNumbers;
    for (const QStringList &record : done) {
        // A done record holds the kind, the file's number and the output path.
        QCOMPARE(record.size(), 3);
        doneNumbers << record.at(1);
        QVERIFY2(made.contains(record.at(2)), qPrintable(record.join('|')));
    }
    doneNumbers.sort();
    QCOMPARE(doneNumbers, (QStringList{"1", "3"}));
    const QList<QStringList> failed = recordsOf(all, "failed");
    // The failed records are expected in argument order, 2 before 4.
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.first().size(), 3);
    QCOMPARE(failed.first().at(1), "2");
    QCOMPARE(failed.last().at(1), "4");
    // The summary counts 2 done and 2 failed, appears once and comes last.
    QCOMPARE(recordsOf(all, "summary"), (QList<QStringList>{{"summary", "2", "2"}}));
    QCOMPARE(all.last().first(), "summary");
    for (const QStringList &record : all) {
        QVERIFY2(QStringList({"start", "progress", "done", "failed", "summary"})
                     .contains(record.first()),
                 qPrintable(record.join('|')));
        if (record.first() == "start")
            QVERIFY(record.at(1) == "1" || record.at(1) == "3");
    }
}

void TestBatchProgram::listsEveryRow()
{
    // Each listed line is a row name and its description joined by exactly one tab. The two spot
    // checks pin that format.
    const Outcome outcome = run({"--list-presets"}, m_appData.root());
    QCOMPARE(outcome.exitCode, 0);
    const QStringList lines = outcome.output.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 50);
    QVERIFY(lines.contains("MP4/HD (720p)\tH.264 Main, up to 1280x720, AAC 160 kbps"));
    QVERIFY(lines.contains("Apple/iPhone\tH.264 High, up to 1920x1080, AAC 160 kbps"));
    for (const QString &line : lines)
        QCOMPARE(line.count('\t'), 1);
}

// Bad usage ends at once with its reason and makes nothing.
void TestBatchProgram::refusesWhatItCannotDo_data()
{
    // catalogue false swaps in an empty app data folder. folderExists false points the output at a
    // subfolder that does not exist.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<bool>("folderExists");

    const QString good = "MP4/HD (720p)";
    QTest::newRow("unknown preset") << QStringList{"--preset", "MP4/Ultra HD 8K"} << true << true;
    QTest::newRow("a row that burns a disc")
        << QStringList{"--preset", "DVD/PAL 16:9"} << true << true;
    QTest::newRow("an audio CD row")
        << QStringList{"--preset", "Audio CD/CD Audio"} << true << true;
    QTest::newRow("no catalogue") << QStringList{"--preset", good} << false << true;
    QTest::newRow("no output folder") << QStringList{"--preset", good} << true << false;
    QTest::newRow("too many jobs") << QStringList{"--preset", good, "--jobs", "9"} << true << true;
    QTest::newRow("unknown option") << QStringList{"--preset", good, "--fast"} << true << true;
}

void TestBatchProgram::refusesWhatItCannotDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, catalogue);
    QFETCH(bool, folderExists);

    QTemporaryDir outputs;
    QTemporaryDir emptyAppData;
    const QString folder = folderExists ? outputs.path() : outputs.filePath("not there");
    // Every row gets the same folder and one good clip, so the row's own fault is the only thing
    // wrong.
    const Outcome outcome = run(arguments + QStringList{"--output-folder", folder, m_first},
                                catalogue ? m_appData.root() : emptyAppData.path());
    QCOMPARE(outcome.exitCode, badUsage);
    QVERIFY(!outcome.errors.trimmed().isEmpty());
    QCOMPARE(filesIn(outputs.path()), QStringList());
    // Only the three fixtures remain in the media folder.
    QCOMPARE(filesIn(m_media.path()).size(), 3); // no output next to the input either
}

void TestBatchProgram::aSignalStopsTheRunCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("terminated") << SIGTERM;
}

// Once FFmpeg writes, the signal ends the batch: no FFmpeg outlives it and no
// partial output stays.
void TestBatchProgram::aSignalStopsTheRunCleanly()
{
    QFETCH(int, signalNumber);

    QTemporaryDir outputs;
    QProcess program;
    // The 60-second clip comes first, so a conversion is under way when the signal arrives.
    startProgram(program,
                 {"--preset", "MP4/Low (360p)", "--progress=plain", "--output-folder",
                  outputs.path(), m_long, m_first},
                 m_appData.root());
    // FFmpeg has begun to write the output.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Waits for an output file and an FFmpeg process naming the folder, or for the program
            // to end. The timeout is 60 s. The program must still be running afterwards, or there
            // would be nothing to interrupt.
            return (!filesIn(outputs.path()).isEmpty() &&
                    !processesNaming(outputs.path()).isEmpty()) ||
                   program.state() == QProcess::NotRunning;
        },
        60000));
    QCOMPARE(program.state(), QProcess::Running);
    ::kill(pid_t(program.processId()), signalNumber);
    QVERIFY(program.waitForFinished(20000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // A normal exit with 128 plus the signal number shows the program handled the signal itself
    // rather than being killed by it.
    QCOMPARE(program.exitCode(), 128 + signalNumber);
    QCOMPARE(processesNaming(outputs.path()), QStringList());
    QCOMPARE(filesIn(outputs.path()), QStringList());
    const QList<QStringList> all = records(errors);
    QCOMPARE(recordsOf(all, "done"), QList<QStringList>());
    // Both files count as failed. One stopped record carries the signal number, and a summary of 0
    // done and 2 failed comes last.
    QCOMPARE(recordsOf(all, "failed").size(), 2);
    QCOMPARE(recordsOf(all, "stopped"),
             (QList<QStringList>{{"stopped", QString::number(signalNumber)}}));
    QCOMPARE(all.last(), (QStringList{"summary", "0", "2"}));
}

void TestBatchProgram::tellsItsVersionAndUsage()
{
    const Outcome version = run({"--version"}, m_appData.root());
    QCOMPARE(version.exitCode, 0);
    // MIVORA_VERSION is the version the build defines. The help text must mention each option a
    // user needs.
    QVERIFY2(version.output.contains(MIVORA_VERSION), qPrintable(version.output));
    const Outcome help = run({"--help"}, m_appData.root());
    QCOMPARE(help.exitCode, 0);
    for (const char *option :
         {"--preset", "--output-folder", "--jobs", "--progress=plain", "--list-presets"})
        QVERIFY2(help.output.contains(option), qPrintable(help.output));
}

QTEST_GUILESS_MAIN(TestBatchProgram)
#include "tst_batchprogram.moc"
