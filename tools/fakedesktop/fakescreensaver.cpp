// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakescreensaver.h"

#include "callrecord.h"
#include "grantgate.h"

namespace {
const QString service = QStringLiteral("screensaver");
}

FakeScreenSaver::FakeScreenSaver(CallRecord &record, GrantGate &grants)
    : m_record(record)
    , m_grants(grants)
{}

void FakeScreenSaver::Inhibit(const QString &application, const QString &reason)
{
    // Cookies start at 1 and are never reused.
    const uint cookie = ++m_lastCookie;
    m_record.add(service, QStringLiteral("Inhibit"), {application, reason}, cookie);
    setDelayedReply(true);
    // The cookie is recorded when the call arrives, even if the gate holds the reply back.
    m_grants.pass(message().createReply(cookie));
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    // Any cookie is accepted, known or not. The call is only recorded and answers nothing.
    m_record.add(service, QStringLiteral("UnInhibit"), {cookie});
}
