// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Puts stand-ins for external programs first on PATH for the life of the object. Each tool
// follows a scenario of steps (see tools/faketool.cpp), for example {"write oops", "exit 1"}.
class FakeTools
{
public:
    FakeTools();
    ~FakeTools();

    void add(const QString &name, const QStringList &scenario);
    QString folder() const { return m_folder.path(); }
    // A file in the fake tools' folder, for recorded arguments or captured output.
    QString file(const QString &name) const { return m_folder.filePath(name); }
    // The argument lists recorded by "record FILE" steps, one list per run.
    static QList<QStringList> recordedRuns(const QString &recordFile);

private:
    QTemporaryDir m_folder;
    QByteArray m_previousPath;
};
