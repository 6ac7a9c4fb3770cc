// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user folders and files of Mivora. Folder paths that end in "WithSeparator" carry the
// trailing native separator that the scripts expect; every other path has none.
namespace AppFolders {

// APPDATA (or appdata) when set and not empty, else the XDG data home.
QString dataRoot();
// dataRoot() + separator + application name.
QString applicationData();
// "temp" in the application data folder; when that is a link, or this process keeps to its own,
// a folder of this run's own inside it.
QString temp();
bool tempIsRunFolder();
// From now on temp() is a folder of this process's own: for a program that runs beside a window
// of the same user, whose closing empties the shared temp folder. Called before any thread runs.
void keepTempToThisRun();
// A temp folder of another Mivora that is still running, which emptying temp leaves alone.
bool isOtherLiveRunFolder(const QString &path);
QString tempWithSeparator();
QString database();
// The media list as last kept, for the next start.
QString listJournal();
QString threadLog();
QString diagnosticLog();
QString musicWithSeparator();
QString moviesWithSeparator();
QString homeFolder();

// The folder of the running program, where its own tools and data are installed.
QString programFolder();

// Creates the temp folder with every missing parent; the outcome is left to later writes.
void ensureTempFolder();

} // namespace AppFolders
