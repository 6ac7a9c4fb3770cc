// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Claiming names for a conversion's output, so that two runs, or a run and anyone else, never
// write into or replace each other's file.
namespace Conversion {

// Makes an empty file at the path only if nothing is there. Otherwise false, with why in
// `failure`.
bool createExclusively(const QString &path, QString *failure);

// Gives the file at `from` the first free name of base.ext (see freeOutputPath), never
// replacing what took a name meanwhile: that name is passed over for the next free one. Returns
// the new path, or an empty one with why in `failure`, the file staying where it was.
QString moveToFreeName(const QString &from, const QString &base, const QString &extension,
                       QString *failure);

} // namespace Conversion
