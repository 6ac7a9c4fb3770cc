// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/sizetargeting.h"

#include <QTest>

// The rate a size limit leaves for the video, and the words that cannot be fitted; that FFmpeg
// then stays under the limit is checked with real conversions in tst_conversionjob.
class TestSizeTargeting : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheRate_data();
    void fitsTheRate();
};

// Each row gives a preset, a duration in seconds (0 meaning unknown), the expected words, and the
// expected refusal.
void TestSizeTargeting::fitsTheRate_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("refusal");

    const QString discord = QStringLiteral("-c:v libx264 -b:v 5000k -c:a aac -b:a 96k -fs 10M");
    const QString tooLongForDiscord = QStringLiteral(
        "This output must fit in 10 MB, which holds at most 6 min 27 s of it; the source is "
        "longer, or its length is not known.");

    // 10 MB less 5% is 76 Mbit; 96 kbit/s of sound leaves 1170 kbit/s over a minute.
    QTest::newRow("60 s") << discord << 60.0
                          << "-c:v libx264 -c:a aac -b:a 96k -b:v 1170k -maxrate 1755k "
                             "-bufsize 2340k -pass 2"
                          << "";
    // The budget for 1 s would exceed the row's own 5000k, so the rate stays at 5000k. maxrate is
    // always 1.5 times and bufsize 2 times the rate, and -crf, the old -maxrate, -bufsize and -fs
    // are removed.
    QTest::newRow("1 s stops at the row's own rate, quality words go")
        << "-c:v libx264 -crf 23 -maxrate 7000k -b:v 5000k -bufsize 14000k -b:a 96k -fs 10M" << 1.0
        << "-c:v libx264 -b:a 96k -b:v 5000k -maxrate 7500k -bufsize 10000k -pass 2"
        << "";
    // 25 MB gives 190000 kbit; over 600 s that is 316.7 kbit/s, less 96 of sound, so 220k.
    QTest::newRow("10 min in 25 MB") << "-c:v libx264 -b:a 96k -fs 25M" << 600.0
                                     << "-c:v libx264 -b:a 96k -b:v 220k -maxrate 330k "
                                        "-bufsize 440k -pass 2"
                                     << "";
    // A k size counts in bytes of 1000. With no -b:a, 128k of sound is assumed: 60.8 Mbit over 60
    // s is 1013.3 kbit/s, less 128, so 885k.
    QTest::newRow("8000k, sound at the unnamed rate")
        << "-c:v libx264 -c:a aac -fs 8000k" << 60.0
        << "-c:v libx264 -c:a aac -b:v 885k -maxrate 1327k -bufsize 1770k -pass 2"
        << "";
    // 10Mi is 10485760 bytes; at 95% that is 79.69 Mbit, over 60 s 1328k, with nothing taken off
    // for sound.
    QTest::newRow("10Mi counts in 1024s, -an has no sound")
        << "-c:v libx264 -an -fs 10Mi" << 60.0
        << "-c:v libx264 -an -b:v 1328k -maxrate 1992k -bufsize 2656k -pass 2"
        << "";
    // Without video, -fs is removed and no video rate or second pass is added.
    QTest::newRow("sound alone takes one pass")
        << "-vn -c:a aac -b:a 128k -fs 10M" << 60.0 << "-vn -c:a aac -b:a 128k"
        << "";

    // Here 76000 kbit over 600 s leaves about 31 kbit/s of video. The refusal's 6 min 27 s matches
    // 76000 / (96 + 100) seconds, which suggests a 100 kbit/s video floor, and the 25 MB row's 16
    // min 9 s fits the same floor.
    QTest::newRow("10 min is below the lowest rate")
        << discord << 600.0 << discord << tooLongForDiscord;
    QTest::newRow("3 h in 25 MB")
        << "-c:v libx264 -b:a 96k -fs 25M" << 3 * 3600.0 << "-c:v libx264 -b:a 96k -fs 25M"
        << "This output must fit in 25 MB, which holds at most 16 min 9 s of it; the source is "
           "longer, or its length is not known.";
    // A zero duration is refused like one that is too long.
    QTest::newRow("unknown duration") << discord << 0.0 << discord << tooLongForDiscord;
    // Sound alone has no video floor: 76000 / 128 gives 593 s, which is 9 min 53 s.
    QTest::newRow("sound alone too long")
        << "-vn -b:a 128k -fs 10M" << 3 * 3600.0 << "-vn -b:a 128k -fs 10M"
        << "This output must fit in 10 MB, which holds at most "
           "9 min 53 s of it; the source is longer, or its "
           "length is not known.";
    QTest::newRow("limit that is no size")
        << "-c:v libx264 -fs big" << 60.0 << "-c:v libx264 -fs big"
        << "The size limit \"big\" of this output is not a "
           "size.";
    QTest::newRow("no limit") << "-c:v libx264 -crf 23 -b:a 96k" << 0.0
                              << "-c:v libx264 -crf 23 -b:a 96k"
                              << "";
}

void TestSizeTargeting::fitsTheRate()
{
    QFETCH(QString, preset);
    QFETCH(double, seconds);
    QFETCH(QString, words);
    QFETCH(QString, refusal);

    // The refusal is read from the returned words. Fitted rows have no -fs left and give an empty
    // refusal, while refused rows keep theirs unchanged.
    const QStringList fitted = Ffmpeg::sizeTargetedWords(preset.split(' '), seconds);
    QCOMPARE(fitted.join(' '), words);
    QCOMPARE(Ffmpeg::sizeLimitRefusal(fitted), refusal);
}

QTEST_GUILESS_MAIN(TestSizeTargeting)
#include "tst_sizetargeting.moc"
