// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/titlestreams.h"

namespace Ripper {

namespace {

constexpr int maxSoundStreams = 8;
constexpr int maxSubtitleStreams = 32;
// The display aspect ratio code of a 16:9 title set.
constexpr unsigned wideAspect = 3;

// Language type 1 means the code names a language; two printable letters.
std::string languageOf(unsigned type, std::uint16_t code)
{
    const char first = char(code >> 8);
    const char second = char(code & 0xff);
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (type != 1 || !isLetter(first) || !isLetter(second))
        return {};
    return {char(first | 0x20), char(second | 0x20)};
}

// The IFO's sound coding mode, its name and where its packets are numbered; -1 for a mode
// this does not know, which is not listed.
int soundStreamId(unsigned format, int physical, std::string &name)
{
    switch (format) {
    case 0:
        name = "ac3";
        return 0x80 + physical;
    case 2:
    case 3:
        name = "mpeg";
        return 0xc0 + physical;
    case 4:
        name = "lpcm";
        return 0xa0 + physical;
    case 6:
        name = "dts";
        return 0x88 + physical;
    default:
        return -1;
    }
}

} // namespace

std::vector<TitleStream> titleStreams(const ifo_handle_t &vts, const pgc_t &chain)
{
    std::vector<TitleStream> streams;
    const vtsi_mat_t *attributes = vts.vtsi_mat;
    if (!attributes)
        return streams;
    for (int s = 0; s < maxSoundStreams && s < attributes->nr_of_vts_audio_streams; ++s) {
        // Bit 15: the stream is there; bits 8 to 10: its number in the packets.
        const std::uint16_t control = chain.audio_control[s];
        if (!(control & 0x8000))
            continue;
        const audio_attr_t &attribute = attributes->vts_audio_attr[s];
        TitleStream stream;
        stream.id = soundStreamId(attribute.audio_format, (control >> 8) & 0x07, stream.format);
        if (stream.id < 0)
            continue;
        stream.language = languageOf(attribute.lang_type, attribute.lang_code);
        stream.channels = attribute.channels + 1;
        streams.push_back(stream);
    }
    const bool wide = attributes->vts_video_attr.display_aspect_ratio == wideAspect;
    for (int s = 0; s < maxSubtitleStreams && s < attributes->nr_of_vts_subp_streams; ++s) {
        // Bit 31: the stream is there; bits 24 to 28 its number for 4:3, 16 to 20 for wide.
        const std::uint32_t control = chain.subp_control[s];
        if (!(control & 0x80000000u))
            continue;
        const subp_attr_t &attribute = attributes->vts_subp_attr[s];
        TitleStream stream;
        stream.kind = StreamKind::Subtitles;
        stream.id = 0x20 + int((control >> (wide ? 16 : 24)) & 0x1f);
        stream.language = languageOf(attribute.type, attribute.lang_code);
        streams.push_back(stream);
    }
    return streams;
}

} // namespace Ripper
