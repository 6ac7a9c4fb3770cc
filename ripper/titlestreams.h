// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dvdread/ifo_types.h>
#include <string>
#include <vector>

namespace Ripper {

enum class StreamKind { Sound, Subtitles };

// A sound or subtitle stream of a title as its IFO describes it.
struct TitleStream {
    StreamKind kind = StreamKind::Sound;
    // The stream's number in the VOB packets: within private stream 1 the substream (AC-3
    // 128-135, DTS 136-143, LPCM 160-167, subpictures 32-63), for MPEG sound its own stream
    // id (192-199). The same number chooses the stream to keep in a copy.
    int id = 0;
    std::string language; // the two-letter ISO 639-1 code; empty when the disc names none
    std::string format;   // sound only: "ac3", "dts", "lpcm" or "mpeg"
    int channels = 0;     // sound only
    bool operator==(const TitleStream &) const = default;
};

// The streams that `chain` (of the title set whose IFO is `vts`) makes available, sound first,
// each kind in the order a player numbers them. Subtitles are the streams shown with the title
// set's picture shape: the wide ones for 16:9, else the 4:3 ones.
std::vector<TitleStream> titleStreams(const ifo_handle_t &vts, const pgc_t &chain);

} // namespace Ripper
