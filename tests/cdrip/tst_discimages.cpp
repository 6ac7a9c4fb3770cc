// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdfixtures.h"
#include "cdrip/imagesheet.h"
#include "cdrip/unreadablesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace CdRip;

class TestDiscImages : public QObject
{
    Q_OBJECT

private slots:
    void tocNamesItsFilesByShortLinks_data();
    void tocNamesItsFilesByShortLinks();
    void sheetNamesItsDataFiles();
    void unreadableSourcesSayWhy();
    void cueOverOtherFilesSaysWhy();
};

void TestDiscImages::tocNamesItsFilesByShortLinks_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("toc");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArrayList>("links"); // "name > target"
    const QString images = QStringLiteral("/images");
    QTest::newRow("relative FILE")
        << images << QByteArray("CD_DA\nTRACK AUDIO\nFILE \"disc.bin\" 0 00:00:45\n")
        << QByteArray("CD_DA\nTRACK AUDIO\nFILE \"/tmp/l/file1.bin\" 0 00:00:45\n")
        << QByteArrayList{"file1.bin > /images/disc.bin"};
    QTest::newRow("AUDIOFILE and DATAFILE, indented, in a subfolder and above")
        << images << QByteArray("  AUDIOFILE \"a/one.wav\" 0\n\tDATAFILE \"../two.bin\"\n")
        << QByteArray("  AUDIOFILE \"/tmp/l/file1.bin\" 0\n\tDATAFILE \"/tmp/l/file2.bin\"\n")
        << QByteArrayList{"file1.bin > /images/a/one.wav", "file2.bin > /images/../two.bin"};
    QTest::newRow("one link for a file every track names")
        << images << QByteArray("FILE \"d.bin\" 0 45\nFILE \"e.bin\" 0\nFILE \"d.bin\" 45 40\n")
        << QByteArray("FILE \"/tmp/l/file1.bin\" 0 45\nFILE \"/tmp/l/file2.bin\" 0\n"
                      "FILE \"/tmp/l/file1.bin\" 45 40\n")
        << QByteArrayList{"file1.bin > /images/d.bin", "file2.bin > /images/e.bin"};
    QTest::newRow("absolute names linked, comments and CD-Text kept")
        << images
        << QByteArray("// FILE \"note.bin\"\nTITLE \"FILE x\"\nFILE \"/music/d.bin\" 0\r\n")
        << QByteArray("// FILE \"note.bin\"\nTITLE \"FILE x\"\nFILE \"/tmp/l/file1.bin\" 0\r\n")
        << QByteArrayList{"file1.bin > /music/d.bin"};
    QTest::newRow("name bytes in any encoding reach the link unchanged")
        << images << QByteArray("FILE \"caf\xe9 d\xc3\xa9j\xc3\xa0.bin\" 0\n")
        << QByteArray("FILE \"/tmp/l/file1.bin\" 0\n")
        << QByteArrayList{"file1.bin > /images/caf\xe9 d\xc3\xa9j\xc3\xa0.bin"};
    QTest::newRow("folder holding a quote")
        << QStringLiteral("/my \"best\" discs") << QByteArray("FILE \"disc.bin\" 0\n")
        << QByteArray("FILE \"/tmp/l/file1.bin\" 0\n")
        << QByteArrayList{"file1.bin > /my \"best\" discs/disc.bin"};
}

// Whatever the TOC's folder holds (a quote, say), and however deep it lies, the lines name only
// the short links.
void TestDiscImages::tocNamesItsFilesByShortLinks()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, toc);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArrayList, links);
    const LinkedToc linked = tocOverLinks(toc, folder, QStringLiteral("/tmp/l"));
    QCOMPARE(linked.toc, expected);
    QByteArrayList made;
    for (const SheetLink &link : linked.links)
        made << link.name.toUtf8() + " > " + link.target;
    QCOMPARE(made, links);
}

void TestDiscImages::sheetNamesItsDataFiles()
{
    const QByteArray cue("FILE \"disc one.bin\" BINARY\n  TRACK 01 AUDIO\n"
                         "    INDEX 01 00:00:00\nFILE two.wav WAVE\n");
    QCOMPARE(
        sheetDataFiles(cue, QStringLiteral("/images")),
        (QStringList{QStringLiteral("/images/disc one.bin"), QStringLiteral("/images/two.wav")}));
    QVERIFY(sheetDataFiles("not a sheet at all", QStringLiteral("/images")).isEmpty());

    // Only one file of raw sectors may be read as a BIN.
    QVERIFY(cueReadsOneRawFile("FILE \"a b.bin\" BINARY\r\n  TRACK 01 AUDIO\n"));
    QVERIFY(cueReadsOneRawFile("FILE a.bin binary\n"));
    QVERIFY(!cueReadsOneRawFile(cue));
    QVERIFY(!cueReadsOneRawFile("FILE \"song.mp3\" MP3\n"));
    QVERIFY(!cueReadsOneRawFile("FILE a.bin BINARY\n TRACK 01 AUDIO\nFILE b.bin BINARY\n"));
    QVERIFY(!cueReadsOneRawFile("TRACK 01 AUDIO\n"));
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

// A CUE sheet over WAVE files or over several BINs, all there, is refused for what it is: not
// told that a sheet with its data file is needed, which is what the user gave.
void TestDiscImages::cueOverOtherFilesSaysWhy()
{
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(name)).path());
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QByteArray track("  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    QVERIFY(write(QStringLiteral("song.wav"), QByteArray(4096, '\0')));
    QVERIFY(write(QStringLiteral("one.bin"), QByteArray(2352, '\0')));
    QVERIFY(write(QStringLiteral("two.bin"), QByteArray(2352, '\0')));
    // Each sheet is called album.cue, in a folder of its own.
    QVERIFY(write(QStringLiteral("wave/album.cue"), "FILE \"../song.wav\" WAVE\n" + track));
    QVERIFY(write(QStringLiteral("bins/album.cue"),
                  "FILE \"../one.bin\" BINARY\n" + track + "FILE \"../two.bin\" BINARY\n" + track));
    QVERIFY(write(QStringLiteral("none/album.cue"), "not a sheet at all"));

    const QString overWave =
        unreadableSourceMessage(folder.filePath(QStringLiteral("wave/album.cue")));
    const QString overBins =
        unreadableSourceMessage(folder.filePath(QStringLiteral("bins/album.cue")));
    const QString noSheet =
        unreadableSourceMessage(folder.filePath(QStringLiteral("none/album.cue")));
    QVERIFY(overWave.contains(QStringLiteral("album.cue")));
    QCOMPARE(overBins, overWave);
    QVERIFY2(overWave != noSheet, qPrintable(overWave));
}

QTEST_GUILESS_MAIN(TestDiscImages)
#include "tst_discimages.moc"
