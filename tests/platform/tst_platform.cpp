// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"
#include "platform/logfile.h"
#include "platform/shellwords.h"
#include "platform/toolrun.h"
#include "platform/usersettings.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void foldersFollowAppData_data();
    void foldersFollowAppData();
    void emptyAppDataFallsBackToXdgDataHome();
    void folderGettersEndInSeparator();
    void toolLookupPrefersProgramFolder();
    void logLinesAppend();
    void userSettingsLastBetweenLaunches();
    void shellCommandReadsBackAsTheWords();
};

void TestPlatform::foldersFollowAppData_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("APPDATA") << QByteArray("APPDATA");
    // Both spellings of the name are read, even where the environment treats names as
    // case-sensitive.
    QTest::newRow("appdata") << QByteArray("appdata");
}

void TestPlatform::foldersFollowAppData()
{
    QFETCH(QByteArray, variable);
    TestAppData appData;
    // Clearing the upper-case name first makes the lower-case row depend on that spelling alone.
    qunsetenv("APPDATA");
    qputenv(variable, "/srv/users/anna");

    // Every folder is a fixed path under the chosen root: the program's folder, temp inside it,
    // and the database and thread log beside and inside them.
    QCOMPARE(AppFolders::applicationData(), QStringLiteral("/srv/users/anna/Mivora"));
    QCOMPARE(AppFolders::temp(), QStringLiteral("/srv/users/anna/Mivora/temp"));
    QCOMPARE(AppFolders::database(), QStringLiteral("/srv/users/anna/Mivora/data.db"));
    QCOMPARE(AppFolders::threadLog(), QStringLiteral("/srv/users/anna/Mivora/temp/log.txt"));
    // Only the diagnostic log's location is pinned here, not its name.
    QVERIFY(AppFolders::diagnosticLog().startsWith(AppFolders::applicationData() + "/"));
    qunsetenv(variable);
}

void TestPlatform::emptyAppDataFallsBackToXdgDataHome()
{
    TestAppData appData;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // An APPDATA that is set but empty is treated as absent, so the XDG_DATA_HOME root is used
    // instead.
    qputenv("APPDATA", "");
    qputenv("XDG_DATA_HOME", appData.root().toLocal8Bit());

    QCOMPARE(AppFolders::applicationData(), appData.root() + "/Mivora");
    // The temp folder is created together with its missing parent folder.
    AppFolders::ensureTempFolder();
    QVERIFY(QDir(appData.root() + "/Mivora/temp").exists());
    qputenv("XDG_DATA_HOME", previous);
}

void TestPlatform::folderGettersEndInSeparator()
{
    TestAppData appData;
    for (const QString &folder : {AppFolders::tempWithSeparator(), AppFolders::musicWithSeparator(),
                                  AppFolders::moviesWithSeparator()}) {
        // Each getter ends in exactly one separator, so a file name can be appended directly.
        QVERIFY2(folder.endsWith(QDir::separator()), qPrintable(folder));
        QVERIFY2(!folder.endsWith(QString(QDir::separator()) + QDir::separator()),
                 qPrintable(folder));
    }
}

void TestPlatform::toolLookupPrefersProgramFolder()
{
    FakeTools onPath;
    onPath.add(QStringLiteral("mivora-lookup-probe"), {});
    // FakeTools makes the tool findable on PATH, and findTool returns its full path.
    QCOMPARE(Platform::findTool(QStringLiteral("mivora-lookup-probe")),
             onPath.folder() + "/mivora-lookup-probe");

    const QString besideProgram = AppFolders::programFolder() + "/mivora-lookup-probe";
    // A copy beside the program then wins over the one on PATH. FAKETOOL_PATH is the fake tool
    // built with the tests.
    QFile::copy(QStringLiteral(FAKETOOL_PATH), besideProgram);
    QCOMPARE(Platform::findTool(QStringLiteral("mivora-lookup-probe")), besideProgram);
    // The copy is removed so that later lookups do not find it there.
    QFile::remove(besideProgram);

    QVERIFY(Platform::findTool(QStringLiteral("mivora-no-such-tool")).isEmpty());
}

void TestPlatform::logLinesAppend()
{
    TestAppData appData;
    const QString path = appData.temp() + "/log.txt";
    Platform::appendLogLine(path, QStringLiteral("first"));
    Platform::appendLogLine(path, QStringLiteral("second"));
    // A missing folder is not created, and the line is dropped without an error reaching the
    // caller.
    Platform::appendLogLine(appData.root() + "/missing/folder/log.txt",
                            QStringLiteral("lost quietly"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each line ends in one \n, and earlier lines are kept.
    QCOMPARE(file.readAll(), QByteArray("first\nsecond\n"));
    file.close();

    // A full log starts afresh, keeping the previous one beside it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A log of exactly maxLogBytes already counts as full.
    file.write(QByteArray(Platform::maxLogBytes, 'x'));
    file.close();
    Platform::appendLogLine(path, QStringLiteral("fresh"));
    // The full log moves intact to path + ".1", and the new line starts a fresh file.
    QCOMPARE(QFileInfo(path + ".1").size(), Platform::maxLogBytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("fresh\n"));
}

void TestPlatform::userSettingsLastBetweenLaunches()
{
    TestAppData appData;
    // A key that was never set reads back as an empty string.
    QCOMPARE(Platform::userSetting(QStringLiteral("outputFolder")), QString());
    // Paths with the characters an ini file treats specially come back unchanged.
    const QString folder = QStringLiteral("/home/anna/a;b=c, \"d\" #1/");
    Platform::setUserSetting(QStringLiteral("outputFolder"), folder);
    Platform::setUserSetting(QStringLiteral("sameFolder"), QStringLiteral("false"));
    // The settings file is written under the data folder as soon as a value is set, before any
    // read.
    QVERIFY(QFileInfo::exists(AppFolders::applicationData() + "/settings.ini"));
    QCOMPARE(Platform::userSetting(QStringLiteral("outputFolder")), folder);
    QCOMPARE(Platform::userSetting(QStringLiteral("sameFolder")), QStringLiteral("false"));
}

// A logged command pasted into a shell gives the program exactly its words back.
void TestPlatform::shellCommandReadsBackAsTheWords()
{
    // The words cover quotes, shell metacharacters, a backslash, an empty word, a tab, non-ASCII
    // text, a lone dash and a word needing no quoting.
    const QStringList words = {"-vf",
                               "scale=1280:-2,format=yuv420p",
                               "My Clip (2024).mkv",
                               "it's \"quoted\"",
                               "$HOME `date` $(id) *.mp4 ~ ; | & > <",
                               "back\\slash",
                               "",
                               "tab\there",
                               "日本 Été.mp4",
                               "-",
                               "plain_word-1.5/x.mp3"};
    QProcess shell;
    // printf repeats its format for each argument, so every word the shell parses is followed by
    // one NUL. An empty word still gives its NUL.
    shell.start("sh", {"-c", "printf '%s\\0' " + Platform::shellCommand(words)});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.exitCode(), 0);
    // Splitting on NUL gives the words plus one empty string after the final NUL.
    QStringList back = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
    back.removeLast(); // after the last terminator
    QCOMPARE(back, words);
    // Words needing no quoting are left bare and joined by single spaces.
    QCOMPARE(Platform::shellCommand({"ffmpeg", "-i", "a.wav"}), QStringLiteral("ffmpeg -i a.wav"));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
