// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/privatebus.h"
#include "session/sleepinhibitor.h"
#include "support/processes.h"

#include <QJsonArray>
#include <QTest>

using Session::SleepInhibitor;

namespace {

// How the holder lets go: by release or by destruction, either after the grant arrived or while it
// is still held back.
enum class Ending { Release, ReleaseWhileAsking, Destroy, DestroyWhileAsking };

// Flattens a recorded call's arguments to strings; QJsonValue::toString gives an empty string for
// any value that is not a string.
QStringList argumentsOf(const QJsonObject &call)
{
    QStringList arguments;
    for (const QJsonValue &argument : call["arguments"].toArray())
        arguments << argument.toString();
    return arguments;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestSleepInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void holdsUntilReleased_data();
    void holdsUntilReleased();
    void holdingTwiceHoldsOnce();
    void withoutBusOrServicesNothingFails();

private:
    // Every lock handed out was closed and every cookie given back.
    void verifyAllGivenBack() const;

    std::unique_ptr<PrivateBus> m_bus;
};

void TestSleepInhibitor::init()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY(m_bus->isUp());
}

void TestSleepInhibitor::cleanup()
{
    const QList<qint64> processes = m_bus->processIds();
    m_bus.reset();
    QVERIFY(Processes::noneRunning(processes));
}

void TestSleepInhibitor::verifyAllGivenBack() const
{
    // Only Inhibit calls answered true handed out a lock; a refused call, answered false, needs no
    // LockClosed.
    const QList<QJsonObject> locks = m_bus->calls("login1", "Inhibit");
    const auto granted = std::count_if(locks.begin(), locks.end(), [](const QJsonObject &lock) {
        return lock["answer"].toBool();
    });
    QVERIFY(m_bus->waitForCalls("login1", "LockClosed", int(granted)));
    const QList<QJsonObject> cookies = m_bus->calls("screensaver", "Inhibit");
    // Every screen saver Inhibit returns a cookie, and the UnInhibit calls must give them back in
    // the same order; the wait ensures givenBack has at least as many entries as the loop indexes.
    QVERIFY(m_bus->waitForCalls("screensaver", "UnInhibit", cookies.size()));
    const QList<QJsonObject> givenBack = m_bus->calls("screensaver", "UnInhibit");
    for (int at = 0; at < cookies.size(); ++at)
        QCOMPARE(givenBack.at(at)["arguments"][0], cookies.at(at)["answer"]);
}

// The login manager's lock comes first; the screen saver stands in when the login manager is
// missing or refuses. However the holder lets go, and whenever the grant arrives, it ends.
void TestSleepInhibitor::holdsUntilReleased_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("granting");
    QTest::addColumn<Ending>("ending");
    // "granting" names the service expected to grant: removing the login manager or making it
    // refuse sends the request to the screen saver.
    const QList<std::tuple<const char *, QStringList, QString>> services{
        {"login manager", {}, "login1"},
        {"no login manager", {"--without", "login1"}, "screensaver"},
        {"refusing login manager", {"--refusing-login1"}, "screensaver"},
    };
    const QList<std::pair<const char *, Ending>> endings{
        {"released", Ending::Release},
        {"released while asking", Ending::ReleaseWhileAsking},
        {"destroyed", Ending::Destroy},
        {"destroyed while asking", Ending::DestroyWhileAsking},
    };
    // Three service setups times four endings make 12 rows; the "while asking" rows add
    // --holding-grants so the grant waits until openGrantGate.
    for (const auto &[servicesName, options, granting] : services) {
        for (const auto &[endingName, ending] : endings) {
            const bool whileAsking =
                ending == Ending::ReleaseWhileAsking || ending == Ending::DestroyWhileAsking;
            QTest::addRow("%s, %s", servicesName, endingName)
                << options + (whileAsking ? QStringList{"--holding-grants"} : QStringList())
                << granting << ending;
        }
    }
}

void TestSleepInhibitor::holdsUntilReleased()
{
    QFETCH(QStringList, options);
    QFETCH(QString, granting);
    QFETCH(Ending, ending);
    QVERIFY(m_bus->startServices(options));
    auto inhibitor = std::make_unique<SleepInhibitor>(m_bus->connection(), m_bus->connection());
    inhibitor->hold("Converting media");
    QVERIFY(m_bus->waitForCalls(granting, "Inhibit"));
    // In the held endings the grant must arrive first; in the others it is held back, so nothing
    // is held yet.
    if (ending == Ending::Release || ending == Ending::Destroy)
        QVERIFY(QTest::qWaitFor([&] { return inhibitor->isHeld(); }, 5000));
    else
        QVERIFY(!inhibitor->isHeld());
    if (ending == Ending::Release || ending == Ending::ReleaseWhileAsking) {
        inhibitor->release();
        QVERIFY(!inhibitor->isHeld());
    } else {
        inhibitor.reset();
    }
    // The gate opens only after the holder let go, so in the "while asking" rows the grant arrives
    // late, and verifyAllGivenBack checks that it is still given back.
    m_bus->openGrantGate();
    verifyAllGivenBack();

    const QList<QJsonObject> asked = m_bus->calls(granting, "Inhibit");
    QCOMPARE(asked.size(), 1);
    if (granting == "login1") {
        // These are the login manager's Inhibit arguments in order: what, who, why and mode.
        QCOMPARE(argumentsOf(asked.first()),
                 (QStringList{"sleep:idle", "Mivora", "Converting media", "block"}));
        QCOMPARE(m_bus->calls("login1", "LockClosed").size(), 1);
        QVERIFY(m_bus->calls("screensaver").isEmpty());
    } else {
        // The screen saver's Inhibit takes only the application name and the reason.
        QCOMPARE(argumentsOf(asked.first()), (QStringList{"Mivora", "Converting media"}));
        QCOMPARE(m_bus->calls("screensaver", "UnInhibit").size(), 1);
    }
}

// A second hold, while asking or while held, asks nothing more; a release and a new hold while
// the answer is on its way keep what it brings; after a release a hold asks again.
void TestSleepInhibitor::holdingTwiceHoldsOnce()
{
    QVERIFY(m_bus->startServices({"--holding-grants"}));
    SleepInhibitor inhibitor(m_bus->connection(), m_bus->connection());
    // The second hold comes while the first is still being asked, so it must not send another
    // request.
    inhibitor.hold("first");
    inhibitor.hold("second");
    QVERIFY(m_bus->waitForCalls("login1", "Inhibit"));
    // Release and hold again before the held-back grant arrives; the grant must then be kept, not
    // closed, so the reason stays "first" and no LockClosed is recorded.
    inhibitor.release();
    inhibitor.hold("third");
    m_bus->openGrantGate();
    QVERIFY(QTest::qWaitFor([&] { return inhibitor.isHeld(); }, 5000));
    // A hold while already held asks nothing.
    inhibitor.hold("fourth");
    QList<QJsonObject> asked = m_bus->calls("login1", "Inhibit");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(argumentsOf(asked.first()).at(2), QStringLiteral("first"));
    QVERIFY(m_bus->calls("login1", "LockClosed").isEmpty());

    inhibitor.release();
    QVERIFY(m_bus->waitForCalls("login1", "LockClosed"));
    // After a real release, a new hold makes a second request with the new reason.
    inhibitor.hold("again");
    QVERIFY(QTest::qWaitFor([&] { return inhibitor.isHeld(); }, 5000));
    asked = m_bus->calls("login1", "Inhibit");
    QCOMPARE(asked.size(), 2);
    QCOMPARE(argumentsOf(asked.last()).at(2), QStringLiteral("again"));
    inhibitor.release();
    verifyAllGivenBack();
}

void TestSleepInhibitor::withoutBusOrServicesNothingFails()
{
    // Both connections are unconnected, so hold must fail quietly and release must have nothing to
    // give back.
    SleepInhibitor unconnected{QDBusConnection(QString()), QDBusConnection(QString())};
    unconnected.hold("no bus");
    QCoreApplication::processEvents();
    QVERIFY(!unconnected.isHeld());
    unconnected.release();

    // Asked on a bus without services, it holds nothing; once they are there, a new hold takes.
    SleepInhibitor inhibitor(m_bus->connection(), m_bus->connection());
    inhibitor.hold("no services");
    QVERIFY(m_bus->startServices());
    // The hold is repeated inside the wait because the failed answer to "no services" may arrive
    // after the services have appeared; the test relies on a hold asking nothing while a request
    // is still on its way.
    QVERIFY(QTest::qWaitFor(
        [&] {
            inhibitor.hold("services");
            return inhibitor.isHeld();
        },
        5000));
    inhibitor.release();
    verifyAllGivenBack();
}

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
