// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace Platform {

void appendLogLine(const QString &path, const QString &line)
{
    // A missing file has size 0 and is never rotated; the check comes before the write, so a log
    // can pass the limit by one line.
    if (QFileInfo(path).size() >= maxLogBytes) {
        const QString previous = path + QStringLiteral(".1");
        // The old copy goes first, since QFile::rename does not overwrite an existing file.
        QFile::remove(previous);
        QFile::rename(path, previous);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&file) << line << '\n';
}

} // namespace Platform
