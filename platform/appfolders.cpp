// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"

#include <cerrno>
#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(const QString &folder)
{
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

QString join(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

const QString runFolderPrefix = QStringLiteral("Mivora run ");
bool keepsOwnRunFolder = false;

} // namespace

namespace AppFolders {

QString dataRoot()
{
    for (const char *name : {"APPDATA", "appdata"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QDir::toNativeSeparators(QDir::cleanPath(value));
    }
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString applicationData()
{
    return join(dataRoot(), QCoreApplication::applicationName());
}

QString temp()
{
    const QString folder = join(applicationData(), QStringLiteral("temp"));
    // A temp folder that is a link (to a scratch disk, say) may hold the user's own files:
    // Mivora then keeps to a folder of its own in there, made for this run, so emptying temp
    // can never reach anything it did not make.
    if (tempIsRunFolder())
        return join(folder, runFolderPrefix + QString::number(QCoreApplication::applicationPid()));
    return folder;
}

bool tempIsRunFolder()
{
    return keepsOwnRunFolder ||
           QFileInfo(join(applicationData(), QStringLiteral("temp"))).isSymLink();
}

void keepTempToThisRun()
{
    keepsOwnRunFolder = true;
}

bool isOtherLiveRunFolder(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(runFolderPrefix))
        return false;
    bool number = false;
    const qint64 pid = name.mid(runFolderPrefix.size()).toLongLong(&number);
    if (!number || pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    // EPERM: the process lives, it only belongs to somebody else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString tempWithSeparator()
{
    return temp() + QDir::separator();
}

QString database()
{
    return join(applicationData(), QStringLiteral("data.db"));
}

QString listJournal()
{
    return join(applicationData(), QStringLiteral("list.db"));
}

QString threadLog()
{
    return join(temp(), QStringLiteral("log.txt"));
}

QString diagnosticLog()
{
    return join(applicationData(), QStringLiteral("log.txt"));
}

QString musicWithSeparator()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
}

QString moviesWithSeparator()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
}

QString homeFolder()
{
    return QDir::homePath();
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

void ensureTempFolder()
{
    QDir().mkpath(temp());
}

} // namespace AppFolders
