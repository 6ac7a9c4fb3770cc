// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QProcess>
#include <QTest>

class TestTamselProgram : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
};

void TestTamselProgram::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("needsNoOpticalDrive");

    QTest::newRow("no argument") << QStringList() << QByteArray("Not enough parameters") << 1
                                 << false;
    QTest::newRow("two arguments")
        << QStringList{"/dev/sr0", "/dev/sr1"} << QByteArray("Not enough parameters") << 1 << false;
    QTest::newRow("no recorder on this machine")
        << QStringList{"/dev/sr0"} << QByteArray("/dev/sr0 does not seem to be a valid CD drive\n")
        << 0 << true;
    QTest::newRow("missing device")
        << QStringList{"/nonexistent/sr9"}
        << QByteArray("/nonexistent/sr9 does not seem to be a valid CD drive\n") << 0 << false;
    QTest::newRow("not an optical drive")
        << QStringList{"/dev/null"}
        << QByteArray("/dev/null does not seem to be a valid CD drive\n") << 0 << false;
}

void TestTamselProgram::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(bool, needsNoOpticalDrive);

    if (needsNoOpticalDrive && !QDir("/dev").entryList({"sr*"}, QDir::System).isEmpty())
        QSKIP("this machine has an optical drive, which may be a recorder");

    QProcess tamsel;
    tamsel.start(TAMSEL_PATH, arguments);
    // The windowed program gives up on it after 30 seconds.
    QVERIFY(tamsel.waitForFinished(30000));
    QCOMPARE(tamsel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tamsel.readAllStandardOutput(), output);
    QCOMPARE(tamsel.readAllStandardError(), QByteArray());
    QCOMPARE(tamsel.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(TestTamselProgram)
#include "tst_tamsel_program.moc"
