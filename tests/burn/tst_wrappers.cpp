// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/faketools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a wrapper from the build tree and returns its exit code.
int runWrapper(const QString &name, const QStringList &arguments, qint64 *pid = nullptr)
{
    QProcess wrapper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A German desktop, which the wrapped tools must not see.
    environment.insert("LC_ALL", "de_DE.UTF-8");
    wrapper.setProcessEnvironment(environment);
    wrapper.start(QStringLiteral(WRAPPER_FOLDER "/") + name, arguments);
    if (!wrapper.waitForStarted())
        return -1;
    if (pid)
        *pid = wrapper.processId();
    if (!wrapper.waitForFinished(10000))
        return -1;
    return wrapper.exitCode();
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A stand-in that notes its process id, its locale and each argument on a line of its own, then
// ends with the given code. A script, since a shell starting it by its bare name gives it no
// path to find a scenario by.
void addRecorder(FakeTools &fakes, const QString &name, int exitCode = 0)
{
    QFile script(fakes.file(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$$\" \"$LC_ALL\" \"$@\" > '%1'\n"
                                "exit %2\n")
                     .arg(fakes.file("seen"))
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the stand-in noted on its last run: process id, locale, then the arguments.
QStringList recordedLines(const FakeTools &fakes)
{
    QFile file(fakes.file("seen"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    lines.removeLast();
    return lines;
}

} // namespace

class TestWrappers : public QObject
{
    Q_OBJECT

private slots:
    void burncdPassesArgumentsThrough();
    void burncdExpandsTheWavFiles();
    void toolsRunInTheCLocaleInPlaceOfTheWrapper_data();
    void toolsRunInTheCLocaleInPlaceOfTheWrapper();
};

void TestWrappers::burncdPassesArgumentsThrough()
{
    FakeTools fakes;
    addRecorder(fakes, "wodim", 3);
    const QList<QStringList> runs{{"-scanbus"}, {"dev=1,0,0", "*.wav", "a b"}, {"x/*.wav", "y"}};
    for (const QStringList &arguments : runs) {
        QCOMPARE(runWrapper("burncd", arguments), 3);
        QCOMPARE(recordedLines(fakes).mid(2), arguments);
    }
}

void TestWrappers::burncdExpandsTheWavFiles()
{
    FakeTools fakes;
    addRecorder(fakes, "wodim");
    QTemporaryDir temp;
    // Were the folder name read as a pattern, it would match the folder beside it too.
    const QString job = temp.filePath("job [1] *");
    const QString beside = temp.filePath("job 1 x");
    QVERIFY(QDir().mkpath(job + "/sub.wav") && QDir().mkpath(beside));
    for (const QString name : {"10.wav", "02.wav", "b c.wav", "01.wav", "notes.txt", "x.WAV"})
        touch(job + "/" + name);
    touch(beside + "/00.wav");

    const QStringList options{"-v", "dev=1,0,0", "-pad", "-audio", "-dao", "gracetime=2"};
    QCOMPARE(runWrapper("burncd", options + QStringList{job + "/*.wav"}), 0);
    const QStringList tracks{job + "/01.wav", job + "/02.wav", job + "/10.wav", job + "/b c.wav"};
    QCOMPARE(recordedLines(fakes).mid(2), options + tracks);
}

void TestWrappers::toolsRunInTheCLocaleInPlaceOfTheWrapper_data()
{
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("dvdinfo") << "dvdinfo"
                             << "dvd+rw-mediainfo" << QStringList{"/dev/sr0"};
    QTest::newRow("burncd") << "burncd"
                            << "wodim" << QStringList{"-scanbus"};
}

// The tool replaces the wrapper's process, so a stop or a kill aimed at it reaches the tool.
void TestWrappers::toolsRunInTheCLocaleInPlaceOfTheWrapper()
{
    QFETCH(QString, wrapper);
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);

    FakeTools fakes;
    addRecorder(fakes, tool);
    qint64 pid = 0;
    QCOMPARE(runWrapper(wrapper, arguments, &pid), 0);
    const QStringList seen = recordedLines(fakes);
    QCOMPARE(seen.mid(1), QStringList{"C"} + arguments);
    QCOMPARE(seen.value(0), QString::number(pid));
}

QTEST_GUILESS_MAIN(TestWrappers)
#include "tst_wrappers.moc"
