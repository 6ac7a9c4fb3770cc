// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/acceptedextensions.h"
#include "intake/droppablewidget.h"
#include "support/messageboxanswerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a row of the refusal table puts where its path points.
enum class Made { Nothing, File, EmptyFile, Folder };

// Builds a heap QMimeData holding one local-file URL per path, in the given order. The caller owns
// it, and every caller here wraps it in a unique_ptr so it outlives the events that borrow it.
QMimeData *urlData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

class TestDroppableWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsTransparent();
    void dragEnterAcceptsKnownMedia_data();
    void dragEnterAcceptsKnownMedia();
    void dropHandsOverEveryLocalFile();
    void refusalReasons_data();
    void refusalReasons();

private:
    QString touch(const QString &name);
    QStringList drop(DroppableWidget &widget, const QStringList &paths);

    // Replaced by init before each test function and each data row. Replacing it destroys the
    // previous QTemporaryDir, which by default removes its folder, so one row's files never reach
    // the next.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Parent of every widget under test; init shows it, and all test functions share it.
    QWidget m_window;
};

void TestDroppableWidget::init()
{
    m_window.resize(800, 552);
    m_window.show();
    m_folder = std::make_unique<QTemporaryDir>();
}

// Creates the named file in the current temporary folder and returns its full path.
QString TestDroppableWidget::touch(const QString &name)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("media"); // an empty file is refused as such
    return path;
}

// Delivers a drag-enter and then a drop with the same mime data, the order a real drag uses, and
// returns the paths carried by the one fileDropped signal. Any other signal count comes back as a
// one-entry list such as "<0 signals>", so the caller's QCOMPARE prints the count.
QStringList TestDroppableWidget::drop(DroppableWidget &widget, const QStringList &paths)
{
    QSignalSpy dropped(&widget, &DroppableWidget::fileDropped);
    std::unique_ptr<QMimeData> data(urlData(paths));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
    if (dropped.size() != 1)
        return {QStringLiteral("<%1 signals>").arg(dropped.size())};
    // The spy's first entry is the argument list of the only emission; its first argument holds
    // the dropped paths.
    return dropped.first().first().toStringList();
}

// Where it lies is the window's business (it follows the page's media list).
void TestDroppableWidget::startsTransparent()
{
    DroppableWidget widget(&m_window);
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(widget.acceptDrops());
    // Pins how many extensions the widget reports, so adding or removing one fails here until this
    // number is updated.
    QCOMPARE(widget.extensions().size(), 57);
}

void TestDroppableWidget::dragEnterAcceptsKnownMedia_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("accepted");
    // A drag is accepted when at least one path has a known extension, as the text-and-mp3 row
    // shows. Case is ignored. A bare "mp3" or a dot only in a folder name ("clips.mp4/readme")
    // counts as no extension.
    QTest::newRow("text file") << QStringList{"/x/notes.txt"} << false;
    QTest::newRow("text and mp3") << QStringList{"/x/notes.txt", "/x/song.mp3"} << true;
    QTest::newRow("cd track, to be answered") << QStringList{"/x/Track01.cda"} << true;
    QTest::newRow("upper-case extension") << QStringList{"/x/CLIP.AVI"} << true;
    QTest::newRow("no extension") << QStringList{"/x/mp3"} << false;
    QTest::newRow("dot in folder only") << QStringList{"/x/clips.mp4/readme"} << false;
}

void TestDroppableWidget::dragEnterAcceptsKnownMedia()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, accepted);
    DroppableWidget widget(&m_window);
    std::unique_ptr<QMimeData> data(urlData(paths));
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Clears the event's default accepted state, so isAccepted afterwards reflects only the
    // widget's own decision.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&widget, &event);
    QCOMPARE(event.isAccepted(), accepted);
    // Any drag that enters, accepted or not, turns mouse transparency off while it lasts.
    QVERIFY(!widget.testAttribute(Qt::WA_TransparentForMouseEvents));

    // An accepted drag ends with a leave; a refused one with the pointer moving on.
    if (accepted) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&widget, &leave);
    } else {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), widget.mapToGlobal(QPointF(20, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }
    // Both endings must restore transparency, or the widget would keep taking mouse events from
    // what lies beneath it.
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The list judges every add, a drop's as any other, and names what it refused in one box: the
// drop target opens none of its own.
void TestDroppableWidget::dropHandsOverEveryLocalFile()
{
    DroppableWidget widget(&m_window);
    // The names cover spaces with an upper-case extension, quotes and non-ASCII letters, a
    // non-media file, a CD track and a path never created. The drop passes all five on, in dropped
    // order, as native-separator paths.
    const QString spaced = touch("my holiday clip.MP4");
    const QString quoted = touch("it's \"quoted\" – Ünïcode.flac");
    const QString text = touch("notes.txt");
    const QString cdTrack = touch("Track01.cda");
    const QString vanished = m_folder->filePath("vanished.mp3");

    MessageBoxAnswerer answerer;
    QCOMPARE(drop(widget, {spaced, text, vanished, quoted, cdTrack}),
             (QStringList{QDir::toNativeSeparators(spaced), QDir::toNativeSeparators(text),
                          QDir::toNativeSeparators(vanished), QDir::toNativeSeparators(quoted),
                          QDir::toNativeSeparators(cdTrack)}));
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCoreApplication::processEvents();
    // seen() stays empty even after processEvents gave any queued box a chance to show, so the
    // widget itself refused nothing.
    QVERIFY(answerer.seen().isEmpty());
}

void TestDroppableWidget::refusalReasons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("made");
    QTest::addColumn<QString>("reason");
    // These texts are compared exactly with pathRefusal's result, so any change in its wording
    // breaks these rows.
    const QString notMedia = QStringLiteral("is not a media file Mivora takes in");
    const QString cdAdvice = QStringLiteral(
        "is a track of an audio CD; please add it with the CD button of the Add tab");
    QTest::newRow("not valid text") << QStringLiteral("/m/bad\uFFFDname.mp3") << int(Made::Nothing)
                                    << "has a name that is not valid text; please rename it";
    // A file name of 256 characters plus ".mp3" is refused for length.
    QTest::newRow("name too long") << "/m/" + QString(256, 'x') + ".mp3" << int(Made::Nothing)
                                   << "has a name or path that is too long";
    // "/m" repeated 2048 times is 4096 characters before "/a.mp3": the path is too long although
    // every single name is short.
    QTest::newRow("path too long") << QString("/m").repeated(2048) + "/a.mp3" << int(Made::Nothing)
                                   << "has a name or path that is too long";
    QTest::newRow("missing") << "/m/nowhere.mp3" << int(Made::Nothing) << "file not found";
    // The folder is named like a media file, to show that a media extension alone does not pass.
    QTest::newRow("a folder") << "clips.mkv" << int(Made::Folder) << "is a folder";
    QTest::newRow("not a media file") << "notes.txt" << int(Made::File) << notMedia;
    QTest::newRow("no extension") << "mp3" << int(Made::File) << notMedia;
    QTest::newRow("empty, as a chooser hands it")
        << "empty zero bytes.mp4" << int(Made::EmptyFile) << "is empty";
    // An empty reason means the path is accepted.
    QTest::newRow("extension in capitals, as a camera names it")
        << "DSC_0001.MP4" << int(Made::File) << "";
    QTest::newRow("media file") << "my holiday clip.mkv" << int(Made::File) << "";
    QTest::newRow("CD track") << "Track01.cda" << int(Made::File) << cdAdvice;
    QTest::newRow("CD track in capitals") << "TRACK02.CDA" << int(Made::File) << cdAdvice;
}

// Relative paths are made in the test's folder as the row says.
void TestDroppableWidget::refusalReasons()
{
    QFETCH(QString, path);
    QFETCH(int, made);
    QFETCH(QString, reason);
    // Only rows that make something move into the temporary folder. Nothing rows keep absolute
    // paths that never exist.
    if (Made(made) != Made::Nothing)
        path = m_folder->filePath(path);
    if (Made(made) == Made::File)
        touch(QFileInfo(path).fileName());
    else if (Made(made) == Made::EmptyFile)
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    else if (Made(made) == Made::Folder)
        QVERIFY(QDir().mkpath(path));
    // pathRefusal judges the path alone, with no widget involved.
    QCOMPARE(Intake::pathRefusal(path), reason);
}

QTEST_MAIN(TestDroppableWidget)
#include "tst_droppablewidget.moc"
