// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QVariant>

// Every call the services took, in order, and what they answered.
class CallRecord
{
public:
    void add(const QString &service, const QString &member, const QVariantList &arguments,
             const QVariant &answer = {});
    // A JSON array of {service, member, arguments, answer}.
    QString json() const;

private:
    QJsonArray m_calls;
};
