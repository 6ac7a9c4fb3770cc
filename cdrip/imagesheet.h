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

enum class SheetKind { None, Cue, Toc };

// What kind of sheet a path names, by its suffix in any case.
SheetKind sheetKind(const QString &path);

// Every file the sheet's FILE, AUDIOFILE and DATAFILE lines name, resolved against `folder`,
// in the order written; nothing for a sheet that cannot be read.
QStringList sheetDataFiles(const QByteArray &sheet, const QString &folder);

// True when the CUE sheet names exactly one file, of raw sectors (BINARY): libcdio takes all of a
// CUE's data from one BIN, so a sheet over several files, or over a WAVE or MP3 file, is beyond it.
bool cueReadsOneRawFile(const QByteArray &cue);

// A data file as a copy of its sheet names it: by a short name in the copy's own folder.
struct SheetLink {
    QString name;      // in the copy's folder
    QByteArray target; // the data file's path as the file system spells it
};

// A TOC whose quoted data file names all name links in `linkFolder` instead: file1.bin for the
// first file it names, file2.bin for the next other one, and so on. libcdio resolves a relative
// name against the working directory, which a reading thread must never change, and reads no
// line past 512 bytes, which a name within a deep folder can outgrow.
struct LinkedToc {
    QByteArray toc;
    QList<SheetLink> links; // targets resolved against `folder`, the TOC's own
};
LinkedToc tocOverLinks(const QByteArray &toc, const QString &folder, const QString &linkFolder);

} // namespace CdRip
