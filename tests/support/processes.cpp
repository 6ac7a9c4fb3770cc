// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/processes.h"

#include <algorithm>
#include <QFile>
#include <QTest>

namespace Processes {

bool runs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype nameEnd = text.lastIndexOf(')');
    return nameEnd > 0 && text.mid(nameEnd + 2, 1) != "Z";
}

QList<qint64> idsIn(const QString &pidFile)
{
    QList<qint64> pids;
    QFile file(pidFile);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                pids << line.toLongLong();
        }
    }
    return pids;
}

bool noneRunning(const QList<qint64> &pids)
{
    return QTest::qWaitFor([&] { return std::none_of(pids.begin(), pids.end(), runs); }, 2000);
}

} // namespace Processes
