// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the desktop does for Mivora: neither call waits, and a failure is silent.
namespace DesktopActions {

// Opens the file manager on the file's folder with the file selected where the file manager
// can do that, else just opens the folder.
void showInFileManager(const QString &path);

// Opens the folder itself in the file manager.
void openFolder(const QString &folder);

void openWebPage(const QString &url);

} // namespace DesktopActions
