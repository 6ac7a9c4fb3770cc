// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The version file the web site publishes: the newest version on its first line, then one line
// per new feature.
namespace Update {

struct VersionFile {
    QString firstLine; // as received, carriage return and all
    QStringList features;
};

// Cut at the first NUL byte, then split at every line feed; empty lines are kept.
VersionFile readVersionFile(const QByteArray &body);

// Three (or fewer) dot-separated whole numbers, white space around them allowed.
bool isVersionText(const QString &text);

// Compared component by component as numbers; a component that is missing or not a number
// counts as 0.
bool isNewer(const QString &remote, const QString &local);

// The question put to the user about a newer version.
QString newVersionQuestion(const VersionFile &file);

} // namespace Update
