// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatebus.h"

#include <csignal>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <sys/prctl.h>

namespace {

// Each record query goes to this name, at path /record with the same name as its interface, so
// nothing can be read back until the services process has claimed it.
const QString recordService = QStringLiteral("org.mivora.FakeDesktop");

// A session bus that starts nothing on demand: the machine's own notification server must
// never answer in place of the stand-in, nor outlive the test.
const char *const daemonConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A test that is killed takes its children along.
void endWithParent(QProcess &process)
{
    // The modifier runs inside the child after fork, so each child itself asks for SIGKILL once
    // the thread that started it exits.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Kills outright instead of asking to terminate, then waits at most 5000 ms; a timeout is not
// reported.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

QDBusMessage recordCall(const QString &method)
{
    return QDBusMessage::createMethodCall(recordService, QStringLiteral("/record"), recordService,
                                          method);
}

} // namespace

// Any failure, such as the configuration not being written or no address being printed, returns
// early and leaves m_connection unconnected and the services environment unset, so later calls
// fail on that connection instead of throwing.
PrivateBus::PrivateBus()
{
    // The counter gives each instance its own connection name, for example "private bus 3" for the
    // third, so Qt's registry of named connections never hands one bus another's connection.
    static int made = 0;
    m_connectionName = QStringLiteral("private bus %1").arg(++made);
    const QString configuration = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QString::fromLatin1(daemonConfiguration).arg(m_folder.path()).toUtf8()) < 0)
        return;
    file.close();
    endWithParent(m_daemon);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configuration,
                    QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    // --print-address writes the address as the first stdout line; the loop waits in steps of 5000
    // ms until a whole line is buffered, a wait times out or the daemon ends.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (address.isEmpty())
        return;
    m_connection = QDBusConnection::connectToBus(address, m_connectionName);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    m_services.setProcessEnvironment(environment);
}

PrivateBus::~PrivateBus()
{
    // A named connection stays open while any QDBusConnection still refers to it, so this copy is
    // dropped before disconnecting.
    m_connection = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_connectionName);
    // The services are stopped before the daemon they are connected through.
    stop(m_services);
    stop(m_daemon);
}

bool PrivateBus::startServices(const QStringList &options)
{
    endWithParent(m_services);
    m_services.setProcessChannelMode(QProcess::ForwardedChannels);
    // Success needs the process to start within 5000 ms and then recordService to appear on the
    // private bus within a further 5000 ms.
    m_services.start(QStringLiteral(FAKE_DESKTOP_PATH), options);
    return m_services.waitForStarted(5000) &&
           QTest::qWaitFor(
               [&] { return m_connection.interface()->isServiceRegistered(recordService).value(); },
               5000);
}

QList<qint64> PrivateBus::processIds() const
{
    QList<qint64> ids;
    // A process that is not running reports 0 and is left out, so the list holds zero, one or two
    // ids.
    for (const QProcess *process : {&m_daemon, &m_services}) {
        if (process->processId() > 0)
            ids << process->processId();
    }
    return ids;
}

QList<QJsonObject> PrivateBus::calls(const QString &service, const QString &member) const
{
    // The whole record is fetched again on every call as one JSON array string; a failed call
    // gives an empty string, which parses to an empty array and so to no matches.
    const QDBusReply<QString> record = m_connection.call(recordCall(QStringLiteral("Calls")));
    QList<QJsonObject> matching;
    for (const QJsonValue &entry : QJsonDocument::fromJson(record.value().toUtf8()).array()) {
        const QJsonObject call = entry.toObject();
        // An empty member matches every call made to the service.
        if (call.value(QStringLiteral("service")) == service &&
            (member.isEmpty() || call.value(QStringLiteral("member")) == member))
            matching << call;
    }
    return matching;
}

bool PrivateBus::waitForCalls(const QString &service, const QString &member, int count) const
{
    // Queries the record again on each poll until at least count matching calls are logged, so it
    // also succeeds when more arrived.
    return QTest::qWaitFor([&] { return calls(service, member).size() >= count; }, 5000);
}

void PrivateBus::invokeAction(uint id, const QString &action) const
{
    QDBusMessage invoke = recordCall(QStringLiteral("InvokeAction"));
    // The arguments go out in this order: the id as a uint, then the action string.
    invoke << id << action;
    m_connection.call(invoke);
}

bool PrivateBus::pressUntilHeard(uint id, const QString &action, const QSignalSpy &heard) const
{
    const qsizetype before = heard.size();
    // The press's signal reaches the client before the answer to the call that made it, so
    // handling what is queued then settles each press before the next.
    return QTest::qWaitFor(
        [&] {
            // The action is invoked again on every poll, so more than one press may be sent before
            // the spy's count rises.
            invokeAction(id, action);
            QCoreApplication::processEvents();
            return heard.size() > before;
        },
        5000);
}

void PrivateBus::closeNotification(uint id) const
{
    QDBusMessage close = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
    close << id;
    // Blocks until the bus answers; the reply, including any error, is discarded.
    m_connection.call(close);
}

void PrivateBus::openGrantGate() const
{
    // Like the other record calls, this waits for the reply and ignores it.
    m_connection.call(recordCall(QStringLiteral("OpenGrantGate")));
}
