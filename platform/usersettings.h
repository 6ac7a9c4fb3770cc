// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user chose last (the output, the output folder, where the file choosers were), kept
// between launches in "settings.ini" in the application data folder. An unknown key reads as
// an empty text.
namespace Platform {

QString userSetting(const QString &key);
void setUserSetting(const QString &key, const QString &value);

} // namespace Platform
