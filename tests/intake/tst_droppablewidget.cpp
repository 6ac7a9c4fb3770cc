#include "intake/acceptedextensions.h"
#include "intake/droppablewidget.h"
#include "support/messageboxanswerer.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
    void dropPassesUsableFiles();
    void dropOfCdTracksWarnsOnce();
    void refusalReasons_data();
    void refusalReasons();

private:
    QString touch(const QString &name);
    QStringList drop(DroppableWidget &widget, const QStringList &paths);

    std::unique_ptr<QTemporaryDir> m_folder;
    QWidget m_window;
};

void TestDroppableWidget::init()
{
    m_window.resize(800, 552);
    m_window.show();
    m_folder = std::make_unique<QTemporaryDir>();
}

QString TestDroppableWidget::touch(const QString &name)
{
    const QString path = m_folder->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("media"); // an empty file is refused as such
    return path;
}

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
    return dropped.first().first().toStringList();
}

// Where it lies is the window's business (it follows the page's media list).
void TestDroppableWidget::startsTransparent()
{
    DroppableWidget widget(&m_window);
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(widget.acceptDrops());
    QCOMPARE(widget.extensions().size(), 57);
}

void TestDroppableWidget::dragEnterAcceptsKnownMedia_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("accepted");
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
    event.setAccepted(false);
    QCoreApplication::sendEvent(&widget, &event);
    QCOMPARE(event.isAccepted(), accepted);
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
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestDroppableWidget::dropPassesUsableFiles()
{
    DroppableWidget widget(&m_window);
    const QString spaced = touch("my holiday clip.MP4");
    const QString quoted = touch("it's \"quoted\" – Ünïcode.flac");
    const QString dashed = touch("-rf.wav");
    const QString text = touch("notes.txt");
    const QString upperCdTrack = touch("TRACK02.CDA");
    QDir(m_folder->path()).mkdir("folder.mkv");
    const QString vanished = m_folder->filePath("vanished.mp3");
    const QString empty = m_folder->filePath("empty.mp3");
    QFile(empty).open(QIODevice::WriteOnly);

    MessageBoxAnswerer answerer;
    const QStringList files = drop(widget, {spaced, text, m_folder->filePath("folder.mkv"),
                                            vanished, quoted, upperCdTrack, dashed, empty});
    QCOMPARE(files, (QStringList{QDir::toNativeSeparators(spaced), QDir::toNativeSeparators(quoted),
                                 QDir::toNativeSeparators(upperCdTrack),
                                 QDir::toNativeSeparators(dashed)}));
    QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Whatever was refused is said once, each with its reason.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text,
             "These files were not added to the Media List:\n\n" + text +
                 " - is not a media file Mivora takes in\n" + m_folder->filePath("folder.mkv") +
                 " - is a folder\n" + vanished + " - file not found\n" + empty + " - is empty");

    // Accepted on entering, unusable on dropping: the empty list still reaches the scripts.
    QCOMPARE(drop(widget, {vanished}), QStringList());
}

void TestDroppableWidget::dropOfCdTracksWarnsOnce()
{
    DroppableWidget widget(&m_window);
    const QString song = touch("song.ogg");
    MessageBoxAnswerer answerer;
    const QStringList files = drop(widget, {touch("Track01.cda"), song, touch("Track02.cda")});
    QCOMPARE(files, QStringList{QDir::toNativeSeparators(song)});
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("CDA File Detected"));
    QCOMPARE(answerer.seen().first().text,
             QStringLiteral("Audio CD Tracks cannot be dragged in.\n\n"
                            "Please use the CD button in the Add tab."));
}

void TestDroppableWidget::refusalReasons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not valid text") << QStringLiteral("/m/bad\uFFFDname.mp3")
                                    << "has a name that is not valid text; please rename it";
    QTest::newRow("name too long") << "/m/" + QString(256, 'x') + ".mp3"
                                   << "has a name or path that is too long";
    QTest::newRow("path too long") << QString("/m").repeated(2048) + "/a.mp3"
                                   << "has a name or path that is too long";
    QTest::newRow("missing") << "/m/nowhere.mp3"
                             << "file not found";
}

void TestDroppableWidget::refusalReasons()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QCOMPARE(Intake::refusalReason(path, true), reason);
}

QTEST_MAIN(TestDroppableWidget)
#include "tst_droppablewidget.moc"
