#include "ffmpeg/presetfitting.h"

#include <QTest>

// Which words each kind of preset and source gets; what FFmpeg makes of them is checked with
// real sources in tst_fittedoutput.
class TestPresetFitting : public QObject
{
    Q_OBJECT

private slots:
    void choosesWords_data();
    void choosesWords();
};

namespace {

const QString deinterlace = QStringLiteral("bwdif=mode=send_frame:deint=interlaced");

QString fit(const QString &width, const QString &height)
{
    const QString factor = "min(1,min(" + width + "/(iw*sar)," + height + "/ih))";
    return "scale=w='max(2,trunc(" + factor + "*iw*sar/2+0.000001)*2)':h='max(2,trunc(" + factor +
           "*ih/2+0.000001)*2)':flags=lanczos,setsar=1";
}

QString fps(const QString &maximum)
{
    return "fps=fps='if(gt(source_fps," + maximum + "),source_fps/ceil(source_fps/" + maximum +
           "),source_fps)'";
}

} // namespace

void TestPresetFitting::choosesWords_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("words");

    const QString hd = QStringLiteral("1280x720");
    const QString dvd = QStringLiteral("-s 720x576 -aspect 16:9 -map 0:V:0? -map 0:a:0? "
                                       "-target pal-dvd -vf scale=720:576 -b:a 192k");
    const QStringList soundOfInput{"-map", "1:v:0", "-map", "0:a:0", "-shortest"};

    QTest::newRow("box becomes the fitting chain")
        << "-s 640x480 -c:v mpeg4" << hd
        << QStringList{"-vf", deinterlace + "," + fit("640", "480"), "-c:v", "mpeg4"};
    QTest::newRow("-fpsmax becomes an even divisor")
        << "-s 1920x1080 -c:v libx264 -fpsmax 30 -c:a aac" << hd
        << QStringList{"-vf",  deinterlace + "," + fit("1920", "1080") + "," + fps("30"),
                       "-c:v", "libx264",
                       "-c:a", "aac"};
    QTest::newRow("own -vf follows the fitting")
        << "-s 640x480 -vf hflip,vflip -fpsmax 12.5 -vf negate" << hd
        << QStringList{"-vf", deinterlace + "," + fit("640", "480") + "," + fps("12.5") +
                                  ",hflip,vflip,negate"};
    QTest::newRow("box alone") << "-s 640x480" << hd
                               << QStringList{"-vf", deinterlace + "," + fit("640", "480")};
    QTest::newRow("tiny source is not deinterlaced")
        << "-s 640x480 -c:v mpeg4"
        << "640x7" << QStringList{"-vf", fit("640", "480"), "-c:v", "mpeg4"};
    QTest::newRow("copied video drops the box")
        << "-s 1920x1080 -map 0 -map -0:d? -c copy" << hd
        << QStringList{"-map", "0", "-map", "-0:d?", "-c", "copy"};
    QTest::newRow("-c:v copy drops the box")
        << "-s 640x480 -c:v copy -c:a aac" << hd << QStringList{"-c:v", "copy", "-c:a", "aac"};
    QTest::newRow("-vcodec copy drops the box")
        << "-s 640x480 -vcodec copy" << hd << QStringList{"-vcodec", "copy"};
    QTest::newRow("video re-encoded after -c copy is fitted")
        << "-s 640x480 -c copy -c:v mpeg4" << hd
        << QStringList{"-vf", deinterlace + "," + fit("640", "480"), "-c", "copy", "-c:v", "mpeg4"};
    QTest::newRow("copied sound alone keeps the fitting")
        << "-s 640x480 -c:a copy" << hd
        << QStringList{"-vf", deinterlace + "," + fit("640", "480"), "-c:a", "copy"};
    QTest::newRow("copy from sound gets -vn")
        << "-s 640x480 -c copy"
        << "" << QStringList{"-s", "640x480", "-c", "copy", "-vn"};
    QTest::newRow("-aspect with video stands") << dvd << hd << dvd.split(' ');
    QTest::newRow("-pix_fmt first stands, with video")
        << "-pix_fmt yuv420p -s 640x480" << hd
        << QStringList{"-pix_fmt", "yuv420p", "-s", "640x480"};
    QTest::newRow("-pix_fmt first stands, without video")
        << "-pix_fmt yuv420p"
        << "" << QStringList{"-pix_fmt", "yuv420p"};
    QTest::newRow("audio preset on video stands")
        << "-vn -acodec libmp3lame" << hd << QStringList{"-vn", "-acodec", "libmp3lame"};
    QTest::newRow("video preset on sound gets -vn")
        << "-s 640x480 -vcodec mpeg4 -fpsmax 30"
        << "" << QStringList{"-s", "640x480", "-vcodec", "mpeg4", "-fpsmax", "30", "-vn"};
    QTest::newRow("PAL disc from sound gets a black picture")
        << dvd << ""
        << QStringList{"-f",      "lavfi",   "-i",      "color=c=black:s=720x576:r=25",
                       "-s",      "720x576", "-aspect", "16:9",
                       "-target", "pal-dvd", "-vf",     "scale=720:576",
                       "-b:a",    "192k"} +
               soundOfInput;
    QTest::newRow("NTSC disc from sound runs at NTSC's rate")
        << "-s 720x480 -aspect 4:3 -target ntsc-dvd"
        << ""
        << QStringList{"-f",      "lavfi",   "-i",      "color=c=black:s=720x480:r=30000/1001",
                       "-s",      "720x480", "-aspect", "4:3",
                       "-target", "ntsc-dvd"} +
               soundOfInput;

    // Texts no shipped preset has: left for FFmpeg to judge, never a crash.
    QTest::newRow("box that is no size")
        << "-s big -vcodec mpeg4" << hd << QStringList{"-s", "big", "-vcodec", "mpeg4"};
    QTest::newRow("zero box") << "-s 0x0" << hd << QStringList{"-s", "0x0"};
    QTest::newRow("six digits") << "-s 100000x480" << hd << QStringList{"-s", "100000x480"};
    QTest::newRow("-s without size") << "-s" << hd << QStringList{"-s"};
    QTest::newRow("box not first")
        << "-c:v mpeg4 -s 640x480" << hd << QStringList{"-c:v", "mpeg4", "-s", "640x480"};
    QTest::newRow("disc from sound without a size")
        << "-aspect 4:3 -target pal-dvd"
        << "" << QStringList{"-aspect", "4:3", "-target", "pal-dvd"};
    QTest::newRow("-fpsmax and -vf without values")
        << "-s 640x480 -fpsmax ntsc -vf" << hd
        << QStringList{"-vf", deinterlace + "," + fit("640", "480"), "-fpsmax", "ntsc", "-vf"};
    QTest::newRow("empty text") << "" << hd << QStringList{""};
    QTest::newRow("empty text without video") << ""
                                              << "" << QStringList{"", "-vn"};
    QTest::newRow("double blank keeps an empty word")
        << "-vn  -ab 128k"
        << "" << QStringList{"-vn", "", "-ab", "128k"};
}

void TestPresetFitting::choosesWords()
{
    QFETCH(QString, preset);
    QFETCH(QString, source);
    QFETCH(QStringList, words);
    QCOMPARE(Ffmpeg::presetWordsFor(preset, source), words);
}

QTEST_GUILESS_MAIN(TestPresetFitting)
#include "tst_presetfitting.moc"
