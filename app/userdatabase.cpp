// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userdatabase.h"

#include "platform/appfolders.h"
#include "presets/presetcatalogue.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UserDatabase {

namespace {

Preparation failure(const QString &problem)
{
    return {Outcome::Failed, problem};
}

// Replaces whatever has the new name, as mv -f does; Qt's own renames refuse to.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Empty once the pristine catalogue is in place, else what the user must fix.
QString installPristine(const QString &database, const QString &pristine)
{
    const QString folder = QFileInfo(database).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Startup", "Mivora cannot create its data folder "
                                                      "%1. Please check that you may write "
                                                      "there, then start Mivora again.")
            .arg(QDir::toNativeSeparators(folder));
    const QString copy = database + QStringLiteral(".new");
    QFile::remove(copy); // left by a start that was cut short
    // The installed file is read-only, while the user's copy keeps their usage counts.
    if (QFile::copy(pristine, copy) &&
        QFile::setPermissions(copy,
                              QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner) &&
        renameOver(copy, database))
        return {};
    QFile::remove(copy);
    return QCoreApplication::translate(
               "Startup",
               "Mivora cannot write its preset catalogue into %1. Please check "
               "that the folder is writable and the disk is not full, then start Mivora again.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

Preparation prepare(const QString &database, const QString &pristine)
{
    const QFileInfo existing(database);
    // The link is the user's doing, and its target may come back: it is left alone.
    if (existing.isSymLink() && !existing.exists())
        return failure(QCoreApplication::translate(
                           "Startup",
                           "The preset catalogue %1 is a link to a file that does not exist. "
                           "Please remove the link or restore its target, then start Mivora "
                           "again.")
                           .arg(QDir::toNativeSeparators(database)));
    const bool found = existing.exists();
    if (found && PresetCatalogue(database).isUsable())
        return {Outcome::Kept, {}};
    // Checked before a damaged catalogue is moved aside, which would then be for nothing.
    if (!QFileInfo(pristine).isFile())
        return failure(
            QCoreApplication::translate("Startup", "data.db not found. Please try re-installing!"));
    if (found && !renameOver(database, database + QStringLiteral(".broken")))
        return failure(QCoreApplication::translate(
                           "Startup",
                           "The preset catalogue %1 is damaged and cannot be replaced. Please "
                           "check that %2 is writable, then start Mivora again.")
                           .arg(QDir::toNativeSeparators(database),
                                QDir::toNativeSeparators(existing.absolutePath())));
    const QString problem = installPristine(database, pristine);
    if (!problem.isEmpty())
        return failure(problem);
    return {found ? Outcome::Restored : Outcome::Installed, {}};
}

QString installedPristine()
{
    return QDir::cleanPath(
        QDir(AppFolders::programFolder()).filePath(QStringLiteral(MIVORA_PRISTINE_FROM_PROGRAM)));
}

} // namespace UserDatabase
