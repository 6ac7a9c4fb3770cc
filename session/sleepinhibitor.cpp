// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/sleepinhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace Session {

namespace {

// The screen saver's service name also serves as its interface name in both Inhibit and UnInhibit.
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Sent without waiting for a reply, so giving a cookie back never blocks, even from a destructor
// or a late answer.
void giveBackCookie(const QDBusConnection &sessionBus, uint cookie)
{
    QDBusMessage unInhibit = QDBusMessage::createMethodCall(
        screenSaverService, screenSaverPath, screenSaverService, QStringLiteral("UnInhibit"));
    unInhibit << cookie;
    // Nothing is left to do whatever the answer; a screen saver that went away dropped the
    // cookie with its own end.
    sessionBus.send(unInhibit);
}

} // namespace

SleepInhibitor::SleepInhibitor(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                               QObject *parent)
    : QObject(parent)
    , m_systemBus(systemBus)
    , m_sessionBus(sessionBus)
{}

SleepInhibitor::~SleepInhibitor()
{
    // Closes the lock and returns a cookie held now; answers still on their way are handled by the
    // parentless watchers.
    release();
}

void SleepInhibitor::hold(const QString &reason)
{
    // Set before the early return, so a hold that follows a release while a request is out makes
    // that request's answer keep the lock.
    m_wanted = true;
    // Example: hold, release, then hold again before the answer: m_asking stops a second request,
    // and m_wanted being true again lets the pending answer be kept.
    if (m_asking || isHeld())
        return;
    m_reason = reason;
    askLoginManager();
}

void SleepInhibitor::release()
{
    m_wanted = false;
    // Dropping this copy of the descriptor lets the lock close, which ends the login manager's
    // block.
    m_loginLock = QDBusUnixFileDescriptor();
    if (m_screenSaverCookie)
        giveBackCookie(m_sessionBus, *m_screenSaverCookie);
    // m_asking stays as it is: a request on its way still counts, and its answer sees m_wanted
    // false.
    m_screenSaverCookie.reset();
}

bool SleepInhibitor::isHeld() const
{
    return m_loginLock.isValid() || m_screenSaverCookie.has_value();
}

// The watchers have no parent: an answer that arrives after this object has gone still comes
// to them, so that a cookie granted too late is given back. A lock that nobody takes closes
// with the answer.
void SleepInhibitor::askLoginManager()
{
    m_asking = true;
    const QString login = QStringLiteral("org.freedesktop.login1");
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        login, QStringLiteral("/org/freedesktop/login1"), login + QStringLiteral(".Manager"),
        QStringLiteral("Inhibit"));
    // "sleep:idle" covers both sleeping and idling into sleep, and "block" holds them off until
    // the descriptor closes.
    inhibit << QStringLiteral("sleep:idle") << QStringLiteral("Mivora") << m_reason
            << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(inhibit));
    // The watcher itself is the connection's context, so the lambda runs even after this object is
    // gone, and the QPointer says whether it still exists.
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [self = QPointer(this)](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                if (self)
                    self->onLoginManagerAnswer(call);
            });
}

void SleepInhibitor::askScreenSaver()
{
    m_asking = true;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        screenSaverService, screenSaverPath, screenSaverService, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Mivora") << m_reason;
    auto *watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(inhibit));
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [self = QPointer(this), sessionBus = m_sessionBus](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                if (self) {
                    self->onScreenSaverAnswer(call);
                    return;
                }
                const QDBusPendingReply<uint> cookie = *call;
                if (!cookie.isError())
                    giveBackCookie(sessionBus, cookie.value());
            });
}

void SleepInhibitor::onLoginManagerAnswer(QDBusPendingCallWatcher *call)
{
    m_asking = false;
    const QDBusPendingReply<QDBusUnixFileDescriptor> lock = *call;
    // An error and an invalid descriptor both fall back to the screen saver, but only while a hold
    // is still wanted.
    if (lock.isError() || !lock.value().isValid()) {
        if (m_wanted)
            askScreenSaver();
        return;
    }
    // When released meanwhile, the descriptor is not stored and closes once the reply is gone.
    if (m_wanted)
        m_loginLock = lock.value();
}

void SleepInhibitor::onScreenSaverAnswer(QDBusPendingCallWatcher *call)
{
    m_asking = false;
    const QDBusPendingReply<uint> cookie = *call;
    // A refused or failed request leaves nothing held; isHeld stays false and nothing is retried.
    if (cookie.isError())
        return;
    if (m_wanted)
        m_screenSaverCookie = cookie.value();
    else
        giveBackCookie(m_sessionBus, cookie.value());
}

} // namespace Session
