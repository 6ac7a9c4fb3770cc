#pragma once

#include <optional>
#include <QString>

namespace Burn {

// What a burn makes: a DVD that players play, or an audio CD.
enum class DiscKind { VideoDvd, AudioCd };

// The television standard a video DVD declares; the converted files were made for it.
enum class TvStandard { Pal, Ntsc };

// The names the page uses for the two kinds ("dvd", "cd"); nothing for any other name.
std::optional<DiscKind> discKindNamed(const QString &name);

} // namespace Burn
