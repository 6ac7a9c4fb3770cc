// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace Burn {

// When the file was created, in UTC: its birth time where the file system keeps one, else the
// time it was last written, which for a converted file is when the conversion finished.
QDateTime fileCreationTime(const QString &path);

// The time-stamp name yyyyMMddhhmmsszzz (UTC) with the extension, so that a listing sorted by
// name gives the files in the order they were made.
QString timeStampName(const QDateTime &created, const QString &extension);

} // namespace Burn
