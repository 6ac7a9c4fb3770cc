// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Plays the user of the next file chooser that opens: picks these files of `folder` and accepts.
void chooseWhenAsked(const QString &folder, const QStringList &names);
