// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace Burn {
Q_NAMESPACE

// What a burn makes: a DVD that players play, or an audio CD. The page names it too.
enum class DiscKind { VideoDvd, AudioCd };
Q_ENUM_NS(DiscKind)

// The television standard a video DVD declares; the converted files were made for it.
enum class TvStandard { Pal, Ntsc };

} // namespace Burn
