#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/faketools.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLineFiles_data();
    void commandLineFiles();
    void handsOverOnlyWhenGivenArguments();
    void missingDatabaseIsFatal();
    void damagedCatalogueIsSaidPlainly_data();
    void damagedCatalogueIsSaidPlainly();
    void launcher_data();
    void launcher();
    void startsWithDressedWindowAndCommandLineFiles();
    void iconFileHoldsSeveralImages();
};

void TestStartup::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    const QString cwd = QDir::currentPath();
    QTest::newRow("extensions in any case, as a drop takes them")
        << QStringList{"mivora", "/m/a.mp3", "/m/b.txt", "/m/C.MP3"}
        << QStringList{"/m/a.mp3", "/m/C.MP3"};
    QTest::newRow("no dot: the whole name is the extension")
        << QStringList{"mivora", "mp3", "readme"} << QStringList{cwd + "/mp3"};
    QTest::newRow("relative paths made absolute")
        << QStringList{"mivora", "clips/my clip.mkv"} << QStringList{cwd + "/clips/my clip.mkv"};
    QTest::newRow("all refused") << QStringList{"mivora", "x.doc"} << QStringList{};
    QTest::newRow("program path never survives")
        << QStringList{"/usr/lib/mivora/mivora"} << QStringList{};
}

void TestStartup::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QCOMPARE(commandLineMediaFiles(arguments), files);
}

void TestStartup::handsOverOnlyWhenGivenArguments()
{
    TestAppData appData;
    appData.installPristineDatabase();
    MainWindow window;
    QSignalSpy dropped(&window, &MainWindow::fileDropped);

    const QString camera = appData.root() + "/DSC_0001.MP4";
    const QString empty = appData.root() + "/empty.mp3";
    QFile(empty).open(QIODevice::WriteOnly);
    QFile media(camera);
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("media");
    media.close();

    QCOMPARE(handOverCommandLineFiles(window, {"mivora"}), QString());
    QCOMPARE(dropped.size(), 0);
    handOverCommandLineFiles(window, {"mivora", "/m/b.txt"});
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList());
    const QString notes = appData.root() + "/notes.txt";
    QFile(notes).open(QIODevice::WriteOnly);
    const QString refused = handOverCommandLineFiles(
        window, {"mivora", camera, "/m/missing.mp3", notes, appData.root(), empty});
    QCOMPARE(dropped.last().first().toStringList(), QStringList{camera});
    // Every refusal in one message, each with its reason.
    QCOMPARE(refused, "These files were not added to the Media List:\n\n"
                      "/m/missing.mp3 - file not found\n" +
                          notes + " - is not a media file Mivora takes in\n" + appData.root() +
                          " - is a folder\n" + empty + " - is empty");
}

void TestStartup::missingDatabaseIsFatal()
{
    TestAppData appData;
    QDir(appData.applicationData()).removeRecursively();
    MessageBoxAnswerer answerer;

    QCOMPARE(runMivora(*qApp), 1);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Fatal Error"));
    QCOMPARE(answerer.seen().first().text,
             QStringLiteral("data.db not found. Please try re-installing!"));
    QVERIFY(QDir(appData.temp()).exists());
    const auto windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget *w) { return qobject_cast<MainWindow *>(w); }));
}

void TestStartup::damagedCatalogueIsSaidPlainly_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("usable");
    QFile pristine(QStringLiteral(PRISTINE_DATABASE));
    pristine.open(QIODevice::ReadOnly);
    const QByteArray whole = pristine.readAll();
    QTest::newRow("pristine") << whole << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("truncated") << whole.left(whole.size() / 3) << false;
    QTest::newRow("random") << QByteArray(8192, '\x5a') << false;
    QTest::newRow("a folder") << QByteArray("<folder>") << false;
}

void TestStartup::damagedCatalogueIsSaidPlainly()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, usable);
    TestAppData appData;
    QDir().mkpath(appData.applicationData());
    const QString database = appData.applicationData() + "/data.db";
    if (content == "<folder>") {
        QDir().mkpath(database);
    } else {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(checkCatalogue(), usable ? 0 : damagedCatalogueExitCode);
    if (usable)
        return;
    MessageBoxAnswerer answerer;
    QCOMPARE(runMivora(*qApp), 1);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Fatal Error"));
    QVERIFY2(answerer.seen().first().text.startsWith("The preset catalogue data.db is damaged"),
             qPrintable(answerer.seen().first().text));
}

// The launcher as installed, in a private prefix, with a stand-in for the program that records
// how it was started and answers the catalogue check with the row's exit code.
void TestStartup::launcher_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("checkAnswer");
    QTest::addColumn<QStringList>("programArguments");
    QTest::addColumn<QString>("databaseAfter");
    QTest::addColumn<QString>("brokenAfter");

    const QStringList files{"a.mp4"};
    QTest::newRow("first start") << "none" << 0 << files << "pristine"
                                 << "";
    QTest::newRow("usable catalogue kept")
        << "counted" << 0 << (QStringList{MIVORA_CHECK_CATALOGUE_FLAG} + files) << "counted"
        << "";
    QTest::newRow("damaged catalogue restored")
        << "counted" << damagedCatalogueExitCode
        << (QStringList{MIVORA_CHECK_CATALOGUE_FLAG, MIVORA_CATALOGUE_RESTORED_FLAG} + files)
        << "pristine"
        << "counted";
    QTest::newRow("a program failing otherwise costs nothing")
        << "counted" << 1 << (QStringList{MIVORA_CHECK_CATALOGUE_FLAG} + files) << "counted"
        << "";
    QTest::newRow("dangling link")
        << "dangling" << 0 << QStringList{MIVORA_LAUNCHER_ERROR_FLAG, "link"} << ""
        << "";
    QTest::newRow("data folder cannot be made")
        << "blocked" << 0 << QStringList{MIVORA_LAUNCHER_ERROR_FLAG, "data folder"} << ""
        << "";
}

void TestStartup::launcher()
{
    QFETCH(QString, situation);
    QFETCH(int, checkAnswer);
    QFETCH(QStringList, programArguments);
    QFETCH(QString, databaseAfter);
    QFETCH(QString, brokenAfter);

    QTemporaryDir prefix;
    const auto place = [&](const QString &from, const QString &relative) {
        QDir().mkpath(QFileInfo(prefix.filePath(relative)).path());
        return QFile::copy(from, prefix.filePath(relative));
    };
    QVERIFY(place(QStringLiteral(MIVORA_LAUNCHER_PATH), "bin/mivora"));
    QFile::setPermissions(prefix.filePath("bin/mivora"), QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(place(QStringLiteral(FAKETOOL_PATH), PROGRAM_DIR "/mivora"));
    QVERIFY(place(QStringLiteral(PRISTINE_DATABASE), DATA_DIR "/data.db"));
    const QString record = prefix.filePath("runs");
    QFile scenario(prefix.filePath(PROGRAM_DIR "/mivora.scenario"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(("record " + record + "\nexit " + QString::number(checkAnswer) + "\n").toUtf8());
    scenario.close();

    QTemporaryDir root;
    const QString folder = root.filePath("Mivora");
    const QString database = folder + "/data.db";
    QDir().mkpath(folder);
    if (situation == "counted") {
        QFile counted(database);
        QVERIFY(counted.open(QIODevice::WriteOnly));
        counted.write("counted");
    } else if (situation == "dangling") {
        QVERIFY(QFile::link(root.filePath("gone.db"), database));
    } else if (situation == "blocked") {
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    }

    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APPDATA", root.path());
    launcher.setProcessEnvironment(environment);
    launcher.start(prefix.filePath("bin/mivora"), {"a.mp4"});
    QVERIFY(launcher.waitForStarted());
    QVERIFY(launcher.waitForFinished(10000));

    QStringList seen;
    for (const QStringList &run : FakeTools::recordedRuns(record))
        seen += run;
    QCOMPARE(seen.size(), programArguments.size());
    for (int i = 0; i < seen.size(); ++i)
        QVERIFY2(seen.at(i).contains(programArguments.at(i)), qPrintable(seen.join(" | ")));

    const auto content = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QFile pristine(QStringLiteral(PRISTINE_DATABASE));
    pristine.open(QIODevice::ReadOnly);
    const QByteArray pristineBytes = pristine.readAll();
    const auto expected = [&](const QString &name) {
        return name == "pristine" ? pristineBytes : name.toUtf8();
    };
    if (!databaseAfter.isEmpty())
        QCOMPARE(content(database), expected(databaseAfter));
    QCOMPARE(QFile::exists(database + ".broken"), !brokenAfter.isEmpty());
    if (!brokenAfter.isEmpty())
        QCOMPARE(content(database + ".broken"), expected(brokenAfter));
    QVERIFY(!QFile::exists(database + ".new"));
}

void TestStartup::startsWithDressedWindowAndCommandLineFiles()
{
    TestAppData appData;
    appData.installPristineDatabase();
    bool checked = false;

    // The window only exists inside runMivora, so the checks run from its event loop.
    QTimer probe;
    probe.setInterval(20);
    connect(&probe, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<MainWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            probe.stop();
            checked = window->windowFlags().testFlag(Qt::FramelessWindowHint) &&
                      window->testAttribute(Qt::WA_TranslucentBackground) &&
                      window->windowTitle() == QLatin1String("Mivora");
            window->close();
        }
    });
    probe.start();
    QCOMPARE(runMivora(*qApp), 0);
    QVERIFY(checked);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Mivora"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(MIVORA_VERSION));
}

void TestStartup::iconFileHoldsSeveralImages()
{
    QImageReader reader(QStringLiteral(ICON_FILE));
    QVERIFY(reader.imageCount() >= 3);
    for (int image = 0; image < 2; ++image) {
        QVERIFY(reader.jumpToImage(image));
        QVERIFY(!reader.read().isNull());
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
