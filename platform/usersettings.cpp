// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/usersettings.h"

#include "platform/appfolders.h"

#include <QSettings>

namespace Platform {

namespace {

QString settingsPath()
{
    return AppFolders::applicationData() + QStringLiteral("/settings.ini");
}

} // namespace

QString userSetting(const QString &key)
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key).toString();
}

void setUserSetting(const QString &key, const QString &value)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue(key, value);
}

} // namespace Platform
