#include "platform/appfolders.h"
#include "support/faketools.h"
#include "platform/logfile.h"
#include "support/testenvironment.h"
#include "platform/toolrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    void toolRunOutcomes_data();
    void toolRunOutcomes();
    void hungToolIsKilledAndReaped();
    void toolTextStopsAtNul();
    void logLinesAppend();
};

void TestPlatform::foldersFollowAppData_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("APPDATA") << QByteArray("APPDATA");
    QTest::newRow("appdata") << QByteArray("appdata");
}

void TestPlatform::foldersFollowAppData()
{
    QFETCH(QByteArray, variable);
    TestAppData appData;
    qunsetenv("APPDATA");
    qputenv(variable, "/srv/users/anna");

    QCOMPARE(AppFolders::applicationData(), QStringLiteral("/srv/users/anna/Mivora"));
    QCOMPARE(AppFolders::temp(), QStringLiteral("/srv/users/anna/Mivora/temp"));
    QCOMPARE(AppFolders::database(), QStringLiteral("/srv/users/anna/Mivora/data.db"));
    QCOMPARE(AppFolders::threadLog(), QStringLiteral("/srv/users/anna/Mivora/temp/log.txt"));
    QVERIFY(AppFolders::diagnosticLog().startsWith(AppFolders::applicationData() + "/"));
    qunsetenv(variable);
}

void TestPlatform::emptyAppDataFallsBackToXdgDataHome()
{
    TestAppData appData;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("APPDATA", "");
    qputenv("XDG_DATA_HOME", appData.root().toLocal8Bit());

    QCOMPARE(AppFolders::applicationData(), appData.root() + "/Mivora");
    AppFolders::ensureTempFolder();
    QVERIFY(QDir(appData.root() + "/Mivora/temp").exists());
    qputenv("XDG_DATA_HOME", previous);
}

void TestPlatform::folderGettersEndInSeparator()
{
    TestAppData appData;
    for (const QString &folder : {AppFolders::tempWithSeparator(), AppFolders::musicWithSeparator(),
                                  AppFolders::moviesWithSeparator()}) {
        QVERIFY2(folder.endsWith(QDir::separator()), qPrintable(folder));
        QVERIFY2(!folder.endsWith(QString(QDir::separator()) + QDir::separator()),
                 qPrintable(folder));
    }
}

void TestPlatform::toolLookupPrefersProgramFolder()
{
    FakeTools onPath;
    onPath.add(QStringLiteral("mivora-lookup-probe"), {});
    QCOMPARE(findTool(QStringLiteral("mivora-lookup-probe")),
             onPath.folder() + "/mivora-lookup-probe");

    const QString besideProgram = AppFolders::programFolder() + "/mivora-lookup-probe";
    QFile::copy(QStringLiteral(FAKETOOL_PATH), besideProgram);
    QCOMPARE(findTool(QStringLiteral("mivora-lookup-probe")), besideProgram);
    QFile::remove(besideProgram);

    QVERIFY(findTool(QStringLiteral("mivora-no-such-tool")).isEmpty());
}

void TestPlatform::toolRunOutcomes_data()
{
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("diagnostic");

    QTest::newRow("succeeded") << QStringList{"write all good"} << int(ToolOutcome::Succeeded) << 0
                               << "all good\n";
    QTest::newRow("failed") << QStringList{"write bad input", "exit 3"} << int(ToolOutcome::Failed)
                            << 3 << "bad input\n";
    QTest::newRow("crashed") << QStringList{"crash"} << int(ToolOutcome::Failed) << -1 << "";
}

void TestPlatform::toolRunOutcomes()
{
    QFETCH(QStringList, scenario);
    QFETCH(int, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, diagnostic);

    FakeTools tools;
    tools.add(QStringLiteral("tool"), scenario);
    const ToolResult result = runTool(QStringLiteral("tool"), {}, 10000);
    QCOMPARE(int(result.outcome), outcome);
    if (exitCode >= 0)
        QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.diagnostic, diagnostic);

    QCOMPARE(int(runTool(QStringLiteral("mivora-no-such-tool"), {}, 1000).outcome),
             int(ToolOutcome::CouldNotStart));
}

void TestPlatform::hungToolIsKilledAndReaped()
{
    FakeTools tools;
    tools.add(QStringLiteral("stuck"), {"write started", "sleep 60000"});
    QElapsedTimer clock;
    clock.start();
    const ToolResult result = runTool(QStringLiteral("stuck"), {}, 300);
    QCOMPARE(int(result.outcome), int(ToolOutcome::Hung));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(result.diagnostic, QStringLiteral("started\n"));

    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), tools.folder() + "/stuck"});
    pgrep.waitForFinished();
    QVERIFY2(pgrep.readAllStandardOutput().isEmpty(), "the hung tool outlived its run");
}

void TestPlatform::toolTextStopsAtNul()
{
    QCOMPARE(decodeToolText(QByteArray("time=00:00:01.00\0garbage", 24)),
             QStringLiteral("time=00:00:01.00"));
    QCOMPARE(decodeToolText("Stream #0:0: Audio: mp3\n"),
             QStringLiteral("Stream #0:0: Audio: mp3\n"));
    QCOMPARE(decodeToolText(QByteArray("\0", 1)), QString());
}

void TestPlatform::logLinesAppend()
{
    TestAppData appData;
    const QString path = appData.temp() + "/log.txt";
    appendLogLine(path, QStringLiteral("first"));
    appendLogLine(path, QStringLiteral("second"));
    appendLogLine(appData.root() + "/missing/folder/log.txt", QStringLiteral("lost quietly"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("first\nsecond\n"));
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
