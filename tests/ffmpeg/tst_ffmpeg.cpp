// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/failurereason.h"
#include "ffmpeg/progressoutput.h"
#include "support/mediafixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// This registers the cause as a meta-type so it can be a QTest column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Ffmpeg::FailureCause)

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
    // What people read first: the cause in plain words, FFmpeg's own line beneath it.
    void failureReasonsInPlainWords_data();
    void failureReasonsInPlainWords();
    void explainedFailureFindsTheKnownCause();
    void awkwardNamesTravelUntouched();

private:
    QTemporaryDir m_folder;
    // This is a three-second 320x240 clip with sound, made once and shared by the probe, overwrite
    // and awkward-name tests.
    QString m_clip;
};

void TestFfmpeg::initTestCase()
{
    // An empty program path means no FFmpeg was found, and every later test needs it.
    QVERIFY(!Ffmpeg::program().isEmpty());
    m_clip = m_folder.filePath("clip.mkv");
    // The three seconds given here are what probeDescribesTheInput later finds as "Duration:
    // 00:00:03".
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_clip, "320x240", 3));
}

void TestFfmpeg::probeDescribesTheInput()
{
    const Platform::ToolResult result = Ffmpeg::probe(m_clip);
    // Probing runs FFmpeg with an input and no output, so the run fails. Its diagnostic still
    // describes the input, and that description is what is checked.
    QCOMPARE(int(result.outcome), int(Platform::ToolOutcome::Failed)); // no output named: expected
    QVERIFY(result.diagnostic.contains("Duration: 00:00:03"));
    QVERIFY(result.diagnostic.contains("Video: "));
    QVERIFY(result.diagnostic.contains("Audio: "));
}

void TestFfmpeg::thumbnailKeepsTheShownShape_data()
{
    QTest::addColumn<QStringList>("making"); // how the source is made from a test picture
    // This is the thumbnail's expected pixel size.
    QTest::addColumn<QSize>("size");
    const QString picture = "testsrc=d=2:s=";
    // The sizes keep the shown shape within 88 by 66. For example, 480x200 gives 88 by 88*200/480
    // = 36.7, rounded to 37, and 180x320 gives 66*180/320 = 37.1, rounded to 37, by 66.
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
    // Each row gets its own source named after its data tag, so rows never reuse a file.
    const QString source = m_folder.filePath(QString(QTest::currentDataTag()) + ".mp4");
    // The making words come after "-y" and before the output name, and a zero exit is required
    // before any thumbnail is made.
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
    // The coded frame is landscape, 320x180.
    QCOMPARE(MediaFixtures::runFfmpeg({"-y", "-f", "lavfi", "-i", "testsrc=d=2:s=320x180",
                                       "-pix_fmt", "yuv420p", coded}),
             0);
    // Copying the streams leaves the frames as they were, so only the rotation tag tells the two
    // files apart.
    QCOMPARE(MediaFixtures::runFfmpeg(
                 {"-y", "-i", coded, "-c", "copy", "-metadata:s:v:0", "rotate=90", rotated}),
             0);
    const QString png = m_folder.filePath("rotated.png");
    Ffmpeg::makeThumbnail(rotated, 1, png);
    // Turned a quarter, the frame shows as 180x320. Like the portrait row, that gives 37 by 66.
    QCOMPARE(QImage(png).size(), QSize(37, 66));
}

void TestFfmpeg::conversionNeverOverwrites()
{
    // A file with known content stands in the way of the output, and the name is deliberate.
    const QString existing = m_folder.filePath("taken.mp3");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's own file");
    file.close();

    // These arguments carry no "-y", and the run must fail rather than replace the file.
    const QStringList arguments =
        Ffmpeg::conversionArguments(m_clip, {"-vn", "-acodec", "libmp3lame"}, existing);
    QString diagnostic;
    QVERIFY(MediaFixtures::runFfmpeg(arguments, &diagnostic) != 0);
    // refusedExistingOutput must recognise the refusal in FFmpeg's diagnostic text.
    QVERIFY(Ffmpeg::refusedExistingOutput(diagnostic));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must still hold exactly the bytes written above.
    QCOMPARE(file.readAll(), QByteArray("the user's own file"));
}

void TestFfmpeg::failureNamesTheCause_data()
{
    QTest::addColumn<QStringList>("making"); // how the input is made, before its file name
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("cause");
    // This makes one second of 64x48 MPEG-4 video with raw PCM sound. The first two rows share it.
    const QStringList videoWithPcm{"-f",   "lavfi", "-i",   "testsrc=s=64x48:d=1",
                                   "-f",   "lavfi", "-i",   "sine=d=1",
                                   "-c:v", "mpeg4", "-c:a", "pcm_s16le"};
    // FFmpeg's last line here is "Last message repeated 1 times".
    QTest::newRow("codec the container cannot hold")
        << videoWithPcm << QStringList{"-map", "0", "-c", "copy"} << "mp4"
        << "Could not find tag for codec pcm_s16le in stream #1, codec not currently supported "
           "in container";
    // The encoder objects because the baseline profile cannot take 4:4:4 pixels. The expected
    // cause is the encoder's own line, with no FFmpeg summary in front of it.
    QTest::newRow("encoder refusing its options")
        << videoWithPcm
        << QStringList{"-c:v", "libx264", "-profile:v", "baseline", "-pix_fmt", "yuv444p"} << "mp4"
        << "baseline profile doesn't support 4:4:4";
    // The source is sound only. The "?" makes the video map optional, so mapping succeeds with
    // nothing and the failure is the empty output.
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
    // Each row's input is "<tag>.mkv", and Matroska holds all of the codecs the rows make.
    const QString input = m_folder.filePath(QString("%1.mkv").arg(QTest::currentDataTag()));
    QCOMPARE(MediaFixtures::runFfmpeg(QStringList{"-y"} << making << input), 0);
    QString diagnostic;
    // The output is "<tag> out.<extension>" in the same folder, and the run must exit non-zero.
    QVERIFY(
        MediaFixtures::runFfmpeg(
            Ffmpeg::conversionArguments(
                input, words,
                m_folder.filePath(QString("%1 out.%2").arg(QTest::currentDataTag(), extension))),
            &diagnostic) != 0);
    // failureLine must pick the cause out of the whole diagnostic, with FFmpeg's tags removed.
    QCOMPARE(Ffmpeg::failureLine(diagnostic), cause);
}

void TestFfmpeg::failureLineSkipsErrorsTheRunSurvived()
{
    // The decoding error is followed by a progress line, so the run went on past it. The expected
    // answer is the trailer error, not the decoding error and not the later "Error closing file"
    // line.
    const QString damagedThenFull =
        "[info] Stream mapping:\n"
        "[h264 @ 0x55] [error] error while decoding MB 12 5, bytestream -7\n"
        "[info] frame=  50 fps=0.0 q=28.0 size=  256kB time=00:00:02.00 bitrate=\r"
        "[mp4 @ 0x56] [error] Error writing trailer: No space left on device\n"
        "[error] Error closing file out.mp4: No space left on device\n"
        "[info] video:1kB audio:0kB\n";
    QCOMPARE(Ffmpeg::failureLine(damagedThenFull),
             QStringLiteral("Error writing trailer: No space left on device"));
    // Without level tags, and with trailing empty lines, the expected answer is still the line
    // that names the file.
    QCOMPARE(Ffmpeg::failureLine("Stream mapping:\nclip.mkv: Invalid argument\n\n"),
             QStringLiteral("clip.mkv: Invalid argument"));
    // An empty diagnostic gives an empty line.
    QCOMPARE(Ffmpeg::failureLine(""), QString());
    // The final frame= line ends with a newline and reports Lsize, which makes it a closing
    // report. The expected cause is the muxer's error before it, not the
    // av_interleaved_write_frame line that follows.
    const QString errorsThenClosingReport =
        "[info] frame=    0 fps=0.0 q=-1.0 size=       1kB time=00:00:00.02 bitrate= 195.7kbits/s\r"
        "[matroska @ 0x55] [error] Can't write packet with unknown timestamp\n"
        "[error] av_interleaved_write_frame(): Invalid argument\n"
        "[info] frame=   25 fps=0.0 q=-1.0 Lsize=      24kB time=00:00:00.93 bitrate= "
        "209.1kbits/s\n"
        "[info] video:28kB audio:13kB subtitle:0kB other streams:0kB global headers:0kB\n"
        "[info] Conversion failed!\n";
    QCOMPARE(Ffmpeg::failureLine(errorsThenClosingReport),
             QStringLiteral("Can't write packet with unknown timestamp"));
}

// Lines as FFmpeg 5.1 wrote them, each failureLine's answer for a run that failed so.
void TestFfmpeg::failureReasonsInPlainWords_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Ffmpeg::FailureCause>("cause");
    using Cause = Ffmpeg::FailureCause;
    // Each row pairs a line failureLine could return with the cause failureReason must give it.
    QTest::newRow("video without sound to MP3")
        << "Output file #0 does not contain any stream" << Cause::NothingToWrite;
    QTest::newRow("WMV copied into MP4")
        << "Could not find tag for codec wmv2 in stream #0, codec not currently supported in "
           "container"
        << Cause::CodecNotInContainer;
    QTest::newRow("FLAC copied into MP4")
        << "flac in MP4 support is experimental, add '-strict -2' if you want to use it."
        << Cause::ExperimentalInFormat;
    QTest::newRow("MPEG program stream copied into MKV")
        << "Can't write packet with unknown timestamp" << Cause::MissingTimestamps;
    QTest::newRow("MP4 subtitles copied into MKV")
        << "Subtitle codec 94213 is not supported." << Cause::SubtitlesNotTaken;
    QTest::newRow("text file named .mkv")
        << "bad.mkv: Invalid data found when processing input" << Cause::UnreadableInput;
    QTest::newRow("source gone") << "nothere.mkv: No such file or directory" << Cause::FileNotFound;
    // A missing source and a missing output folder get the same cause from the line alone.
    QTest::newRow("output folder gone")
        << "/media/stick/out.mp3: No such file or directory" << Cause::FileNotFound;
    QTest::newRow("folder not writable")
        << "/sys/out.mp3: Permission denied" << Cause::PermissionDenied;
    QTest::newRow("disk full") << "Error writing trailer of /dev/full: No space left on device"
                               << Cause::DiskFull;
    QTest::newRow("encoder named but missing")
        << "Unknown encoder 'no_such_encoder'" << Cause::EncoderMissing;
    QTest::newRow("format's own encoder missing")
        << "Automatic encoder selection failed for output stream #0:0. Default encoder for "
           "format amr (codec amr_nb) is probably disabled. Please choose an encoder manually."
        << Cause::EncoderMissing;
    QTest::newRow("format's own encoder missing, as FFmpeg 4 and 5 say it elsewhere")
        << "Encoder (codec amr_nb) not found for output stream #0:0" << Cause::EncoderMissing;
    QTest::newRow("encoder refusing without its own word")
        << "Error initializing output stream 0:0 -- Error while opening encoder for output stream "
           "#0:0 - maybe incorrect parameters such as bit_rate, rate, width or height"
        << Cause::EncoderRefusedSettings;
    QTest::newRow("option unknown to this FFmpeg")
        << "Unrecognized option 'no_such_option'." << Cause::UnknownOption;
    QTest::newRow("option unknown, as the fatal line says it")
        << "Error splitting the argument list: Option not found" << Cause::UnknownOption;
    QTest::newRow("stream the row asks for is missing")
        << "Stream map '0:a:0' matches no streams." << Cause::MissingStream;
    // A line that fits no known pattern gives Unknown, and so does an empty line.
    QTest::newRow("encoder's own objection")
        << "baseline profile doesn't support 4:4:4" << Cause::Unknown;
    QTest::newRow("nothing said") << "" << Cause::Unknown;
}

void TestFfmpeg::failureReasonsInPlainWords()
{
    QFETCH(QString, line);
    QFETCH(Ffmpeg::FailureCause, cause);
    // failureReason classifies a single line, the kind failureLine returns.
    const Ffmpeg::FailureReason reason = Ffmpeg::failureReason(line);
    QCOMPARE(reason.cause, cause);
    // A known cause must always come with plain words, and Unknown must come with none, so only
    // FFmpeg's own line is left to show.
    QCOMPARE(reason.text.isEmpty(), cause == Ffmpeg::FailureCause::Unknown);
    // explainedFailure joins the plain words and FFmpeg's line with a newline, so the words must
    // never contain one.
    QVERIFY2(!reason.text.contains('\n'), qPrintable(reason.text));
    // A codec is named as people know it, not as FFmpeg calls it.
    if (cause == Ffmpeg::FailureCause::CodecNotInContainer)
        QVERIFY2(reason.text.contains("WMV 8") && !reason.text.contains("wmv2"),
                 qPrintable(reason.text));
}

// A file FFmpeg cannot read: its reader complains before FFmpeg's line whose cause is known.
void TestFfmpeg::explainedFailureFindsTheKnownCause()
{
    // Three complaints come before the line whose cause is known, and that line comes last.
    const QString unreadable = "[matroska,webm @ 0x55] [warning] Format matroska,webm detected "
                               "only with low score of 1, misdetection possible!\n"
                               "[error] Truncating packet of size 12898 to 4\n"
                               "[matroska,webm @ 0x55] [error] EBML header parsing failed\n"
                               "[error] bad.mkv: Invalid data found when processing input\n";
    // Splitting on newlines gives exactly two parts only because reason texts hold no newline.
    const QStringList told = Ffmpeg::explainedFailure(unreadable).split('\n');
    QCOMPARE(told.size(), 2);
    // The plain words come from the line with a known cause, wherever it sits in the diagnostic.
    QCOMPARE(told.at(0),
             Ffmpeg::failureReason("bad.mkv: Invalid data found when processing input").text);
    // The second line is compared to failureLine's pick rather than to a literal, so it stays what
    // failureLine alone would show.
    QCOMPARE(told.at(1), Ffmpeg::failureLine(unreadable));

    // For an unknown cause only FFmpeg's line is told, without its tags and with no second line.
    const QString unknown = "[libx264 @ 0x55] [error] baseline profile doesn't support 4:4:4\n";
    QCOMPARE(Ffmpeg::explainedFailure(unknown),
             QStringLiteral("baseline profile doesn't support 4:4:4"));
    QCOMPARE(Ffmpeg::explainedFailure(""), QString());
}

void TestFfmpeg::awkwardNamesTravelUntouched()
{
    // The source name starts with a dash and holds both quote marks and non-ASCII letters.
    const QString input = m_folder.filePath("-leading dash 'quote\" Ünïcode.mkv");
    QVERIFY(QFile::copy(m_clip, input));
    // The output name holds shell substitution and separator characters.
    const QString output = m_folder.filePath("-out $(touch pwned) ; ü.mp3");
    const QStringList arguments =
        Ffmpeg::conversionArguments(input, {"-vn", "-acodec", "libmp3lame"}, output);
    // A zero exit shows FFmpeg took the dash-leading names as files, not as options.
    QCOMPARE(MediaFixtures::runFfmpeg(arguments), 0);
    QVERIFY(MediaFixtures::decodes(output));
    // The relative path looks in the working directory, where a shell running that substitution
    // would have created the file.
    QVERIFY(!QFile::exists("pwned"));
}

// The test runs with a console-only application. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFfmpeg)
#include "tst_ffmpeg.moc"
