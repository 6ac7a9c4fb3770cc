// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/outputproblem.h"

#include <QTest>

// Registers the cause enum with Qt's meta-type system so that it can serve as a data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Ffmpeg::OutputProblemCause)

// What the media list knows of a source against the row chosen for it, before anything runs.
class TestOutputProblem : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhyBeforeARun_data();
    void tellsWhyBeforeARun();
};

// Each row gives a preset's arguments and output extension, the source's frame size and codecs as
// the probe reports them, the cause expected, and the words the sentence must contain. An empty
// frame size and video codec stand for a source with no picture, and an empty audio codec for one
// with no sound.
void TestOutputProblem::tellsWhyBeforeARun_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("frameSize");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<Ffmpeg::OutputProblemCause>("cause");
    QTest::addColumn<QStringList>("named"); // what the sentence must name for people

    using Cause = Ffmpeg::OutputProblemCause;
    // The MP3 and FLAC rows drop video with -vn but copy an attached picture. A source with sound
    // and no frame size, like the music-file row, therefore gives no cause, while one with video
    // and no sound gives NoSound.
    const QString mp3 = "-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame -b:a 192k "
                        "-ac 2 -ar 44100 -id3v2_version 3";
    const QString flac = "-vn -sn -c:v copy -disposition:v attached_pic -c:a flac";
    const QString gif = "-s 480x480 -map 0:V:0? -vf fps=12 -an -t 60 -loop 0";
    const QString mp4 = "-s 1920x1080 -map 0:V:0? -map 0:a:0? -c:v libx264 -crf 22 -c:a aac";
    const QString mp4Copy = "-s 1920x1080 -map 0:V:0? -map 0:a:0? -c copy -movflags +faststart";
    // Maps every stream except data and copies all of them. The rows expect WMV 8 to pass in MKV,
    // while the same source in an MP4 copy row gives VideoNotCopyable.
    const QString mkvCopy = "-s 1920x1080 -map 0 -map -0:d? -c copy";
    // The list keeps the probe's whole first field of each stream.
    const QString wmv8 = "wmv2 (WMV2 / 0x32564D57)";

    QTest::newRow("MP3 from video without sound") << mp3 << "mp3"
                                                  << "160x120"
                                                  << "h264"
                                                  << "" << Cause::NoSound << QStringList{"MP3"};
    // The frame size here keeps the probe's bracketed notes, and the row still counts as a source
    // with a picture.
    QTest::newRow("FLAC from video without sound") << flac << "flac"
                                                   << "160x120 [SAR 1:1 DAR 4:3]"
                                                   << "mpeg4"
                                                   << "" << Cause::NoSound << QStringList{"FLAC"};
    QTest::newRow("MP3 from a music file with a cover") << mp3 << "mp3"
                                                        << ""
                                                        << ""
                                                        << "mp3" << Cause::None << QStringList();
    QTest::newRow("GIF from sound") << gif << "gif"
                                    << ""
                                    << ""
                                    << "vorbis" << Cause::NoPicture << QStringList{"GIF"};
    QTest::newRow("GIF from video without sound") << gif << "gif"
                                                  << "160x120"
                                                  << "h264"
                                                  << "" << Cause::None << QStringList();
    // A row that encodes video, given a source with only sound, raises no cause; the row's name
    // says the result is a sound-only file.
    QTest::newRow("video row from sound, which makes a sound-only file")
        << mp4 << "mp4"
        << ""
        << ""
        << "pcm_s16le" << Cause::None << QStringList();
    // The sentence must name the codec by a readable label ("WMV 8" rather than the probe's
    // "wmv2") and also name the target container.
    QTest::newRow("MP4 copy of WMV 8")
        << mp4Copy << "mp4"
        << "160x120" << wmv8 << "wmav2" << Cause::VideoNotCopyable << QStringList{"WMV 8", "MP4"};
    QTest::newRow("MP4 copy of VP9, which FFmpeg would write but players refuse")
        << mp4Copy << "mp4"
        << "160x120"
        << "vp9 (Profile 0)"
        << "opus" << Cause::VideoNotCopyable << QStringList{"VP9"};
    // A codec with no readable label falls back to the probe's own word, so "cavs" must appear as
    // it stands.
    QTest::newRow("MP4 copy of a codec without a better name")
        << mp4Copy << "mp4"
        << "160x120"
        << "cavs"
        << "" << Cause::VideoNotCopyable << QStringList{"cavs"};
    // The only row problem judged here is copying the picture. Vorbis sound in an MP4 copy row
    // gives no cause, which the row's name puts down to the sound being re-encoded.
    QTest::newRow("MP4 copy of H.265 with Vorbis, whose sound is re-encoded")
        << mp4Copy << "mp4"
        << "160x120"
        << "hevc (Main)"
        << "vorbis" << Cause::None << QStringList();
    QTest::newRow("MP4 copy of sound alone") << mp4Copy << "mp4"
                                             << ""
                                             << ""
                                             << "wmav2" << Cause::None << QStringList();
    QTest::newRow("MKV copy of WMV 8")
        << mkvCopy << "mkv"
        << "160x120" << wmv8 << "wmav2" << Cause::None << QStringList();
    QTest::newRow("MP4 row that re-encodes WMV 8")
        << mp4 << "mp4"
        << "160x120" << wmv8 << "wmav2" << Cause::None << QStringList();
    // -vcodec copy counts the same as -c:v copy when deciding whether the picture is copied.
    QTest::newRow("picture copied by its own option")
        << "-s 1280x720 -vcodec copy -c:a aac"
        << "mp4"
        << "160x120"
        << "theora"
        << "" << Cause::VideoNotCopyable << QStringList{"Theora"};
    // The later -c:v libx264 overrules the earlier -c copy for the picture, so the order of words
    // decides the result.
    QTest::newRow("copy overruled for the picture") << "-s 1280x720 -c copy -c:v libx264"
                                                    << "mp4"
                                                    << "160x120"
                                                    << "theora"
                                                    << "" << Cause::None << QStringList();
    // FFmpeg read nothing from it, and says why itself.
    QTest::newRow("nothing known") << mp3 << "mp3"
                                   << ""
                                   << ""
                                   << "" << Cause::None << QStringList();
}

// Besides the cause, the test checks that the result converts to true exactly when a cause is set,
// and that its text is empty exactly when there is none.
void TestOutputProblem::tellsWhyBeforeARun()
{
    QFETCH(QString, arguments);
    QFETCH(QString, extension);
    QFETCH(QString, frameSize);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    QFETCH(Ffmpeg::OutputProblemCause, cause);
    QFETCH(QStringList, named);

    Ffmpeg::SourceFacts source;
    source.frameSize = frameSize;
    source.videoCodec = videoCodec;
    source.audioCodec = audioCodec;
    const Ffmpeg::OutputProblem problem = Ffmpeg::outputProblem(arguments, extension, source);
    QCOMPARE(problem.cause, cause);
    QCOMPARE(bool(problem), cause != Ffmpeg::OutputProblemCause::None);
    QCOMPARE(problem.text.isEmpty(), cause == Ffmpeg::OutputProblemCause::None);
    // QVERIFY2 prints the actual sentence when a name is missing. For a codec field with notes,
    // such as "vp9 (Profile 0)", the whole field must not appear, only the bare name.
    for (const QString &name : named)
        QVERIFY2(problem.text.contains(name), qPrintable(problem.text));
    // The probe's notes around a codec's name stay out of the sentence.
    if (videoCodec.contains(' '))
        QVERIFY2(!problem.text.contains(videoCodec), qPrintable(problem.text));
}

// Runs the test class under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestOutputProblem)
#include "tst_outputproblem.moc"
