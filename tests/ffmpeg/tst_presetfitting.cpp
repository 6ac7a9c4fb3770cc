// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/presetfitting.h"

#include <QTest>

// Registers SourceFacts as a meta-type so that whole facts can be passed as a data column.
Q_DECLARE_METATYPE(Ffmpeg::SourceFacts)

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

// The deinterlacing filter expected at the head of every chain for a video source of ordinary
// size. The 640x7 row shows that a tiny source gets no deinterlacing.
const QString deinterlace = QStringLiteral("bwdif=mode=send_frame:deint=interlaced");

// Builds the expected scale expression. The factor is capped at 1, so the picture is only ever
// shrunk. Width is measured as iw*sar, so non-square pixels count at display width. Each side is
// truncated to an even number no lower than 2, and setsar=1 makes the output pixels square. For
// example, 1280x720 into 640x480 gives a factor of min(1, 0.5, 0.667) = 0.5, so w = 640 and h =
// 360.
QString fit(const QString &width, const QString &height)
{
    const QString factor = "min(1,min(" + width + "/(iw*sar)," + height + "/ih))";
    return "scale=w='max(2,trunc(" + factor + "*iw*sar/2+0.000001)*2)':h='max(2,trunc(" + factor +
           "*ih/2+0.000001)*2)':flags=lanczos,setsar=1";
}

// A landscape box is turned upright for a picture taller than wide.
QString fitLandscape(const QString &width, const QString &height)
{
    // Swaps the box's sides when the picture is taller than wide (ih > iw*sar). A 640x480 box then
    // fits an upright 720x1280 picture into 480 wide by 640 high.
    const QString ifTall = "if(gt(ih,iw*sar),";
    return fit(ifTall + height + "," + width + ")", ifTall + width + "," + height + ")");
}

QString fps(const QString &maximum)
{
    // Caps the frame rate by dividing by the smallest whole number that brings it under the
    // maximum. For example, 50 fps with a maximum of 30 gives ceil(50/30) = 2, so 25 fps; a rate
    // at or below the maximum is kept.
    return "fps=fps='if(gt(source_fps," + maximum + "),source_fps/ceil(source_fps/" + maximum +
           "),source_fps)'";
}

// Facts that carry only a frame size, with every other field left at its default.
Ffmpeg::SourceFacts video(const QString &size)
{
    Ffmpeg::SourceFacts facts;
    facts.frameSize = size;
    return facts;
}

// A 3840x2160 source marked as HDR.
Ffmpeg::SourceFacts hdrVideo()
{
    Ffmpeg::SourceFacts facts = video(QStringLiteral("3840x2160"));
    facts.hdr = true;
    return facts;
}

// Takes the facts by value and returns them with the cover's stream index and codec set.
Ffmpeg::SourceFacts withCover(Ffmpeg::SourceFacts facts, int stream, const QString &codec)
{
    facts.coverArtStream = stream;
    facts.coverArtCodec = codec;
    return facts;
}

// The expected tone-mapping chain: linear light, float RGB, BT.709 primaries, the hable curve,
// then back to BT.709 TV-range yuv420p.
const QString toneMap = QStringLiteral(
    "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=tonemap=hable:desat=0,"
    "zscale=t=bt709:m=bt709:r=tv,format=yuv420p");

} // namespace

// Each row gives a preset's text, the facts of a source, and the exact word list that
// presetWordsFor must return.
void TestPresetFitting::choosesWords_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Ffmpeg::SourceFacts>("source");
    QTest::addColumn<QStringList>("words");

    const Ffmpeg::SourceFacts hd = video(QStringLiteral("1280x720"));
    // Default-constructed facts with no frame size stand for a sound-only source.
    const Ffmpeg::SourceFacts sound;
    // A disc preset with -aspect and -target. Its -s is never turned into a fitting chain, and its
    // own -vf is kept.
    const QString dvd = QStringLiteral("-s 720x576 -aspect 16:9 -map 0:V:0? -map 0:a:0? "
                                       "-target pal-dvd -vf scale=720:576 -b:a 192k");
    // Appended when a black picture is made for a sound source: the picture comes from the
    // generated second input, the sound from the first, and -shortest ends the output with the
    // sound.
    const QStringList soundOfInput{"-map", "1:v:0", "-map", "0:a:0", "-shortest"};

    // The -s word and its size are replaced by one -vf chain placed at the front: deinterlace,
    // then fit. The other words follow in their order.
    QTest::newRow("box becomes the fitting chain")
        << "-s 640x480 -c:v mpeg4" << hd
        << QStringList{"-vf", deinterlace + "," + fitLandscape("640", "480"), "-c:v", "mpeg4"};
    // -fpsmax and its value are removed, and the divisor filter is added after the scaling.
    QTest::newRow("-fpsmax becomes an even divisor")
        << "-s 1920x1080 -c:v libx264 -fpsmax 30 -c:a aac" << hd
        << QStringList{"-vf",  deinterlace + "," + fitLandscape("1920", "1080") + "," + fps("30"),
                       "-c:v", "libx264",
                       "-c:a", "aac"};
    // Every -vf given by the preset is merged into the one chain after fitting and rate, in the
    // order given.
    QTest::newRow("own -vf follows the fitting")
        << "-s 640x480 -vf hflip,vflip -fpsmax 12.5 -vf negate" << hd
        << QStringList{"-vf", deinterlace + "," + fitLandscape("640", "480") + "," + fps("12.5") +
                                  ",hflip,vflip,negate"};
    QTest::newRow("box alone") << "-s 640x480" << hd
                               << QStringList{"-vf",
                                              deinterlace + "," + fitLandscape("640", "480")};
    // A tall or square box uses the plain fit with no orientation swap.
    QTest::newRow("tall box stands for every picture")
        << "-s 1080x1920 -c:v libx264" << hd
        << QStringList{"-vf", deinterlace + "," + fit("1080", "1920"), "-c:v", "libx264"};
    QTest::newRow("square box stands for every picture")
        << "-s 480x480 -an" << hd
        << QStringList{"-vf", deinterlace + "," + fit("480", "480"), "-an"};
    // -keep_box_orientation also gives the plain fit, and the word itself is removed.
    QTest::newRow("landscape box kept as given")
        << "-s 320x240 -keep_box_orientation -c:v mpeg4 -fpsmax 25" << hd
        << QStringList{"-vf", deinterlace + "," + fit("320", "240") + "," + fps("25"), "-c:v",
                       "mpeg4"};
    QTest::newRow("tiny source is not deinterlaced")
        << "-s 640x480 -c:v mpeg4" << video("640x7")
        << QStringList{"-vf", fitLandscape("640", "480"), "-c:v", "mpeg4"};
    // When video is copied, -s is dropped and no chain is added, since a copied stream cannot be
    // filtered.
    QTest::newRow("copied video drops the box")
        << "-s 1920x1080 -map 0 -map -0:d? -c copy" << hd
        << QStringList{"-map", "0", "-map", "-0:d?", "-c", "copy"};
    QTest::newRow("-c:v copy drops the box")
        << "-s 640x480 -c:v copy -c:a aac" << hd << QStringList{"-c:v", "copy", "-c:a", "aac"};
    QTest::newRow("-vcodec copy drops the box")
        << "-s 640x480 -vcodec copy" << hd << QStringList{"-vcodec", "copy"};
    // A later -c:v re-encodes the picture, so fitting comes back despite the earlier -c copy.
    QTest::newRow("video re-encoded after -c copy is fitted")
        << "-s 640x480 -c copy -c:v mpeg4" << hd
        << QStringList{"-vf",  deinterlace + "," + fitLandscape("640", "480"), "-c", "copy", "-c:v",
                       "mpeg4"};
    QTest::newRow("copied sound alone keeps the fitting")
        << "-s 640x480 -c:a copy" << hd
        << QStringList{"-vf", deinterlace + "," + fitLandscape("640", "480"), "-c:a", "copy"};
    // With no picture to copy, the words stay as given and -vn is appended.
    QTest::newRow("copy from sound gets -vn") << "-s 640x480 -c copy" << Ffmpeg::SourceFacts{}
                                              << QStringList{"-s", "640x480", "-c", "copy", "-vn"};
    // A preset with -aspect passes through unchanged for a video source.
    QTest::newRow("-aspect with video stands") << dvd << hd << dvd.split(' ');
    // A preset that begins with -pix_fmt passes through unchanged, with or without video.
    QTest::newRow("-pix_fmt first stands, with video")
        << "-pix_fmt yuv420p -s 640x480" << hd
        << QStringList{"-pix_fmt", "yuv420p", "-s", "640x480"};
    QTest::newRow("-pix_fmt first stands, without video")
        << "-pix_fmt yuv420p" << sound << QStringList{"-pix_fmt", "yuv420p"};
    QTest::newRow("audio preset on video stands")
        << "-vn -acodec libmp3lame" << hd << QStringList{"-vn", "-acodec", "libmp3lame"};
    QTest::newRow("video preset on sound gets -vn")
        << "-s 640x480 -vcodec mpeg4 -fpsmax 30" << sound
        << QStringList{"-s", "640x480", "-vcodec", "mpeg4", "-fpsmax", "30", "-vn"};
    // A disc preset from sound gets a black lavfi input sized from -s, at 25 fps for PAL. The
    // preset's own -map words are replaced by the maps for two inputs.
    QTest::newRow("PAL disc from sound gets a black picture")
        << dvd << sound
        << QStringList{"-f",      "lavfi",   "-i",      "color=c=black:s=720x576:r=25",
                       "-s",      "720x576", "-aspect", "16:9",
                       "-target", "pal-dvd", "-vf",     "scale=720:576",
                       "-b:a",    "192k"} +
               soundOfInput;
    QTest::newRow("NTSC disc from sound runs at NTSC's rate")
        << "-s 720x480 -aspect 4:3 -target ntsc-dvd" << sound
        << QStringList{"-f",      "lavfi",   "-i",      "color=c=black:s=720x480:r=30000/1001",
                       "-s",      "720x480", "-aspect", "4:3",
                       "-target", "ntsc-dvd"} +
               soundOfInput;

    // HDR video is tone-mapped before it is scaled unless the output keeps 10 bits.
    QTest::newRow("HDR into 8 bits is tone-mapped first")
        << "-s 640x480 -c:v libx264 -pix_fmt yuv420p" << hdrVideo()
        << QStringList{"-vf",      deinterlace + "," + toneMap + "," + fitLandscape("640", "480"),
                       "-c:v",     "libx264",
                       "-pix_fmt", "yuv420p"};
    // With no -pix_fmt, an 8-bit output is assumed and the picture is tone-mapped.
    QTest::newRow("HDR without a pixel format is tone-mapped")
        << "-s 640x480 -c:v mpeg4" << hdrVideo()
        << QStringList{"-vf", deinterlace + "," + toneMap + "," + fitLandscape("640", "480"),
                       "-c:v", "mpeg4"};
    // A 10-bit pixel format keeps HDR, so only deinterlace and fit remain.
    QTest::newRow("HDR into 10 bits stays HDR")
        << "-s 3840x2160 -c:v libx265 -pix_fmt yuv420p10le" << hdrVideo()
        << QStringList{"-vf",      deinterlace + "," + fitLandscape("3840", "2160"),
                       "-c:v",     "libx265",
                       "-pix_fmt", "yuv420p10le"};
    // Only the last -pix_fmt is judged; here it is 8-bit, so tone mapping applies.
    QTest::newRow("HDR: the last pixel format counts")
        << "-s 640x480 -pix_fmt yuv420p10le -pix_fmt yuv420p" << hdrVideo()
        << QStringList{"-vf",      deinterlace + "," + toneMap + "," + fitLandscape("640", "480"),
                       "-pix_fmt", "yuv420p10le",
                       "-pix_fmt", "yuv420p"};
    // A disc preset gets no deinterlace or fitting. The tone mapping is put in front of the
    // preset's own -vf, and -vf is added if it has none.
    QTest::newRow("HDR disc picture is tone-mapped in its own chain")
        << dvd << hdrVideo()
        << QStringList{"-s",   "720x576", "-aspect", "16:9",    "-map", "0:V:0?",
                       "-map", "0:a:0?",  "-target", "pal-dvd", "-vf",  toneMap + ",scale=720:576",
                       "-b:a", "192k"};
    QTest::newRow("HDR disc picture without filters gets the tone mapping")
        << "-s 720x480 -aspect 4:3 -target ntsc-dvd" << hdrVideo()
        << QStringList{"-s", "720x480", "-aspect", "4:3", "-target", "ntsc-dvd", "-vf", toneMap};

    // Cover art travels only where the preset writes pictures and the cover is PNG or JPEG.
    const QString mp3 =
        QStringLiteral("-vn -sn -c:v copy -disposition:v attached_pic -c:a libmp3lame");
    // Drops the leading -vn, since with a cover kept the picture words must act on the cover.
    const QStringList mp3Words = mp3.split(' ').mid(1);
    // The first sound and the cover's stream index are mapped ahead of the preset's words.
    QTest::newRow("cover kept by a preset that writes pictures")
        << mp3 << withCover(sound, 1, "png")
        << QStringList{"-map", "0:a:0", "-map", "0:1"} + mp3Words;
    QTest::newRow("JPEG cover of a film") << mp3 << withCover(hd, 2, "mjpeg")
                                          << QStringList{"-map", "0:a:0", "-map", "0:2"} + mp3Words;
    // With no cover, the words stay unchanged and -vn still blocks the picture words.
    QTest::newRow("no cover: the picture words stay blocked") << mp3 << sound << mp3.split(' ');
    // Only PNG and JPEG covers are carried; a BMP cover leaves the words as they are.
    QTest::newRow("cover in another format is left out")
        << mp3 << withCover(sound, 1, "bmp") << mp3.split(' ');
    QTest::newRow("preset without picture words drops the cover")
        << "-vn -sn -c:a pcm_s16le" << withCover(sound, 0, "png")
        << QStringList{"-vn", "-sn", "-c:a", "pcm_s16le"};
    // A cover does not count as video, so a video preset on this source gets -vn as for any sound.
    QTest::newRow("cover is no video for a video preset")
        << "-s 640x480 -c:v mpeg4" << withCover(sound, 1, "png")
        << QStringList{"-s", "640x480", "-c:v", "mpeg4", "-vn"};

    // The word that keeps a box as given is the program's own: FFmpeg never sees it, whatever
    // the path the words take.
    const QString kept = QStringLiteral("-keep_box_orientation");
    // In every path the program's own word is removed before the words reach FFmpeg.
    QTest::newRow("kept box, sound only")
        << "-s 176x144 " + kept + " -c:v mpeg4 -ac 1" << sound
        << QStringList{"-s", "176x144", "-c:v", "mpeg4", "-ac", "1", "-vn"};
    QTest::newRow("kept box, copied video")
        << "-s 640x480 " + kept + " -c copy" << hd << QStringList{"-c", "copy"};
    QTest::newRow("kept box, copied from sound")
        << "-s 640x480 -c copy " + kept << sound
        << QStringList{"-s", "640x480", "-c", "copy", "-vn"};
    QTest::newRow("kept box, disc picture")
        << "-s 720x480 " + kept + " -aspect 4:3 -target ntsc-dvd" << hd
        << QStringList{"-s", "720x480", "-aspect", "4:3", "-target", "ntsc-dvd"};
    QTest::newRow("kept box, disc from sound")
        << "-s 720x480 -aspect 4:3 " + kept + " -target ntsc-dvd" << sound
        << QStringList{"-f",      "lavfi",   "-i",      "color=c=black:s=720x480:r=30000/1001",
                       "-s",      "720x480", "-aspect", "4:3",
                       "-target", "ntsc-dvd"} +
               soundOfInput;
    QTest::newRow("kept box, audio preset")
        << "-vn " + kept + " -c:a flac" << sound << QStringList{"-vn", "-c:a", "flac"};
    QTest::newRow("kept box, -pix_fmt first")
        << "-pix_fmt yuv420p " + kept << hd << QStringList{"-pix_fmt", "yuv420p"};
    // The word alone leaves nothing for a video source, and just -vn for a sound source.
    QTest::newRow("the word alone") << kept << hd << QStringList{};
    QTest::newRow("the word alone, sound only") << kept << sound << QStringList{"-vn"};

    // Texts no shipped preset has: left for FFmpeg to judge, never a crash.
    QTest::newRow("box that is no size")
        << "-s big -vcodec mpeg4" << hd << QStringList{"-s", "big", "-vcodec", "mpeg4"};
    // Malformed or oddly placed sizes are left unchanged for FFmpeg to judge.
    QTest::newRow("zero box") << "-s 0x0" << hd << QStringList{"-s", "0x0"};
    QTest::newRow("six digits") << "-s 100000x480" << hd << QStringList{"-s", "100000x480"};
    QTest::newRow("-s without size") << "-s" << hd << QStringList{"-s"};
    QTest::newRow("box not first")
        << "-c:v mpeg4 -s 640x480" << hd << QStringList{"-c:v", "mpeg4", "-s", "640x480"};
    QTest::newRow("disc from sound without a size")
        << "-aspect 4:3 -target pal-dvd" << sound
        << QStringList{"-aspect", "4:3", "-target", "pal-dvd"};
    // A value-less -vf and a non-numeric -fpsmax stay as given, while the box is still turned into
    // the chain.
    QTest::newRow("-fpsmax and -vf without values")
        << "-s 640x480 -fpsmax ntsc -vf" << hd
        << QStringList{"-vf", deinterlace + "," + fitLandscape("640", "480"), "-fpsmax", "ntsc",
                       "-vf"};
    // Splitting on single spaces makes empty text one empty word, and a double blank leaves an
    // empty word between the two.
    QTest::newRow("empty text") << "" << hd << QStringList{""};
    QTest::newRow("empty text without video") << "" << sound << QStringList{"", "-vn"};
    QTest::newRow("double blank keeps an empty word")
        << "-vn  -ab 128k" << sound << QStringList{"-vn", "", "-ab", "128k"};
}

void TestPresetFitting::choosesWords()
{
    QFETCH(QString, preset);
    QFETCH(Ffmpeg::SourceFacts, source);
    QFETCH(QStringList, words);
    // Compares the whole list, so order and duplicates matter.
    QCOMPARE(Ffmpeg::presetWordsFor(preset, source), words);
}

QTEST_GUILESS_MAIN(TestPresetFitting)
#include "tst_presetfitting.moc"
