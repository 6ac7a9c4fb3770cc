#pragma once

#include <QString>

namespace Conversion {

// The first free name of base.ext, base (New).ext, base (New)(2).ext, base (New)(3).ext ...
QString freeOutputPath(const QString &base, const QString &extension);

// The file name part of a path, cut at the last "/" or, failing that, the last backslash.
QString fileNamePart(const QString &path);

} // namespace Conversion
