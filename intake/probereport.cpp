// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/probereport.h"

#include "ffmpeg/progressoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Intake {

QStringList pathParts(const QString &path)
{
    // When there is no separator, lastIndexOf gives -1, so the whole path is the name and the
    // folder is empty. For example, "/a/b.c.mkv" gives "b.c.mkv", "/a/" and "b.c".
    const qsizetype separator = path.lastIndexOf(QDir::separator());
    const QString name = path.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return {name, path.left(separator + 1), dot < 0 ? name : name.left(dot)};
}

int thumbnailSeekSeconds(const QString &duration)
{
    const int seconds = Ffmpeg::clockSeconds(duration);
    // Examples: 19 s gives 1, 25 s gives 1, and 3600 s gives 180.
    return seconds < 20 ? 1 : seconds / 20;
}

QString refusalOf(const ProbeReport &report)
{
    if (!report.pathRefusal.isEmpty())
        return report.pathRefusal;
    if (report.videoInfo.isEmpty() && report.audioInfo.isEmpty())
        return QCoreApplication::translate("Intake", "FFmpeg finds no picture or sound in it");
    return {};
}

QString reserveThumbnailPath(const QString &tempFolder, qint64 secondsSinceEpoch)
{
    const QString base = tempFolder + QDir::separator() + QString::number(secondsSinceEpoch);
    QString name = base + QStringLiteral(".png");
    for (int taken = 1;; ++taken) {
        QFile file(name);
        // NewOnly fails when the name exists, and then the next suffix is tried. If opening fails
        // and there is still no such file, the folder cannot be written. The created file stays
        // empty on disk.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (!file.exists())
            return {};
        name = base + QLatin1Char('-') + QString::number(taken) + QStringLiteral(".png");
    }
}

} // namespace Intake
