// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/burndrives.h"
#include "burn/busscan.h"
#include "burn/selectdrive.h"
#include "support/faketools.h"
#include "support/processes.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Burn::BurnDrive;
using Burn::DiscKind;
using Burn::DriveEntry;

namespace {

const QString writerA = QStringLiteral("TSSTcorpCDDVDW SH-S223C SB02");
const QString writerB = QStringLiteral("HL-DT-STDVDRAM GH22NS50 TN02");

// wodim -scanbus on a machine with two recorders, the second bus in the same shape.
const QString busScan =
    QStringLiteral("scsibus0:\n"
                   "\t0,0,0\t  0) 'TSSTcorp' 'CDDVDW SH-S223C ' 'SB02' Removable CD-ROM\n"
                   "\t0,1,0\t  1) *\n"
                   "\t0,2,0\t  2) 'HL-DT-ST' 'DVDRAM GH22NS50 ' 'TN02' Removable CD-ROM\n"
                   "\t0,7,0\t  7) HOST ADAPTOR\n");

// Answers each warning box with OK and keeps its title and text; the drive dialog under it is
// left alone.
class WarningAnswerer : public QObject
{
public:
    WarningAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    seen << box->windowTitle() + ": " + box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        m_poll.start(20);
    }
    QStringList seen;

private:
    QTimer m_poll;
};

// Runs the dialog modally while the test plays the user with the given steps.
QString runDialog(SelectDrive &dialog, DiscKind kind, int duration, std::function<void()> user)
{
    QTimer::singleShot(0, &dialog, std::move(user));
    return dialog.selectBurnDisc(kind, duration);
}

// A burncd whose bus scan lists the two recorders after delayMs, each run recorded.
void addBusScan(FakeTools &fakes, int delayMs = 0)
{
    QFile listing(fakes.file("scan.txt"));
    QVERIFY(listing.open(QIODevice::WriteOnly));
    listing.write(busScan.toLatin1());
    listing.close();
    fakes.add("burncd", {"record " + fakes.file("burncd.args"), "sleep " + QString::number(delayMs),
                         "stdout " + listing.fileName()});
}

QComboBox *driveBox(SelectDrive &dialog)
{
    return dialog.findChild<QComboBox *>();
}

// The user waits for the bus scan's answer before choosing.
bool waitForDrives(SelectDrive &dialog)
{
    return QTest::qWaitFor([&] { return driveBox(dialog)->isEnabled(); }, 10000);
}

QPushButton *button(SelectDrive &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class TestSelectDrive : public QObject
{
    Q_OBJECT

private slots:
    void scanLines_data();
    void scanLines();
    void pairing_data();
    void pairing();
    void entriesOfTheDialog();
    void enterCancels();
    void okReturnsTheChosenAddress();
    void warningKeepsTheDialogOpen();
    void checkNeverHoldsUpTheWindow();
    void noDrivesSaidPlainly();
    void imageTarget_data();
    void imageTarget();
};

void TestSelectDrive::scanLines_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two recorders")
        << busScan << QStringList{"0,0,0 [" + writerA + "]", "0,2,0 [" + writerB + "]"};
    QTest::newRow("three-digit device number, carriage return")
        << QStringLiteral("\t1,0,0\t100) 'TSSTcorp' 'CDDVDW SH-S223C ' 'SB02' Removable\r\n")
        << QStringList{"1,0,0 [" + writerA + "]"};
    QTest::newRow("bracketed line ending in a star")
        << QStringLiteral("\t1,1,0\t  1) 'a' 'b' 'c' *\n") << QStringList{"1,1,0 [abc]"};
    QTest::newRow("no comma") << QStringLiteral("\t100\t  0) 'TSSTcorp' 'CDDVDW' 'SB02'\n")
                              << QStringList();
    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("error text only")
        << QStringLiteral("wodim: No such file or directory.\nCannot open SCSI driver!\n")
        << QStringList();
}

void TestSelectDrive::scanLines()
{
    QFETCH(QString, output);
    QFETCH(QStringList, lines);
    QCOMPARE(Burn::scanLines(output), lines);
}

void TestSelectDrive::pairing_data()
{
    QTest::addColumn<QList<BurnDrive>>("drives");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("addresses");

    const BurnDrive sr0{"/dev/sr0", writerA};
    const BurnDrive sr1{"/dev/sr1", writerB};
    const BurnDrive unknown{"/dev/sr2", QString()};
    const QString lineA = "0,0,0 [" + writerA + "]";
    const QString lineB = "0,2,0 [" + writerB + "]";
    const QString lineOther = QStringLiteral("1,0,0 [PLEXTOR DVDR   PX-716A       1.11]");

    QTest::newRow("same identity") << QList{sr0} << QStringList{lineA} << QStringList{"0,0,0"};
    QTest::newRow("crosswise") << QList{sr0, sr1} << QStringList{lineB, lineA}
                               << QStringList{"0,2,0", "0,0,0"};
    QTest::newRow("by order when nothing matches")
        << QList{unknown, sr0} << QStringList{lineOther, lineB} << QStringList{"1,0,0", "0,2,0"};
    QTest::newRow("matches first, then the rest by order")
        << QList{unknown, sr1} << QStringList{lineB, lineOther} << QStringList{"0,2,0", "1,0,0"};
    QTest::newRow("surplus drive")
        << QList{sr0, sr1} << QStringList{lineOther} << QStringList{"1,0,0"};
    QTest::newRow("surplus devices")
        << QList{unknown} << QStringList{lineA, lineB} << QStringList{"0,0,0"};
    QTest::newRow("no scan") << QList{sr0} << QStringList() << QStringList();
}

void TestSelectDrive::pairing()
{
    QFETCH(QList<BurnDrive>, drives);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, addresses);

    const QList<DriveEntry> entries = Burn::scanEntries(drives, lines);
    QStringList got;
    for (const DriveEntry &entry : entries) {
        got << entry.burnDevice;
        // The drive's own text and path travel with the address they were paired with.
        const auto drive = std::find_if(drives.begin(), drives.end(), [&](const BurnDrive &d) {
            return d.devicePath == entry.devicePath;
        });
        QVERIFY(drive != drives.end());
        QCOMPARE(entry.text, drive->displayText());
    }
    if (QTest::currentDataTag() == QByteArray("matches first, then the rest by order")) {
        QCOMPARE(entries.at(0).devicePath, QStringLiteral("/dev/sr1"));
        QCOMPARE(entries.at(1).devicePath, QStringLiteral("/dev/sr2"));
    }
    QCOMPARE(got, addresses);
}

void TestSelectDrive::entriesOfTheDialog()
{
    FakeTools fakes;
    addBusScan(fakes, 300);
    const QList<BurnDrive> drives{{"/dev/sr0", writerA}, {"/dev/sdb", QString()}};
    SelectDrive dialog([&] { return drives; });
    auto *combo = driveBox(dialog);

    QTimer::singleShot(0, &dialog, &SelectDrive::onCancel);
    dialog.selectBurnDisc(DiscKind::VideoDvd, 60);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), "/dev/sr0 [" + writerA + "]");
    QCOMPARE(combo->itemText(1), QStringLiteral("/dev/sdb []"));
    QCOMPARE(combo->itemText(2), QString::fromUtf8("Disc image file\u2026"));
    QCOMPARE(combo->itemData(1).toString(), QStringLiteral("/dev/sdb"));
    QCOMPARE(dialog.burnDevice(), QStringLiteral("/dev/sr0"));
    QCOMPARE(dialog.driveRoot(), QStringLiteral("/dev/sr0"));
    QVERIFY(!QFile::exists(fakes.file("burncd.args")));

    // Rebuilt per request: the CD list holds only what the bus scan pairs, once it answers.
    QStringList whileScanning;
    runDialog(dialog, DiscKind::AudioCd, 60, [&] {
        whileScanning << combo->currentText() << QString::number(combo->isEnabled())
                      << QString::number(button(dialog, "OK")->isEnabled());
        if (waitForDrives(dialog))
            dialog.onCancel();
    });
    QCOMPARE(whileScanning, QStringList({QString::fromUtf8("Looking for drives\u2026"), "0", "0"}));
    QCOMPARE(fakes.recordedRuns(fakes.file("burncd.args")), QList<QStringList>{{"-scanbus"}});
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemData(0).toString(), QStringLiteral("0,0,0"));
    QCOMPARE(combo->itemData(1).toString(), QStringLiteral("0,2,0"));
    QCOMPARE(dialog.burnDevice(), QStringLiteral("0,0,0"));
    QCOMPARE(dialog.driveRoot(), QStringLiteral("/dev/sr0"));
}

void TestSelectDrive::enterCancels()
{
    FakeTools fakes;
    fakes.add("dvdinfo", {"record " + fakes.file("args")});
    SelectDrive dialog([] { return QList<BurnDrive>{{"/dev/sr0", writerA}}; });
    // Should Enter reach OK, the check's warning must not leave the test waiting.
    WarningAnswerer answerer;
    const QString chosen = runDialog(dialog, DiscKind::VideoDvd, 60, [&] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                        Qt::Key_Return);
    });
    QCOMPARE(chosen, QString());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(fakes.file("args")));
    QCOMPARE(answerer.seen, QStringList());
}

void TestSelectDrive::okReturnsTheChosenAddress()
{
    FakeTools fakes;
    fakes.add("Tamsel",
              {"record " + fakes.file("args"), "say DISC_STATUS=BLANK", "say FREE_SECONDS=4797"});
    addBusScan(fakes);
    const QList<BurnDrive> drives{{"/dev/sr0", writerA}, {"/dev/sr1", writerB}};
    SelectDrive dialog([&] { return drives; });
    WarningAnswerer answerer;
    const QString chosen = runDialog(dialog, DiscKind::AudioCd, 4796, [&] {
        QVERIFY(waitForDrives(dialog));
        driveBox(dialog)->setCurrentIndex(1);
        button(dialog, "OK")->click();
    });
    QCOMPARE(chosen, QStringLiteral("0,2,0"));
    QCOMPARE(dialog.driveRoot(), QStringLiteral("/dev/sr1"));
    QCOMPARE(fakes.recordedRuns(fakes.file("args")), QList<QStringList>{{"/dev/sr1"}});
    QCOMPARE(answerer.seen, QStringList());
}

void TestSelectDrive::warningKeepsTheDialogOpen()
{
    FakeTools fakes;
    fakes.add("Tamsel", {"say DISC_STATUS=NOT_BLANK"});
    addBusScan(fakes);
    SelectDrive dialog([] { return QList<BurnDrive>{{"/dev/sr0", writerA}}; });
    WarningAnswerer answerer;
    bool openAfterWarning = false;
    const QString chosen = runDialog(dialog, DiscKind::AudioCd, 60, [&] {
        QVERIFY(waitForDrives(dialog));
        button(dialog, "OK")->click();
        QTRY_COMPARE(answerer.seen.size(), 1);
        openAfterWarning = dialog.isVisible() && button(dialog, "OK")->isEnabled();
        button(dialog, "Cancel")->click();
    });
    QVERIFY(openAfterWarning);
    QCOMPARE(chosen, QString());
    QCOMPARE(answerer.seen, QStringList{"Warning: The CD in drive /dev/sr0 is not blank"});
}

// The disc check runs beside the dialog: the test's own timer keeps its pace while the probe
// takes its time, the dialog says what it waits for, and Cancel stops the probe.
void TestSelectDrive::checkNeverHoldsUpTheWindow()
{
    FakeTools fakes;
    fakes.add("dvdinfo", {"pidfile " + fakes.file("pids"), "sleep 2000", "say Disc status: blank"});
    SelectDrive dialog([] { return QList<BurnDrive>{{"/dev/sr0", writerA}}; });
    WarningAnswerer answerer;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, [&] {
        longestGap = qMax(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    bool busyShown = false;
    bool choiceLocked = false;
    const QString chosen = runDialog(dialog, DiscKind::VideoDvd, 60, [&] {
        clock.start();
        ticks.start(10);
        button(dialog, "OK")->click();
        QTRY_VERIFY(QFile::exists(fakes.file("pids")));
        QTest::qWait(1000);
        for (QLabel *label : dialog.findChildren<QLabel *>())
            busyShown |= label->isVisible() && label->text() == "Checking the disc\u2026";
        choiceLocked = !button(dialog, "OK")->isEnabled() && !driveBox(dialog)->isEnabled() &&
                       button(dialog, "Cancel")->isEnabled();
        button(dialog, "Cancel")->click();
    });
    ticks.stop();
    QVERIFY(busyShown);
    QVERIFY(choiceLocked);
    // Waiting for the probe would stall the window for its two seconds; a loaded machine alone
    // can stall it a few hundred milliseconds.
    QVERIFY2(longestGap < 1000, qPrintable(QString::number(longestGap)));
    QCOMPARE(chosen, QString());
    QVERIFY(Processes::noneRunning(Processes::idsIn(fakes.file("pids"))));
    QCOMPARE(answerer.seen, QStringList());
}

void TestSelectDrive::noDrivesSaidPlainly()
{
    FakeTools fakes;
    fakes.add("dvdinfo", {"exit 1"});
    SelectDrive dialog([] { return QList<BurnDrive>(); });
    int asked = 0;
    dialog.setImageChooser([&](QWidget *, DiscKind) {
        ++asked;
        return QString();
    });
    WarningAnswerer answerer;
    bool saidSo = false;
    const QString chosen = runDialog(dialog, DiscKind::VideoDvd, 60, [&] {
        for (QLabel *label : dialog.findChildren<QLabel *>())
            saidSo |= label->isVisible() && label->text().contains("No optical or removable");
        // Only the image entry is left; giving up its file dialog keeps this one open.
        button(dialog, "OK")->click();
        dialog.reject();
    });
    QVERIFY(saidSo);
    QCOMPARE(asked, 1);
    QCOMPARE(chosen, QString());
    QCOMPARE(answerer.seen, QStringList());
}

void TestSelectDrive::imageTarget_data()
{
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("expected"); // "" when refused
    QTest::addColumn<int>("warnings");
    QTest::newRow("dvd, suffix added") << DiscKind::VideoDvd << "holiday"
                                       << "image:%1/holiday.iso" << 0;
    QTest::newRow("dvd, suffix kept") << DiscKind::VideoDvd << "holiday.ISO"
                                      << "image:%1/holiday.ISO" << 0;
    QTest::newRow("cd") << DiscKind::AudioCd << "songs.cue"
                        << "image:%1/songs.cue" << 0;
    QTest::newRow("existing iso") << DiscKind::VideoDvd << "taken.iso"
                                  << "" << 1;
    QTest::newRow("existing bin beside the cue") << DiscKind::AudioCd << "taken"
                                                 << "" << 1;
    QTest::newRow("given up") << DiscKind::AudioCd << ""
                              << "" << 0;
}

void TestSelectDrive::imageTarget()
{
    QFETCH(DiscKind, kind);
    QFETCH(QString, named);
    QFETCH(QString, expected);
    QFETCH(int, warnings);
    QTemporaryDir folder;
    for (const QString &existing : {"taken.iso", "taken.bin"}) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    FakeTools fakes;
    fakes.add("dvdinfo", {"record " + fakes.file("args")});
    fakes.add("Tamsel", {"record " + fakes.file("args")});
    addBusScan(fakes);
    SelectDrive dialog([] { return QList<BurnDrive>{{"/dev/sr0", writerA}}; });
    std::optional<DiscKind> askedFor;
    dialog.setImageChooser([&](QWidget *, DiscKind asked) {
        askedFor = asked;
        return named.isEmpty() ? QString() : folder.filePath(named);
    });
    WarningAnswerer answerer;
    const QString chosen = runDialog(dialog, kind, 60, [&] {
        QVERIFY(waitForDrives(dialog));
        auto *combo = driveBox(dialog);
        combo->setCurrentIndex(combo->count() - 1);
        button(dialog, "OK")->click();
        if (dialog.isVisible())
            dialog.reject();
    });
    QVERIFY(askedFor == kind);
    QCOMPARE(chosen, expected.isEmpty() ? QString() : expected.arg(folder.path()));
    QCOMPARE(answerer.seen.size(), warnings);
    // No disc to check, and nothing there replaced.
    QVERIFY(!QFile::exists(fakes.file("args")));
    for (const QString &existing : {"taken.iso", "taken.bin"}) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }
}

QTEST_MAIN(TestSelectDrive)
#include "tst_selectdrive.moc"
