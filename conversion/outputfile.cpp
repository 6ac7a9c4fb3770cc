// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/outputfile.h"

#include "conversion/outputnames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

namespace Conversion {

namespace {

// Names that turn out taken one after the other that often mean something is wrong with the
// folder, not that others keep taking them.
constexpr int namingAttempts = 100;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// 0 once renamed, else the error: EEXIST when the name is taken.
int renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // Some network and user-space file systems cannot rename that way: the name is claimed with
    // a file made only if nothing is there, which the plain rename then replaces.
    const int claim = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (claim < 0)
        return errno;
    ::close(claim);
    if (::rename(from.constData(), to.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(to.constData());
    return error;
}

} // namespace

bool createExclusively(const QString &path, QString *failure)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    *failure = QCoreApplication::translate("Conversion", "Cannot create %1: %2")
                   .arg(path, file.errorString());
    return false;
}

QString moveToFreeName(const QString &from, const QString &base, const QString &extension,
                       QString *failure)
{
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        const QString target = freeOutputPath(base, extension);
        const int error =
            renameWithoutReplacing(QFile::encodeName(from), QFile::encodeName(target));
        if (error == 0)
            return target;
        if (error != EEXIST) {
            *failure = QCoreApplication::translate("Conversion", "Cannot name the output %1: %2")
                           .arg(target, systemError(error));
            return {};
        }
    }
    *failure = QCoreApplication::translate(
                   "Conversion", "Cannot name the output: every free name of %1.%2 was taken")
                   .arg(base, extension);
    return {};
}

} // namespace Conversion
