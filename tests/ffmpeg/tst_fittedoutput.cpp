// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/hdrmetadata.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/shippedrow.h"
#include "platform/toolrun.h"
#include "presets/presetcatalogue.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Sources shaped like the ones that came out wrong, made by FFmpeg at test time and converted
// with the words presetWordsFor gives them for their probed facts; what FFmpeg wrote is then
// read back.
class TestFittedOutput : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any row, so a missing temporary folder or a missing FFmpeg stops the whole
    // test instead of failing every row on its own.
    void initTestCase();
    void videoKeepsItsShapeAndRate_data();
    void videoKeepsItsShapeAndRate();
    void shippedBoxesFollowThePicture_data();
    void shippedBoxesFollowThePicture();
    void discFromSoundIsAuthored_data();
    void discFromSoundIsAuthored();
    void hdrFollowsTheOutputDepth_data();
    void hdrFollowsTheOutputDepth();
    void hdr10MetadataReachesTheEncoder_data();
    void hdr10MetadataReachesTheEncoder();
    void coverArtTravelsWhereItFits_data();
    void coverArtTravelsWhereItFits();

private:
    // Returns the output's path inside m_folder, or an empty string when FFmpeg failed, which
    // callers turn into a failed QVERIFY.
    QString convert(const QString &input, const QString &preset, const QString &outputName);
    // Returns a cached clip's path, or an empty string when making it failed.
    QString clip(const QString &size, bool rotated);

    // Shared by all rows: sources made once (clips, tone.wav, the HDR and cover sources) stay here
    // and are reused by later rows, while each row removes its own output.
    QTemporaryDir m_folder;
};

namespace {

// Two minutes for any one tool run, generous because the HDR rows encode with libx265.
constexpr int toolTimeoutMs = 120000;

// "-v error" goes in front of the caller's words, so the diagnostic holds only FFmpeg's errors.
Platform::ToolResult runFfmpeg(const QStringList &arguments)
{
    return Platform::runTool(Ffmpeg::toolName, QStringList{"-v", "error"} << arguments,
                             toolTimeoutMs);
}

// The first video stream's "key=value" entries as ffprobe reads them, frames counted by decoding.
QMap<QString, QString> videoStream(const QString &path)
{
    // -count_frames makes ffprobe decode the whole stream, so nb_read_frames is a real count.
    // noprint_wrappers=1 leaves bare "key=value" lines with no [STREAM] markers.
    const Platform::ToolResult probed = Platform::runTool(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
         "stream=width,height,sample_aspect_ratio,r_frame_rate,nb_read_frames", "-of",
         "default=noprint_wrappers=1", path},
        toolTimeoutMs);
    QMap<QString, QString> entries;
    // The key is the text before the first '=' and the value is everything after it, so a value
    // that itself holds '=' stays whole. A repeated key keeps its last value.
    for (const QString &line : probed.output.split('\n', Qt::SkipEmptyParts))
        entries.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
    return entries;
}

// Frames whose lines still come from two moments, as FFmpeg's interlace detector sees them over
// several frames; -1 when it printed no verdict.
int combedFrames(const QString &path)
{
    // idet prints its summary at info level, which is why this run does not use runFfmpeg and its
    // "-v error". "-f null -" decodes every frame and writes nothing. -nostdin keeps FFmpeg from
    // reading the terminal.
    const Platform::ToolResult detected = Platform::runTool(
        Ffmpeg::toolName, {"-v", "info", "-nostdin", "-i", path, "-vf", "idet", "-f", "null", "-"},
        toolTimeoutMs);
    static const QRegularExpression verdict(
        QStringLiteral("Multi frame detection: TFF:\\s*(\\d+) BFF:\\s*(\\d+)"));
    const QRegularExpressionMatch match = verdict.match(detected.diagnostic);
    // Adds the top-field-first and bottom-field-first counts. For example, "TFF: 3 BFF: 1" gives
    // 4. Progressive and undetermined frames are not counted.
    return match.hasMatch() ? match.captured(1).toInt() + match.captured(2).toInt() : -1;
}

// The values of the first picture's side data as ffprobe decodes them ("red_x" = "34000/50000",
// "max_content" = "1000", ...), whatever their type.
QMap<QString, QString> firstFrameSideData(const QString &path)
{
    // "V:0" is the first video stream that is not an attached picture. "%+#1" reads only the first
    // packet from the start, so only the first picture's side data is printed.
    const Platform::ToolResult probed = Platform::runTool(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-select_streams", "V:0", "-read_intervals", "%+#1", "-show_entries",
         "frame_side_data", "-of", "default=noprint_wrappers=1", path},
        toolTimeoutMs);
    QMap<QString, QString> values;
    for (const QString &line : probed.output.split('\n', Qt::SkipEmptyParts)) {
        // Type lines are skipped so the map holds values only. The entries of every side data
        // block land in one map, and a key found in two blocks keeps the later one.
        if (!line.startsWith(QLatin1String("side_data_type=")))
            values.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
    }
    return values;
}

// ffprobe's entries of every stream, one "key=value" map each.
QList<QMap<QString, QString>> streams(const QString &path, const QString &entries)
{
    // noprint_wrappers=0 keeps the [STREAM] and [/STREAM] lines, which are what split the output
    // into one map per stream.
    const Platform::ToolResult probed = Platform::runTool(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-show_entries", entries, "-of", "default=noprint_wrappers=0", path},
        toolTimeoutMs);
    QList<QMap<QString, QString>> found;
    for (const QString &line : probed.output.split('\n', Qt::SkipEmptyParts)) {
        // Each [STREAM] opens a new map. Lines before the first one are dropped by the isEmpty
        // check, and [/STREAM] has no '=', so it is skipped. Disposition entries arrive with keys
        // such as "DISPOSITION:attached_pic".
        if (line == QLatin1String("[STREAM]"))
            found.append(QMap<QString, QString>());
        else if (!found.isEmpty() && line.contains('='))
            found.last().insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
    }
    return found;
}

} // namespace

void TestFittedOutput::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY2(!Platform::findTool(Ffmpeg::toolName).isEmpty(), "FFmpeg is needed");
}

// Fitted to the facts the probe gives, with an HDR source's metadata, as a conversion run fits
// them.
QString TestFittedOutput::convert(const QString &input, const QString &preset,
                                  const QString &outputName)
{
    const QString output = m_folder.filePath(outputName);
    // The facts come from parsing the probe's diagnostic text, the same text a conversion run
    // would read.
    const Ffmpeg::SourceFacts facts = Ffmpeg::sourceFactsFrom(Ffmpeg::probe(input).diagnostic);
    // The preset is first fitted to the facts. Then the source's HDR metadata is added, which only
    // matters for rows whose words make 10-bit HEVC.
    const QStringList words =
        Ffmpeg::withSourceHdrMetadata(Ffmpeg::presetWordsFor(preset, facts), input, facts);
    const Platform::ToolResult converted =
        runFfmpeg(Ffmpeg::conversionArguments(input, words, output));
    // Prints the fitted words with FFmpeg's complaint, so a failing row shows the exact command it
    // ran.
    if (converted.outcome != Platform::ToolOutcome::Succeeded) {
        qWarning().noquote() << words.join(' ') << '\n' << converted.diagnostic;
        return {};
    }
    return output;
}

void TestFittedOutput::videoKeepsItsShapeAndRate_data()
{
    QTest::addColumn<QString>("size");        // coded, as a probe reports it
    QTest::addColumn<QString>("rate");        // of the test picture
    QTest::addColumn<QStringList>("shaping"); // further options making the source
    QTest::addColumn<bool>("rotated");        // a phone's display matrix turns it upright
    QTest::addColumn<double>("shownAspect");  // as a player shows the source; 0: too thin
    QTest::addColumn<QString>("box");
    // Empty for no cap on the frame rate; otherwise the value given to -fpsmax.
    QTest::addColumn<QString>("fpsmax");
    QTest::addColumn<QString>("frameSize");
    QTest::addColumn<QString>("frameRate");
    // Frames counted by decoding the output; each source lasts 2 seconds.
    QTest::addColumn<int>("frames");

    const auto row = [](const char *name, const QString &size, const QString &rate,
                        const QStringList &shaping, bool rotated, double shownAspect,
                        const QString &box, const QString &fpsmax, const QString &frameSize,
                        const QString &frameRate, int frames) {
        QTest::newRow(name) << size << rate << shaping << rotated << shownAspect << box << fpsmax
                            << frameSize << frameRate << frames;
    };
    const QStringList none;
    // The interlace filter weaves pairs of 50 fps frames into 25 fps frames of two fields, top
    // field first. The flags make libx264 code those frames as interlaced, so the source really is
    // interlaced.
    const QStringList interlaced{
        "-vf", "interlace=scan=tff,setfield=tff", "-flags", "+ilme+ildct", "-top", "1"};
    // A 640x360 picture turned a quarter is shown as 360x640. The landscape box turned upright is
    // 360x640, so the picture fills it exactly.
    row("portrait phone clip", "640x360", "25", none, true, 9.0 / 16, "640x360", "", "360x640",
        "25/1", 50);
    // A sample aspect of 1/2 shows 720x720 as 360x720. That fits the upright 360x640 box as
    // 320x640, a ratio of 1/2.
    row("tall by its pixel shape", "720x720", "25", {"-vf", "setsar=1/2"}, false, 1.0 / 2,
        "640x360", "", "320x640", "25/1", 50);
    // 360 × 16/15 = 384, so the picture shows as 384x288. It fits under 640x480 without enlarging.
    row("PAL 4:3 pixels", "360x288", "25", {"-vf", "setsar=16/15"}, false, 4.0 / 3, "640x480", "",
        "384x288", "25/1", 50);
    // 720 × 64/45 = 1024, so the picture shows as 1024x576 (16:9) and is scaled down to 640x360.
    row("PAL 16:9 pixels into its box", "720x576", "25", {"-vf", "setsar=64/45"}, false, 16.0 / 9,
        "640x360", "", "640x360", "25/1", 50);
    // The 50 fps picture becomes 25 fps fields, so 2 seconds give 50 frames. The expected output
    // keeps 360x288 at 25/1, and the test still demands no combed frames.
    row("interlaced", "360x288", "50", interlaced, false, 5.0 / 4, "640x480", "", "360x288", "25/1",
        50);
    row("small source is not enlarged", "176x144", "25", none, false, 11.0 / 9, "1920x1080", "",
        "176x144", "25/1", 50);
    // Scaled to 640 wide, 4000x4 would keep 0.64 lines; the row expects 2. A shown aspect of 0
    // skips the ratio check, since 640/2 is far from 1000.
    row("sliver keeps two lines", "4000x4", "25", none, false, 0, "640x480", "", "640x2", "25/1",
        50);
    // In these rows the expected rate is the source rate divided by the smallest whole number that
    // brings it to the cap or under it. 60/2 = 30 gives 60 frames in 2 seconds.
    row("60 under 30", "160x120", "60", none, false, 4.0 / 3, "640x480", "30", "160x120", "30/1",
        60);
    row("59.94 under 30", "160x120", "60000/1001", none, false, 4.0 / 3, "640x480", "30", "160x120",
        "30000/1001", 60);
    // 50/1 is over 30, so 50/2 = 25 is expected rather than 30.
    row("50 under 30", "160x120", "50", none, false, 4.0 / 3, "640x480", "30", "160x120", "25/1",
        50);
    // 50/2 and 50/3 are still over 15, and 50/4 = 12.5 (25/2) gives 25 frames.
    row("50 under 15", "160x120", "50", none, false, 4.0 / 3, "640x480", "15", "160x120", "25/2",
        25);
    row("30 under 25", "160x120", "30", none, false, 4.0 / 3, "640x480", "25", "160x120", "15/1",
        30);
    // 24 is already under the cap and is left alone.
    row("24 under 30", "160x120", "24", none, false, 4.0 / 3, "640x480", "30", "160x120", "24/1",
        48);
}

void TestFittedOutput::videoKeepsItsShapeAndRate()
{
    QFETCH(QString, size);
    QFETCH(QString, rate);
    QFETCH(QStringList, shaping);
    QFETCH(bool, rotated);
    QFETCH(double, shownAspect);
    QFETCH(QString, box);
    QFETCH(QString, fpsmax);
    QFETCH(QString, frameSize);
    QFETCH(QString, frameRate);
    QFETCH(int, frames);

    const QString coded = m_folder.filePath("coded.mp4");
    const QString source = m_folder.filePath("source.mp4");
    // coded.mp4 and source.mp4 are reused by every row, so leftovers from an earlier row are
    // removed first.
    QFile::remove(coded);
    QFile::remove(source);
    // The shaping options sit between the input and the encoder, so they shape the coded source.
    QVERIFY(runFfmpeg(QStringList{"-f", "lavfi", "-i",
                                  QString("testsrc=size=%1:rate=%2:duration=2").arg(size, rate)}
                      << shaping
                      << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                     "yuv420p", coded})
                .outcome == Platform::ToolOutcome::Succeeded);
    if (rotated) {
        // Stream copy: only the rotation tag is added to the coded picture.
        QVERIFY(runFfmpeg({"-i", coded, "-c", "copy", "-metadata:s:v:0", "rotate=90", source})
                    .outcome == Platform::ToolOutcome::Succeeded);
    } else {
        QVERIFY(QFile::rename(coded, source));
    }

    // The '?' on each -map lets a source without a sound track still convert. For "50 under 30"
    // the string ends "... -pix_fmt yuv420p -fpsmax 30 -c:a aac".
    const QString preset =
        QString("-s %1 -map 0:V:0? -map 0:a:0? -c:v libx264 -preset ultrafast -pix_fmt yuv420p%2 "
                "-c:a aac")
            .arg(box, fpsmax.isEmpty() ? QString() : " -fpsmax " + fpsmax);
    const QString output = convert(source, preset, QTest::currentDataTag() + QString(".mp4"));
    QVERIFY(!output.isEmpty());

    const QMap<QString, QString> stream = videoStream(output);
    QCOMPARE(stream.value("width") + "x" + stream.value("height"), frameSize);
    // Square pixels, so the shape must come from the frame size itself.
    QCOMPARE(stream.value("sample_aspect_ratio"), QString("1:1"));
    if (shownAspect > 0) {
        const double aspect = stream.value("width").toDouble() / stream.value("height").toDouble();
        // The output's width over height must be within 1% of what a player shows for the source.
        QVERIFY2(qAbs(aspect / shownAspect - 1) < 0.01, qPrintable(QString::number(aspect)));
    }
    QCOMPARE(stream.value("r_frame_rate"), frameRate);
    QCOMPARE(stream.value("nb_read_frames").toInt(), frames);
    // -1, meaning no verdict, fails here just as combing does.
    QCOMPARE(combedFrames(output), 0);
    QFile::remove(output);
}

// A short clip of the coded size, kept for the rows after it; a rotated one is stored as a phone
// stores a clip shot upright, with a display matrix that turns it a quarter.
QString TestFittedOutput::clip(const QString &size, bool rotated)
{
    // The name holds the size and whether the clip is rotated, so each kind of clip is made once
    // per test run.
    const QString path = m_folder.filePath(size + (rotated ? " rotated" : "") + " clip.mp4");
    if (QFile::exists(path))
        return path;
    // coded.mp4 is a shared scratch name, cleared so an old file is not renamed into the cache.
    const QString coded = m_folder.filePath("coded.mp4");
    QFile::remove(coded);
    // 0.2 s at 25 fps makes 5 frames, enough for frame size checks.
    if (runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25:duration=0.2", "-c:v",
                   "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", coded})
            .outcome != Platform::ToolOutcome::Succeeded)
        return {};
    if (!rotated)
        return QFile::rename(coded, path) ? path : QString();
    // A rotated clip gets its tag by stream copy into the cached path; coded.mp4 is left behind.
    return runFfmpeg({"-i", coded, "-c", "copy", "-metadata:s:v:0", "rotate=90", path}).outcome ==
                   Platform::ToolOutcome::Succeeded
               ? path
               : QString();
}

// The shipped rows' boxes name a class of size: a picture taller than wide fills a landscape box
// turned upright, tall and square boxes stand, and a phone whose screen does not turn keeps its
// landscape box.
void TestFittedOutput::shippedBoxesFollowThePicture_data()
{
    QTest::addColumn<QString>("size"); // coded
    QTest::addColumn<bool>("rotated"); // a quarter turn, so shown upright
    QTest::addColumn<int>("outputId");
    QTest::addColumn<QString>("frameSize");

    QTest::newRow("portrait clip, MP4 HD") << "720x1280" << false << 102 << "720x1280";
    // Coded landscape but shown upright, so the expected output is upright like a true portrait
    // clip.
    QTest::newRow("phone clip shown upright, MP4 HD") << "1280x720" << true << 102 << "720x1280";
    QTest::newRow("phone clip shown upright, Android Phone")
        << "1280x720" << true << 10401 << "720x1280";
    // 1080x1920 is scaled down into the upright 720x1280 box.
    QTest::newRow("large portrait clip, MP4 HD") << "1080x1920" << false << 102 << "720x1280";
    QTest::newRow("landscape clip, MP4 HD") << "1920x1080" << false << 102 << "1280x720";
    // 1920x1080 scaled to 1080 wide leaves 607.5 lines, and the row expects 606. Like 135 becoming
    // 134 and 81 becoming 80 below, each expected side is even.
    QTest::newRow("landscape clip, short vertical video")
        << "1920x1080" << false << 10805 << "1080x606";
    QTest::newRow("portrait clip, Instagram") << "720x1280" << false << 10803 << "720x1280";
    QTest::newRow("portrait clip, GIF") << "720x1280" << false << 1201 << "270x480";
    // 240 lines at 720/1280 give 135 columns, and the row expects 134.
    QTest::newRow("portrait clip, legacy phone") << "720x1280" << false << 1001 << "134x240";
    QTest::newRow("phone clip shown upright, small legacy phone")
        << "1280x720" << true << 1002 << "80x144";
}

void TestFittedOutput::shippedBoxesFollowThePicture()
{
    QFETCH(QString, size);
    QFETCH(bool, rotated);
    QFETCH(int, outputId);
    QFETCH(QString, frameSize);

    const QString source = clip(size, rotated);
    QVERIFY(!source.isEmpty());
    // An id with no shipped row gives empty arguments and fails here, before any conversion.
    const ShippedRow row = shippedRow(outputId);
    QVERIFY(!row.arguments.isEmpty());
    // The output takes the row's own extension, so FFmpeg picks that row's container.
    const QString output =
        convert(source, row.arguments, QTest::currentDataTag() + QString(".") + row.extension);
    QVERIFY(!output.isEmpty());
    const QMap<QString, QString> stream = videoStream(output);
    QCOMPARE(stream.value("width") + "x" + stream.value("height"), frameSize);
    QFile::remove(output);
}

// Every shipped disc output, from a sound-only file: the authoring tool refuses an MPEG without
// a picture.
void TestFittedOutput::discFromSoundIsAuthored_data()
{
    QTest::addColumn<QString>("preset");
    // Rows are read from the catalogue at PRISTINE_DATABASE, so each disc output in it becomes one
    // data row.
    const PresetCatalogue catalogue(QStringLiteral(PRISTINE_DATABASE));
    const QStringList rows =
        catalogue.outputList(QString::number(PresetCatalogue::videoDvdFormatId));
    QVERIFY(!rows.isEmpty());
    // outputList returns a flat list with outputStride fields per output. The field at offset 1
    // names the data row, and the one at offset 8 is passed as the preset.
    for (qsizetype row = 0; row < rows.size(); row += PresetCatalogue::outputStride)
        QTest::newRow(qPrintable(rows.at(row + 1))) << rows.at(row + 8);
}

void TestFittedOutput::discFromSoundIsAuthored()
{
    QFETCH(QString, preset);
    const QString tone = m_folder.filePath("tone.wav");
    // The one-second tone is made once and shared by every disc row.
    if (!QFile::exists(tone))
        QVERIFY(runFfmpeg(
                    {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1", tone})
                    .outcome == Platform::ToolOutcome::Succeeded);

    const QString mpeg = convert(tone, preset, QTest::currentDataTag() + QString(" disc.mpg"));
    QVERIFY(!mpeg.isEmpty());
    const QString disc = m_folder.filePath(QTest::currentDataTag() + QString(" DVD"));
    // dvdauthor writes one title from the MPEG into the folder named disc.
    const Platform::ToolResult authored =
        Platform::runTool(QStringLiteral("dvdauthor"), {"-o", disc, "-t", mpeg}, toolTimeoutMs);
    QVERIFY2(authored.outcome == Platform::ToolOutcome::Succeeded, qPrintable(authored.diagnostic));
    // A non-empty first VOB of the first title set shows the MPEG was authored.
    QVERIFY(QFileInfo(disc + "/VIDEO_TS/VTS_01_1.VOB").size() > 0);
    QDir(disc).removeRecursively();
    QFile::remove(mpeg);
}

// An HDR source through the shipped rows: 8-bit outputs are tone-mapped to BT.709, the 10-bit
// ones carry the source's HDR on.
void TestFittedOutput::hdrFollowsTheOutputDepth_data()
{
    QTest::addColumn<QString>("transfer"); // of the source
    QTest::addColumn<int>("outputId");
    QTest::addColumn<QString>("pixelFormat");
    QTest::addColumn<QString>("colours"); // space/primaries/transfer of the output

    // Both 8-bit rows expect the picture tone-mapped to BT.709 in all three fields. The 10-bit
    // rows expect BT.2020 with the source's own transfer.
    QTest::newRow("PQ into H.264 (iPhone)") << "smpte2084" << 10101 << "yuv420p"
                                            << "bt709/bt709/bt709";
    QTest::newRow("HLG into H.264 (YouTube)") << "arib-std-b67" << 10801 << "yuv420p"
                                              << "bt709/bt709/bt709";
    QTest::newRow("PQ into HEVC Main 10 (Apple TV 4K)") << "smpte2084" << 10104 << "yuv420p10le"
                                                        << "bt2020nc/bt2020/smpte2084";
    QTest::newRow("HLG into HEVC Main 10 (4K TV)") << "arib-std-b67" << 10702 << "yuv420p10le"
                                                   << "bt2020nc/bt2020/arib-std-b67";
    QTest::newRow("PQ onto a PAL disc") << "smpte2084" << 701 << "yuv420p"
                                        << "bt709/bt709/bt709";
}

void TestFittedOutput::hdrFollowsTheOutputDepth()
{
    QFETCH(QString, transfer);
    QFETCH(int, outputId);
    QFETCH(QString, pixelFormat);
    QFETCH(QString, colours);

    // One source per transfer, made once: 10-bit HEVC tagged BT.2020 with a sound track, so audio
    // rides along too.
    const QString source = m_folder.filePath(transfer + ".mkv");
    if (!QFile::exists(source))
        QVERIFY(runFfmpeg({"-f",
                           "lavfi",
                           "-i",
                           "testsrc=size=320x240:rate=25:duration=1",
                           "-f",
                           "lavfi",
                           "-i",
                           "sine=duration=1",
                           "-c:v",
                           "libx265",
                           "-pix_fmt",
                           "yuv420p10le",
                           "-x265-params",
                           "log-level=error",
                           "-color_trc",
                           transfer,
                           "-color_primaries",
                           "bt2020",
                           "-colorspace",
                           "bt2020nc",
                           "-c:a",
                           "aac",
                           source})
                    .outcome == Platform::ToolOutcome::Succeeded);

    const ShippedRow row = shippedRow(outputId);
    const QString output =
        convert(source, row.arguments, QTest::currentDataTag() + QString(".") + row.extension);
    QVERIFY(!output.isEmpty());
    QMap<QString, QString> video;
    // The last video stream found is kept. If there is none, the map stays empty and the
    // comparisons below fail.
    for (const QMap<QString, QString> &stream :
         streams(output, "stream=codec_type,pix_fmt,color_space,color_primaries,color_transfer")) {
        if (stream.value("codec_type") == QLatin1String("video"))
            video = stream;
    }
    QCOMPARE(video.value("pix_fmt"), pixelFormat);
    QCOMPARE(video.value("color_space") + "/" + video.value("color_primaries") + "/" +
                 video.value("color_transfer"),
             colours);
    QFile::remove(output);
}

// An HDR10 source through the shipped 10-bit HEVC rows: its mastering display and light levels
// are in every output's first picture, as players need them to fit its brightness to a screen.
void TestFittedOutput::hdr10MetadataReachesTheEncoder_data()
{
    QTest::addColumn<int>("outputId");

    QTest::newRow("HEVC 4K 10-bit") << 903;
    QTest::newRow("Apple TV 4K") << 10104;
    QTest::newRow("4K TV") << 10702;
}

void TestFittedOutput::hdr10MetadataReachesTheEncoder()
{
    QFETCH(int, outputId);

    // Made once with x265's own HDR10 parameters, so the metadata sits in the first picture's SEI.
    const QString source = m_folder.filePath("hdr10.mkv");
    if (!QFile::exists(source))
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=64x64:rate=25:duration=0.2", "-c:v",
                           "libx265", "-pix_fmt", "yuv420p10le", "-x265-params",
                           "log-level=error:hdr10=1:master-display=G(13250,34500)B(7500,3000)"
                           "R(34000,16000)WP(15635,16450)L(10000000,50):max-cll=1000,400",
                           "-color_primaries", "bt2020", "-color_trc", "smpte2084", "-colorspace",
                           "bt2020nc", source})
                    .outcome == Platform::ToolOutcome::Succeeded);
    // The source is checked first, so a failure below can only come from the conversion.
    const QMap<QString, QString> carried = firstFrameSideData(source);
    QCOMPARE(carried.value("red_x"), QStringLiteral("34000/50000"));
    QCOMPARE(carried.value("max_content"), QStringLiteral("1000"));

    const ShippedRow row = shippedRow(outputId);
    const QString output =
        convert(source, row.arguments, QTest::currentDataTag() + QString(".") + row.extension);
    QVERIFY(!output.isEmpty());
    // The whole map must match, so every mastering display and light level value must arrive
    // unchanged.
    QCOMPARE(firstFrameSideData(output), carried);
    QFile::remove(output);
}

// Music with a cover, through the shipped audio rows: the containers that hold a picture keep
// it, the others drop it and still convert.
void TestFittedOutput::coverArtTravelsWhereItFits_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("outputId");
    QTest::addColumn<bool>("keepsCover");

    QTest::newRow("MP3 to MP3") << "cover.mp3" << 2001 << true;
    QTest::newRow("MP3 to AAC") << "cover.mp3" << 2101 << true;
    QTest::newRow("MP3 to Apple Lossless") << "cover.mp3" << 2801 << true;
    QTest::newRow("MP3 to FLAC") << "cover.mp3" << 2401 << true;
    QTest::newRow("MP3 to podcast MP3") << "cover.mp3" << 2006 << true;
    QTest::newRow("FLAC to MP3") << "cover.flac" << 2003 << true;
    QTest::newRow("FLAC to AAC") << "cover.flac" << 2104 << true;
    QTest::newRow("MP3 to WAV") << "cover.mp3" << 2501 << false;
    QTest::newRow("FLAC to Opus") << "cover.flac" << 2301 << false;
    QTest::newRow("FLAC to audio CD") << "cover.flac" << 3601 << false;
}

void TestFittedOutput::coverArtTravelsWhereItFits()
{
    QFETCH(QString, sourceName);
    QFETCH(int, outputId);
    QFETCH(bool, keepsCover);

    const QString cover = m_folder.filePath("cover.png");
    // One 64x64 frame, reused as the cover of both sources.
    if (!QFile::exists(cover))
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=64x64", "-frames:v", "1", cover})
                    .outcome == Platform::ToolOutcome::Succeeded);
    const QString source = m_folder.filePath(sourceName);
    if (!QFile::exists(source))
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-i", cover, "-map", "0", "-map",
                           "1", "-c:v", "copy", "-disposition:v", "attached_pic", source})
                    .outcome == Platform::ToolOutcome::Succeeded);

    const ShippedRow row = shippedRow(outputId);
    const QString output =
        convert(source, row.arguments, QTest::currentDataTag() + QString(".") + row.extension);
    QVERIFY(!output.isEmpty());
    const QList<QMap<QString, QString>> written =
        streams(output, "stream=codec_type:stream_disposition=attached_pic");
    // Two streams when the cover is kept, otherwise the sound alone.
    QCOMPARE(written.size(), keepsCover ? 2 : 1);
    // ffprobe lists streams in file order; the sound is expected first and the cover last.
    QCOMPARE(written.first().value("codec_type"), QStringLiteral("audio"));
    if (keepsCover)
        QCOMPARE(written.last().value("DISPOSITION:attached_pic"), QStringLiteral("1"));
    QFile::remove(output);
}

// QTEST_GUILESS_MAIN gives the test an entry point without a GUI application.
QTEST_GUILESS_MAIN(TestFittedOutput)
#include "tst_fittedoutput.moc"
