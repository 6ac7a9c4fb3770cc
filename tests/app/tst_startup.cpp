// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/userdatabase.h"
#include "cdfixtures.h"
#include "platform/ripdialog.h"
#include "presets/presetcatalogue.h"
#include "support/dvdauthoring.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <memory>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <vector>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLineFiles_data();
    void commandLineFiles();
    void handsOverOnlyWhenGivenArguments();
    void commandLineAddEndsWithOneBox();
    void preparesTheUserDatabase_data();
    void preparesTheUserDatabase();
    void startsOnlyWithAUsableCatalogue_data();
    void startsOnlyWithAUsableCatalogue();
    void installedCommandPreparesTheCatalogue_data();
    void installedCommandPreparesTheCatalogue();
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

// The window runMivora shows, once it is on screen.
MainWindow *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The inputs the list holds, or nothing while a row still waits for its probe.
std::optional<QStringList> settledInputs(const RunQueue &queue)
{
    QStringList inputs;
    for (int row = 0; row < queue.rowCount(); ++row) {
        if (queue.index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
            RunQueue::State::Loading)
            return std::nullopt;
        inputs << queue.index(row).data(RunQueue::InputRole).toString();
    }
    return inputs;
}

// A window whose cue never comes would keep runMivora going: everything is closed after a
// minute, and the test's checks then fail.
void closeEverythingLater(QObject *context)
{
    QTimer::singleShot(60000, context, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
    });
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A catalogue in use: its usage counts are no longer the pristine one's.
bool writeCountedCatalogue(const QString &path)
{
    if (!QFile::copy(QStringLiteral(PRISTINE_DATABASE), path) ||
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    {
        PresetCatalogue catalogue(path);
        const QString format = catalogue.formatList().value(0);
        catalogue.incrementCount(format.toInt(), catalogue.outputList(format).value(0).toInt());
    }
    return contentOf(path) != contentOf(QStringLiteral(PRISTINE_DATABASE));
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
        MainWindow *window = shownWindow();
        if (!window || answerer.seen().isEmpty())
            return;
        const std::optional<QStringList> inputs = settledInputs(*window->queue());
        if (!inputs)
            return;
        listed = *inputs;
        watch.stop();
        window->close();
    });
    watch.start();
    closeEverythingLater(this);
    QCOMPARE(runMivora(*qApp, {"mivora", garbage, text, clip}), 0);
    QCOMPARE(listed, QStringList{clip});
    QCOMPARE(answerer.seen().size(), 1);
    const QString told = answerer.seen().first().text;
    QVERIFY2(told.contains(garbage) && told.contains(text) && !told.contains(clip),
             qPrintable(told));
}

// What the user's folder holds before the catalogue is made ready; the markers in <> are made by
// the test, any other text is written as the content of data.db. The pristine catalogue is
// "installed", "missing" or "unreadable": one that cannot be read stands for a system that reads
// no catalogue at all (no SQLite driver), where the user's own must not be taken for damaged.
void TestStartup::preparesTheUserDatabase_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("pristine");
    QTest::addColumn<UserDatabase::Outcome>("outcome");
    QTest::addColumn<QString>("databaseAfter"); // "pristine", "as before" or "none"
    QTest::addColumn<QString>("keptAs");        // the file that now holds what data.db held

    using Outcome = UserDatabase::Outcome;
    const QByteArray whole = contentOf(QStringLiteral(PRISTINE_DATABASE));
    QTest::newRow("first start, not even the folder yet")
        << QByteArray("<no folder>") << "installed" << Outcome::Installed << "pristine"
        << "";
    QTest::newRow("readable one kept with its counts")
        << QByteArray("<counted>") << "installed" << Outcome::Kept << "as before"
        << "";
    QTest::newRow("empty") << QByteArray() << "installed" << Outcome::Restored << "pristine"
                           << "data.db.broken";
    QTest::newRow("truncated") << whole.left(whole.size() / 3) << "installed" << Outcome::Restored
                               << "pristine"
                               << "data.db.broken";
    QTest::newRow("random") << QByteArray(8192, '\x5a') << "installed" << Outcome::Restored
                            << "pristine"
                            << "data.db.broken";
    QTest::newRow("a folder in its place")
        << QByteArray("<folder>") << "installed" << Outcome::Restored << "pristine"
        << "data.db.broken";
    QTest::newRow("older broken ones stay, the newer is numbered beside them")
        << QByteArray("<older broken>") << "installed" << Outcome::Restored << "pristine"
        << "data.db.broken-2";
    QTest::newRow("damaged, and nothing to restore it from: left as it is")
        << QByteArray("damaged") << "missing" << Outcome::Failed << "as before"
        << "";
    QTest::newRow("first start, and nothing to install")
        << QByteArray("<none>") << "missing" << Outcome::Failed << "none"
        << "";
    QTest::newRow("readable, while the installed one is not: kept")
        << QByteArray("<counted>") << "unreadable" << Outcome::Kept << "as before"
        << "";
    QTest::newRow("no catalogue readable here: the user's left as it is")
        << QByteArray("damaged") << "unreadable" << Outcome::Failed << "as before"
        << "";
    QTest::newRow("first start, and no catalogue readable here")
        << QByteArray("<none>") << "unreadable" << Outcome::Failed << "none"
        << "";
    QTest::newRow("data folder cannot be made")
        << QByteArray("<file for folder>") << "installed" << Outcome::Failed << "none"
        << "";
    QTest::newRow("the copy cannot be written beside it")
        << QByteArray("<copy blocked>") << "installed" << Outcome::Failed << "none"
        << "";
    QTest::newRow("damaged, and the copy cannot be written: put back")
        << QByteArray("<damaged, copy blocked>") << "installed" << Outcome::Failed << "as before"
        << "";
    QTest::newRow("damaged, and it cannot be moved aside")
        << QByteArray("<name too long>") << "installed" << Outcome::Failed << "as before"
        << "";
    QTest::newRow("readable, where no lock can be made: kept")
        << QByteArray("<counted, no lock>") << "installed" << Outcome::Kept << "as before"
        << "";
    QTest::newRow("readable, while another start holds the lock: kept without waiting")
        << QByteArray("<counted, locked>") << "installed" << Outcome::Kept << "as before"
        << "";
    QTest::newRow("damaged, while another start is making it ready")
        << QByteArray("<locked>") << "installed" << Outcome::Failed << "as before"
        << "";
    QTest::newRow("dangling link left for the user")
        << QByteArray("<dangling>") << "installed" << Outcome::Failed << "as before"
        << "";
}

void TestStartup::preparesTheUserDatabase()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, pristine);
    QFETCH(UserDatabase::Outcome, outcome);
    QFETCH(QString, databaseAfter);
    QFETCH(QString, keptAs);

    QTemporaryDir root;
    const QString folder = root.filePath("Mivora");
    // Room for the lock's suffix and none for the damaged one's; or no room for the lock's.
    QString name = QStringLiteral("data.db");
    if (before == "<name too long>")
        name = QString(250 - 3, 'x') + ".db";
    if (before == "<counted, no lock>")
        name = QString(251 - 3, 'x') + ".db";
    const QString database = folder + '/' + name;
    const QString broken = database + ".broken";
    if (before == "<file for folder>")
        QVERIFY(writeFile(folder, "not a folder"));
    else if (before != "<no folder>")
        QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<QLockFile> otherStart;
    if (before == "<counted>" || before == "<counted, locked>") {
        QVERIFY(writeCountedCatalogue(database));
    } else if (before == "<counted, no lock>") {
        // Written under a short name: the long one leaves SQLite no room for its journal either.
        QVERIFY(writeCountedCatalogue(folder + "/short.db"));
        QVERIFY(QFile::rename(folder + "/short.db", database));
    } else if (before == "<folder>") {
        QVERIFY(QDir().mkpath(database + "/inside"));
    } else if (before == "<dangling>") {
        QVERIFY(QFile::link(root.filePath("gone.db"), database));
    } else if (before == "<copy blocked>" || before == "<damaged, copy blocked>") {
        QVERIFY(QDir().mkpath(database + ".new/inside")); // no file can take that name
        if (before == "<damaged, copy blocked>")
            QVERIFY(writeFile(database, "damaged"));
    } else if (before == "<older broken>") {
        QVERIFY(writeFile(broken, "oldest"));
        QVERIFY(writeFile(broken + "-1", "older"));
        QVERIFY(writeFile(database, "newer"));
    } else if (before == "<name too long>" || before == "<locked>") {
        QVERIFY(writeFile(database, "damaged"));
        if (before == "<locked>") {
            otherStart = std::make_unique<QLockFile>(database + ".lock");
            QVERIFY(otherStart->lock());
        }
    } else if (!before.startsWith('<')) {
        QVERIFY(writeFile(database, before));
    }
    if (before == "<counted, locked>") {
        otherStart = std::make_unique<QLockFile>(database + ".lock");
        QVERIFY(otherStart->lock());
    }
    const QByteArray held = contentOf(database);
    QString pristinePath = QStringLiteral(PRISTINE_DATABASE);
    if (pristine == "missing")
        pristinePath = root.filePath("not installed.db");
    if (pristine == "unreadable") {
        pristinePath = root.filePath("unreadable.db");
        QVERIFY(writeFile(pristinePath, "not a catalogue"));
    }

    const UserDatabase::Preparation preparation = UserDatabase::prepare(database, pristinePath);
    QCOMPARE(int(preparation.outcome), int(outcome));
    QCOMPARE(preparation.problem.isEmpty(), outcome != UserDatabase::Outcome::Failed);
    QCOMPARE(preparation.keptAs, keptAs);
    if (pristine == "missing") // the user is told which file to re-install
        QVERIFY2(preparation.problem.contains(QDir::toNativeSeparators(pristinePath)),
                 qPrintable(preparation.problem));

    const QFileInfo after(database);
    if (databaseAfter == "none")
        QVERIFY(!after.exists() && !after.isSymLink());
    if (databaseAfter == "pristine")
        QCOMPARE(contentOf(database), contentOf(QStringLiteral(PRISTINE_DATABASE)));
    if (databaseAfter == "as before" && before == "<dangling>")
        QVERIFY(after.isSymLink());
    else if (databaseAfter == "as before")
        QCOMPARE(contentOf(database), held);
    if (databaseAfter == "pristine") // the user's copy takes usage counts
        QVERIFY(after.permissions().testFlag(QFile::WriteOwner));
    if (before == "<folder>")
        QCOMPARE(QFileInfo(folder + '/' + keptAs).isDir(), true);
    else if (!keptAs.isEmpty())
        QCOMPARE(contentOf(folder + '/' + keptAs), held);
    if (before == "<older broken>") {
        QCOMPARE(contentOf(broken), QByteArray("oldest"));
        QCOMPARE(contentOf(broken + "-1"), QByteArray("older"));
    } else if (keptAs.isEmpty()) {
        QVERIFY(!QFileInfo::exists(broken));
    }
    if (!before.contains("copy blocked"))
        QVERIFY(!QFileInfo::exists(database + ".new"));
    QCOMPARE(QFileInfo::exists(database + ".lock"), otherStart != nullptr);
}

// The window opens only on a usable catalogue: one restored is told in a box once the window is
// up, a problem the user must fix is told in a box and ends the program without a window.
void TestStartup::startsOnlyWithAUsableCatalogue_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("pristine"); // "installed", "missing" or "unreadable"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("windowShown");

    QTest::newRow("damaged: restored, and said") << "damaged"
                                                 << "installed" << 0 << true;
    QTest::newRow("dangling link") << "dangling"
                                   << "installed" << 1 << false;
    QTest::newRow("nothing to install") << "none"
                                        << "missing" << 1 << false;
    QTest::newRow("no catalogue readable here") << "damaged"
                                                << "unreadable" << 1 << false;
}

void TestStartup::startsOnlyWithAUsableCatalogue()
{
    QFETCH(QString, situation);
    QFETCH(QString, pristine);
    QFETCH(int, exitCode);
    QFETCH(bool, windowShown);

    TestAppData appData;
    const QString database = appData.applicationData() + "/data.db";
    if (situation == "damaged")
        QVERIFY(writeFile(database, "damaged"));
    else if (situation == "dangling")
        QVERIFY(QFile::link(appData.root() + "/gone.db", database));
    QString pristinePath = QStringLiteral(PRISTINE_DATABASE);
    if (pristine == "missing")
        pristinePath = appData.root() + "/not installed.db";
    if (pristine == "unreadable") {
        pristinePath = appData.root() + "/unreadable.db";
        QVERIFY(writeFile(pristinePath, "not a catalogue"));
    }

    MessageBoxAnswerer answerer;
    bool shown = false;
    QTimer probe;
    probe.setInterval(20);
    connect(&probe, &QTimer::timeout, this, [&] {
        MainWindow *window = shownWindow();
        if (!window)
            return;
        shown = true;
        if (!answerer.seen().isEmpty())
            window->close();
    });
    probe.start();
    closeEverythingLater(this);
    QCOMPARE(runMivora(*qApp, {"mivora"}, pristinePath), exitCode);
    QCOMPARE(shown, windowShown);
    QCOMPARE(answerer.seen().size(), 1);
    if (situation == "damaged" && windowShown) {
        QCOMPARE(contentOf(database + ".broken"), QByteArray("damaged"));
        QCOMPARE(contentOf(database), contentOf(QStringLiteral(PRISTINE_DATABASE)));
    } else if (situation == "damaged") {
        QCOMPARE(contentOf(database), QByteArray("damaged"));
    }
}

// The command as installed, in a private prefix laid out like the real one, started as the menu
// entry starts it, with the real program behind it: the batch reads the catalogue the program
// made ready, and needs no display.
void TestStartup::installedCommandPreparesTheCatalogue_data()
{
    QTest::addColumn<QByteArray>("before"); // data.db's content; empty for none
    QTest::addColumn<int>("starts");        // at once, as a double click may
    QTest::newRow("first start") << QByteArray() << 1;
    QTest::newRow("damaged") << QByteArray("damaged") << 1;
    QTest::newRow("first start, twice at once") << QByteArray() << 2;
    QTest::newRow("damaged, twice at once") << QByteArray("damaged") << 2;
}

void TestStartup::installedCommandPreparesTheCatalogue()
{
    QFETCH(QByteArray, before);
    QFETCH(int, starts);

    QTemporaryDir prefix;
    const auto place = [&](const QString &from, const QString &relative) {
        QDir().mkpath(QFileInfo(prefix.filePath(relative)).path());
        return QFile::copy(from, prefix.filePath(relative));
    };
    QVERIFY(place(QStringLiteral(MIVORA_PROGRAM), PROGRAM_DIR "/mivora"));
    QVERIFY(place(QStringLiteral(PRISTINE_DATABASE), DATA_DIR "/data.db"));
    QVERIFY(QDir().mkpath(prefix.filePath(BIN_DIR)));
    QVERIFY(QFile::link(QStringLiteral(COMMAND_LINK), prefix.filePath(BIN_DIR "/mivora")));

    QTemporaryDir root;
    const QString database = root.filePath("Mivora/data.db");
    if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(root.filePath("Mivora")));
        QVERIFY(writeFile(database, before));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APPDATA", root.path());
    std::vector<std::unique_ptr<QProcess>> commands;
    for (int start = 0; start < starts; ++start) {
        commands.push_back(std::make_unique<QProcess>());
        commands.back()->setProcessEnvironment(environment);
        commands.back()->start(prefix.filePath(BIN_DIR "/mivora"), {"--list-presets"});
    }
    for (const auto &command : commands) {
        QVERIFY(command->waitForFinished(60000));
        QCOMPARE(command->exitCode(), 0);
        QVERIFY(command->readAllStandardOutput().count('\n') > 50);
    }
    QCOMPARE(contentOf(database), contentOf(QStringLiteral(PRISTINE_DATABASE)));
    // One of them restored it, the other found it readable: the damaged file is kept once.
    QCOMPARE(contentOf(database + ".broken"), before);
    QVERIFY(!QFileInfo::exists(database + ".broken-1"));
    QVERIFY(!QFileInfo::exists(database + ".new"));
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
        if (MainWindow *window = shownWindow()) {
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
        MainWindow *window = shownWindow();
        if (!window)
            return;
        const std::optional<QStringList> inputs = settledInputs(*window->queue());
        if (!inputs)
            return;
        listed = *inputs;
        watch.stop();
        window->close();
    });
    watch.start();
    closeEverythingLater(this);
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
