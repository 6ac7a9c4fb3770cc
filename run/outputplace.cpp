// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/outputplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Run {

QString albumFolderName(const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    return QStringLiteral("Album %1-%2-%3 %4-%5-%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second());
}

QString albumFolderName(const QString &tracksFolder, const QString &tempFolder,
                        const QDateTime &when)
{
    const QFileInfo tracks(tracksFolder);
    const QFileInfo rip(tracks.absolutePath());
    if (QDir(rip.absolutePath()) == QDir(tempFolder))
        return tracks.fileName();
    return albumFolderName(when);
}

QString outputNameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Run", "The output name cannot be empty.");
    if (name != name.trimmed())
        return QCoreApplication::translate("Run",
                                           "The output name cannot begin or end with a space.");
    if (name.contains(QLatin1Char('/')))
        return QCoreApplication::translate("Run", "The output name cannot contain \"/\".");
    return {};
}

} // namespace Run
