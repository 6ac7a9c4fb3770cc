// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/startup.h"
#include "cdfixtures.h"
#include "platform/ripdialog.h"
#include "support/dvdauthoring.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLineFiles_data();
    void commandLineFiles();
    void handsOverOnlyWhenGivenArguments();
    void commandLineAddEndsWithOneBox();
    void missingDatabaseIsFatal();
    void damagedCatalogueIsSaidPlainly_data();
    void damagedCatalogueIsSaidPlainly();
    void launcher_data();
    void launcher();
    void startsWithDressedWindowAndCommandLineFiles();
    void insertedDiscOpensItsRipDialog_data();
    void insertedDiscOpensItsRipDialog();
    void cdImageOpensInTheCdDialog();
    void iconFileHoldsSeveralImages();
};

namespace {

// What a rip dialog showed once it had read its disc, before the test closed it.
struct RipDialogSeen {
    QString dialogClass;
    QString source; // the drive box's chosen entry
    int rows = -1;  // the titles or tracks listed; -1 while no dialog was seen
};

// Plays the user of the next rip dialog: waits until it has read its disc, notes what it shows
// and closes it.
void closeRipDialogWhenRead(QObject *context, RipDialogSeen *seen)
{
    auto *watch = new QTimer(context);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, seen] {
        auto *dialog = qobject_cast<Platform::RipDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->isBusy())
            return;
        seen->dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        seen->source = dialog->findChild<QComboBox *>("driveCombo")->currentData().toString();
        seen->rows = dialog->findChild<QTreeWidget *>()->topLevelItemCount();
        dialog->reject();
        watch->deleteLater();
    });
    watch->start(20);
}

} // namespace

void TestStartup::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    const QString cwd = QDir::currentPath();
    QTest::newRow("every file, whatever its extension: the list judges them")
        << QStringList{"mivora", "/m/a.mp3", "/m/b.txt", "/m/C.MP3"}
        << QStringList{"/m/a.mp3", "/m/b.txt", "/m/C.MP3"};
    QTest::newRow("relative paths made absolute")
        << QStringList{"mivora", "clips/my clip.mkv", "mp3"}
        << QStringList{cwd + "/clips/my clip.mkv", cwd + "/mp3"};
    QTest::newRow("program path never survives")
        << QStringList{"/usr/lib/mivora/mivora"} << QStringList{};
}

void TestStartup::commandLineFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QCOMPARE(::commandLineFiles(arguments), files);
}

void TestStartup::handsOverOnlyWhenGivenArguments()
{
    TestAppData appData;
    appData.installPristineDatabase();
    MainWindow window;
    QSignalSpy dropped(&window, &MainWindow::fileDropped);
    handOverCommandLineFiles(window, {"mivora"});
    QCOMPARE(dropped.size(), 0);
    handOverCommandLineFiles(window, {"mivora", "/m/b.txt", "/m/a.mp3"});
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toStringList(), (QStringList{"/m/b.txt", "/m/a.mp3"}));
}

// Started with files FFmpeg finds nothing in beside a usable one, Mivora lists the usable one
// and names the others in one box, each with its reason, once their probes have answered.
void TestStartup::commandLineAddEndsWithOneBox()
{
    TestAppData appData;
    appData.installPristineDatabase();
    const QString clip = appData.root() + "/xvid clip.avi";
    QVERIFY(MediaFixtures::makeVideoOnly(clip));
    const QString garbage = appData.root() + "/random garbage.avi";
    const QString text = appData.root() + "/text renamed.mkv";
    // Seeded: the same bytes every run, so FFmpeg never happens upon a stream in them.
    QByteArray noise(256 * 1024, '\0');
    QRandomGenerator(20261217).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                         noise.size() / int(sizeof(quint32)));
    QFile garbageFile(garbage);
    QVERIFY(garbageFile.open(QIODevice::WriteOnly));
    garbageFile.write(noise);
    garbageFile.close();
    QFile textFile(text);
    QVERIFY(textFile.open(QIODevice::WriteOnly));
    textFile.write(QByteArray("Dear diary,\n").repeated(400));
    textFile.close();

    MessageBoxAnswerer answerer;
    QStringList listed;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<MainWindow *>(widget);
            if (!window || !window->isVisible() || answerer.seen().isEmpty())
                continue;
            RunQueue *queue = window->queue();
            for (int row = 0; row < queue->rowCount(); ++row) {
                if (queue->index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
                    RunQueue::State::Loading)
                    return;
                listed << queue->index(row).data(RunQueue::InputRole).toString();
            }
            watch.stop();
            window->close();
        }
    });
    watch.start();
    // Without a box the window would stay open: it is closed then, and the checks below fail.
    QTimer::singleShot(60000, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<MainWindow *>(widget))
                window->close();
        }
    });
    QCOMPARE(runMivora(*qApp, {"mivora", garbage, text, clip}), 0);
    QCOMPARE(listed, QStringList{clip});
    QCOMPARE(answerer.seen().size(), 1);
    const QString told = answerer.seen().first().text;
    QVERIFY2(told.contains(garbage) && told.contains(text) && !told.contains(clip),
             qPrintable(told));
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

// The desktop starts Mivora with the folder of an inserted disc: its rip dialog opens on that
// disc and reads it, and the folder does not join the media list, while a file named with it
// does as ever.
void TestStartup::insertedDiscOpensItsRipDialog_data()
{
    QTest::addColumn<QString>("disc"); // "<dvd>" stands for a DVD folder authored by the test
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("rows");
    QTest::newRow("video DVD by the folder it is mounted on") << "<dvd>"
                                                              << "SelectDVD"
                                                              << "<dvd>" << 2;
    // No drive of that name here: the dialog says it cannot read it, and lists nothing.
    QTest::newRow("audio CD by its folder in the virtual file system")
        << "/run/user/1000/gvfs/cdda:host=sr0"
        << "SelectCD"
        << "/dev/sr0" << 0;
}

void TestStartup::insertedDiscOpensItsRipDialog()
{
    QFETCH(QString, disc);
    QFETCH(QString, dialogClass);
    QFETCH(QString, source);
    QFETCH(int, rows);
    TestAppData appData;
    appData.installPristineDatabase();
    FakeTools tools;
    QVERIFY(QFile::link(QStringLiteral(RIPPER_PATH), tools.file("ripper")));
    const QString dvd = appData.root() + "/HOLIDAY";
    if (disc == "<dvd>")
        QVERIFY(DvdAuthoring::authorDisc(dvd, {1, 2}));
    const auto inPlace = [&dvd](QString text) { return text.replace("<dvd>", dvd); };
    const QString clip = appData.root() + "/clip.mkv";
    QVERIFY(MediaFixtures::makeVideoOnly(clip));

    RipDialogSeen seen;
    closeRipDialogWhenRead(this, &seen);
    QStringList listed;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (seen.rows < 0 || QApplication::activeModalWidget())
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<MainWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            RunQueue *queue = window->queue();
            for (int row = 0; row < queue->rowCount(); ++row) {
                if (queue->index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
                    RunQueue::State::Loading)
                    return;
                listed << queue->index(row).data(RunQueue::InputRole).toString();
            }
            watch.stop();
            window->close();
        }
    });
    watch.start();
    // Without a dialog the window would stay open: everything is closed then, and the checks
    // below fail.
    QTimer::singleShot(60000, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
    });
    QCOMPARE(runMivora(*qApp, {"mivora", inPlace(disc), clip}), 0);
    QCOMPARE(seen.dialogClass, dialogClass);
    QCOMPARE(seen.source, inPlace(source));
    QCOMPARE(seen.rows, rows);
    QCOMPARE(listed, QStringList{clip});
}

// The CD dialog reads a disc image handed to it as it reads a drive: the tests have no drive.
void TestStartup::cdImageOpensInTheCdDialog()
{
    TestAppData appData;
    appData.installPristineDatabase();
    const QString cue = CdFixtures::writeAudioImage(appData.root(), "album", {45, 160, 7});
    MainWindow window;
    RipDialogSeen seen;
    closeRipDialogWhenRead(this, &seen);
    window.ripDisc({Intake::InsertedDisc::Kind::AudioCd, cue, {}});
    QCOMPARE(seen.dialogClass, QStringLiteral("SelectCD"));
    QCOMPARE(seen.source, cue);
    QCOMPARE(seen.rows, 3);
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
