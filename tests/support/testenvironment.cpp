// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TestAppData::TestAppData()
    : m_previousAppData(qgetenv("APPDATA"))
{
    QCoreApplication::setApplicationName(QStringLiteral("Mivora"));
    qputenv("APPDATA", m_root.path().toLocal8Bit());
    QDir().mkpath(temp());
}

TestAppData::~TestAppData()
{
    qputenv("APPDATA", m_previousAppData);
}

QString TestAppData::applicationData() const
{
    return m_root.path() + QStringLiteral("/Mivora");
}

QString TestAppData::temp() const
{
    return applicationData() + QStringLiteral("/temp");
}

void TestAppData::installPristineDatabase() const
{
    const QString target = applicationData() + QStringLiteral("/data.db");
    QFile::remove(target);
    QFile::copy(QStringLiteral(PRISTINE_DATABASE), target);
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}
