// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burneroptions.h"
#include "burn/burnjob.h"
#include "burn/imagetarget.h"
#include "burn/selectdrive.h"
#include "burnfixtures.h"
#include "support/faketools.h"
#include "support/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Burn::BurnerOptions;
using Burn::BurnJob;
using Burn::BurnRequest;
using Burn::DiscKind;
using BurnFixtures::Report;

Q_DECLARE_METATYPE(Burn::BurnerOptions)

namespace {

// The words each run of a fake tool received, joined by spaces.
QStringList runsOf(const FakeTools &tools, const QString &tool)
{
    QStringList runs;
    for (const QStringList &run : FakeTools::recordedRuns(tools.file(tool + ".args")))
        runs << run.join(' ');
    return runs;
}

} // namespace

// The burner options: the safe label and the speeds offered, what the burning tools receive
// (stand-ins record it), and the drive dialog's part.
class TestBurnerOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void discLabels_data();
    void discLabels();
    void speedFactors_data();
    void speedFactors();
    void burningToolsReceiveTheOptions_data();
    void burningToolsReceiveTheOptions();
    void dialogOffersTheDrivesOptions();

private:
    QString jobFile(const QString &name) const { return m_job->filePath(name); }

    TestAppData m_appData;
    std::unique_ptr<FakeTools> m_tools;
    std::unique_ptr<QTemporaryDir> m_job;
};

void TestBurnerOptions::init()
{
    m_tools = std::make_unique<FakeTools>();
    m_job = std::make_unique<QTemporaryDir>(m_appData.temp() + "/job XXXXXX");
    QVERIFY(m_job->isValid());
}

void TestBurnerOptions::cleanup()
{
    m_job.reset();
    m_tools.reset();
}

void TestBurnerOptions::discLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::newRow("accents, spaces and signs") << "Summer 2024: Été & Co (v2)"
                                               << "SUMMER_2024_ETE_CO_V2";
    QTest::newRow("already safe") << "HOLIDAY_2024"
                                  << "HOLIDAY_2024";
    QTest::newRow("32 characters at most") << "a very long name for a disc that goes on"
                                           << "A_VERY_LONG_NAME_FOR_A_DISC_THAT";
    QTest::newRow("no underscore left at the cut") << "abcdefghijklmnopqrstuvwxyz12345 6789"
                                                   << "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345";
    QTest::newRow("ligature and sharp s") << "ﬁlm Straße"
                                          << "FILM_STRASSE";
    QTest::newRow("other scripts only") << "夏の思い出"
                                        << "MIVORA";
    QTest::newRow("empty") << ""
                           << "MIVORA";
}

void TestBurnerOptions::discLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QCOMPARE(Burn::discLabel(name), label);
    QCOMPARE(Burn::discLabel(label), label);
}

void TestBurnerOptions::speedFactors_data()
{
    QTest::addColumn<QList<int>>("kBps");
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QList<int>>("factors");
    QTest::newRow("DVD") << QList<int>{22160, 11080, 5540, 2770} << DiscKind::VideoDvd
                         << QList<int>{16, 8, 4, 2};
    QTest::newRow("CD") << QList<int>{8467, 7056, 4234, 1764} << DiscKind::AudioCd
                        << QList<int>{48, 40, 24, 10};
    QTest::newRow("CD speeds of a DVD, under 1x left out")
        << QList<int>{1764, 706} << DiscKind::VideoDvd << QList<int>{1};
    QTest::newRow("none") << QList<int>{} << DiscKind::AudioCd << QList<int>{};
}

void TestBurnerOptions::speedFactors()
{
    QFETCH(QList<int>, kBps);
    QFETCH(DiscKind, kind);
    QFETCH(QList<int>, factors);
    QCOMPARE(Burn::speedFactors(kBps, kind), factors);
}

void TestBurnerOptions::burningToolsReceiveTheOptions_data()
{
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QString>("address"); // <image> stands for an image in the job folder
    QTest::addColumn<BurnerOptions>("options");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("words"); // <job> stands for the job folder
    QTest::addColumn<QStringList>("ejected");

    const BurnerOptions plain;
    const BurnerOptions everything{4, true, true, "SUMMER_2024"};
    QTest::newRow("DVD as it was") << DiscKind::VideoDvd << "/dev/sr1" << plain << "dvdburn"
                                   << "-Z /dev/sr1 -dvd-video <job>/DVD" << QStringList();
    QTest::newRow("DVD simulated at 4x, ejected, with a label")
        << DiscKind::VideoDvd << "/dev/sr1" << everything << "dvdburn"
        << "-dry-run -speed=4 -Z /dev/sr1 -dvd-video -V SUMMER_2024 <job>/DVD"
        << QStringList{"/dev/sr1"};
    QTest::newRow("DVD image with its label, nothing else")
        << DiscKind::VideoDvd << "<image>" << BurnerOptions{4, true, true, "SUMMER_2024"}
        << "genisoimage"
        << "-dvd-video -V SUMMER_2024 -o <job>/disc.iso.part <job>/DVD" << QStringList();
    QTest::newRow("CD as it was") << DiscKind::AudioCd << "1,0,0" << plain << "burncd"
                                  << "-v dev=1,0,0 -pad -audio -dao gracetime=2 <job>/*.wav"
                                  << QStringList();
    QTest::newRow("CD simulated at 16x, ejected")
        << DiscKind::AudioCd << "1,0,0" << BurnerOptions{16, true, true, {}} << "burncd"
        << "-v dev=1,0,0 speed=16 -dummy -pad -audio -dao gracetime=2 <job>/*.wav"
        << QStringList{"/dev/sr1"};
}

void TestBurnerOptions::burningToolsReceiveTheOptions()
{
    QFETCH(DiscKind, kind);
    QFETCH(QString, address);
    QFETCH(BurnerOptions, options);
    QFETCH(QString, tool);
    QFETCH(QString, words);
    QFETCH(QStringList, ejected);
    m_tools->add("preparedvd", {});
    m_tools->add(tool, {"record " + m_tools->file(tool + ".args")});
    m_tools->add("eject", {"record " + m_tools->file("eject.args")});
    QVERIFY(BurnFixtures::writeWav(jobFile("a.wav"), 100, 1));

    const QString target = address == "<image>" ? Burn::imageAddress(jobFile("disc.iso")) : address;
    BurnRequest request{kind, target, m_job->path()};
    // A drive to eject only where one is ejected: a real check would read the disc back.
    request.drivePath = ejected.value(0);
    request.options = options;
    BurnJob burn(request);
    Report report(burn);
    burn.start();
    QVERIFY(report.waitForEnd());
    QCOMPARE(report.finishes.size(), 1);
    QCOMPARE(runsOf(*m_tools, tool), QStringList{QString(words).replace("<job>", m_job->path())});
    // The tray opens only when asked and once the burn went through.
    QCOMPARE(runsOf(*m_tools, "eject"), ejected);
    // A simulation succeeds without reading back a disc it never wrote.
    if (!ejected.isEmpty())
        QCOMPARE(report.result().outcome, Jobs::Outcome::Succeeded);
}

void TestBurnerOptions::dialogOffersTheDrivesOptions()
{
    const QList<Burn::BurnDrive> drives{{"/dev/sr0", "WRITER", {22160, 11080, 5540}}};
    SelectDrive dialog([&] { return drives; });
    auto *speeds = dialog.findChild<QComboBox *>("speedCombo");
    auto *simulate = dialog.findChild<QCheckBox *>("simulateCheck");
    auto *eject = dialog.findChild<QCheckBox *>("ejectCheck");
    auto *label = dialog.findChild<QLineEdit *>("discLabelEdit");
    QVERIFY(speeds && simulate && eject && label);
    dialog.suggestDiscLabel("Summer 2024: Été & Co (v2)");

    QStringList offered;
    bool imageHidesTheDriveOptions = false;
    QTimer::singleShot(0, &dialog, [&] {
        // An image has no speed, no simulation and no tray; it takes the label all the same.
        QComboBox *drivesBox = nullptr;
        for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
            if (box != speeds)
                drivesBox = box;
        }
        drivesBox->setCurrentIndex(drivesBox->count() - 1);
        imageHidesTheDriveOptions = !speeds->isVisibleTo(&dialog) &&
                                    !simulate->isVisibleTo(&dialog) &&
                                    !eject->isVisibleTo(&dialog) && label->isVisibleTo(&dialog);
        drivesBox->setCurrentIndex(0);
        for (int i = 0; i < speeds->count(); ++i)
            offered << speeds->itemText(i);
        speeds->setCurrentIndex(2);
        simulate->setChecked(true);
        eject->setChecked(true);
        dialog.onCancel();
    });
    dialog.selectBurnDisc(DiscKind::VideoDvd, 60);
    QVERIFY(imageHidesTheDriveOptions);
    QCOMPARE(offered.size(), 4); // the drive's choice, then 16x, 8x and 4x
    QVERIFY(offered[1].contains("16") && offered[2].contains("8") && offered[3].contains("4"));
    QCOMPARE(dialog.burnerOptions(), (BurnerOptions{8, true, true, "SUMMER_2024_ETE_CO_V2"}));

    // A label the user writes is made safe; an audio CD has none.
    label->setText("mein Film!");
    QCOMPARE(dialog.burnerOptions().discLabel, QString("MEIN_FILM"));
    QTimer::singleShot(0, &dialog, &SelectDrive::onCancel);
    m_tools->add("burncd", {});
    dialog.selectBurnDisc(DiscKind::AudioCd, 60);
    QVERIFY(!label->isVisibleTo(&dialog));
    QCOMPARE(dialog.burnerOptions().discLabel, QString());
}

QTEST_MAIN(TestBurnerOptions)
#include "tst_burneroptions.moc"
