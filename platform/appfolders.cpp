#include "platform/appfolders.h"

#include <QCoreApplication>
#include <QDir>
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
    return join(applicationData(), QStringLiteral("temp"));
}

QString tempWithSeparator()
{
    return temp() + QDir::separator();
}

QString database()
{
    return join(applicationData(), QStringLiteral("data.db"));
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
