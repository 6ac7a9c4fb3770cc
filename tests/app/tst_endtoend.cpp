// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "burn/selectdrive.h"
#include "cdrip/selectcd.h"
#include "dvdrip/selectdvd.h"
#include "intake/droppablewidget.h"
#include "support/dvdauthoring.h"
#include "support/filechooseranswer.h"
#include "support/mediafixtures.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>

// Mivora as a user meets it: the real window, the real pages, the real presets and FFmpeg.
// Files arrive by a drop, the preset is chosen by clicks, and the convert button starts the run;
// or all of it is done from the keyboard, as someone without a mouse or with a screen reader
// does.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsDroppedFilesNextToThem();
    void failuresEndRowsInErrorAndTheRunGoesOn();
    void rippedDvdTitlesConvertLikeFiles();
    void rippedCdTracksConvertIntoOneAlbumFolder();
    void dvdRunEndsWithADiscImage();
    void keysAloneConvertAFile();
    void deleteTakesThePickedRowsOut();
    void controlsSayWhatTheyAre();

private:
    QVariant evaluate(const QString &objectName, const QString &expression);
    QQuickItem *item(const QString &objectName);
    QQuickItem *iconCaptioned(QQuickItem *within, const QString &caption);
    QQuickItem *itemIn(const QString &within, const QString &objectName);
    QQuickItem *mediaRow(int row);
    QQuickItem *focusItem() const { return m_window->quickWindow()->activeFocusItem(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until the keyboard is on `target` or inside it; false when it never got there.
    bool tabInto(QQuickItem *target);
    // Walks the view's cells with the arrow keys from its first one until the keyboard is on
    // the cell captioned `caption`, shown in the view.
    bool stepTo(Qt::Key back, Qt::Key forward, const QString &caption, QQuickItem *view);
    QStringList inputs() const;
    void click(QQuickItem *target);
    void dropFiles(const QStringList &paths);
    bool waitForRowsLoaded(int rows);
    void chooseOutput(const QString &format, const QString &output);
    void pressConvert();
    QVariant role(int row, RunQueue::Role role) const;
    QList<RunQueue::State> rowStates() const;
    QString rowFailures() const;

    std::unique_ptr<TestAppData> m_appData;
    std::unique_ptr<MainWindow> m_window;
    QString m_media;
};

void TestEndToEnd::initTestCase()
{
    m_appData = std::make_unique<TestAppData>();
    m_appData->installPristineDatabase();
    // Ripped titles go to the user's video folder: this test's own home, not the real one.
    qputenv("HOME", m_appData->root().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_appData->root() + "/config").toLocal8Bit());
    // The wrappers shipped beside the program, as the build tree holds them.
    qputenv("PATH", QByteArray(WRAPPER_FOLDER ":") + qgetenv("PATH"));
    m_media = m_appData->root() + "/My Media";
    QDir().mkpath(m_media);
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_media + "/holiday clip.mkv", "640x360", 3));
    QVERIFY(MediaFixtures::makeAudio(m_media + "/tone – ü.wav", 3));
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_media + "/talk.mp4", "320x240", 2));

    m_window = std::make_unique<MainWindow>();
    m_window->resize(800, 552);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->rootObject());
}

QVariant TestEndToEnd::evaluate(const QString &objectName, const QString &expression)
{
    QObject *scope = item(objectName);
    QQmlExpression script(qmlContext(scope), scope, expression);
    const QVariant value = script.evaluate();
    if (script.hasError())
        qWarning() << script.error().toString();
    return value;
}

namespace {

// Views and repeaters parent their delegates visually only, so search the item tree.
void collectItems(QQuickItem *from, const std::function<bool(QQuickItem *)> &wanted,
                  QList<QQuickItem *> *found)
{
    if (wanted(from))
        *found << from;
    for (QQuickItem *child : from->childItems())
        collectItems(child, wanted, found);
}

} // namespace

QQuickItem *TestEndToEnd::item(const QString &objectName)
{
    QList<QQuickItem *> found;
    collectItems(
        m_window->rootObject(),
        [&](QQuickItem *candidate) { return candidate->objectName() == objectName; }, &found);
    return found.value(0);
}

QQuickItem *TestEndToEnd::iconCaptioned(QQuickItem *within, const QString &caption)
{
    QList<QQuickItem *> found;
    collectItems(
        within,
        [&](QQuickItem *candidate) {
            return candidate->objectName() == QLatin1String("iconPicture") &&
                   candidate->parentItem()->property("iconText").toString() == caption;
        },
        &found);
    return found.value(0);
}

QQuickItem *TestEndToEnd::itemIn(const QString &within, const QString &objectName)
{
    QList<QQuickItem *> found;
    collectItems(
        item(within), [&](QQuickItem *candidate) { return candidate->objectName() == objectName; },
        &found);
    return found.value(0);
}

QQuickItem *TestEndToEnd::mediaRow(int row)
{
    auto *listView = qvariant_cast<QQuickItem *>(item("mediaList")->property("listView"));
    QQuickItem *delegate = nullptr;
    QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate),
                              Q_ARG(int, row));
    return delegate;
}

namespace {

bool isWithin(QQuickItem *item, QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

void TestEndToEnd::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window.get(), key, modifiers);
}

bool TestEndToEnd::tabInto(QQuickItem *target)
{
    // More than every control of the window: the Tab order comes round again after the last.
    for (int presses = 0; presses < 60; ++presses) {
        if (isWithin(focusItem(), target))
            return true;
        press(Qt::Key_Tab);
    }
    return false;
}

bool TestEndToEnd::stepTo(Qt::Key back, Qt::Key forward, const QString &caption, QQuickItem *view)
{
    for (QQuickItem *before = nullptr; focusItem() != before;) {
        before = focusItem();
        press(back);
    }
    for (int presses = 0; presses < 60; ++presses) {
        QQuickItem *cell = focusItem();
        if (cell && isWithin(cell, view) && cell->property("iconText").toString() == caption) {
            // The view has scrolled the cell into sight once it has stopped gliding.
            const auto inSight = [&] {
                const QRectF shown = cell->mapRectToItem(view, QRectF(0, 0, cell->width(), 1));
                return shown.left() >= -0.5 && shown.right() <= view->width() + 0.5;
            };
            return QTest::qWaitFor(inSight, 2000);
        }
        press(forward);
    }
    return false;
}

QStringList TestEndToEnd::inputs() const
{
    QStringList paths;
    for (int row = 0; row < m_window->queue()->rowCount(); ++row)
        paths << role(row, RunQueue::InputRole).toString();
    return paths;
}

void TestEndToEnd::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY(target->isVisible());
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(20);
}

void TestEndToEnd::dropFiles(const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    DroppableWidget *target = m_window->dropTarget();
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

QVariant TestEndToEnd::role(int row, RunQueue::Role role) const
{
    RunQueue *queue = m_window->queue();
    return queue->data(queue->index(row), role);
}

QList<RunQueue::State> TestEndToEnd::rowStates() const
{
    QList<RunQueue::State> states;
    for (int row = 0; row < m_window->queue()->rowCount(); ++row)
        states << role(row, RunQueue::StateRole).value<RunQueue::State>();
    return states;
}

QString TestEndToEnd::rowFailures() const
{
    QStringList failures;
    for (int row = 0; row < m_window->queue()->rowCount(); ++row)
        failures << role(row, RunQueue::FailureRole).toString();
    return failures.join(" | ");
}

bool TestEndToEnd::waitForRowsLoaded(int rows)
{
    // What the list shows, counted as the page counts it.
    return QTest::qWaitFor(
        [&] {
            return evaluate("mediaList", "listView.count").toInt() == rows &&
                   !rowStates().contains(RunQueue::State::Loading);
        },
        60000);
}

void TestEndToEnd::chooseOutput(const QString &format, const QString &output)
{
    click(item("tabButton1"));
    QCOMPARE(evaluate("idTabs", "current").toInt(), 1);
    if (!item("formatView")->isVisible())
        click(item("backButton")); // from the last category's outputs back to the formats
    click(iconCaptioned(item("formatView"), format));
    QTRY_VERIFY(item("outputView")->isVisible());
    click(iconCaptioned(item("outputView"), output));
    QVERIFY(!evaluate("formatTab", "mainPage.ffmpegArgs").toString().isEmpty());
}

void TestEndToEnd::pressConvert()
{
    click(item("tabButton2"));
    QCOMPARE(evaluate("idTabs", "current").toInt(), 2);
    QTRY_COMPARE(item("convertButton")->opacity(), 1.0);
    click(item("convertButton"));
    QVERIFY(m_window->queue()->isRunning());
    QVERIFY(evaluate("idTabs", "conversionInProgress").toBool()); // the tabs lock while it runs
}

void TestEndToEnd::convertsDroppedFilesNextToThem()
{
    dropFiles({m_media + "/holiday clip.mkv", m_media + "/tone – ü.wav", m_media + "/talk.mp4"});
    QVERIFY(waitForRowsLoaded(3));
    QCOMPARE(role(0, RunQueue::FrameSizeRole).toString().section(' ', 0, 0),
             QStringLiteral("640x360"));

    chooseOutput("MP4", "Low (360p)");
    pressConvert();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 120000);

    const QList<RunQueue::State> done(3, RunQueue::State::Done);
    QVERIFY2(rowStates() == done, qPrintable(rowFailures()));
    const QStringList outputs{"holiday clip.mp4", "tone – ü.mp4", "talk (New).mp4"};
    for (int row = 0; row < outputs.size(); ++row) {
        QCOMPARE(role(row, RunQueue::OutputPathRole).toString(), m_media + "/" + outputs.at(row));
        QVERIFY2(MediaFixtures::decodes(m_media + "/" + outputs.at(row)),
                 qPrintable(outputs.at(row)));
    }
    QCOMPARE(item("overallProgress")->property("value").toInt(), 100);
}

void TestEndToEnd::failuresEndRowsInErrorAndTheRunGoesOn()
{
    click(item("tabButton2"));
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);

    const QString vanishing = m_media + "/vanishing.wav";
    QVERIFY(MediaFixtures::makeAudio(vanishing, 2));
    dropFiles({vanishing, m_media + "/talk.mp4"});
    QVERIFY(waitForRowsLoaded(2));
    QVERIFY(QFile::remove(vanishing)); // gone between the probe and the conversion

    chooseOutput("MP3", "128 kbps");
    click(iconCaptioned(item("outputPage"), "Settings"));
    auto *arguments = item("argumentsInput");
    QVERIFY(arguments && arguments->isVisible());
    arguments->forceActiveFocus();
    QMetaObject::invokeMethod(arguments, "selectAll");
    QTest::keyClicks(m_window.get(), "-vn -c:a no_such_encoder");
    QCOMPARE(evaluate("formatTab", "mainPage.ffmpegArgs").toString(),
             QStringLiteral("-vn -c:a no_such_encoder"));

    pressConvert();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 60000);
    QCOMPARE(rowStates(), QList<RunQueue::State>(2, RunQueue::State::Failed));
    const QString missing = role(0, RunQueue::FailureRole).toString();
    QVERIFY2(missing.contains("No such file or directory"), qPrintable(missing));
    // The cause in plain words, FFmpeg's own line beneath it.
    const QString encoder = role(1, RunQueue::FailureRole).toString();
    QCOMPARE(encoder.count('\n'), 1);
    QVERIFY2(encoder.section('\n', 1).contains("no_such_encoder"), qPrintable(encoder));
}

// What the DVD dialog hands over after a rip enters the list like a file, keeps the title's
// listed length, and converts into the video folder.
void TestEndToEnd::rippedDvdTitlesConvertLikeFiles()
{
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);

    const QString disc = m_appData->root() + "/disc";
    QVERIFY(DvdAuthoring::authorDisc(disc, {2}));
    const QString ripFolder = m_appData->temp() + "/1700000000";
    QDir().mkpath(ripFolder);
    const QString title = ripFolder + "/HOLIDAY_Title_1.vob";
    QVERIFY(QFile::copy(disc + "/VIDEO_TS/VTS_01_1.VOB", title));

    MessageBoxAnswerer answerer;
    emit m_window->dvdDialog()->addDVD({title}, QStringLiteral("00:00:02"));
    QVERIFY(waitForRowsLoaded(1));
    QCOMPARE(role(0, RunQueue::KindRole).value<RunQueue::Kind>(), RunQueue::Kind::DvdTitle);
    QCOMPARE(role(0, RunQueue::DurationRole).toString(), QStringLiteral("00:00:02"));

    chooseOutput("MP4", "Low (360p)");
    pressConvert();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 60000);
    QVERIFY2(rowStates() == QList<RunQueue::State>{RunQueue::State::Done},
             qPrintable(rowFailures()));
    QCOMPARE(answerer.seen().size(), 0);
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QVERIFY2(videos.startsWith(m_appData->root()), qPrintable(videos));
    QVERIFY(MediaFixtures::decodes(videos + "/HOLIDAY_Title_1.mp4"));
}

// The tracks of one rip convert into one new album folder in the music folder.
void TestEndToEnd::rippedCdTracksConvertIntoOneAlbumFolder()
{
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);
    const QString ripFolder = m_appData->temp() + "/1700000123";
    QDir().mkpath(ripFolder);
    MessageBoxAnswerer answerer;
    for (int track = 1; track <= 3; ++track) {
        const QString wav = ripFolder + QStringLiteral("/Track %1.wav").arg(track);
        QVERIFY(MediaFixtures::makeAudio(wav, track));
        emit m_window->cdDialog()->addAudioCD({wav});
    }
    QVERIFY(waitForRowsLoaded(3));
    QCOMPARE(role(0, RunQueue::KindRole).value<RunQueue::Kind>(), RunQueue::Kind::CdTrack);

    chooseOutput("MP3", "128 kbps");
    pressConvert();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 60000);
    QVERIFY2(rowStates() == QList<RunQueue::State>(3, RunQueue::State::Done),
             qPrintable(rowFailures()));
    QCOMPARE(answerer.seen().size(), 0);

    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QStringList albums = QDir(music).entryList({"Album *"}, QDir::Dirs);
    QCOMPARE(albums.size(), 1);
    for (int track = 1; track <= 3; ++track) {
        const QString mp3 =
            music + "/" + albums.first() + QStringLiteral("/Track %1.mp3").arg(track);
        QString diagnostic;
        QCOMPARE(MediaFixtures::runFfmpeg({"-i", mp3, "-f", "null", "-"}, &diagnostic), 0);
        QVERIFY2(diagnostic.contains(QStringLiteral("Duration: 00:00:0%1").arg(track)),
                 qPrintable(diagnostic));
    }
}

// A video DVD run to a disc image: the clips convert into the job folder, are authored and made
// into an ISO, and the burn row ends complete like the clips before it.
void TestEndToEnd::dvdRunEndsWithADiscImage()
{
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);
    const QStringList mediaBefore = QDir(m_media).entryList(QDir::Files);
    dropFiles({m_media + "/holiday clip.mkv", m_media + "/talk.mp4"});
    QVERIFY(waitForRowsLoaded(2));
    chooseOutput("DVD", "PAL 16:9");

    SelectDrive *drives = m_window->driveDialog();
    const QString image = m_appData->root() + "/Holiday DVD";
    drives->setImageChooser([&](QWidget *, Burn::DiscKind kind) {
        return kind == Burn::DiscKind::VideoDvd ? image : QString();
    });
    // The drive dialog is modal: answer it as a user would, with its last entry and OK.
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<SelectDrive *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *combo = dialog->findChild<QComboBox *>();
        combo->setCurrentIndex(combo->count() - 1);
        for (auto *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK"))
                button->click();
        }
        answered = true;
    });
    poll.start(50);
    pressConvert();
    QVERIFY(answered);
    poll.stop();

    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 120000);
    QVERIFY2(rowStates() == QList<RunQueue::State>(3, RunQueue::State::Done),
             qPrintable(rowFailures()));
    QCOMPARE(role(2, RunQueue::KindRole).value<RunQueue::Kind>(), RunQueue::Kind::Burn);
    // The clips were converted into the burn's job folder, not next to their inputs.
    QCOMPARE(QDir(m_media).entryList(QDir::Files), mediaBefore);
    QVERIFY(QFileInfo(image + ".iso").size() > 0);
    QVERIFY(!QFileInfo::exists(image + ".iso.part"));
}

// A whole conversion from the keyboard: Ctrl+O adds a file through the chooser, Tab walks to
// the controls, the arrows pick a format tile and an output row, Escape steps back, Enter acts.
void TestEndToEnd::keysAloneConvertAFile()
{
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(MediaFixtures::makeAudio(m_media + "/spoken word.wav", 2));

    chooseWhenAsked(m_media, {"spoken word.wav"});
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(waitForRowsLoaded(1));
    QCOMPARE(inputs(), QStringList{m_media + "/spoken word.wav"});
    // The offscreen screen has no window manager to hand the keyboard back once the chooser
    // has closed.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QVERIFY(tabInto(item("tabButton1")));
    press(Qt::Key_Return);
    QCOMPARE(evaluate("idTabs", "current").toInt(), 1);
    // The outputs of the last category opened are still up: Escape steps back to the tiles.
    if (item("outputView")->isVisible()) {
        QVERIFY(tabInto(item("outputView")));
        press(Qt::Key_Escape);
    }
    QVERIFY(tabInto(item("formatView")));
    QVERIFY(stepTo(Qt::Key_Up, Qt::Key_Down, "MP3", item("formatView")));
    press(Qt::Key_Return);
    QVERIFY(item("outputView")->isVisible());
    QVERIFY(stepTo(Qt::Key_Left, Qt::Key_Right, "128 kbps", item("outputView")));
    press(Qt::Key_Return);
    QCOMPARE(evaluate("formatTab", "mainPage.outputName").toString(), QStringLiteral("128 kbps"));

    // Escape goes back to the tile just left, and Enter there comes back to the output chosen.
    press(Qt::Key_Escape);
    QVERIFY(item("formatView")->isVisible());
    QCOMPARE(focusItem()->property("iconText").toString(), QStringLiteral("MP3"));
    press(Qt::Key_Return);
    QCOMPARE(focusItem()->property("iconText").toString(), QStringLiteral("128 kbps"));

    QVERIFY(tabInto(itemIn("formatTab", "nextButton")));
    press(Qt::Key_Return);
    QCOMPARE(evaluate("idTabs", "current").toInt(), 2);
    QCOMPARE(focusItem(), item("convertButton")); // the keyboard went along to the new tab
    const QString waiting =
        QAccessible::queryAccessibleInterface(mediaRow(0))->text(QAccessible::Name);
    press(Qt::Key_Return);
    QVERIFY(m_window->queue()->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->queue()->isRunning(), 60000);
    QVERIFY2(rowStates() == QList<RunQueue::State>{RunQueue::State::Done},
             qPrintable(rowFailures()));
    QVERIFY(MediaFixtures::decodes(m_media + "/spoken word.mp3"));

    // A screen reader hears the row's file and what has become of it.
    const QString done =
        QAccessible::queryAccessibleInterface(mediaRow(0))->text(QAccessible::Name);
    QVERIFY2(waiting.startsWith("spoken word.wav") && done.startsWith("spoken word.wav") &&
                 done != waiting,
             qPrintable(waiting + " | " + done));
}

// Delete takes out the rows picked with the keyboard: the current one, or every one Shift and
// the arrows stretched the pick over.
void TestEndToEnd::deleteTakesThePickedRowsOut()
{
    QVERIFY(QMetaObject::invokeMethod(item("convertTab"), "clearFinished"));
    QTRY_COMPARE(m_window->queue()->rowCount(), 0);
    const QStringList files{m_media + "/holiday clip.mkv", m_media + "/tone – ü.wav",
                            m_media + "/talk.mp4"};
    dropFiles(files);
    QVERIFY(waitForRowsLoaded(3));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QVERIFY(tabInto(item("mediaList")));
    press(Qt::Key_Down);
    QVERIFY(QAccessible::queryAccessibleInterface(mediaRow(1))->state().selected);
    QVERIFY(!QAccessible::queryAccessibleInterface(mediaRow(0))->state().selected);
    press(Qt::Key_Delete);
    QCOMPARE(inputs(), (QStringList{files.at(0), files.at(2)}));

    press(Qt::Key_Up);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    QCOMPARE(inputs(), QStringList());
}

// Each main control tells a screen reader what it is and what it is called.
void TestEndToEnd::controlsSayWhatTheyAre()
{
    dropFiles({m_media + "/talk.mp4"});
    QVERIFY(waitForRowsLoaded(1));
    QQuickItem *formatTile = iconCaptioned(item("formatView"), "MP3")->parentItem();
    const QList<std::pair<QQuickItem *, QAccessible::Role>> controls{
        {item("tabButton0"), QAccessible::PageTab},
        {item("tabButton1"), QAccessible::PageTab},
        {item("tabButton2"), QAccessible::PageTab},
        {item("addIcon0"), QAccessible::Button},
        {itemIn("addTab", "nextButton"), QAccessible::Button},
        {item("formatView"), QAccessible::List},
        {formatTile, QAccessible::ListItem},
        {itemIn("formatTab", "backButton"), QAccessible::Button},
        {item("convertButton"), QAccessible::Button},
        {item("overallProgress"), QAccessible::ProgressBar},
        {item("mediaList")->property("listView").value<QQuickItem *>(), QAccessible::List},
        {mediaRow(0), QAccessible::ListItem},
    };
    for (const auto &[control, role] : controls) {
        QVERIFY(control);
        QAccessibleInterface *described = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(described, qPrintable(control->objectName()));
        QCOMPARE(described->role(), role);
        QVERIFY2(!described->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(QAccessible::queryAccessibleInterface(mediaRow(0))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("talk.mp4")));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
