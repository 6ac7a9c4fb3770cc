// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a DVD rip puts its files.
namespace DvdRip {

// A new folder in the temp folder named after the rip's start in Unix seconds (10 digits), which
// the page reads back to tell the items of one rip from another's.
QString ripFolder(qint64 unixSeconds);

// "<volume>_Title_<title>.vob". The volume label comes from the disc, so whatever it holds that
// would lead out of the rip folder or break the name (separators, control characters) becomes
// "_": a label decides the name, never the place.
QString titleFileName(const QString &volumeName, const QString &title);

// The FFmpeg metadata file of a ripped title's chapters, beside its .vob: the conversion reads
// it from there.
QString chaptersFileFor(const QString &titlePath);

} // namespace DvdRip
