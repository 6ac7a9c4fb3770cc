// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/hdrmetadata.h"
#include "support/faketools.h"

#include <QFile>
#include <QTest>

// What an HDR source's probe is read into, and how it joins a row's words; the real encoder's
// output is checked in tst_fittedoutput.
class TestHdrMetadata : public QObject
{
    Q_OBJECT

private slots:
    void readsTheProbe_data();
    void readsTheProbe();
    void joinsTheRowsParameters_data();
    void joinsTheRowsParameters();
    void findsTenBitHevc_data();
    void findsTenBitHevc();
    void probesOnlyWhereItCounts_data();
    void probesOnlyWhereItCounts();
};

namespace {

// ffprobe's JSON for the output of x265 run with "hdr10=1:master-display=...:max-cll=1000,400"
// (P3 primaries, 1000 and 0.005 cd/m²): the metadata is in the first frame's SEI, the container
// has none.
const QString x265Output = QStringLiteral(R"({
    "frames": [{"side_data_list": [
        {"side_data_type": "Mastering display metadata",
         "red_x": "34000/50000", "red_y": "16000/50000",
         "green_x": "13250/50000", "green_y": "34500/50000",
         "blue_x": "7500/50000", "blue_y": "3000/50000",
         "white_point_x": "15635/50000", "white_point_y": "16450/50000",
         "min_luminance": "50/10000", "max_luminance": "10000000/10000"},
        {"side_data_type": "Content light level metadata", "max_content": 1000, "max_average": 400},
        {"side_data_type": "H.26[45] User Data Unregistered SEI message"}]}],
    "streams": [{}]
})");

// A Matroska file whose container alone has the metadata (BT.2020 primaries, 4000 and 0.0001
// cd/m², MaxCLL 4000, MaxFALL 1000): Matroska keeps floats, which FFmpeg turns into fractions.
const QString matroskaContainer = QStringLiteral(R"({
    "frames": [{"side_data_list": [
        {"side_data_type": "H.26[45] User Data Unregistered SEI message"}]}],
    "streams": [{"side_data_list": [
        {"side_data_type": "Content light level metadata", "max_content": 4000, "max_average": 1000},
        {"side_data_type": "Mastering display metadata",
         "red_x": "11878269/16777216", "red_y": "4898947/16777216",
         "green_x": "11408507/67108864", "green_y": "13371441/16777216",
         "blue_x": "8791261/67108864", "blue_y": "12348031/268435456",
         "white_point_x": "10492471/33554432", "white_point_y": "689963/2097152",
         "min_luminance": "209800/2098000053", "max_luminance": "4000/1"}]}]
})");

// Both: a container that disagrees with the picture's own SEI.
const QString bothDisagreeing = QStringLiteral(R"({
    "frames": [{"side_data_list": [
        {"side_data_type": "Content light level metadata", "max_content": 1000, "max_average": 400}]}],
    "streams": [{"side_data_list": [
        {"side_data_type": "Content light level metadata", "max_content": 4000, "max_average": 1000},
        {"side_data_type": "Mastering display metadata",
         "red_x": "708/1000", "red_y": "292/1000", "green_x": "170/1000", "green_y": "797/1000",
         "blue_x": "131/1000", "blue_y": "46/1000", "white_point_x": "3127/10000", "white_point_y": "329/1000",
         "min_luminance": "1/10000", "max_luminance": "4000/1"}]}]
})");

// An HLG camera clip, or any HDR without static metadata.
const QString withoutMetadata = QStringLiteral(R"({
    "frames": [{"side_data_list": [
        {"side_data_type": "H.26[45] User Data Unregistered SEI message"}]}],
    "streams": [{}]
})");

// x265's master-display form of the x265Output values: chromaticities in steps of 1/50000 (red_x
// 34000/50000 is R(34000,…)) and luminance in steps of 1/10000 cd/m², maximum first.
const QString p3Display =
    QStringLiteral("master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
                   "L(10000000,50)");
// The Matroska values moved to x265's steps. For example, red_x 11878269/16777216 ≈ 0.708 gives
// 0.708 × 50000 = 35400, and 4000 cd/m² gives L(40000000,…).
const QString bt2020Display =
    QStringLiteral("master-display=G(8500,39850)B(6550,2300)R(35400,14600)WP(15635,16450)"
                   "L(40000000,1)");

// A row as shipped, to the last word that matters here.
const QStringList tenBitRow{"-c:v",         "libx265",         "-pix_fmt", "yuv420p10le",
                            "-x265-params", "log-level=error", "-c:a",     "aac"};

} // namespace

void TestHdrMetadata::readsTheProbe_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QStringList>("parameters");

    QTest::newRow("SEI of x265's output")
        << x265Output << QStringList{"hdr10=1", p3Display, "max-cll=1000,400"};
    QTest::newRow("Matroska container, rounded to x265's steps")
        << matroskaContainer << QStringList{"hdr10=1", bt2020Display, "max-cll=4000,1000"};
    // The light level comes from the frame (1000,400), not the container (4000,1000). The
    // mastering display, present only in the container, still comes from there.
    QTest::newRow("the frame's light level before the container's")
        << bothDisagreeing << QStringList{"hdr10=1", bt2020Display, "max-cll=1000,400"};
    QTest::newRow("no metadata") << withoutMetadata << QStringList{};

    // Values x265 cannot take are left out, whatever else the probe has.
    QString noLuminance = x265Output;
    // With both luminance entries gone, the whole master-display parameter is dropped, but the
    // light level survives.
    noLuminance.replace(R"(,
         "min_luminance": "50/10000", "max_luminance": "10000000/10000")",
                        "");
    QTest::newRow("primaries without luminance")
        << noLuminance << QStringList{"hdr10=1", "max-cll=1000,400"};
    QString zeroDenominator = x265Output;
    // A zero denominator in one chromaticity drops the whole master-display parameter.
    zeroDenominator.replace("\"7500/50000\"", "\"7500/0\"");
    QTest::newRow("fraction over zero")
        << zeroDenominator << QStringList{"hdr10=1", "max-cll=1000,400"};
    QString beyondOne = x265Output;
    beyondOne.replace("\"34000/50000\"", "\"60000/50000\"");
    QTest::newRow("chromaticity beyond 1")
        << beyondOne << QStringList{"hdr10=1", "max-cll=1000,400"};
    QString tooBright = x265Output;
    // 70000 is over 65535, so max-cll alone is dropped.
    tooBright.replace("\"max_content\": 1000", "\"max_content\": 70000");
    QTest::newRow("light level beyond 16 bits") << tooBright << QStringList{"hdr10=1", p3Display};
    QString negative = x265Output;
    // Both values turn negative here, so master-display and max-cll both go. hdr10=1 is not given
    // alone, so the list is empty.
    negative.replace("\"max_average\": 400", "\"max_average\": -1");
    negative.replace("\"50/10000\"", "\"-50/10000\"");
    QTest::newRow("negative values") << negative << QStringList{};
    QTest::newRow("text that is no JSON") << QStringLiteral("Invalid data found") << QStringList{};
    QTest::newRow("nothing printed") << QString() << QStringList{};
}

void TestHdrMetadata::readsTheProbe()
{
    QFETCH(QString, probe);
    QFETCH(QStringList, parameters);
    QCOMPARE(Ffmpeg::x265HdrParameters(probe), parameters);
}

void TestHdrMetadata::joinsTheRowsParameters_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("joined");

    const QStringList parameters{"hdr10=1", "max-cll=1000,400"};
    // The parameters join the existing value with ':' separators.
    QTest::newRow("onto the row's own value")
        << tenBitRow
        << QStringList{"-c:v",        "libx265",      "-pix_fmt",
                       "yuv420p10le", "-x265-params", "log-level=error:hdr10=1:max-cll=1000,400",
                       "-c:a",        "aac"};
    // Only the last -x265-params receives them; the earlier crf=20 stays as it was.
    QTest::newRow("onto the last value, which FFmpeg uses")
        << QStringList{"-x265-params", "crf=20", "-x265-params", "log-level=error"}
        << QStringList{"-x265-params", "crf=20", "-x265-params",
                       "log-level=error:hdr10=1:max-cll=1000,400"};
    // With no -x265-params in the words, the option and its value are appended at the end.
    QTest::newRow("a value of their own")
        << QStringList{"-c:v", "libx265", "-pix_fmt", "yuv420p10le"}
        << QStringList{"-c:v",        "libx265",      "-pix_fmt",
                       "yuv420p10le", "-x265-params", "hdr10=1:max-cll=1000,400"};
    // No leading ':' is added in front of an empty value.
    QTest::newRow("an empty value") << QStringList{"-x265-params", ""}
                                    << QStringList{"-x265-params", "hdr10=1:max-cll=1000,400"};
    // A trailing option without its value is left as it is, not filled.
    QTest::newRow("option without value") << QStringList{"-c:v", "libx265", "-x265-params"}
                                          << QStringList{"-c:v", "libx265", "-x265-params"};
}

void TestHdrMetadata::joinsTheRowsParameters()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, joined);
    QCOMPARE(Ffmpeg::withX265Parameters(words, {"hdr10=1", "max-cll=1000,400"}), joined);
    // An empty parameter list leaves any words unchanged.
    QCOMPARE(Ffmpeg::withX265Parameters(words, {}), words);
}

void TestHdrMetadata::findsTenBitHevc_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("tenBitHevc");

    QTest::newRow("shipped 10-bit row") << tenBitRow << true;
    // -vcodec counts like -c:v, and p010le counts as a 10-bit format.
    QTest::newRow("-vcodec and a 10-bit planar format")
        << QStringList{"-vcodec", "libx265", "-pix_fmt", "p010le"} << true;
    QTest::newRow("8-bit HEVC") << QStringList{"-c:v",    "libx265",      "-pix_fmt",
                                               "yuv420p", "-x265-params", "log-level=error"}
                                << false;
    QTest::newRow("HEVC without a pixel format") << QStringList{"-c:v", "libx265"} << false;
    QTest::newRow("10-bit H.264") << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p10le"}
                                  << false;
    // A later "-c copy" overrides the earlier libx265, so no encoder runs and the answer is false.
    QTest::newRow("x265 then copy")
        << QStringList{"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-c", "copy"} << false;
    // Here the later -c:v wins over "-c copy", so libx265 does run.
    QTest::newRow("copy then x265")
        << QStringList{"-c", "copy", "-c:v", "libx265", "-pix_fmt", "yuv420p10le"} << true;
    QTest::newRow("sound only") << QStringList{"-vn", "-c:a", "flac"} << false;
}

void TestHdrMetadata::findsTenBitHevc()
{
    QFETCH(QStringList, words);
    QFETCH(bool, tenBitHevc);
    QCOMPARE(Ffmpeg::makesTenBitHevc(words), tenBitHevc);
}

// A stand-in ffprobe prints the captured probe: the words gain the metadata only for an HDR
// source going into 10-bit HEVC, and other conversions start no probe at all.
void TestHdrMetadata::probesOnlyWhereItCounts_data()
{
    QTest::addColumn<bool>("hdr");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("probeExit");
    QTest::addColumn<bool>("probed");
    QTest::addColumn<QStringList>("fitted");

    const QStringList eightBit{"-c:v", "libx264", "-pix_fmt", "yuv420p"};
    QStringList withMetadata = tenBitRow;
    // The expected words: the x265Output metadata appended to the row's "log-level=error" value.
    withMetadata[5] += ":hdr10=1:" + p3Display + ":max-cll=1000,400";
    QTest::newRow("HDR into 10-bit HEVC") << true << tenBitRow << 0 << true << withMetadata;
    // A failed probe leaves the words unchanged even though it did run.
    QTest::newRow("probe failed") << true << tenBitRow << 1 << true << tenBitRow;
    QTest::newRow("SDR into 10-bit HEVC") << false << tenBitRow << 0 << false << tenBitRow;
    QTest::newRow("HDR into 8 bits") << true << eightBit << 0 << false << eightBit;
}

void TestHdrMetadata::probesOnlyWhereItCounts()
{
    QFETCH(bool, hdr);
    QFETCH(QStringList, words);
    QFETCH(int, probeExit);
    QFETCH(bool, probed);
    QFETCH(QStringList, fitted);

    FakeTools tools;
    QFile printed(tools.file("probe.json"));
    QVERIFY(printed.open(QIODevice::WriteOnly));
    printed.write(x265Output.toUtf8());
    printed.close();
    const QString record = tools.file("ffprobe.args");
    // The tool named by probeToolName is registered to record its arguments into record, print
    // probe.json and exit with probeExit.
    tools.add(Ffmpeg::probeToolName, {"record " + record, "stdout " + printed.fileName(),
                                      "exit " + QString::number(probeExit)});

    Ffmpeg::SourceFacts source;
    // Only frameSize and hdr are set. The rows show that the hdr flag and the words decide whether
    // a probe runs.
    source.frameSize = QStringLiteral("3840x2160");
    source.hdr = hdr;
    // The name starts with '-' and holds blanks, which tests how the input reaches the probe.
    const QString input = QStringLiteral("-clip with blanks.mkv");
    QCOMPARE(Ffmpeg::withSourceHdrMetadata(words, input, source), fitted);
    const QList<QStringList> runs = FakeTools::recordedRuns(record);
    // A probe counts as run exactly when any arguments were recorded.
    QCOMPARE(!runs.isEmpty(), probed);
    // The input is the value of "-i", so a name starting with '-' is no option.
    if (probed)
        QCOMPARE(runs.first().mid(runs.first().size() - 2), (QStringList{"-i", input}));
}

// Entry point for this test without a GUI application.
QTEST_GUILESS_MAIN(TestHdrMetadata)
#include "tst_hdrmetadata.moc"
