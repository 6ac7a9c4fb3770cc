// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/appfolders.h"
#include "platform/tempfileremoval.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// A temp folder with a file and a folder in it, and a victim folder beside it that nothing may
// ever delete.
class Layout
{
public:
    // Builds everything under a fresh temporary root. Temp holds a file, a nested folder with a
    // hidden file, and links to a file and a folder outside it. Both the victim folder and
    // temp-other hold files that must survive.
    Layout()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("Mivora/temp/rip/sub"));
        root.mkpath(QStringLiteral("victim"));
        touch(QStringLiteral("Mivora/temp/thumb.png"));
        touch(QStringLiteral("Mivora/temp/rip/track01.wav"));
        touch(QStringLiteral("Mivora/temp/rip/sub/.hidden"));
        touch(QStringLiteral("victim/precious.mp3"));
        // temp-other starts with the same characters as temp, so comparing strings alone would
        // take it for part of temp.
        touch(QStringLiteral("Mivora/temp-other/precious.mp3"));
        // These links point out of temp, so following them while deleting would reach the victim
        // files.
        QFile::link(path(QStringLiteral("victim/precious.mp3")),
                    path(QStringLiteral("Mivora/temp/link-to-file")));
        QFile::link(path(QStringLiteral("victim")),
                    path(QStringLiteral("Mivora/temp/link-to-dir")));
    }

    QString path(const QString &relative) const { return m_root.path() + '/' + relative; }
    QString temp() const { return path(QStringLiteral("Mivora/temp")); }
    // True only while both files outside temp still exist.
    bool victimsIntact() const
    {
        return QFile::exists(path(QStringLiteral("victim/precious.mp3"))) &&
               QFile::exists(path(QStringLiteral("Mivora/temp-other/precious.mp3")));
    }

private:
    void touch(const QString &relative)
    {
        // Parent folders are made first, since temp-other is reached only through this call.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly);
        file.write("data");
    }

    // The whole layout goes with it when the Layout is destroyed.
    QTemporaryDir m_root;
};

class TestTempFileRemoval : public QObject
{
    Q_OBJECT

private slots:
    void refusesEverythingOutsideTemp_data();
    void refusesEverythingOutsideTemp();
    void deletesInsideTemp();
    void removesLinksNotTheirTargets();
    void linkedTempFolderKeepsToARunFolder();
    void anotherRunsTempFolderIsLeftWhileItRuns();
};

void TestTempFileRemoval::refusesEverythingOutsideTemp_data()
{
    QTest::addColumn<QString>("relative");
    // The empty row passes a null QString rather than the root path.
    QTest::newRow("empty") << QString();
    QTest::newRow("outside") << "victim/precious.mp3";
    // Each row resolves away from temp or onto temp itself. ".." steps climb out, the linked
    // folder leads to the victim folder, and "temp/." and "temp/.." name temp and its parent,
    // neither of which lies inside temp.
    QTest::newRow("dot-dot out of temp") << "Mivora/temp/../../victim/precious.mp3";
    QTest::newRow("dot-dot folder") << "Mivora/temp/rip/../../../victim";
    QTest::newRow("through a linked folder") << "Mivora/temp/link-to-dir/precious.mp3";
    QTest::newRow("sibling sharing the prefix") << "Mivora/temp-other/precious.mp3";
    QTest::newRow("the temp folder itself") << "Mivora/temp";
    QTest::newRow("temp with trailing dot") << "Mivora/temp/.";
    QTest::newRow("temp's parent") << "Mivora/temp/..";
}

void TestTempFileRemoval::refusesEverythingOutsideTemp()
{
    QFETCH(QString, relative);
    Layout layout;
    const QString path = relative.isEmpty() ? QString() : layout.path(relative);
    // Refusal returns false and leaves both victim files and thumb.png in place.
    QVERIFY(!Platform::removeInsideFolder(path, layout.temp()));
    QVERIFY(layout.victimsIntact());
    QVERIFY(QFile::exists(layout.temp() + "/thumb.png"));
}

void TestTempFileRemoval::deletesInsideTemp()
{
    Layout layout;
    QVERIFY(Platform::removeInsideFolder(layout.temp() + "/thumb.png", layout.temp()));
    QVERIFY(!QFile::exists(layout.temp() + "/thumb.png"));

    // A folder is removed with everything in it, hidden files included.
    QVERIFY(Platform::removeInsideFolder(layout.temp() + "/rip", layout.temp()));
    QVERIFY(!QFileInfo::exists(layout.temp() + "/rip"));

    // A path that does not exist reports false, and temp itself stays.
    QVERIFY(!Platform::removeInsideFolder(layout.temp() + "/never-there.png", layout.temp()));
    QVERIFY(QDir(layout.temp()).exists());
    QVERIFY(layout.victimsIntact());
}

void TestTempFileRemoval::removesLinksNotTheirTargets()
{
    Layout layout;
    // Removing a link takes away the link alone; the checks after it confirm that neither link
    // remains and both targets still exist.
    QVERIFY(Platform::removeInsideFolder(layout.temp() + "/link-to-file", layout.temp()));
    QVERIFY(Platform::removeInsideFolder(layout.temp() + "/link-to-dir", layout.temp()));
    QVERIFY(!QFileInfo(layout.temp() + "/link-to-dir").isSymLink());
    QVERIFY(!QFileInfo(layout.temp() + "/link-to-file").isSymLink());
    QVERIFY(layout.victimsIntact());
}

// The user pointed temp at a scratch folder of their own: emptying temp must not empty it.
void TestTempFileRemoval::linkedTempFolderKeepsToARunFolder()
{
    TestAppData appData;
    Layout layout;
    QDir().mkpath(appData.applicationData());
    QDir(appData.temp()).removeRecursively();
    // Temp is made a link to the victim folder.
    QVERIFY(QFile::link(layout.path("victim"), appData.temp()));

    // With temp linked, temp() becomes a run folder created inside the link rather than the linked
    // folder itself.
    AppFolders::ensureTempFolder();
    QVERIFY(AppFolders::tempIsRunFolder());
    const QString runFolder = AppFolders::temp();
    QVERIFY(runFolder.startsWith(appData.temp() + "/"));
    QVERIFY(QDir(runFolder).exists());
    QFile thumbnail(runFolder + "/1700000000.png");
    QVERIFY(thumbnail.open(QIODevice::WriteOnly));
    thumbnail.close();

    // Emptying the run folder removes its files, while the victim's own files beside it are kept.
    Platform::emptyFolder(AppFolders::temp());
    QVERIFY(!thumbnail.exists());
    // The linked temp lies outside the run folder that is now the root, so a file directly under
    // it is refused.
    QVERIFY(!Platform::removeInsideFolder(appData.temp() + "/precious.mp3", AppFolders::temp()));
    QVERIFY(layout.victimsIntact());
}

// A batch beside the window keeps to a temp folder of its own, which the window's closing leaves
// alone while the batch runs, and takes away once it has died.
void TestTempFileRemoval::anotherRunsTempFolderIsLeftWhileItRuns()
{
    TestAppData appData;
    AppFolders::ensureTempFolder();
    const QString shared = AppFolders::temp();
    // Makes a run folder named after a process id, holding one file, under the shared temp.
    const auto runFolder = [&](qint64 pid) {
        const QString folder = shared + QStringLiteral("/Mivora run %1").arg(pid);
        QDir().mkpath(folder);
        QFile(folder + "/passlog-0.log").open(QIODevice::WriteOnly);
        return folder;
    };
    // getppid() gives the process that started this test, which stays alive throughout it.
    const QString living = runFolder(getppid());
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(gone.waitForStarted());
    // The id of a process that was killed and then waited for marks a run that has died.
    const qint64 deadPid = gone.processId();
    gone.kill();
    QVERIFY(gone.waitForFinished());
    const QString dead = runFolder(deadPid);
    // The test's own run folder is emptied away as well.
    const QString own = runFolder(QCoreApplication::applicationPid());

    // Of the three run folders, only the living parent's is kept.
    Platform::emptyFolder(shared);
    QVERIFY(QFile::exists(living + "/passlog-0.log"));
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(!QFileInfo::exists(own));
}

QTEST_GUILESS_MAIN(TestTempFileRemoval)
#include "tst_tempfileremoval.moc"
