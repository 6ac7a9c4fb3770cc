#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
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
    void startsWithDressedWindowAndCommandLineFiles();
    void iconFileHoldsSeveralImages();
};

void TestStartup::commandLineFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    const QString cwd = QDir::currentPath();
    QTest::newRow("case-sensitive extensions")
        << QStringList{"mivora", "/m/a.mp3", "/m/b.txt", "/m/C.MP3"} << QStringList{"/m/a.mp3"};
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

    handOverCommandLineFiles(window, {"mivora"});
    QCOMPARE(dropped.size(), 0);
    handOverCommandLineFiles(window, {"mivora", "/m/b.txt"});
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList());
    handOverCommandLineFiles(window, {"mivora", "/m/a.mp3"});
    QCOMPARE(dropped.last().first().toStringList(), QStringList{"/m/a.mp3"});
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
