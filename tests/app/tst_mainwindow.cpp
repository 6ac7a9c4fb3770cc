// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpactions.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "intake/droppablewidget.h"
#include "platform/appfolders.h"
#include "run/runjournal.h"
#include "support/filechooseranswer.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void publishesItselfToThePage();
    void dropTargetFollowsTheWindow();
    void titleStripDrags_data();
    void titleStripDrags();
    void maximiseAndRestore();
    void menus();
    void questions_data();
    void questions();
    void everyAddEndsWithOneBoxOfItsOwn_data();
    void everyAddEndsWithOneBoxOfItsOwn();
    void logAndCursorForTheScripts();
    void closeEmptiesTempFolderOnly();
    void windowManagerCloseTakesTheSameRoad();
    void keptListIsOffered_data();
    void keptListIsOffered();
    void convertedListIsNotOffered();
    void jobLimitIsKept();

private:
    bool rowsLoaded() const;
    QStringList inputs() const;

    std::unique_ptr<TestAppData> m_appData;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// The roads by which files reach the list.
enum class Entry { CommandLine, Drop, Chooser };

} // namespace

void TestMainWindow::init()
{
    m_appData = std::make_unique<TestAppData>();
    m_appData->installPristineDatabase();
    m_window = std::make_unique<MainWindow>();
    m_window->resize(800, 552);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    m_appData.reset();
}

void TestMainWindow::publishesItselfToThePage()
{
    QVERIFY(m_window->rootObject());
    // As the page's scripts see it.
    QQmlContext *page = qmlContext(m_window->rootObject());
    QQmlExpression separator(page, nullptr, "Bridge.pathSeparator");
    QCOMPARE(separator.evaluate().toString(), QString(QDir::separator()));
    QQmlExpression formats(page, nullptr, "Bridge.getFormatModel().length");
    QVERIFY(formats.evaluate().toInt() > 0);
    QQmlExpression queue(page, nullptr, "Bridge.queue");
    QCOMPARE(qvariant_cast<QObject *>(queue.evaluate()), m_window->queue());
}

void TestMainWindow::dropTargetFollowsTheWindow()
{
    QCOMPARE(m_window->minimumSize(), QSize(800, 552));
    QTRY_COMPARE(m_window->dropTarget()->geometry(), QRect(400, 32, 390, 510));
    m_window->resize(1000, 700);
    QTRY_COMPARE(m_window->dropTarget()->geometry(), QRect(400, 32, 590, 658));

    QMimeData data;
    QDragEnterEvent enter(QPoint(500, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(!m_window->dropTarget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Whatever became of the drag, the pointer moving over the list gives the clicks back.
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(m_window->dropTarget(), &move);
    QVERIFY(m_window->dropTarget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestMainWindow::titleStripDrags_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left at 30") << 30 << Qt::LeftButton << true;
    QTest::newRow("left at 31") << 31 << Qt::LeftButton << false;
    QTest::newRow("right at 10") << 10 << Qt::RightButton << false;
}

void TestMainWindow::titleStripDrags()
{
    QFETCH(int, y);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);

    const QPoint start = m_window->pos();
    QTest::mousePress(m_window.get(), button, {}, QPoint(200, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(240, y + 15),
                     m_window->mapToGlobal(QPointF(240, y + 15)), Qt::NoButton, button,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &move);
    QCOMPARE(m_window->pos(), moves ? start + QPoint(40, 15) : start);
    QTest::mouseRelease(m_window.get(), button, {}, QPoint(240, y + 15));
}

void TestMainWindow::maximiseAndRestore()
{
    m_window->setGeometry(120, 80, 900, 600);
    const QRect before = m_window->geometry();
    m_window->showMaximized();
    QCOMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QVERIFY(!m_window->isMaximized());
    m_window->showNormal();
    QCOMPARE(m_window->geometry(), before);
}

void TestMainWindow::menus()
{
    const QList<QMenu *> menus = m_window->findChildren<QMenu *>();
    QCOMPARE(menus.size(), 2);
    QStringList texts;
    for (QMenu *menu : menus) {
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? "-" : action->text());
    }
    QCOMPARE(texts, (QStringList{"Add Audio File", "Add Video File", "Add Files\u2026", "-", "Exit",
                                 "About", "-", "Manual", "Website", "-", "Check for Updates",
                                 "Report a Bug"}));
    // An entry shows only when the build gave it an address (the test build gives none).
    const QMap<QString, HelpActions::Entry> entries{
        {"Manual", HelpActions::Entry::Manual},
        {"Website", HelpActions::Entry::Website},
        {"Check for Updates", HelpActions::Entry::CheckForUpdates},
        {"Report a Bug", HelpActions::Entry::ReportBug}};
    for (QAction *action : menus.last()->actions()) {
        if (entries.contains(action->text()))
            QCOMPARE(action->isVisible(), m_window->helpActions()->offers(entries[action->text()]));
    }

    QSignalSpy audio(m_window.get(), &MainWindow::addAudioFile);
    {
        MessageBoxAnswerer answerer; // the page opens the chooser of the audio category
        menus.first()->actions().first()->trigger();
        QCOMPARE(answerer.seen().value(0).title, QStringLiteral("Open Audio Files"));
    }
    QCOMPARE(audio.size(), 1);

    m_window->showMenu(2, 10);
    QVERIFY(std::none_of(menus.begin(), menus.end(), [](QMenu *m) { return m->isVisible(); }));
    m_window->showMenu(1, 10);
    QTRY_VERIFY(menus.last()->isVisible());
    QCOMPARE(menus.last()->pos(), m_window->mapToGlobal(QPoint(10, 30)));
    menus.last()->close();
}

void TestMainWindow::questions_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("result");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
    QTest::newRow("escape") << QMessageBox::NoButton << false;
}

void TestMainWindow::questions()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, result);
    MessageBoxAnswerer answerer({answer});
    // The window's own dialog, which the desktop keeps in front of the window.
    QWidget *owner = nullptr;
    QTimer::singleShot(0, this, [&] {
        if (QWidget *box = QApplication::activeModalWidget())
            owner = box->parentWidget();
    });
    QCOMPARE(m_window->yesno("Really?"), result);
    QCOMPARE(owner, m_window.get());
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirmation Required"));

    m_window->warning("Careful");
    QCOMPARE(answerer.seen().last().title, QStringLiteral("Warning"));
    QCOMPARE(answerer.seen().last().text, QStringLiteral("Careful"));
    // Texts name files, and a file may be called "<b>bold<i>x.wav".
    QCOMPARE(answerer.seen().first().textFormat, Qt::PlainText);
    QCOMPARE(answerer.seen().last().textFormat, Qt::PlainText);
}

bool TestMainWindow::rowsLoaded() const
{
    const RunQueue *queue = m_window->queue();
    for (int row = 0; row < queue->rowCount(); ++row) {
        if (queue->index(row).data(RunQueue::StateRole).value<RunQueue::State>() ==
            RunQueue::State::Loading)
            return false;
    }
    return true;
}

QStringList TestMainWindow::inputs() const
{
    QStringList all;
    for (int row = 0; row < m_window->queue()->rowCount(); ++row)
        all << m_window->queue()->index(row).data(RunQueue::InputRole).toString();
    return all;
}

void TestMainWindow::everyAddEndsWithOneBoxOfItsOwn_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("command line") << int(Entry::CommandLine);
    QTest::newRow("drop") << int(Entry::Drop);
    QTest::newRow("file chooser") << int(Entry::Chooser);
}

// Whichever road files take into the list, the add ends with one box naming every file it
// refused and no other: not those of an earlier add, not the ones it took.
void TestMainWindow::everyAddEndsWithOneBoxOfItsOwn()
{
    QFETCH(int, entry);
    const QString folder = m_appData->root() + "/media";
    QDir().mkpath(folder);
    const auto file = [&](const QString &name, const QByteArray &content) {
        QFile made(folder + "/" + name);
        made.open(QIODevice::WriteOnly);
        made.write(content);
        return made.fileName();
    };
    const QString listed = folder + "/listed clip.mp4";
    const QString fresh = folder + "/new clip.mkv";
    QVERIFY(MediaFixtures::makeVideoOnly(listed));
    QVERIFY(MediaFixtures::makeVideoOnly(fresh));
    const QString earlierJunk = file("earlier junk.avi", QByteArray("junk\n").repeated(500));
    const QString junk = file("junk.avi", QByteArray("more junk\n").repeated(500));
    const QString empty = file("empty zero bytes.mp4", {});

    {
        MessageBoxAnswerer earlier;
        m_window->queue()->addFiles({listed, earlierJunk});
        QTRY_VERIFY_WITH_TIMEOUT(!earlier.seen().isEmpty() && rowsLoaded(), 60000);
    }
    const QStringList added{fresh, junk, empty, listed, fresh};
    if (Entry(entry) == Entry::CommandLine) {
        handOverCommandLineFiles(*m_window, QStringList{"mivora"} + added);
    } else if (Entry(entry) == Entry::Drop) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : added)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->dropTarget(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window->dropTarget(), &drop);
    } else {
        QStringList names;
        for (const QString &path : added)
            names << QFileInfo(path).fileName();
        chooseWhenAsked(folder, names);
        emit m_window->addVideoFile(); // as its menu action does
    }
    // Only now: it would cancel the chooser. The box comes from the event loop in any case.
    MessageBoxAnswerer answerer;
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen().isEmpty() && rowsLoaded(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(inputs(), (QStringList{listed, fresh}));
    QStringList told = answerer.seen().first().text.split('\n');
    told.removeFirst(); // the heading
    told.removeAll(QString());
    QCOMPARE(told.size(), 3);
    QVERIFY2(told.at(0).startsWith(junk + " - ") && told.at(0).contains("FFmpeg"),
             qPrintable(told.at(0)));
    QVERIFY2(told.at(1).startsWith(empty + " - ") && told.at(1).endsWith("is empty"),
             qPrintable(told.at(1)));
    QVERIFY2(told.at(2).startsWith(listed + " - ") && told.at(2).contains("already"),
             qPrintable(told.at(2)));
}

void TestMainWindow::logAndCursorForTheScripts()
{
    m_window->log("first line");
    m_window->log("  kept as given  ");
    QFile log(m_appData->applicationData() + "/log.txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("first line\n  kept as given  \n"));

    m_window->changeCursor(Qt::WaitCursor);
    QCOMPARE(m_window->cursor().shape(), Qt::WaitCursor);
    m_window->changeCursor(4711); // not a cursor shape: ignored
    QCOMPARE(m_window->cursor().shape(), Qt::WaitCursor);
}

void TestMainWindow::closeEmptiesTempFolderOnly()
{
    const QString outside = m_appData->root() + "/keep.mp3";
    QFile(outside).open(QIODevice::WriteOnly);
    QDir(m_appData->temp()).mkpath("1700000000/sub");
    QFile(m_appData->temp() + "/1700000000/sub/track.wav").open(QIODevice::WriteOnly);
    QFile(m_appData->temp() + "/thumb.png").open(QIODevice::WriteOnly);
    QFile::link(outside, m_appData->temp() + "/link.mp3");

    MessageBoxAnswerer answerer;
    m_window->close();
    QVERIFY(answerer.seen().isEmpty()); // nothing running: no question
    QVERIFY(!m_window->isVisible());
    QVERIFY(QDir(m_appData->temp())
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    QVERIFY(QFile::exists(outside));
}

void TestMainWindow::windowManagerCloseTakesTheSameRoad()
{
    QFile(m_appData->temp() + "/thumb.png").open(QIODevice::WriteOnly);
    m_window->windowHandle()->close(); // what the window manager's close button does
    QVERIFY(!m_window->isVisible());
    QVERIFY(!QFile::exists(m_appData->temp() + "/thumb.png"));
}

void TestMainWindow::keptListIsOffered_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("put back") << true;
    QTest::newRow("let go") << false;
}

// The rows a window left behind come back in the next one when the user says so, and are asked
// about once either way.
void TestMainWindow::keptListIsOffered()
{
    QFETCH(bool, accepted);
    const QString input = m_appData->root() + "/talk.wav";
    QFile(input).open(QIODevice::WriteOnly);
    m_window->queue()->addFiles({input}); // never probed: kept as it came
    m_window.reset();

    m_window = std::make_unique<MainWindow>();
    {
        MessageBoxAnswerer answerer({accepted ? QMessageBox::Yes : QMessageBox::No});
        m_window->offerKeptList();
        QCOMPARE(answerer.seen().size(), 1);
    }
    QCOMPARE(m_window->queue()->rowCount(), accepted ? 1 : 0);
    if (accepted) {
        const QModelIndex row = m_window->queue()->index(0);
        QCOMPARE(row.data(RunQueue::InputRole).toString(), input);
        m_window->queue()->remove(0);
    }
    MessageBoxAnswerer answerer;
    m_window->offerKeptList();
    QVERIFY(answerer.seen().isEmpty());
}

void TestMainWindow::convertedListIsNotOffered()
{
    m_window.reset();
    RunQueue::Item converted;
    converted.key = 1;
    converted.state = RunQueue::State::Done;
    converted.input = m_appData->root() + "/talk.wav";
    converted.outputPath = m_appData->root() + "/talk.mp3";
    for (const QString &path : {converted.input, converted.outputPath})
        QFile(path).open(QIODevice::WriteOnly);
    Run::Journal(AppFolders::listJournal()).write({converted});

    m_window = std::make_unique<MainWindow>();
    MessageBoxAnswerer answerer;
    m_window->offerKeptList();
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_window->queue()->rowCount(), 0);
    QVERIFY(m_window->queue()->keptItems().isEmpty());
}

void TestMainWindow::jobLimitIsKept()
{
    m_window->queue()->setJobLimit(3);
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(m_window->queue()->jobLimit(), 3);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
