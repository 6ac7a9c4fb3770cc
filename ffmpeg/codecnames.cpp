// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/codecnames.h"

#include <QCoreApplication>
#include <QHash>

namespace Ffmpeg {

// Trims the input and takes its first space-separated word. A bare codec name passes through
// unchanged, and an empty field gives an empty name.
QString codecName(const QString &codecOrField)
{
    // section(' ', 0, 0) returns the text before the first space, or the whole trimmed text when
    // it has no space.
    return codecOrField.trimmed().section(QLatin1Char(' '), 0, 0);
}

// Normalizes the input with codecName and maps every pcm_ variant to PCM before any lookup. Any
// other name is looked up in the table and passed through the "Ffmpeg" translation context. So
// "pcm_s16le" gives PCM and "ac3" gives Dolby Digital.
QString readableCodecName(const QString &ffmpegCodec)
{
    // The table is built once, on the first call. Keys are FFmpeg's codec names and values are the
    // shown names. QT_TRANSLATE_NOOP marks the wordy entries for the translation tools under the
    // "Ffmpeg" context and leaves the string itself unchanged, so the translate call below can
    // find them.
    static const QHash<QString, QString> names{
        {QStringLiteral("h264"), QStringLiteral("H.264")},
        {QStringLiteral("hevc"), QStringLiteral("H.265")},
        {QStringLiteral("av1"), QStringLiteral("AV1")},
        {QStringLiteral("mpeg4"), QStringLiteral("MPEG-4")},
        {QStringLiteral("wmv1"), QStringLiteral("WMV 7")},
        {QStringLiteral("wmv2"), QStringLiteral("WMV 8")},
        {QStringLiteral("wmv3"), QStringLiteral("WMV 9")},
        {QStringLiteral("vc1"), QStringLiteral("VC-1")},
        {QStringLiteral("mpeg2video"), QStringLiteral("MPEG-2")},
        {QStringLiteral("mpeg1video"), QStringLiteral("MPEG-1")},
        {QStringLiteral("vp8"), QStringLiteral("VP8")},
        {QStringLiteral("vp9"), QStringLiteral("VP9")},
        {QStringLiteral("theora"), QStringLiteral("Theora")},
        {QStringLiteral("msmpeg4v1"), QStringLiteral("Microsoft MPEG-4 v1")},
        {QStringLiteral("msmpeg4v2"), QStringLiteral("Microsoft MPEG-4 v2")},
        {QStringLiteral("msmpeg4v3"), QStringLiteral("DivX 3")},
        {QStringLiteral("mjpeg"), QStringLiteral("Motion JPEG")},
        {QStringLiteral("prores"), QStringLiteral("ProRes")},
        {QStringLiteral("dnxhd"), QStringLiteral("DNxHD")},
        {QStringLiteral("dvvideo"), QStringLiteral("DV")},
        {QStringLiteral("h263"), QStringLiteral("H.263")},
        {QStringLiteral("flv1"), QStringLiteral("Flash Video")},
        {QStringLiteral("rawvideo"),
         QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "uncompressed video"))},
        {QStringLiteral("rv30"), QStringLiteral("RealVideo 8")},
        {QStringLiteral("rv40"), QStringLiteral("RealVideo 9")},
        {QStringLiteral("svq3"), QStringLiteral("Sorenson Video 3")},
        {QStringLiteral("cinepak"), QStringLiteral("Cinepak")},
        {QStringLiteral("aac"), QStringLiteral("AAC")},
        {QStringLiteral("mp3"), QStringLiteral("MP3")},
        {QStringLiteral("mp2"), QStringLiteral("MP2")},
        {QStringLiteral("ac3"), QStringLiteral("Dolby Digital")},
        {QStringLiteral("eac3"), QStringLiteral("Dolby Digital Plus")},
        {QStringLiteral("truehd"), QStringLiteral("Dolby TrueHD")},
        {QStringLiteral("dts"), QStringLiteral("DTS")},
        {QStringLiteral("alac"), QStringLiteral("Apple Lossless")},
        {QStringLiteral("flac"), QStringLiteral("FLAC")},
        {QStringLiteral("vorbis"), QStringLiteral("Vorbis")},
        {QStringLiteral("opus"), QStringLiteral("Opus")},
        {QStringLiteral("wmav1"), QStringLiteral("WMA 1")},
        {QStringLiteral("wmav2"), QStringLiteral("WMA 2")},
        {QStringLiteral("wmapro"), QStringLiteral("WMA Pro")},
        {QStringLiteral("wmalossless"), QStringLiteral("WMA Lossless")},
        {QStringLiteral("amr_nb"), QStringLiteral("AMR")},
        {QStringLiteral("amr_wb"), QStringLiteral("AMR-WB")},
        {QStringLiteral("subrip"), QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "SubRip subtitles"))},
        {QStringLiteral("ass"), QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "ASS subtitles"))},
        {QStringLiteral("mov_text"), QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "MP4 subtitles"))},
        {QStringLiteral("dvd_subtitle"),
         QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "DVD subtitles"))},
        {QStringLiteral("hdmv_pgs_subtitle"),
         QStringLiteral(QT_TRANSLATE_NOOP("Ffmpeg", "Blu-ray subtitles"))},
    };
    // The lookup below sees "wmv2" whether it was given that name or the whole stream field that
    // starts with it. A codec missing from the table falls back to its own name, which translate
    // returns unchanged when no translation is loaded for it.
    const QString codec = codecName(ffmpegCodec);
    // FFmpeg has a name for every sample layout of PCM; people know one sound.
    if (codec.startsWith(QLatin1String("pcm_")))
        return QStringLiteral("PCM");
    // The names that are words are read in the user's language.
    return QCoreApplication::translate("Ffmpeg", names.value(codec, codec).toUtf8().constData());
}

} // namespace Ffmpeg
