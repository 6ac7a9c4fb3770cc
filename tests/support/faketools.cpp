// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faketools.h"

#include <QFile>
#include <QTextStream>

FakeTools::FakeTools()
    : m_previousPath(qgetenv("PATH"))
{
    qputenv("PATH", m_folder.path().toLocal8Bit() + ':' + m_previousPath);
}

FakeTools::~FakeTools()
{
    qputenv("PATH", m_previousPath);
}

void FakeTools::add(const QString &name, const QStringList &scenario)
{
    const QString tool = m_folder.filePath(name);
    QFile::remove(tool);
    QFile::copy(QStringLiteral(FAKETOOL_PATH), tool);
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile steps(tool + QStringLiteral(".scenario"));
    steps.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream(&steps) << scenario.join(QLatin1Char('\n')) << '\n';
}

QList<QStringList> FakeTools::recordedRuns(const QString &recordFile)
{
    QFile file(recordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> runs{{}};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line == QLatin1String("--"))
            runs << QStringList();
        else if (!line.isEmpty())
            runs.last() << line;
    }
    runs.removeLast();
    return runs;
}
