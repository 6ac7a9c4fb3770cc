#include "ffmpeg/commands.h"
#include "ffmpeg/progressoutput.h"
#include "support/mediafixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The real FFmpeg with the argument lists Mivora gives it.
class TestFfmpeg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probeDescribesTheInput();
    void thumbnailKeepsTheShownShape_data();
    void thumbnailKeepsTheShownShape();
    // A phone stores a portrait clip as a landscape frame and a rotation to show it with.
    void phoneRotationIsApplied();
    void conversionNeverOverwrites();
    // A failed run shows the user the cause, not the last of FFmpeg's closing remarks.
    void failureNamesTheCause_data();
    void failureNamesTheCause();
    void failureLineSkipsErrorsTheRunSurvived();
    void awkwardNamesTravelUntouched();

private:
    QTemporaryDir m_folder;
    QString m_clip;
};

void TestFfmpeg::initTestCase()
{
    QVERIFY(!Ffmpeg::program().isEmpty());
    m_clip = m_folder.filePath("clip.mkv");
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_clip, "320x240", 3));
}

void TestFfmpeg::probeDescribesTheInput()
{
    const Platform::ToolResult result = Ffmpeg::probe(m_clip);
    QCOMPARE(int(result.outcome), int(Platform::ToolOutcome::Failed)); // no output named: expected
    QVERIFY(result.diagnostic.contains("Duration: 00:00:03"));
    QVERIFY(result.diagnostic.contains("Video: "));
    QVERIFY(result.diagnostic.contains("Audio: "));
}

void TestFfmpeg::thumbnailKeepsTheShownShape_data()
{
    QTest::addColumn<QStringList>("making"); // how the source is made from a test picture
    QTest::addColumn<QSize>("size");
    const QString picture = "testsrc=d=2:s=";
    QTest::newRow("4:3") << QStringList{"-f", "lavfi", "-i", picture + "320x240"} << QSize(88, 66);
    QTest::newRow("wide") << QStringList{"-f", "lavfi", "-i", picture + "480x200"} << QSize(88, 37);
    QTest::newRow("portrait") << QStringList{"-f", "lavfi", "-i", picture + "180x320"}
                              << QSize(37, 66);
    // Wide pixels: a 4:3 frame shown at 16:9.
    QTest::newRow("anamorphic") << QStringList{"-f",  "lavfi",       "-i", picture + "360x288",
                                               "-vf", "setsar=64/45"}
                                << QSize(88, 50);
}

void TestFfmpeg::thumbnailKeepsTheShownShape()
{
    QFETCH(QStringList, making);
    QFETCH(QSize, size);
    const QString source = m_folder.filePath(QString(QTest::currentDataTag()) + ".mp4");
    QCOMPARE(MediaFixtures::runFfmpeg(QStringList{"-y"} << making << "-pix_fmt"
                                                        << "yuv420p" << source),
             0);
    const QString png = m_folder.filePath(QString(QTest::currentDataTag()) + ".png");
    Ffmpeg::makeThumbnail(source, 1, png);
    QCOMPARE(QImage(png).size(), size);
}

void TestFfmpeg::phoneRotationIsApplied()
{
    const QString coded = m_folder.filePath("coded.mp4");
    const QString rotated = m_folder.filePath("rotated.mp4");
    QCOMPARE(MediaFixtures::runFfmpeg({"-y", "-f", "lavfi", "-i", "testsrc=d=2:s=320x180",
                                       "-pix_fmt", "yuv420p", coded}),
             0);
    QCOMPARE(MediaFixtures::runFfmpeg(
                 {"-y", "-i", coded, "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated}),
             0);
    const QString png = m_folder.filePath("rotated.png");
    Ffmpeg::makeThumbnail(rotated, 1, png);
    QCOMPARE(QImage(png).size(), QSize(37, 66));
}

void TestFfmpeg::conversionNeverOverwrites()
{
    const QString existing = m_folder.filePath("taken.mp3");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own file");
    file.close();

    const QStringList arguments =
        Ffmpeg::conversionArguments(m_clip, {"-vn", "-acodec", "libmp3lame"}, existing);
    QString diagnostic;
    QVERIFY(MediaFixtures::runFfmpeg(arguments, &diagnostic) != 0);
    QVERIFY(Ffmpeg::refusedExistingOutput(diagnostic));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's own file"));
}

void TestFfmpeg::failureNamesTheCause_data()
{
    QTest::addColumn<QStringList>("making"); // how the input is made, before its file name
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("cause");
    const QStringList videoWithPcm{"-f",   "lavfi", "-i",   "testsrc=s=64x48:d=1",
                                   "-f",   "lavfi", "-i",   "sine=d=1",
                                   "-c:v", "mpeg4", "-c:a", "pcm_s16le"};
    // FFmpeg's last line here is "Last message repeated 1 times".
    QTest::newRow("codec the container cannot hold")
        << videoWithPcm << QStringList{"-map", "0", "-c", "copy"} << "mp4"
        << "Could not find tag for codec pcm_s16le in stream #1, codec not currently supported "
           "in container";
    QTest::newRow("encoder refusing its options")
        << videoWithPcm
        << QStringList{"-c:v", "libx264", "-profile:v", "baseline", "-pix_fmt", "yuv444p"} << "mp4"
        << "baseline profile doesn't support 4:4:4";
    QTest::newRow("nothing to write") << QStringList{"-f", "lavfi", "-i", "sine=d=1"}
                                      << QStringList{"-map", "0:V:0?", "-c:v", "gif"} << "gif"
                                      << "Output file #0 does not contain any stream";
}

void TestFfmpeg::failureNamesTheCause()
{
    QFETCH(QStringList, making);
    QFETCH(QStringList, words);
    QFETCH(QString, extension);
    QFETCH(QString, cause);
    const QString input = m_folder.filePath(QString("%1.mkv").arg(QTest::currentDataTag()));
    QCOMPARE(MediaFixtures::runFfmpeg(QStringList{"-y"} << making << input), 0);
    QString diagnostic;
    QVERIFY(
        MediaFixtures::runFfmpeg(
            Ffmpeg::conversionArguments(
                input, words,
                m_folder.filePath(QString("%1 out.%2").arg(QTest::currentDataTag(), extension))),
            &diagnostic) != 0);
    QCOMPARE(Ffmpeg::failureLine(diagnostic), cause);
}

void TestFfmpeg::failureLineSkipsErrorsTheRunSurvived()
{
    const QString damagedThenFull =
        "[info] Stream mapping:\n"
        "[h264 @ 0x55] [error] error while decoding MB 12 5, bytestream -7\n"
        "[info] frame=  50 fps=0.0 q=28.0 size=  256kB time=00:00:02.00 bitrate=\r"
        "[mp4 @ 0x56] [error] Error writing trailer: No space left on device\n"
        "[error] Error closing file out.mp4: No space left on device\n"
        "[info] video:1kB audio:0kB\n";
    QCOMPARE(Ffmpeg::failureLine(damagedThenFull),
             QStringLiteral("Error writing trailer: No space left on device"));
    QCOMPARE(Ffmpeg::failureLine("Stream mapping:\nclip.mkv: Invalid argument\n\n"),
             QStringLiteral("clip.mkv: Invalid argument"));
    QCOMPARE(Ffmpeg::failureLine(""), QString());
}

void TestFfmpeg::awkwardNamesTravelUntouched()
{
    const QString input = m_folder.filePath("-leading dash 'quote\" Ünïcode.mkv");
    QVERIFY(QFile::copy(m_clip, input));
    const QString output = m_folder.filePath("-out $(touch pwned) ; ü.mp3");
    const QStringList arguments =
        Ffmpeg::conversionArguments(input, {"-vn", "-acodec", "libmp3lame"}, output);
    QCOMPARE(MediaFixtures::runFfmpeg(arguments), 0);
    QVERIFY(MediaFixtures::decodes(output));
    QVERIFY(!QFile::exists("pwned"));
}

QTEST_GUILESS_MAIN(TestFfmpeg)
#include "tst_ffmpeg.moc"
