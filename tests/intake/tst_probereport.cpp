// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/probeoutput.h"
#include "intake/probereport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Captured from FFmpeg 5.1 probing a clip with picture and sound.
const char *const capturedProbe = "Input #0, matroska,webm, from '/home/anna/Videos/clip.mkv':\n"
                                  "  Metadata:\n"
                                  "    ENCODER         : Lavf59.27.100\n"
                                  "  Duration: 00:10:00.04, start: 0.000000, bitrate: 61 kb/s\n"
                                  "  Stream #0:0: Video: h264 (High), yuv420p(tv, bt709, "
                                  "progressive), 1280x720 [SAR 1:1 DAR 16:9], "
                                  "25 fps, 25 tbr, 1k tbn (default)\r\n"
                                  "  Stream #0:1: Audio: vorbis, 44100 Hz, mono, fltp (default)\n"
                                  "At least one output file must be specified\n";

// Captured from FFmpeg 5.1 taking a thumbnail of a file whose sound stream comes first: its
// output's picture stream is described after the input's.
const char *const capturedThumbnailRun =
    "Input #0, matroska,webm, from '/home/anna/Videos/song.mkv':\n"
    "  Duration: 00:00:02.02, start: 0.000000, bitrate: 343 kb/s\n"
    "  Stream #0:0: Audio: aac (LC), 44100 Hz, mono, fltp\n"
    "  Stream #0:1: Video: h264 (High), yuv420p(progressive), 320x240 [SAR 1:1 DAR 4:3], 25 fps\n"
    "Stream mapping:\n"
    "  Stream #0:1 -> #0:0 (h264 (native) -> png (native))\n"
    "Press [q] to stop, [?] for help\n"
    "Output #0, image2, to '/tmp/1700000000.png':\n"
    "  Stream #0:0: Video: png, rgb24(pc, progressive), 88x66 [SAR 1:1 DAR 4:3], 25 fps\n"
    "    Metadata:\n"
    "      DURATION        : 00:00:09.000000000\n";

} // namespace

// Each check below feeds recorded tool text straight to the parsing functions, so no tool is
// started.
class TestProbeReport : public QObject
{
    Q_OBJECT

private slots:
    void readsCapturedDescription();
    void durations_data();
    void durations();
    void pathParts_data();
    void pathParts();
    void thumbnailNameRepeatsTheSecond();
};

void TestProbeReport::readsCapturedDescription()
{
    const QString text = QString::fromLatin1(capturedProbe);
    // The duration is the eight characters after the "Duration: " marker, so "00:10:00.04" comes
    // back as "00:10:00" and the hundredths are dropped.
    QCOMPARE(Ffmpeg::durationText(text), QStringLiteral("00:10:00"));
    // Fields are split at commas outside parentheses and trimmed, so "yuv420p(tv, bt709,
    // progressive)" stays one field. The line ends at its \r\n, and "1k tbn (default)" carries no
    // \r.
    QCOMPARE(Ffmpeg::streamFields(text, "Video:"),
             (QStringList{"h264 (High)", "yuv420p(tv, bt709, progressive)",
                          "1280x720 [SAR 1:1 DAR 16:9]", "25 fps", "25 tbr", "1k tbn (default)"}));
    QCOMPARE(Ffmpeg::streamFields(text, "Audio:"),
             (QStringList{"vorbis", "44100 Hz", "mono", "fltp (default)"}));
    // A marker at the very start of the text gives no fields, as this check expects.
    QCOMPARE(Ffmpeg::streamFields("Audio: mp3, 44100 Hz", "Audio:"),
             QStringList()); // at position 0
    // With no line end, the fields run to the end of the text.
    QCOMPARE(Ffmpeg::streamFields("x Audio: pcm_s16le", "Audio:"),
             QStringList{"pcm_s16le"}); // no \n
    QCOMPARE(Ffmpeg::streamFields("nothing readable\n", "Video:"), QStringList());
    // Empty fields between two commas are kept. A lone closing parenthesis neither ends nor splits
    // a field.
    QCOMPARE(Ffmpeg::streamFields("x Video: a,,b)c, d\n", "Video:"),
             (QStringList{"a", "", "b)c", "d"}));

    // A run that writes stands for a probe with what it says of its input alone.
    const QString written = Ffmpeg::inputReport(QString::fromLatin1(capturedThumbnailRun));
    // Everything from the output side is cut, including the mapping line that names png. That
    // leaves the input's 320x240 picture as the only one to be found.
    QVERIFY(!written.contains("png"));
    QCOMPARE(Ffmpeg::streamFields(written, "Video:").value(2), "320x240 [SAR 1:1 DAR 4:3]");
    QCOMPARE(Ffmpeg::durationText(written), "00:00:02");
    // Text with no output section comes back unchanged.
    QCOMPARE(Ffmpeg::inputReport(text), text);
}

void TestProbeReport::durations_data()
{
    QTest::addColumn<QString>("diagnostic");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("seek");
    // The rows fit a seek of one twentieth of the whole seconds, never below 1. For example, 40 s
    // gives 2, 600 s gives 30 and 93600 s gives 4680, while 39 s and 19 s both give 1.
    QTest::newRow("short") << "  Duration: 00:00:19.99, start"
                           << "00:00:19" << 1;
    QTest::newRow("just long enough") << "  Duration: 00:00:20.00, start"
                                      << "00:00:20" << 1;
    QTest::newRow("39 s") << "  Duration: 00:00:39.50, start"
                          << "00:00:39" << 1;
    QTest::newRow("40 s") << "  Duration: 00:00:40.00, start"
                          << "00:00:40" << 2;
    QTest::newRow("ten minutes") << "  Duration: 00:10:00.04, start"
                                 << "00:10:00" << 30;
    QTest::newRow("longer than a day") << "  Duration: 26:00:00.00, start"
                                       << "26:00:00" << 4680;
    // The eight characters are taken whatever they are, so "N/A, start" yields "N/A, sta". Text
    // that reads as no time seeks 1 second.
    QTest::newRow("unknown") << "  Duration: N/A, start: 0"
                             << "N/A, sta" << 1;
    // No marker at all gives an empty text, which also seeks 1 second.
    QTest::newRow("no duration at all") << "Invalid data found"
                                        << "" << 1;
}

void TestProbeReport::durations()
{
    QFETCH(QString, diagnostic);
    QFETCH(QString, duration);
    QFETCH(int, seek);
    QCOMPARE(Ffmpeg::durationText(diagnostic), duration);
    QCOMPARE(Intake::thumbnailSeekSeconds(duration), seek);
}

void TestProbeReport::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("parts");
    // Each row lists the file name, the folder with its trailing separator, and the name less only
    // its last extension. So "a.b.mp3" keeps "a.b", and a dot in a folder name is ignored.
    QTest::newRow("ordinary") << "/home/anna/clip.avi"
                              << QStringList{"clip.avi", "/home/anna/", "clip"};
    QTest::newRow("two dots") << "/m/a.b.mp3" << QStringList{"a.b.mp3", "/m/", "a.b"};
    QTest::newRow("no dot in name") << "/m.x/track" << QStringList{"track", "/m.x/", "track"};
    // A bare name has an empty folder part.
    QTest::newRow("no separator") << "clip.avi" << QStringList{"clip.avi", "", "clip"};
}

void TestProbeReport::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QStringList, parts);
    QCOMPARE(Intake::pathParts(path), parts);
}

void TestProbeReport::thumbnailNameRepeatsTheSecond()
{
    QTemporaryDir temp;
    // Each probe of the same second gets a name of its own, taken at once.
    QCOMPARE(Intake::reserveThumbnailPath(temp.path(), 1700000000), temp.path() + "/1700000000.png");
    QVERIFY(QFile::exists(temp.path() + "/1700000000.png"));
    for (int taken = 1; taken <= 30; ++taken)
        QCOMPARE(Intake::reserveThumbnailPath(temp.path(), 1700000000),
                 temp.path() + QString("/1700000000-%1.png").arg(taken));
    // A folder that does not exist gives an empty string rather than a path.
    QCOMPARE(Intake::reserveThumbnailPath(temp.path() + "/gone", 1700000000), QString());
}

QTEST_GUILESS_MAIN(TestProbeReport)
#include "tst_probereport.moc"
