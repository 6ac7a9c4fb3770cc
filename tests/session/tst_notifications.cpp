// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/notifications.h"
#include "session/privatebus.h"
#include "support/processes.h"

#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using Session::Notifications;

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void notifyCarriesTheEntryAndTheButton_data();
    void notifyCarriesTheEntryAndTheButton();
    void theButtonAsksForItsFolder();
    void withoutBusOrServerNothingFails();

private:
    std::unique_ptr<PrivateBus> m_bus;
};

void TestNotifications::init()
{
    // Each test function, and each data row, gets a fresh bus, so calls recorded by one row never
    // show up in the next; a failed QVERIFY here skips the test.
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isUp());
}

void TestNotifications::cleanup()
{
    // The process ids are read before the reset because the bus object is gone afterwards; the
    // check then confirms that the daemon and the services ended with it.
    const QList<qint64> processes = m_bus->processIds();
    m_bus.reset();
    QVERIFY(Processes::noneRunning(processes));
}

void TestNotifications::notifyCarriesTheEntryAndTheButton_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("button");
    // A button is expected only when the server offers actions and a folder is given; the last row
    // passes a null QString as the folder.
    QTest::newRow("server with actions") << QStringList() << "/out" << true;
    QTest::newRow("server without actions") << QStringList{"--no-actions"} << "/out" << false;
    QTest::newRow("nothing to open") << QStringList() << QString() << false;
}

void TestNotifications::notifyCarriesTheEntryAndTheButton()
{
    QFETCH(QStringList, options);
    QFETCH(QString, folder);
    QFETCH(bool, button);
    QVERIFY(m_bus->startServices(options));
    Notifications notifications(m_bus->connection());
    notifications.notify("Finished", "Done: 2 converted", folder);
    QVERIFY(m_bus->waitForCalls("notifications", "Notify"));
    // The recorded Notify arguments follow the freedesktop Notify signature: app name, replaced
    // id, icon, summary, body, actions, hints, timeout.
    const QJsonArray arguments =
        m_bus->calls("notifications", "Notify").first()["arguments"].toArray();
    // Index 0 is the application name and index 2 the icon name.
    QCOMPARE(arguments.at(0).toString(), QStringLiteral("Mivora"));
    QCOMPARE(arguments.at(2).toString(), QStringLiteral("mivora"));
    QCOMPARE(arguments.at(3).toString(), QStringLiteral("Finished"));
    QCOMPARE(arguments.at(4).toString(), QStringLiteral("Done: 2 converted"));
    // The desktop file is installed as mivora.desktop.
    QCOMPARE(arguments.at(6).toObject(), (QJsonObject{{"desktop-entry", "mivora"}}));
    // The actions list pairs each key with its label, so one button makes two entries; only the
    // key is fixed, and the label just has to be non-empty.
    const QJsonArray actions = arguments.at(5).toArray();
    if (button) {
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).toString(), QStringLiteral("open-folder"));
        QVERIFY(!actions.at(1).toString().isEmpty());
    } else {
        QVERIFY(actions.isEmpty());
    }
}

// Each notification's button opens its own folder, as long as the notification is there, and
// no other action or id opens anything.
void TestNotifications::theButtonAsksForItsFolder()
{
    QVERIFY(m_bus->startServices());
    Notifications notifications(m_bus->connection());
    QSignalSpy opened(&notifications, &Notifications::openFolderRequested);
    notifications.notify("Finished", "first", "/out/first");
    QVERIFY(m_bus->waitForCalls("notifications", "Notify"));
    notifications.notify("Finished", "second", "/out/second");
    QVERIFY(m_bus->waitForCalls("notifications", "Notify", 2));
    const QList<QJsonObject> shown = m_bus->calls("notifications", "Notify");
    // "answer" holds the id the server returned from Notify, which is the id the client uses to
    // match later signals.
    const uint first = shown.at(0)["answer"].toInt();
    const uint second = shown.at(1)["answer"].toInt();

    // The second notification is pressed first, so the result cannot come from simply remembering
    // the newest folder.
    QVERIFY(m_bus->pressUntilHeard(second, "open-folder", opened));
    QCOMPARE(opened.last().first().toString(), QStringLiteral("/out/second"));
    QVERIFY(m_bus->pressUntilHeard(first, "open-folder", opened));
    QCOMPARE(opened.last().first().toString(), QStringLiteral("/out/first"));

    // The signals come in order: once the last press is heard, the ones before it were too.
    m_bus->closeNotification(first);
    // None of these three may open anything: the first notification is closed, "default" is not
    // the folder action, and second + 100 is an id the server never gave out.
    m_bus->invokeAction(first, "open-folder");
    m_bus->invokeAction(second, "default");
    m_bus->invokeAction(second + 100, "open-folder");
    // The final press of the second button marks the end: every signal after `before` must come
    // from that press, so one from the three calls above would show up as a different folder.
    const qsizetype before = opened.size();
    QVERIFY(m_bus->pressUntilHeard(second, "open-folder", opened));
    for (qsizetype at = before; at < opened.size(); ++at)
        QCOMPARE(opened.at(at).first().toString(), QStringLiteral("/out/second"));
}

void TestNotifications::withoutBusOrServerNothingFails()
{
    // A QDBusConnection built from an empty name is not connected; processEvents lets any queued
    // reply or error run before the test goes on.
    Notifications unconnected{QDBusConnection(QString())};
    unconnected.notify("Finished", "no bus", "/out");
    QCoreApplication::processEvents();

    // On a bus without a server, the call goes nowhere; a server that comes later is reached.
    // The bus answers in order, so its answer to the question here comes after its refusal.
    Notifications notifications(m_bus->connection());
    notifications.notify("Finished", "no server", "/out");
    // Confirms that the first notify really went to a bus with no server on it.
    QVERIFY(!m_bus->connection().interface()->isServiceRegistered("org.freedesktop.Notifications"));
    QVERIFY(m_bus->startServices());
    notifications.notify("Finished", "server", "/out");
    QVERIFY(m_bus->waitForCalls("notifications", "Notify"));
    const QList<QJsonObject> shown = m_bus->calls("notifications", "Notify");
    // Only one call reaches the server: the one sent before it existed is not sent again later.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()["arguments"][4].toString(), QStringLiteral("server"));
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
