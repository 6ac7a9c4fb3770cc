// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text files that describe a disc image (a CUE sheet, a cdrdao TOC) and the data files they
// name. Burning programs write those names relative to the sheet's own folder.
namespace CdRip {

// A sheet is a few lines per track; a bigger file was picked by mistake and is not read.
constexpr qint64 largestSheet = 1024 * 1024;

// True for a path that names a CUE sheet or a TOC file, by its suffix.
bool isImageSheet(const QString &path);

// Every file the sheet's FILE, AUDIOFILE and DATAFILE lines name, resolved against `folder`,
// in the order written; nothing for a sheet that cannot be read.
QStringList sheetDataFiles(const QByteArray &sheet, const QString &folder);

// True when every FILE line of the CUE sheet names raw sectors (BINARY), as libcdio reads them,
// rather than a WAVE or MP3 file.
bool cueHoldsRawSectors(const QByteArray &cue);

// The TOC with every relative file name made absolute against `folder`. libcdio resolves them
// against the working directory instead, which a reading thread must never change.
QByteArray tocWithAbsoluteFiles(const QByteArray &toc, const QString &folder);

} // namespace CdRip
