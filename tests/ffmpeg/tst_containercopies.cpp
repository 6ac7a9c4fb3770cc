// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/containercopies.h"
#include "ffmpeg/outputproblem.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/shippedrow.h"
#include "support/mediafixtures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// This registers the cause with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Ffmpeg::OutputProblemCause)

// The shipped "Same as source" rows of MP4 and MKV on sources of many codecs, made by FFmpeg at
// test time: each is refused before the run or converts into a file of the streams players take.
class TestContainerCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyRowsMakeFilesThatPlay_data();
    void copyRowsMakeFilesThatPlay();
    void wordsThatCopyNothingStand();

private:
    // Every made source and every copy is written here, and the folder goes away with the test
    // object.
    QTemporaryDir m_folder;
    // This is the path of a one-cue SubRip file written in initTestCase. The subtitled row muxes
    // it in as a third input.
    QString m_subtitles;
};

namespace {

// Each stream as "codec", sound with its channel count; an MP4's pictures with the tag that
// players choose their decoder by.
QStringList streamsOf(const QString &path, const QString &extension)
{
    QStringList described;
    // Streams are listed in file order, so the expected lists in the data rows must follow that
    // order too.
    for (const QJsonValue &value : MediaFixtures::probe(path).value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        QString text = stream.value("codec_name").toString();
        const QString type = stream.value("codec_type").toString();
        // The channel count tells a kept mono track ("aac 1") from re-encoded stereo ("aac 2").
        // MKV pictures and subtitles are named by codec alone, as in "h264" or "subrip".
        if (type == "audio")
            text += ' ' + QString::number(stream.value("channels").toInt());
        else if (type == "video" && extension == "mp4")
            text += ' ' + stream.value("codec_tag_string").toString();
        described << text;
    }
    return described;
}

} // namespace

void TestContainerCopies::initTestCase()
{
    // Every later step writes into this folder, so an unusable one stops the test here.
    QVERIFY(m_folder.isValid());
    m_subtitles = m_folder.filePath("subtitles.srt");
    QFile subtitles(m_subtitles);
    QVERIFY(subtitles.open(QIODevice::WriteOnly));
    // The single cue runs from 0 to 0.9 s, inside the one-second source.
    subtitles.write("1\n00:00:00,000 --> 00:00:00,900\nHello\n");
}

void TestContainerCopies::copyRowsMakeFilesThatPlay_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("making"); // FFmpeg's codec options for a picture and a tone
    // This is the cause outputProblem must give the MP4 row. The MKV row is always expected to
    // give None.
    QTest::addColumn<Ffmpeg::OutputProblemCause>("mp4Problem");
    // These are the streams of the MP4 copy. The list stays empty for a refused row, since no copy
    // is made.
    QTest::addColumn<QStringList>("mp4Streams");
    QTest::addColumn<QStringList>("mkvStreams");

    using Cause = Ffmpeg::OutputProblemCause;
    // Each call adds one data row in the column order declared above.
    const auto row = [](const char *name, const QString &fileName, const QStringList &making,
                        Cause mp4Problem, const QStringList &mp4, const QStringList &mkv) {
        QTest::newRow(name) << fileName << making << mp4Problem << mp4 << mkv;
    };
    // The tone is mono: sound MP4 takes keeps its one channel, re-encoded sound gets two.
    row("H.264 and AAC", "h264-aac.mp4", {"-c:v", "libx264", "-c:a", "aac"}, Cause::None,
        {"h264 avc1", "aac 1"}, {"h264", "aac 1"});
    row("H.264 and Vorbis", "h264-vorbis.mkv", {"-c:v", "libx264", "-c:a", "libvorbis"},
        Cause::None, {"h264 avc1", "aac 2"}, {"h264", "vorbis 1"});
    row("H.265 and FLAC", "hevc-flac.mkv",
        {"-c:v", "libx265", "-x265-params", "log-level=error", "-c:a", "flac"}, Cause::None,
        {"hevc hvc1", "aac 2"}, {"hevc", "flac 1"});
    row("MPEG-4 and MP3", "mpeg4-mp3.avi", {"-c:v", "mpeg4", "-c:a", "libmp3lame"}, Cause::None,
        {"mpeg4 mp4v", "mp3 1"}, {"mpeg4", "mp3 1"});
    // B-frames in AVI and MPEG program streams carry no time stamps on some frames, which
    // copying needs.
    row("MPEG-4 with B-frames", "mpeg4-bframes.avi",
        {"-c:v", "mpeg4", "-bf", "2", "-c:a", "libmp3lame"}, Cause::None, {"mpeg4 mp4v", "mp3 1"},
        {"mpeg4", "mp3 1"});
    // A refused MP4 row gets an empty stream list, while its MKV copy is still made and checked.
    row("MPEG-2 program stream", "mpeg2-ps.mpg", {"-c:v", "mpeg2video", "-c:a", "mp2"},
        Cause::VideoNotCopyable, {}, {"mpeg2video", "mp2 1"});
    row("H.264 and Dolby Digital", "h264-ac3.ts", {"-c:v", "libx264", "-c:a", "ac3"}, Cause::None,
        {"h264 avc1", "ac3 1"}, {"h264", "ac3 1"});
    row("WMV 8 and WMA", "wmv2-wmav2.wmv", {"-c:v", "wmv2", "-c:a", "wmav2"},
        Cause::VideoNotCopyable, {}, {"wmv2", "wmav2 1"});
    row("VP8 and Opus", "vp8-opus.webm", {"-c:v", "libvpx", "-c:a", "libopus"},
        Cause::VideoNotCopyable, {}, {"vp8", "opus 1"});
    row("Theora and Vorbis", "theora-vorbis.ogv", {"-c:v", "libtheora", "-c:a", "libvorbis"},
        Cause::VideoNotCopyable, {}, {"theora", "vorbis 1"});
    row("MPEG-2 and MP2", "mpeg2-mp2.ts", {"-c:v", "mpeg2video", "-c:a", "mp2"},
        Cause::VideoNotCopyable, {}, {"mpeg2video", "mp2 1"});
    row("H.264 without sound", "h264.mkv", {"-c:v", "libx264", "-an"}, Cause::None, {"h264 avc1"},
        {"h264"});
    // "-vn" drops the test picture, so the source is sound alone. MP4 then re-encodes it to stereo
    // AAC while MKV keeps the mono FLAC.
    row("FLAC alone", "tone.flac", {"-vn"}, Cause::None, {"aac 2"}, {"flac 1"});
    // MP4's own subtitles have no place in Matroska; the MP4 row takes no subtitles.
    row("H.264, AAC and MP4 subtitles", "subtitled.mp4",
        {"-i", "SUBTITLES", "-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264", "-c:a", "aac",
         "-c:s", "mov_text"},
        Cause::None, {"h264 avc1", "aac 1"}, {"h264", "aac 1", "subrip"});
}

void TestContainerCopies::copyRowsMakeFilesThatPlay()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, making);
    QFETCH(Ffmpeg::OutputProblemCause, mp4Problem);
    QFETCH(QStringList, mp4Streams);
    QFETCH(QStringList, mkvStreams);

    // The extension of the file name picks the container FFmpeg writes the source in.
    const QString source = m_folder.filePath(fileName);
    // Only the subtitled row has the placeholder, so for every other row the words stay the same.
    making.replaceInStrings("SUBTITLES", m_subtitles);
    QString diagnostic;
    // The two lavfi inputs are a one-second 160x120 test picture at 25 fps and a one-second tone.
    // The codec words go after both inputs, and "-shortest" ends the source with its shortest
    // stream.
    QVERIFY2(MediaFixtures::runFfmpeg(QStringList{"-y", "-v", "error", "-f", "lavfi", "-i",
                                                  "testsrc=size=160x120:rate=25:duration=1", "-f",
                                                  "lavfi", "-i", "sine=duration=1"}
                                          << making << "-shortest" << source,
                                      &diagnostic) == 0,
             qPrintable(diagnostic));
    // The source facts are read from the text FFmpeg prints about the input, not from the JSON
    // probe that streamsOf uses.
    const Ffmpeg::SourceFacts facts = Ffmpeg::sourceFactsFrom(Ffmpeg::probe(source).diagnostic);

    // 106 is the MP4 "Same as source" row and 204 the MKV one.
    const QList<std::tuple<int, Ffmpeg::OutputProblemCause, QStringList>> rows{
        {106, mp4Problem, mp4Streams}, {204, Ffmpeg::OutputProblemCause::None, mkvStreams}};
    for (const auto &[outputId, problem, streams] : rows) {
        const ShippedRow row = shippedRow(outputId);
        // Empty arguments mean the catalogue has no such id, so the test stops before judging
        // anything.
        QVERIFY(!row.arguments.isEmpty());
        // The row is judged before any run. A refused row ends its check here, and no copy is
        // attempted.
        QCOMPARE(Ffmpeg::outputProblem(row.arguments, row.extension, facts).cause, problem);
        if (problem != Ffmpeg::OutputProblemCause::None)
            continue;
        // The copy is named after its source, for example "h264-aac.mp4 copied.mp4", so the copies
        // of different rows never collide.
        const QString output = source + " copied." + row.extension;
        // The row's arguments are first fitted to the source by presetWordsFor. containerWords
        // then adjusts those words for the target container, and the order of the two calls
        // matters.
        const QStringList words = Ffmpeg::containerWords(
            Ffmpeg::presetWordsFor(row.arguments, facts), row.extension, facts);
        // On failure the message shows the exact words used and FFmpeg's diagnostic.
        QVERIFY2(MediaFixtures::runFfmpeg(QStringList{"-v", "error"}
                                              << Ffmpeg::conversionArguments(source, words, output),
                                          &diagnostic) == 0,
                 qPrintable(words.join(' ') + '\n' + diagnostic));
        // A file that FFmpeg wrote without error must also decode to the end before its streams
        // are compared.
        QVERIFY2(MediaFixtures::decodes(output), qPrintable(output));
        // The stream list is compared in order, so a copy with an extra, missing or reordered
        // stream fails here.
        QCOMPARE(streamsOf(output, row.extension), streams);
    }
}

// When every stream is re-encoded, containerWords must return the words unchanged for MP4 and for
// MKV. This holds even though the source's HEVC, Vorbis and MP4 subtitles would need changes if
// they were copied.
void TestContainerCopies::wordsThatCopyNothingStand()
{
    // The facts are set by hand, and no file is made or probed.
    Ffmpeg::SourceFacts facts;
    facts.frameSize = "160x120";
    facts.videoCodec = "hevc";
    facts.audioCodec = "vorbis";
    facts.subtitleCodecs = {"mov_text"};
    const QStringList encoding{"-c:v", "libx264", "-c:a", "aac", "-c:s", "srt"};
    QCOMPARE(Ffmpeg::containerWords(encoding, "mp4", facts), encoding);
    QCOMPARE(Ffmpeg::containerWords(encoding, "mkv", facts), encoding);
}

// The test runs with a console-only application. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestContainerCopies)
#include "tst_containercopies.moc"
