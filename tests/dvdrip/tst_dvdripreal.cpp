// SPDX-License-Identifier: GPL-3.0-or-later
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

// The dialog's own code on a three-title DVD folder authored at test time, with the real ripper
// where the tool lookup finds it: the listing, the pre-checked title and a rip FFmpeg can read.
class TestDvdRipReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAndRipsTheLongestTitle();

private:
    QTemporaryDir m_fixtures;
    TestAppData m_appData;
    FakeTools m_tools;
    QString m_disc;
};

void TestDvdRipReal::initTestCase()
{
    QVERIFY(QFile::link(QStringLiteral(RIPPER_PATH), m_tools.file("ripper")));
    m_disc = m_fixtures.filePath("HOLIDAY");
    QVERIFY(DvdAuthoring::authorDisc(m_disc, {1, 3, 2}));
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

QTEST_MAIN(TestDvdRipReal)
#include "tst_dvdripreal.moc"
