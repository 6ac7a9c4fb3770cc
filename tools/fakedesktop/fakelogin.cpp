// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakelogin.h"

#include "callrecord.h"
#include "grantgate.h"

#include <fcntl.h>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <unistd.h>

namespace {
const QString service = QStringLiteral("login1");
}

FakeLogin::FakeLogin(CallRecord &record, GrantGate &grants, bool refuses)
    : m_record(record)
    , m_grants(grants)
    , m_refuses(refuses)
{}

void FakeLogin::Inhibit(const QString &what, const QString &who, const QString &why,
                        const QString &mode)
{
    int ends[2];
    // A refusing manager never creates a pipe. When pipe2 fails, the call is refused the same way.
    // The recorded answer is this same bool. O_CLOEXEC keeps both ends out of programs started
    // later.
    const bool grants = !m_refuses && pipe2(ends, O_CLOEXEC) == 0;
    m_record.add(service, QStringLiteral("Inhibit"), {what, who, why, mode}, grants);
    if (!grants) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Permission denied"));
        return;
    }
    watchForClose(ends[0]);
    // The reply goes out through the gate, possibly later. The delayed reply stops Qt from sending
    // an empty reply when this slot returns.
    setDelayedReply(true);
    // The answer carries its own copy; only the caller's copy may keep the lock open.
    m_grants.pass(message().createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]))));
    close(ends[1]);
}

void FakeLogin::watchForClose(int readEnd)
{
    // The read end turns readable both on data and on end of file, which comes once every copy of
    // the write end is closed.
    auto *notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, readEnd] {
        char byte;
        // A byte read means the lock is still held. Only end of file or a read error goes on to
        // end the lock.
        if (read(readEnd, &byte, 1) > 0)
            return;
        // Disabled first so the closed descriptor fires no more. deleteLater is used because this
        // runs inside the notifier's own signal.
        notifier->setEnabled(false);
        notifier->deleteLater();
        close(readEnd);
        m_record.add(service, QStringLiteral("LockClosed"), {});
    });
}
