#include "cdfixtures.h"
#include "cdrip/selectcd.h"
#include "support/messageboxanswerer.h"
#include "support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace CdRip;
using namespace CdFixtures;

class TestSelectCD : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void windowFlagsAndTitle();
    void listsDrivesAndTheTracksOfTheFirst();
    void overallProgress();
    void selectNoneThenOkRipsNothingAndCloses();
    void ripErrorShowsTheThreadsText();
    void saysSoWhenThereIsNoDrive();
    void discImageListsAndRipsLikeADrive();
    void cancelledChooserReturnsToTheDrive();
    void minimisingIsRelayed();

private:
    template <typename T> static T *child(SelectCD &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }
    QStringList comboTexts(SelectCD &dialog);
    QStringList trackRows(SelectCD &dialog);

    std::unique_ptr<TestAppData> m_appData;
    std::shared_ptr<FakeDisc> m_disc;
    DiscSources m_sources;
};

void TestSelectCD::init()
{
    m_appData.reset();
    m_appData = std::make_unique<TestAppData>();
    m_disc = std::make_shared<FakeDisc>();
    m_disc->trackSectors = {45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, (3 * 60 + 5) * 75};
    m_sources.openDevice = fakeOpener(m_disc, QStringLiteral("/dev/sr0"));
    m_sources.listDrives = [] {
        return QList<OpticalDrive>{{QStringLiteral("/dev/sr0"), QStringLiteral("MUSIC")},
                                   {QStringLiteral("/dev/sr1"), QString()}};
    };
    m_sources.chooseImage = [](QWidget *) { return QString(); };
}

QStringList TestSelectCD::comboTexts(SelectCD &dialog)
{
    auto *combo = child<QComboBox>(dialog, "driveCombo");
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i) + QLatin1Char('|') + combo->itemData(i).toString();
    return texts;
}

QStringList TestSelectCD::trackRows(SelectCD &dialog)
{
    auto *tree = child<QTreeWidget>(dialog, "trackTree");
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = tree->topLevelItem(i);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(row->checkState(0) == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-'))
                    .arg(row->text(1), row->text(2));
    }
    return rows;
}

void TestSelectCD::windowFlagsAndTitle()
{
    SelectCD dialog(nullptr, m_sources);
    QCOMPARE(int(dialog.windowFlags()), 0x02007001);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rip from CD"));
    QVERIFY(child<QPushButton>(dialog, "cancelButton")->isDefault());
    QVERIFY(!child<QProgressBar>(dialog, "progressBar")->isTextVisible());
}

void TestSelectCD::listsDrivesAndTheTracksOfTheFirst()
{
    SelectCD dialog(nullptr, m_sources);
    dialog.listDrives();
    QCOMPARE(comboTexts(dialog), (QStringList{QStringLiteral("/dev/sr0 MUSIC|/dev/sr0"),
                                              QStringLiteral("/dev/sr1|/dev/sr1"),
                                              QStringLiteral("Disc image\u2026|")}));
    const QStringList rows = trackRows(dialog);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.first(), QStringLiteral("x Track 1 0:00"));
    QCOMPARE(rows.last(), QStringLiteral("x Track 12 3:05"));
    QVERIFY(!child<QLabel>(dialog, "noDriveLabel")->isVisibleTo(&dialog));

    // The empty drive gives an empty list, and the first drive its tracks again.
    child<QComboBox>(dialog, "driveCombo")->setCurrentIndex(1);
    QVERIFY(trackRows(dialog).isEmpty());
    child<QComboBox>(dialog, "driveCombo")->setCurrentIndex(0);
    QCOMPARE(trackRows(dialog).size(), 12);
    // Every open was a listing that left the tray as it found it.
    QCOMPARE(m_disc->lockCalls().count(true), m_disc->lockCalls().count(false));
}

void TestSelectCD::overallProgress()
{
    SelectCD dialog(nullptr, m_sources);
    dialog.ripStarted(4);
    dialog.startedFile(2);
    QCOMPARE(child<QLabel>(dialog, "statusLabel")->text(),
             QStringLiteral("Ripping track 2 of 4..."));
    dialog.updateProgress(50);
    QCOMPARE(child<QProgressBar>(dialog, "progressBar")->value(), 37);
    dialog.startedFile(4);
    dialog.updateProgress(99);
    QCOMPARE(child<QProgressBar>(dialog, "progressBar")->value(), 99);
}

void TestSelectCD::selectNoneThenOkRipsNothingAndCloses()
{
    SelectCD dialog(nullptr, m_sources);
    QSignalSpy added(&dialog, &SelectCD::addAudioCD);
    dialog.listDrives();
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "selectNoneButton"), Qt::LeftButton);
    QCOMPARE(trackRows(dialog).first(), QStringLiteral("- Track 1 0:00"));
    QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>(dialog, "okButton")->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "cancelButton")->isEnabled());
    QTRY_VERIFY(!dialog.isVisible());
    QVERIFY(added.isEmpty());
    QVERIFY(m_disc->reads().isEmpty());
    const QStringList folders =
        QDir(m_appData->temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QVERIFY(QDir(m_appData->temp() + QLatin1Char('/') + folders.first()).isEmpty());
    QTRY_VERIFY(child<QPushButton>(dialog, "okButton")->isEnabled());
}

void TestSelectCD::ripErrorShowsTheThreadsText()
{
    m_disc->failures[45 + 20] = ReadResult::Failed;
    SelectCD dialog(nullptr, m_sources);
    QSignalSpy added(&dialog, &SelectCD::addAudioCD);
    dialog.listDrives();
    dialog.show();
    for (int i = 3; i < 12; ++i)
        child<QTreeWidget>(dialog, "trackTree")->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    MessageBoxAnswerer answerer;
    QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    // The rip goes on with track 3 and its completion closes the dialog.
    QTRY_VERIFY(!dialog.isVisible());
    // A slow machine may look at the one open box more than once.
    QVERIFY(!answerer.seen().isEmpty());
    for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, QStringLiteral("Cannot extract track 2"));
    }
    QCOMPARE(added.size(), 2);
    QVERIFY(added.at(0).first().toStringList().first().endsWith(QStringLiteral("/Track 1.wav")));
    QVERIFY(added.at(1).first().toStringList().first().endsWith(QStringLiteral("/Track 3.wav")));
}

void TestSelectCD::saysSoWhenThereIsNoDrive()
{
    m_sources.listDrives = [] { return QList<OpticalDrive>{}; };
    SelectCD dialog(nullptr, m_sources);
    dialog.listDrives();
    dialog.show();
    QCOMPARE(comboTexts(dialog), (QStringList{QStringLiteral("No optical drive found|"),
                                              QStringLiteral("Disc image\u2026|")}));
    auto *label = child<QLabel>(dialog, "noDriveLabel");
    QVERIFY(label->isVisible());
    QVERIFY(label->text().startsWith(QStringLiteral("No optical drive was found")));
    QVERIFY(!child<QPushButton>(dialog, "okButton")->isEnabled());
    QVERIFY(trackRows(dialog).isEmpty());
}

// With the real libcdio: an image picked in the chooser lists and rips exactly like a drive,
// and the WAVs hold the image's PCM byte for byte.
void TestSelectCD::discImageListsAndRipsLikeADrive()
{
    QTemporaryDir images;
    const QString cue = writeAudioImage(images.path(), QStringLiteral("album"), {45, 160, 7});
    DiscSources sources;
    sources.listDrives = [] { return QList<OpticalDrive>{}; };
    sources.chooseImage = [cue](QWidget *) { return cue; };
    SelectCD dialog(nullptr, sources);
    QSignalSpy added(&dialog, &SelectCD::addAudioCD);
    dialog.listDrives();
    dialog.show();
    auto *combo = child<QComboBox>(dialog, "driveCombo");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(comboTexts(dialog),
             (QStringList{QStringLiteral("No optical drive found|"), cue + QLatin1Char('|') + cue,
                          QStringLiteral("Disc image\u2026|")}));
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(trackRows(dialog),
             (QStringList{QStringLiteral("x Track 1 0:00"), QStringLiteral("x Track 2 0:02"),
                          QStringLiteral("x Track 3 0:00")}));
    QVERIFY(child<QPushButton>(dialog, "okButton")->isEnabled());

    QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(added.size(), 3);
    const QList<QPair<std::uint32_t, std::uint32_t>> tracks{{0, 45}, {45, 160}, {205, 7}};
    for (int i = 0; i < 3; ++i) {
        const QStringList filename = added.at(i).first().toStringList();
        QCOMPARE(filename.size(), 1);
        QVERIFY(filename.first().endsWith(QStringLiteral("/Track %1.wav").arg(i + 1)));
        QFile wav(filename.first());
        QVERIFY(wav.open(QIODevice::ReadOnly));
        QVERIFY(wav.readAll() == expectedWav(tracks[i].first, tracks[i].second));
    }
}

void TestSelectCD::cancelledChooserReturnsToTheDrive()
{
    SelectCD dialog(nullptr, m_sources);
    dialog.listDrives();
    auto *combo = child<QComboBox>(dialog, "driveCombo");
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(trackRows(dialog).size(), 12);
    QCOMPARE(combo->count(), 3);
}

void TestSelectCD::minimisingIsRelayed()
{
    SelectCD dialog(nullptr, m_sources);
    QSignalSpy minimized(&dialog, &SelectCD::minimize);
    dialog.show();
    dialog.setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(minimized.size(), 1);
}

QTEST_MAIN(TestSelectCD)
#include "tst_selectcd.moc"
