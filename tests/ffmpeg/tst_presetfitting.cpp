#include "ffmpeg/presetfitting.h"

#include <QTest>

class TestPresetFitting : public QObject
{
    Q_OBJECT

private slots:
    void fitsFrameSize_data();
    void fitsFrameSize();
    void choosesRule_data();
    void choosesRule();
};

void TestPresetFitting::fitsFrameSize_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fitted");

    QTest::newRow("720p into 4:3 box") << "640x480"
                                       << "1280x720"
                                       << "640x360";
    QTest::newRow("1080p into 4:3 box") << "640x480"
                                        << "1920x1080"
                                        << "640x360";
    QTest::newRow("PAL into 4:3 box") << "640x480"
                                      << "720x576"
                                      << "600x480";
    QTest::newRow("odd height made even") << "640x480"
                                          << "1280x544"
                                          << "640x272";
    QTest::newRow("NTSC into small box") << "320x240"
                                         << "720x480"
                                         << "320x214";
    QTest::newRow("4:3 into wide box") << "640x360"
                                       << "640x480"
                                       << "480x360";
    QTest::newRow("box not WxH") << "hd720"
                                 << "1280x720"
                                 << "";
    QTest::newRow("source not WxH") << "640x480"
                                    << "1280x720,"
                                    << "";
    QTest::newRow("zero height source") << "640x480"
                                        << "640x0"
                                        << "";
    // Hostile and degenerate sizes: a valid even size inside the box, or no fitting at all.
    QTest::newRow("huge square into a one-pixel column") << "1x99999"
                                                         << "99999x99999"
                                                         << "";
    QTest::newRow("odd box side rounds down") << "641x481"
                                              << "641x481"
                                              << "640x480";
    QTest::newRow("sliver source") << "640x480"
                                   << "99999x1"
                                   << "";
    QTest::newRow("largest sizes") << "99999x99999"
                                   << "99999x99998"
                                   << "99998x99998";
    QTest::newRow("negative") << "640x480"
                              << "-640x480"
                              << "";
    QTest::newRow("zero box") << "0x0"
                              << "640x480"
                              << "";
    QTest::newRow("six digits") << "640x480"
                                << "100000x480"
                                << "";
}

void TestPresetFitting::fitsFrameSize()
{
    QFETCH(QString, box);
    QFETCH(QString, source);
    QFETCH(QString, fitted);
    QCOMPARE(Ffmpeg::fittedFrameSize(box, source), fitted);
}

void TestPresetFitting::choosesRule_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("video preset is fitted")
        << "-s 640x480 -vcodec mpeg4"
        << "1280x720" << QStringList{"-s", "640x360", "-vcodec", "mpeg4"};
    QTest::newRow("audio-only input gets -vn")
        << "-s 640x480 -vcodec mpeg4"
        << "" << QStringList{"-s", "640x480", "-vcodec", "mpeg4", "-vn"};
    QTest::newRow("audio preset on video input unchanged")
        << "-vn -acodec libmp3lame"
        << "1280x720" << QStringList{"-vn", "-acodec", "libmp3lame"};
    QTest::newRow("-aspect anywhere pins the shape")
        << "-s 720x576 -target pal-dvd -aspect 16:9"
        << "1280x720" << QStringList{"-s", "720x576", "-target", "pal-dvd", "-aspect", "16:9"};
    QTest::newRow("-aspect without video gets no -vn")
        << "-s 720x576 -aspect 4:3"
        << "" << QStringList{"-s", "720x576", "-aspect", "4:3"};
    QTest::newRow("-pix_fmt first is left alone, with video")
        << "-pix_fmt yuv420p -s 640x480"
        << "1280x720" << QStringList{"-pix_fmt", "yuv420p", "-s", "640x480"};
    QTest::newRow("-pix_fmt first is left alone, without video")
        << "-pix_fmt yuv420p"
        << "" << QStringList{"-pix_fmt", "yuv420p"};
    QTest::newRow("edited box that is no size stays")
        << "-s big -vcodec mpeg4"
        << "1280x720" << QStringList{"-s", "big", "-vcodec", "mpeg4"};
    QTest::newRow("double blank keeps an empty word")
        << "-vn  -ab 128k"
        << "" << QStringList{"-vn", "", "-ab", "128k"};
}

void TestPresetFitting::choosesRule()
{
    QFETCH(QString, preset);
    QFETCH(QString, source);
    QFETCH(QStringList, words);
    QCOMPARE(Ffmpeg::presetWordsFor(preset, source), words);
}

QTEST_GUILESS_MAIN(TestPresetFitting)
#include "tst_presetfitting.moc"
