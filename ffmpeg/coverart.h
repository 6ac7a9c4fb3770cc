// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/sourcefacts.h"

#include <QStringList>

// Keeping a music file's cover picture in the sound file made from it.
namespace Ffmpeg {

// Words of an audio preset (starting with "-vn") for one input. A preset that says how a
// picture is written ("-disposition:v attached_pic", beside "-c:v copy") keeps the input's cover
// art when it is a PNG or JPEG, the pictures every such container takes: "-vn", which would
// block even a picture mapped by name, becomes maps of the first sound and the cover. Any
// other preset, or an input without such a cover, keeps "-vn".
QStringList withCoverArt(QStringList words, const SourceFacts &source);

} // namespace Ffmpeg
