// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/newfolder.h"

#include <QDir>

namespace Platform {

namespace {

// Beyond this many, something else than taken names keeps the folder from being made.
constexpr int mostCopies = 999;

} // namespace

QString makeNewFolder(const QString &parent, const QString &name)
{
    QDir place(parent);
    if (name.isEmpty() || !place.mkpath(QStringLiteral(".")))
        return {};
    for (int copy = 1; copy <= mostCopies; ++copy) {
        const QString folder = copy == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(copy);
        if (place.mkdir(folder))
            return place.filePath(folder);
    }
    return {};
}

} // namespace Platform
