// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/discfit.h"
#include "burn/targetcheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using Burn::CdCapacity;
using Burn::DiscKind;
using Burn::DvdLayers;

namespace {

// The DVD rows' words, as the preset database has them.
const QString dvdRow = QStringLiteral("-s 720x576 -aspect 16:9 -target pal-dvd -b:v 4500k -ac 2 "
                                      "-b:a 192k");
const QString cdRow = QStringLiteral("-vn -ar 44100 -ac 2 -c:a pcm_s16le");

} // namespace

// These declarations let the three enums serve as QTest columns and be read with QFETCH.
Q_DECLARE_METATYPE(Burn::DiscKind)
Q_DECLARE_METATYPE(Burn::DvdLayers)
Q_DECLARE_METATYPE(Burn::CdCapacity)

// Whether a run fits on its disc, told before anything is converted, and whether an image can be
// written where the user named it.
class TestDiscFit : public QObject
{
    Q_OBJECT

private slots:
    void audioCdByPlayingTime_data();
    void audioCdByPlayingTime();
    void videoDvdByRatesAndTime_data();
    void videoDvdByRatesAndTime();
    void imageTargetIsTriedBeforehand_data();
    void imageTargetIsTriedBeforehand();
};

void TestDiscFit::audioCdByPlayingTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<CdCapacity>("capacity");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("meter");
    // 3,700 seconds are 61 minutes 40 seconds, and the meter shows 62. Together with 80 minutes
    // plus one second showing 81, this shows the minutes are rounded up.
    QTest::newRow("62 minutes") << 62.0 * 60 - 20 << CdCapacity::Minutes80 << true
                                << "62 of 80 min";
    // Exactly 4,800 seconds still fits, so the limit is inclusive.
    QTest::newRow("80 minutes to the second")
        << 80.0 * 60 << CdCapacity::Minutes80 << true << "80 of 80 min";
    // One second over no longer fits, and the rounded-up meter shows 81.
    QTest::newRow("a second over 80")
        << 80.0 * 60 + 1 << CdCapacity::Minutes80 << false << "81 of 80 min";
    QTest::newRow("85-minute album")
        << 85.0 * 60 << CdCapacity::Minutes80 << false << "85 of 80 min";
    // The 74-minute capacity holds exactly 74 minutes and refuses 75.
    QTest::newRow("74 minutes on the older disc")
        << 74.0 * 60 << CdCapacity::Minutes74 << true << "74 of 74 min";
    QTest::newRow("75 minutes on the older disc")
        << 75.0 * 60 << CdCapacity::Minutes74 << false << "75 of 74 min";
}

void TestDiscFit::audioCdByPlayingTime()
{
    QFETCH(double, seconds);
    QFETCH(CdCapacity, capacity);
    QFETCH(bool, fits);
    QFETCH(QString, meter);
    const Burn::DiscFit fit = Burn::audioCdFit(seconds, capacity);
    QCOMPARE(fit.fits(), fits);
    QCOMPARE(Burn::fillText(fit), meter);
    // The BIN of 85 minutes that was once written: 899,640,000 bytes, which no CD-R holds.
    QCOMPARE(fit.imageBytes, seconds * 176400);
    // share() exceeds 1 exactly when the run does not fit. At 80 minutes on an 80-minute disc it
    // is 1, and the run still fits.
    QCOMPARE(fit.share() > 1, !fits);
}

void TestDiscFit::videoDvdByRatesAndTime_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<DvdLayers>("layers");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("meter");
    // dvdRow asks for 4,500k video and 192k audio. An hour comes to 2.2 GB and two hours to twice
    // that, shown to one decimal.
    QTest::newRow("an hour") << dvdRow << 3600.0 << DvdLayers::Single << true << "2.2 of 4.7 GB";
    QTest::newRow("two hours") << dvdRow << 7200.0 << DvdLayers::Single << true << "4.4 of 4.7 GB";
    // The edge lies between these two: 4,692 kbit/s with the multiplex and file systems.
    QTest::newRow("2:09 just fits")
        << dvdRow << 2 * 3600.0 + 9 * 60 << DvdLayers::Single << true << "4.7 of 4.7 GB";
    // 2:10 is 7,800 seconds, one minute past the 7,740 seconds of the row above, and that is
    // enough to cross the single-layer limit.
    QTest::newRow("2:10 is over") << dvdRow << 2 * 3600.0 + 10 * 60 << DvdLayers::Single << false
                                  << "4.8 of 4.7 GB";
    // Three hours overflow the single layer at 6.6 GB but fit the dual layer's 8.5 GB.
    QTest::newRow("three hours single layer")
        << dvdRow << 3 * 3600.0 << DvdLayers::Single << false << "6.6 of 4.7 GB";
    QTest::newRow("three hours dual layer")
        << dvdRow << 3 * 3600.0 << DvdLayers::Dual << true << "6.6 of 8.5 GB";
    // Four hours come to 8.8 GB, over even the dual layer.
    QTest::newRow("four hours dual layer")
        << dvdRow << 4 * 3600.0 << DvdLayers::Dual << false << "8.8 of 8.5 GB";
    // Without rates of their own, words get what -target gives a DVD: 6,448 kbit/s.
    QTest::newRow("-target's rates for two hours")
        << "-target pal-dvd" << 7200.0 << DvdLayers::Single << false << "6.0 of 4.7 GB";
}

void TestDiscFit::videoDvdByRatesAndTime()
{
    QFETCH(QString, words);
    QFETCH(double, seconds);
    QFETCH(DvdLayers, layers);
    QFETCH(bool, fits);
    QFETCH(QString, meter);
    // The rates come from the converter words themselves, so changing the words changes the
    // estimate for the same playing time.
    const Burn::DiscFit fit = Burn::discFit(DiscKind::VideoDvd, words, seconds, layers);
    QCOMPARE(fit.fits(), fits);
    QCOMPARE(Burn::fillText(fit), meter);
    // For a DVD the image size is the estimate itself; for a CD, imageBytes follows the playing
    // time.
    QCOMPARE(fit.imageBytes, fit.estimate);
    // overfullText is built for every row, fitting or not, and it names the chosen disc's
    // capacity.
    const QString refusal = Burn::overfullText(fit);
    QVERIFY2(refusal.contains(layers == DvdLayers::Dual ? "8.5 GB" : "4.7 GB"),
             qPrintable(refusal));
    // Only a single-layer refusal points to the larger disc.
    QCOMPARE(refusal.contains("dual-layer disc in the drive dialog"), layers == DvdLayers::Single);
}

void TestDiscFit::imageTargetIsTriedBeforehand_data()
{
    QTest::addColumn<QString>("target"); // under the test's folder
    QTest::addColumn<DiscKind>("kind");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("problem"); // in the answer; "" when the target will do
    // One mebibyte fits in a temporary folder and the name is free, so no problem is expected.
    QTest::newRow("a new name") << "disc.iso" << DiscKind::VideoDvd << qint64(1 << 20) << "";
    QTest::newRow("the image exists")
        << "taken.iso" << DiscKind::VideoDvd << qint64(0) << "taken.iso exists already";
    // A CD target is a .cue with a .bin beside it. taken.cue itself is free, but the BIN's name is
    // taken, and that alone refuses the target.
    QTest::newRow("its BIN exists")
        << "taken.cue" << DiscKind::AudioCd << qint64(0) << "taken.bin exists already";
    QTest::newRow("no such folder")
        << "gone/disc.iso" << DiscKind::VideoDvd << qint64(0) << "gone does not exist";
    // taken.iso is a file the test made, so a path through it names no folder.
    QTest::newRow("a file where the folder should be")
        << "taken.iso/disc.iso" << DiscKind::VideoDvd << qint64(0) << "taken.iso is not a folder";
    // locked lets its owner read and enter but not write, so a trial write inside it must fail.
    QTest::newRow("read-only folder")
        << "locked/disc.cue" << DiscKind::AudioCd << qint64(0) << "No file can be written in";
    // 2 to the 60th bytes, an exbibyte, is more free space than the test's folder can offer.
    QTest::newRow("more than the drive has free")
        << "disc.iso" << DiscKind::VideoDvd << (qint64(1) << 60) << "free";
}

void TestDiscFit::imageTargetIsTriedBeforehand()
{
    QFETCH(QString, target);
    QFETCH(DiscKind, kind);
    QFETCH(qint64, bytes);
    QFETCH(QString, problem);
    // Each row gets a fresh folder, which is removed with its contents when the QTemporaryDir goes
    // out of scope.
    QTemporaryDir folder;
    // Opening for writing creates each file empty, and the QFile closes it at the end of each
    // pass.
    for (const QString name : {"taken.iso", "taken.bin"}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder.path()).mkdir("locked"));
    QVERIFY(QFile::setPermissions(folder.filePath("locked"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The skip comes after the setup, so the folder is still built and removed for this row.
    if (target.startsWith("locked/") && geteuid() == 0)
        QSKIP("The superuser writes into any folder whatever its permissions.");
    // Hidden is included so that a dot-named trial file left behind would still show in the
    // comparison below.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
    const QString answer = Burn::imageTargetProblem(folder.filePath(target), kind, bytes);
    if (problem.isEmpty())
        QCOMPARE(answer, QString());
    else
        QVERIFY2(answer.contains(problem), qPrintable(answer));
    // The trial file is gone, and nothing else was made.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // The refused folder must also stay empty. NoDotAndDotDot leaves only real entries to compare.
    QCOMPARE(QDir(folder.filePath("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_GUILESS_MAIN(TestDiscFit)
#include "tst_discfit.moc"
