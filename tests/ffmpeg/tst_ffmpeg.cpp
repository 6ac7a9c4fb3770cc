#include "ffmpeg/commands.h"
#include "ffmpeg/progressoutput.h"
#include "support/mediafixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The real FFmpeg with the argument lists Mivora gives it.
class TestFfmpeg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probeDescribesTheInput();
    void thumbnailIsWritten();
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

void TestFfmpeg::thumbnailIsWritten()
{
    const QString png = m_folder.filePath("1700000000.png");
    Ffmpeg::makeThumbnail(m_clip, 1, png);
    QVERIFY(QFile::exists(png));
    QImage picture(png);
    QCOMPARE(picture.size(), QSize(88, 66));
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
