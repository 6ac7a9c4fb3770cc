// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/rippedtitle.h"

#include <QTest>

// The words a ripped DVD title is converted with: the rows' maps give way to the streams the
// rip kept, and the chapters come from a second input.
class TestRippedTitle : public QObject
{
    Q_OBJECT

private slots:
    void mapsTheKeptStreams_data();
    void mapsTheKeptStreams();
    void chaptersComeFromTheirFile();
};

// Each row gives a row's words, the output extension (the "MKV" row shows case is ignored), and
// the expected words joined by spaces.
void TestRippedTitle::mapsTheKeptStreams_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fitted");
    // The row's own -map words are removed, and maps for the kept streams are appended after the
    // other words. Here that means every sound stream rather than only the first.
    QTest::newRow("MP4 row, first sound only") << "-map 0:V:0? -map 0:a:0? -c:v libx264 -c:a aac"
                                               << "mp4"
                                               << "-c:v libx264 -c:a aac -map 0:V:0? -map 0:a?";
    // MKV also maps the subtitles and copies them.
    QTest::newRow("MKV takes the subtitles as they are")
        << "-c:v libx264"
        << "MKV"
        << "-c:v libx264 -map 0:V:0? -map 0:a? -map 0:s? -c:s copy";
    QTest::newRow("MKV copy row") << "-map 0 -map -0:d? -c copy"
                                  << "mkv"
                                  << "-c copy -map 0:V:0? -map 0:a? -map 0:s? -c:s copy";
    QTest::newRow("subtitles left out") << "-c:v libx264 -sn"
                                        << "mkv"
                                        << "-c:v libx264 -sn -map 0:V:0? -map 0:a?";
    // 3gp keeps only the first sound stream.
    QTest::newRow("container of one sound") << "-c:v libx264"
                                            << "3gp"
                                            << "-c:v libx264 -map 0:V:0? -map 0:a:0?";
    // With -vn no picture map is added; with -an (the GIF row) no sound map is added.
    QTest::newRow("sound only") << "-vn -map 0:a:0? -c:a libmp3lame"
                                << "mp3"
                                << "-vn -c:a libmp3lame -map 0:a:0?";
    QTest::newRow("picture only") << "-an -c:v gif"
                                  << "gif"
                                  << "-an -c:v gif -map 0:V:0?";
}

void TestRippedTitle::mapsTheKeptStreams()
{
    QFETCH(QString, words);
    QFETCH(QString, extension);
    QFETCH(QString, fitted);
    QCOMPARE(Ffmpeg::rippedTitleWords(words.split(' '), extension).join(' '), fitted);
}

// Builds a conversion with a chapter file and checks where the inputs and the chapter mapping sit.
void TestRippedTitle::chaptersComeFromTheirFile()
{
    const QStringList words{"-c:v", "libx264"};
    const QStringList arguments =
        Ffmpeg::conversionArguments("/rip/title.vob", words, "/out/title.mkv", {}, "/rip/ch");
    // The metadata file is the second input, read as such, and the output takes its chapters.
    const qsizetype second = arguments.lastIndexOf("-i");
    QCOMPARE(arguments.mid(second - 2, 4), QStringList({"-f", "ffmetadata", "-i", "/rip/ch"}));
    // The first -i sits directly before the source, so the source is input 0 and the metadata file
    // is input 1.
    QCOMPARE(arguments.indexOf("-i"), arguments.indexOf("/rip/title.vob") - 1);
    QVERIFY(arguments.indexOf("/rip/title.vob") < second);
    // -map_chapters 1 takes the chapters from the second input and sits just before the output
    // path.
    QCOMPARE(arguments.mid(arguments.size() - 3),
             QStringList({"-map_chapters", "1", "/out/title.mkv"}));
    QVERIFY(!Ffmpeg::conversionArguments("/rip/title.vob", words, "/out/title.mkv")
                 .contains("-map_chapters"));
    // keepsChapters ignores the case of the extension.
    QVERIFY(Ffmpeg::keepsChapters("MP4") && Ffmpeg::keepsChapters("mkv"));
    QVERIFY(!Ffmpeg::keepsChapters("avi"));
}

QTEST_GUILESS_MAIN(TestRippedTitle)
#include "tst_rippedtitle.moc"
