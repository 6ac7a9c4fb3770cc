// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Conversion {

// The first free name of base.ext, base (New).ext, base (New)(2).ext, base (New)(3).ext ...
// A name counts as taken by anything there, a link to nowhere too.
QString freeOutputPath(const QString &base, const QString &extension);

// Where a conversion writes until it has succeeded: a hidden name of its own beside the final
// one, <folder>/.<name>.<token>.part.<ext>, whose last suffix is still the extension FFmpeg
// picks its muxer from. The random token keeps runs of the same base apart.
QString partialOutputPath(const QString &outputBase, const QString &extension);

// True only for a path of partialOutputPath's shape, so that removing a recorded partial can
// never take a user's file.
bool isPartialOutputPath(const QString &path);

// The file name part of a path, cut at the last "/" or, failing that, the last backslash.
QString fileNamePart(const QString &path);

} // namespace Conversion
