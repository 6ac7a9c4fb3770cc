// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace Run {

// The folder of ripped CD tracks: "Album 2026-12-17 9-05-03", a new one for every rip.
QString albumFolderName(const QDateTime &when);
// The album folder for the ripped tracks in `tracksFolder`: a rip names the folder of its tracks
// after the album when the disc's CD-Text says which (temp/<time>/<album>/), and the album folder
// is named alike; any other gets the dated name.
QString albumFolderName(const QString &tracksFolder, const QString &tempFolder,
                        const QDateTime &when);

// Why `name` cannot be an output name, or nothing when it can. The name is used as typed, so
// spaces at its ends would be lost on the way to the file, and a separator would put the
// output in another folder.
QString outputNameProblem(const QString &name);

} // namespace Run
