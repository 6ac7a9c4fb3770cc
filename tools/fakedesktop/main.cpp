// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: fakedesktop [--without notifications|login1|screensaver]... [--no-actions]
//                    [--refusing-login1] [--holding-grants]
// Connects to the session bus in DBUS_SESSION_BUS_ADDRESS and owns the services not left out;
// the login manager, a system service, is on the same bus. With --holding-grants, locks and
// cookies are answered only once the test opens the gate. org.mivora.FakeDesktop is taken last,
// so its owner being there means every service is.

#include "callrecord.h"
#include "control.h"
#include "fakelogin.h"
#include "fakenotifications.h"
#include "fakescreensaver.h"
#include "grantgate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>

namespace {

bool serve(QDBusConnection &bus, const QString &service, const QString &path, QObject *object)
{
    return bus.registerObject(path, object, QDBusConnection::ExportAllSlots) &&
           bus.registerService(service);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption without(QStringLiteral("without"), QStringLiteral("Leave out"),
                                     QStringLiteral("service"));
    const QCommandLineOption noActions(QStringLiteral("no-actions"),
                                       QStringLiteral("Notifications without actions"));
    const QCommandLineOption refusingLogin(QStringLiteral("refusing-login1"),
                                           QStringLiteral("The login manager refuses locks"));
    const QCommandLineOption holdingGrants(QStringLiteral("holding-grants"),
                                           QStringLiteral("Answer locks and cookies on request"));
    parser.addOptions({without, noActions, refusingLogin, holdingGrants});
    parser.process(application);
    const QStringList leftOut = parser.values(without);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCritical("fakedesktop: no session bus");
        return 1;
    }
    CallRecord record;
    GrantGate grants(bus, parser.isSet(holdingGrants));
    FakeNotifications notifications(record, bus, !parser.isSet(noActions));
    FakeLogin login(record, grants, parser.isSet(refusingLogin));
    FakeScreenSaver screenSaver(record, grants);
    Control control(record, notifications, grants);
    bool served = true;
    if (!leftOut.contains(QStringLiteral("notifications")))
        served &= serve(bus, QStringLiteral("org.freedesktop.Notifications"),
                        QStringLiteral("/org/freedesktop/Notifications"), &notifications);
    if (!leftOut.contains(QStringLiteral("login1")))
        served &= serve(bus, QStringLiteral("org.freedesktop.login1"),
                        QStringLiteral("/org/freedesktop/login1"), &login);
    if (!leftOut.contains(QStringLiteral("screensaver")))
        served &= serve(bus, QStringLiteral("org.freedesktop.ScreenSaver"),
                        QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver);
    served &=
        serve(bus, QStringLiteral("org.mivora.FakeDesktop"), QStringLiteral("/record"), &control);
    if (!served) {
        qCritical("fakedesktop: could not own its services");
        return 1;
    }
    return application.exec();
}
