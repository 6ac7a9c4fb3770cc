// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/sourcefacts.h"
#include "support/mediafixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The facts read from what the real FFmpeg says of small files made for each case.
class TestSourceFacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheProbe_data();
    void readsTheProbe();
    void textWithoutStreamsGivesNoFacts();

private:
    // Holds every generated file; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_folder;
    // Path of the PNG cover made once in initTestCase and shared by the cover rows.
    QString m_cover;
    // Path of the subtitle file made once in initTestCase.
    QString m_subtitles;
};

// Runs once before any row and makes the shared inputs: a 64x64 single-frame PNG and a subtitle
// file with one cue.
void TestSourceFacts::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_cover = m_folder.filePath("cover.png");
    // runFfmpeg returns FFmpeg's exit code, and 0 means the cover was written; -y overwrites any
    // existing file.
    QCOMPARE(MediaFixtures::runFfmpeg(
                 {"-y", "-f", "lavfi", "-i", "testsrc=size=64x64", "-frames:v", "1", m_cover}),
             0);
    m_subtitles = m_folder.filePath("subtitles.srt");
    QFile subtitles(m_subtitles);
    QVERIFY(subtitles.open(QIODevice::WriteOnly));
    subtitles.write("1\n00:00:00,000 --> 00:00:00,900\nHello\n");
}

// Each row gives the output file name (its extension picks the container), FFmpeg's inputs and
// options, and the facts expected. A cover stream of -1 means no cover.
void TestSourceFacts::readsTheProbe_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("making"); // FFmpeg's inputs and options; COVER: the picture
    QTest::addColumn<QString>("frameSize");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<int>("coverArtStream");
    QTest::addColumn<QString>("coverArtCodec");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<QStringList>("subtitleCodecs");

    // picture is a 1 s 160x120 test pattern at 25 fps, and tone is a 1.5 s sine.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1"};
    const QStringList tone{"-f", "lavfi", "-i", "sine=duration=1.5"};
    // 10-bit HEVC, with x265's own logging limited to errors.
    const QStringList tenBits{"-c:v",        "libx265",      "-pix_fmt",
                              "yuv420p10le", "-x265-params", "log-level=error"};
    // BT.2020 primaries and matrix. The transfer each row adds decides hdr: PQ and HLG give true,
    // while bt2020-10 gives false.
    const QStringList bt2020{"-color_primaries", "bt2020", "-colorspace", "bt2020nc"};
    // Sine as input 0 and the cover as input 1, both mapped, with the cover copied and marked as
    // an attached picture. It becomes stream 1, which the cover rows expect.
    const auto withCover = [](const QStringList &more) {
        return QStringList{"-f",
                           "lavfi",
                           "-i",
                           "sine=duration=1",
                           "-i",
                           "COVER",
                           "-map",
                           "0",
                           "-map",
                           "1",
                           "-c:v",
                           "copy",
                           "-disposition:v",
                           "attached_pic"} +
               more;
    };

    const QStringList none;
    // -shortest ends at the 1 s picture, so the duration is 1.0 although the tone lasts 1.5 s.
    QTest::newRow("plain video with sound")
        << "plain.mkv"
        << picture + tone + QStringList{"-c:v", "mpeg4", "-c:a", "libvorbis", "-shortest"}
        << "160x120" << 1.0 << false << -1 << ""
        << "mpeg4"
        << "vorbis" << none;
    QTest::newRow("PQ") << "pq.mp4"
                        << picture + tenBits + bt2020 + QStringList{"-color_trc", "smpte2084"}
                        << "160x120" << 1.0 << true << -1 << ""
                        << "hevc"
                        << "" << none;
    QTest::newRow("HLG") << "hlg.mkv"
                         << picture + tenBits + bt2020 + QStringList{"-color_trc", "arib-std-b67"}
                         << "160x120" << 1.0 << true << -1 << ""
                         << "hevc"
                         << "" << none;
    QTest::newRow("BT.2020 without an HDR transfer")
        << "sdr2020.mkv" << picture + tenBits + bt2020 + QStringList{"-color_trc", "bt2020-10"}
        << "160x120" << 1.0 << false << -1 << ""
        << "hevc"
        << "" << none;
    QTest::newRow("sound only") << "tone.wav" << tone << "" << 1.5 << false << -1 << ""
                                << ""
                                << "pcm_s16le" << none;
    QTest::newRow("MP3 with cover")
        << "cover.mp3" << withCover({"-id3v2_version", "3"}) << "" << 1.0 << false << 1 << "png"
        << ""
        << "mp3" << none;
    QTest::newRow("FLAC with cover")
        << "cover.flac" << withCover({}) << "" << 1.0 << false << 1 << "png"
        << ""
        << "flac" << none;
    QTest::newRow("M4A with cover")
        << "cover.m4a" << withCover({"-c:a", "aac"}) << "" << 1.0 << false << 1 << "png"
        << ""
        << "aac" << none;
    // With a copied cover as the second video stream, the frame size and video codec still come
    // from the first (mpeg4), and the cover is reported at stream 1.
    QTest::newRow("video with cover") << "film.mp4"
                                      << picture + QStringList{"-i",
                                                               "COVER",
                                                               "-map",
                                                               "0",
                                                               "-map",
                                                               "1",
                                                               "-c:v:0",
                                                               "mpeg4",
                                                               "-c:v:1",
                                                               "copy",
                                                               "-disposition:v:1",
                                                               "attached_pic"}
                                      << "160x120" << 1.0 << false << 1 << "png"
                                      << "mpeg4"
                                      << "" << none;
    // FFmpeg writes this size field without the brackets of the others: "160x120, SAR 1:1".
    QTest::newRow("WMV without sound") << "silent.wmv" << picture + QStringList{"-c:v", "wmv2"}
                                       << "160x120" << 1.0 << false << -1 << ""
                                       << "wmv2"
                                       << "" << none;
    // Sound comes before the picture here, and the one subtitle input is mapped twice, as srt and
    // as ass. The probe names these subrip and ass.
    QTest::newRow("subtitled, sound before picture")
        << "subtitled.mkv"
        << tone + picture + QStringList{"-i",   "SUBTITLES", "-map", "0",        "-map",
                                        "1",    "-map",      "2",    "-map",     "2",
                                        "-c:a", "flac",      "-c:v", "libvpx",   "-c:s:0",
                                        "srt",  "-c:s:1",    "ass",  "-shortest"}
        << "160x120" << 1.0 << false << -1 << ""
        << "vp8"
        << "flac" << QStringList{"subrip", "ass"};
}

void TestSourceFacts::readsTheProbe()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, making);
    QFETCH(QString, frameSize);
    QFETCH(double, duration);
    QFETCH(bool, hdr);
    QFETCH(int, coverArtStream);
    QFETCH(QString, coverArtCodec);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    QFETCH(QStringList, subtitleCodecs);

    const QString file = m_folder.filePath(fileName);
    // The anchored patterns replace only words that are exactly the placeholder.
    making.replaceInStrings(QRegularExpression("^COVER$"), m_cover);
    making.replaceInStrings(QRegularExpression("^SUBTITLES$"), m_subtitles);
    QString diagnostic;
    // -v error keeps the diagnostic to errors, which QVERIFY2 shows if making the file fails.
    QVERIFY2(MediaFixtures::runFfmpeg(QStringList{"-y", "-v", "error"} << making << file,
                                      &diagnostic) == 0,
             qPrintable(diagnostic));

    // The facts are parsed from the probe's diagnostic text.
    const QString description = Ffmpeg::probe(file).diagnostic;
    const Ffmpeg::SourceFacts facts = Ffmpeg::sourceFactsFrom(description);
    QCOMPARE(facts.frameSize, frameSize);
    // Duration is compared within 0.1 s rather than exactly, and the probe text is shown on
    // failure.
    QVERIFY2(qAbs(facts.durationSeconds - duration) < 0.1, qPrintable(description));
    QCOMPARE(facts.hdr, hdr);
    QCOMPARE(facts.coverArtStream, coverArtStream);
    QCOMPARE(facts.coverArtCodec, coverArtCodec);
    QCOMPARE(facts.videoCodec, videoCodec);
    QCOMPARE(facts.audioCodec, audioCodec);
    QCOMPARE(facts.subtitleCodecs, subtitleCodecs);
}

// Text with no stream lines gives the defaults: empty strings, zero duration and no cover.
void TestSourceFacts::textWithoutStreamsGivesNoFacts()
{
    const Ffmpeg::SourceFacts facts =
        Ffmpeg::sourceFactsFrom("missing.mkv: No such file or directory\n");
    QCOMPARE(facts.frameSize, QString());
    QCOMPARE(facts.durationSeconds, 0.0);
    QCOMPARE(facts.coverArtStream, -1);
    QCOMPARE(facts.videoCodec, QString());
    QCOMPARE(facts.audioCodec, QString());
    // A Duration of N/A reads as 0.
    QCOMPARE(
        Ffmpeg::sourceFactsFrom("  Duration: N/A, start: 0.000000, bitrate: N/A\n").durationSeconds,
        0.0);
}

QTEST_GUILESS_MAIN(TestSourceFacts)
#include "tst_sourcefacts.moc"
