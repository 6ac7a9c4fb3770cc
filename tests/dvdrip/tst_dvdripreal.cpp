// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripfiles.h"
#include "dvdrip/selectdvd.h"
#include "support/dvdauthoring.h"
#include "support/faketools.h"
#include "support/mediafixtures.h"
#include "support/testenvironment.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The dialog's own code on DVDs authored at test time, with the real ripper where the tool
// lookup finds it: a three-title folder (the listing, the pre-checked title and a rip FFmpeg
// can read) and a disc image with a label beyond ASCII whose title has two sound tracks,
// subtitles and chapters (the label end to end, and a rip of the second language only).
class TestDvdRipReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAndRipsTheLongestTitle();
    void ripsTheSecondLanguageFromALabelledImage();

private:
    QTemporaryDir m_fixtures;
    TestAppData m_appData;
    FakeTools m_tools;
    QString m_disc;
    QString m_image;
};

void TestDvdRipReal::initTestCase()
{
    QVERIFY(QFile::link(QStringLiteral(RIPPER_PATH), m_tools.file("ripper")));
    m_disc = m_fixtures.filePath("HOLIDAY");
    QVERIFY(DvdAuthoring::authorDisc(m_disc, {1, 3, 2}));
    const QString tracks = m_fixtures.filePath("TRACKS");
    QVERIFY(DvdAuthoring::authorDiscWithTracks(tracks));
    m_image = m_fixtures.filePath("summer.iso");
    QVERIFY(DvdAuthoring::runProgram("/usr/bin/genisoimage",
                                     {"-quiet", "-input-charset", "utf-8", "-dvd-video", "-V",
                                      "Summer 2024: Été & Co (v2)", "-o", m_image, tracks}));
}

void TestDvdRipReal::listsAndRipsTheLongestTitle()
{
    SelectDVD dialog;
    const QString folder = m_disc + "/VIDEO_TS";
    dialog.setSourceChooser([&folder](QWidget *) { return folder; });
    dialog.listDrives();
    auto *combo = dialog.findChild<QComboBox *>("driveCombo");
    emit combo->activated(combo->count() - 1);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isBusy(); }, 30000));

    auto *tree = dialog.findChild<QTreeWidget *>("titleTree");
    QCOMPARE(tree->topLevelItemCount(), 3);
    QStringList lengths;
    QList<bool> checked;
    for (int i = 0; i < 3; ++i) {
        lengths << tree->topLevelItem(i)->text(2);
        checked << (tree->topLevelItem(i)->checkState(0) == Qt::Checked);
    }
    QCOMPARE(lengths, QStringList({"00:00:01", "00:00:03", "00:00:02"}));
    QCOMPARE(checked, QList<bool>({false, true, false}));

    QSignalSpy added(&dialog, &SelectDVD::addDVD);
    dialog.show();
    dialog.findChild<QPushButton *>("okButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));

    QCOMPARE(added.size(), 1);
    const QStringList files = added[0][0].toStringList();
    QCOMPARE(files.size(), 1);
    QCOMPARE(added[0][1].toString(), QString("00:00:03"));
    const QFileInfo vob(files[0]);
    // Named after the listed volume, in a rip folder of the temp folder.
    QCOMPARE(vob.fileName(), QString("HOLIDAY_Title_2.vob"));
    QCOMPARE(vob.dir().absolutePath(), m_appData.temp() + '/' + vob.dir().dirName());
    const double seconds = MediaFixtures::durationSeconds(vob.filePath());
    QVERIFY2(qAbs(seconds - 3.0) <= 0.5, qPrintable(QString::number(seconds)));
}

void TestDvdRipReal::ripsTheSecondLanguageFromALabelledImage()
{
    const QString label = QStringLiteral("Summer 2024: Été & Co (v2)");
    SelectDVD dialog;
    dialog.setSourceChooser([this](QWidget *) { return m_image; });
    dialog.listDrives();
    auto *combo = dialog.findChild<QComboBox *>("driveCombo");
    emit combo->activated(combo->count() - 1);
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isBusy(); }, 30000));
    QCOMPARE(combo->currentText(), m_image + ' ' + label);

    auto *tree = dialog.findChild<QTreeWidget *>("titleTree");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *title = tree->topLevelItem(0);
    QCOMPARE(title->checkState(0), Qt::Checked);
    QCOMPARE(title->childCount(), 3); // English and German sound, English subtitles
    title->child(0)->setCheckState(0, Qt::Unchecked);
    title->child(1)->setCheckState(0, Qt::Checked);
    title->child(2)->setCheckState(0, Qt::Unchecked);

    QSignalSpy added(&dialog, &SelectDVD::addDVD);
    dialog.show();
    dialog.findChild<QPushButton *>("okButton")->click();
    QVERIFY(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 60000));
    QCOMPARE(added.size(), 1);
    const QString vob = added[0][0].toStringList().value(0);
    QCOMPARE(QFileInfo(vob).fileName(), label + "_Title_1.vob");
    // Exactly the German sound (the title's second sound stream), and no subtitles.
    QCOMPARE(MediaFixtures::streams(vob),
             QStringList({"video mpeg2video 0x1e0", "audio ac3 0x81"}));
    QFile chapters(DvdRip::chaptersFileFor(vob));
    QVERIFY(chapters.open(QIODevice::ReadOnly));
    QCOMPARE(chapters.readAll().count("[CHAPTER]"), 3);
}

QTEST_MAIN(TestDvdRipReal)
#include "tst_dvdripreal.moc"
