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
