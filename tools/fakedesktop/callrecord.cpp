// SPDX-License-Identifier: GPL-3.0-or-later
#include "callrecord.h"

#include <QJsonDocument>
#include <QJsonObject>

// The answer defaults to an invalid QVariant, which QJsonValue::fromVariant turns into JSON null.
// This is how calls that answer nothing are shown.
void CallRecord::add(const QString &service, const QString &member, const QVariantList &arguments,
                     const QVariant &answer)
{
    m_calls.append(
        QJsonObject{{QStringLiteral("service"), service},
                    {QStringLiteral("member"), member},
                    {QStringLiteral("arguments"), QJsonArray::fromVariantList(arguments)},
                    {QStringLiteral("answer"), QJsonValue::fromVariant(answer)}});
}

QString CallRecord::json() const
{
    // Compact output keeps the whole record on one line.
    return QString::fromUtf8(QJsonDocument(m_calls).toJson(QJsonDocument::Compact));
}
