// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userdatabase.h"

#include "platform/appfolders.h"
#include "presets/presetcatalogue.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace UserDatabase {

namespace {

// Far longer than a preparation takes, so a live start's lock is never taken for a dead one's.
constexpr int staleLockMilliseconds = 30000;
// A second start, such as a double click, waits for the first to finish rather than give up.
constexpr int lockWaitMilliseconds = 5000;

Preparation failure(const QString &problem)
{
    return {Outcome::Failed, problem, {}};
}

QString cannotWriteInto(const QString &folder)
{
    return QCoreApplication::translate(
               "Startup",
               "Mivora cannot write its preset catalogue into %1. Please check "
               "that the folder is writable and the disk is not full, then start Mivora again.")
        .arg(QDir::toNativeSeparators(folder));
}

// Replaces whatever has the new name, as mv -f does; Qt's own renames refuse to.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The first name no damaged catalogue has yet: the oldest keeps data.db.broken, each later one
// is numbered, so that none of them is ever lost.
QString freeBrokenName(const QString &database)
{
    const QString first = database + QStringLiteral(".broken");
    QString name = first;
    for (int number = 1; isTaken(name); ++number)
        name = first + QStringLiteral("-%1").arg(number);
    return name;
}

// Whether the pristine catalogue is now in place, copied beside it and renamed, so that a full
// disk never leaves half a database under its name.
bool installPristine(const QString &database, const QString &pristine)
{
    const QString copy = database + QStringLiteral(".new");
    QFile::remove(copy); // left by a start that was cut short
    // The installed file is read-only, while the user's copy keeps their usage counts.
    if (QFile::copy(pristine, copy) &&
        QFile::setPermissions(copy,
                              QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner) &&
        renameOver(copy, database))
        return true;
    QFile::remove(copy);
    return false;
}

// Called with the folder locked.
Preparation prepareLocked(const QString &database, const QString &pristine)
{
    const bool found = isTaken(database);
    if (found && PresetCatalogue(database).isUsable())
        return {Outcome::Kept, {}, {}};
    // Checked before a damaged catalogue is moved aside: where the pristine one cannot be read
    // either, the fault lies in this system (no SQLite driver, say), not in the user's file.
    if (!QFileInfo(pristine).isFile())
        return failure(QCoreApplication::translate("Startup",
                                                   "The preset catalogue installed with Mivora, "
                                                   "%1, is missing. Please re-install Mivora.")
                           .arg(QDir::toNativeSeparators(pristine)));
    if (!PresetCatalogue(pristine).isUsable())
        return failure(QCoreApplication::translate(
                           "Startup",
                           "The preset catalogue installed with Mivora, %1, cannot be read, so "
                           "Mivora has left your own as it is. Please check that the SQLite "
                           "driver of Qt is installed, or re-install Mivora.")
                           .arg(QDir::toNativeSeparators(pristine)));
    const QString folder = QFileInfo(database).absolutePath();
    const QString brokenName = found ? freeBrokenName(database) : QString();
    if (found && !renameOver(database, brokenName))
        return failure(
            QCoreApplication::translate(
                "Startup", "The preset catalogue %1 is damaged and cannot be replaced. Please "
                           "check that %2 is writable, then start Mivora again.")
                .arg(QDir::toNativeSeparators(database), QDir::toNativeSeparators(folder)));
    if (!installPristine(database, pristine)) {
        if (found)
            renameOver(brokenName, database);
        return failure(cannotWriteInto(folder));
    }
    // A copy of a readable original that cannot be read here tells of the folder (one on a
    // network disk without locking, say): the user's own file goes back to its name.
    if (!PresetCatalogue(database).isUsable()) {
        if (found)
            renameOver(brokenName, database);
        else
            QFile::remove(database);
        return failure(QCoreApplication::translate(
                           "Startup",
                           "Mivora cannot read its preset catalogue in %1, not even a fresh copy "
                           "of the original presets, so it has left your own as it is. Please "
                           "check that this folder allows file locking (some network folders do "
                           "not), then start Mivora again.")
                           .arg(QDir::toNativeSeparators(folder)));
    }
    if (!found)
        return {Outcome::Installed, {}, {}};
    return {Outcome::Restored, {}, QFileInfo(brokenName).fileName()};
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
    // A readable catalogue needs nothing done, and reading it needs no lock: a start that
    // repairs one renames each file into place whole, so a reader finds the old file or the new
    // one, never half of one. Most starts so make no lock file, whose creation waits for the
    // disk (it is synced), and a folder the user may only read keeps working; a repair takes the
    // lock and looks again under it.
    if (existing.isFile() && PresetCatalogue(database).isUsable())
        return {Outcome::Kept, {}, {}};
    const QString folder = existing.absolutePath();
    if (!QDir().mkpath(folder))
        return failure(QCoreApplication::translate("Startup",
                                                   "Mivora cannot create its data folder "
                                                   "%1. Please check that you may write "
                                                   "there, then start Mivora again.")
                           .arg(QDir::toNativeSeparators(folder)));
    // Two starts at once would each move and copy the same files under the other's feet.
    QLockFile lock(database + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockMilliseconds);
    if (!lock.tryLock(lockWaitMilliseconds)) {
        if (lock.error() == QLockFile::LockFailedError)
            return failure(QCoreApplication::translate(
                "Startup", "Another start of Mivora is still making the preset catalogue ready. "
                           "Please start Mivora again in a moment."));
        return failure(cannotWriteInto(folder));
    }
    return prepareLocked(database, pristine);
}

QString installedPristine()
{
    return QDir::cleanPath(
        QDir(AppFolders::programFolder()).filePath(QStringLiteral(MIVORA_PRISTINE_FROM_PROGRAM)));
}

} // namespace UserDatabase
