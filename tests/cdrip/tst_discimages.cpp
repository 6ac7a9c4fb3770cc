// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdfixtures.h"
#include "cdrip/imagesheet.h"
#include "cdrip/unreadablesource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace CdRip;

class TestDiscImages : public QObject
{
    Q_OBJECT

private slots:
    void tocFileNamesBecomeAbsolute_data();
    void tocFileNamesBecomeAbsolute();
    void sheetNamesItsDataFiles();
    void unreadableSourcesSayWhy();
};

void TestDiscImages::tocFileNamesBecomeAbsolute_data()
{
    QTest::addColumn<QByteArray>("toc");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("relative FILE")
        << QByteArray("CD_DA\nTRACK AUDIO\nFILE \"disc.bin\" 0 00:00:45\n")
        << QByteArray("CD_DA\nTRACK AUDIO\nFILE \"/images/disc.bin\" 0 00:00:45\n");
    QTest::newRow("AUDIOFILE and DATAFILE, indented, in a subfolder and above")
        << QByteArray("  AUDIOFILE \"a/one.wav\" 0\n\tDATAFILE \"../two.bin\"\n")
        << QByteArray("  AUDIOFILE \"/images/a/one.wav\" 0\n\tDATAFILE \"/images/../two.bin\"\n");
    QTest::newRow("absolute names, comments and CD-Text stay")
        << QByteArray("// FILE \"note.bin\"\nTITLE \"FILE x\"\nFILE \"/music/d.bin\" 0\r\n")
        << QByteArray("// FILE \"note.bin\"\nTITLE \"FILE x\"\nFILE \"/music/d.bin\" 0\r\n");
    QTest::newRow("name bytes in any encoding pass unchanged")
        << QByteArray("FILE \"caf\xe9 d\xc3\xa9j\xc3\xa0.bin\" 0\n")
        << QByteArray("FILE \"/images/caf\xe9 d\xc3\xa9j\xc3\xa0.bin\" 0\n");
}

void TestDiscImages::tocFileNamesBecomeAbsolute()
{
    QFETCH(QByteArray, toc);
    QFETCH(QByteArray, expected);
    QCOMPARE(tocWithAbsoluteFiles(toc, QStringLiteral("/images")), expected);
}

void TestDiscImages::sheetNamesItsDataFiles()
{
    const QByteArray cue("FILE \"disc one.bin\" BINARY\n  TRACK 01 AUDIO\n"
                         "    INDEX 01 00:00:00\nFILE two.wav WAVE\n");
    QCOMPARE(
        sheetDataFiles(cue, QStringLiteral("/images")),
        (QStringList{QStringLiteral("/images/disc one.bin"), QStringLiteral("/images/two.wav")}));
    QVERIFY(sheetDataFiles("not a sheet at all", QStringLiteral("/images")).isEmpty());

    // Only raw sectors may be read as a BIN.
    QVERIFY(cueHoldsRawSectors("FILE \"a b.bin\" BINARY\r\n  TRACK 01 AUDIO\n"));
    QVERIFY(cueHoldsRawSectors("FILE a.bin binary\n"));
    QVERIFY(!cueHoldsRawSectors(cue));
    QVERIFY(!cueHoldsRawSectors("FILE \"song.mp3\" MP3\n"));
    QVERIFY(!cueHoldsRawSectors("TRACK 01 AUDIO\n"));
}

// Each cause of an empty track list gets its own explanation, and the one that a file went
// missing names that file.
void TestDiscImages::unreadableSourcesSayWhy()
{
    QTemporaryDir folder;
    const QString cue = CdFixtures::writeAudioImage(folder.path(), QStringLiteral("album"), {45});
    const QString bin = folder.filePath(QStringLiteral("album.bin"));
    QVERIFY(QFile::remove(bin));
    const QString iso = folder.filePath(QStringLiteral("movie.iso"));
    QFile dvd(iso);
    QVERIFY(dvd.open(QIODevice::WriteOnly));
    dvd.write(QByteArray(64 * 1024, '\0'));
    dvd.close();

    const QString drive = unreadableSourceMessage(QStringLiteral("/dev/sr1"));
    const QString missingImage = unreadableSourceMessage(folder.filePath(QStringLiteral("x.cue")));
    const QString missingBin = unreadableSourceMessage(cue);
    const QString notAnImage = unreadableSourceMessage(iso);
    const QStringList messages{drive, missingImage, missingBin, notAnImage};
    for (const QString &message : messages) {
        QVERIFY(!message.isEmpty());
        QCOMPARE(messages.count(message), 1);
    }
    QVERIFY(drive.contains(QStringLiteral("/dev/sr1")));
    QVERIFY2(missingBin.contains(bin), qPrintable(missingBin));
    QVERIFY(notAnImage.contains(QStringLiteral("movie.iso")));
}

QTEST_GUILESS_MAIN(TestDiscImages)
#include "tst_discimages.moc"
