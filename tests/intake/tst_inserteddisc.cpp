// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/inserteddisc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Intake::InsertedDisc;
using Kind = Intake::InsertedDisc::Kind;

// What the desktop hands over for an inserted disc, told apart from the files it hands over.
// "<tmp>" in a row stands for a folder of the test's own, which holds:
//   MOVIE/VIDEO_TS   a DVD's mount point (the row's lookup says /dev/sr1 is mounted there)
//   lower/video_ts   a DVD folder in lower case, copied somewhere
//   music/AUDIO_TS   a folder that is no video DVD
//   clip.mkv         a media file
class TestInsertedDisc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognises_data();
    void recognises();
    void aFolderThatIsNoMountPointHasNoDevice();

private:
    QTemporaryDir m_folder;
};

void TestInsertedDisc::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const char *folder : {"MOVIE/VIDEO_TS", "lower/video_ts", "music/AUDIO_TS"})
        QVERIFY(QDir(m_folder.path()).mkpath(QString::fromLatin1(folder)));
    QFile clip(m_folder.filePath("clip.mkv"));
    QVERIFY(clip.open(QIODevice::WriteOnly));
}

void TestInsertedDisc::recognises_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("folder");

    const QString gvfs = QStringLiteral("/run/user/1000/gvfs/");
    QTest::newRow("CD folder of the virtual file system")
        << gvfs + "cdda:host=sr0" << Kind::AudioCd << "/dev/sr0"
        << "";
    QTest::newRow("CD folder with a closing slash")
        << gvfs + "cdda:host=sr1/" << Kind::AudioCd << "/dev/sr1"
        << "";
    QTest::newRow("CD folder of the older per-user mount")
        << "/home/me/.gvfs/cdda:host=sr0" << Kind::AudioCd << "/dev/sr0"
        << "";
    QTest::newRow("CD address") << "cdda://sr0/" << Kind::AudioCd << "/dev/sr0"
                                << "";
    QTest::newRow("CD address without a path") << "cdda://sr2" << Kind::AudioCd << "/dev/sr2"
                                               << "";
    QTest::newRow("a track file inside the CD folder")
        << gvfs + "cdda:host=sr0/Track 1.wav" << Kind::None << ""
        << "";
    QTest::newRow("a track's address") << "cdda://sr0/Track%201.wav" << Kind::None << ""
                                       << "";
    QTest::newRow("a drive name that is no name") << gvfs + "cdda:host=sr0 ; x" << Kind::None << ""
                                                  << "";
    QTest::newRow("a CD folder name outside the virtual file system")
        << "/home/me/cdda:host=sr0" << Kind::None << ""
        << "";
    QTest::newRow("DVD mount folder") << "<tmp>/MOVIE" << Kind::VideoDvd << "/dev/sr1"
                                      << "<tmp>/MOVIE";
    QTest::newRow("DVD mount folder as an address")
        << "file://<tmp>/MOVIE/" << Kind::VideoDvd << "/dev/sr1"
        << "<tmp>/MOVIE";
    QTest::newRow("DVD folder elsewhere, in lower case") << "<tmp>/lower/" << Kind::VideoDvd << ""
                                                         << "<tmp>/lower";
    QTest::newRow("the VIDEO_TS folder itself") << "<tmp>/MOVIE/VIDEO_TS" << Kind::None << ""
                                                << "";
    QTest::newRow("a folder without VIDEO_TS") << "<tmp>/music" << Kind::None << ""
                                               << "";
    QTest::newRow("a media file") << "<tmp>/clip.mkv" << Kind::None << ""
                                  << "";
    QTest::newRow("a missing folder") << "<tmp>/gone" << Kind::None << ""
                                      << "";
    QTest::newRow("a web address") << "https://example.org/MOVIE" << Kind::None << ""
                                   << "";
}

void TestInsertedDisc::recognises()
{
    QFETCH(QString, argument);
    QFETCH(Kind, kind);
    QFETCH(QString, device);
    QFETCH(QString, folder);
    const auto inTmp = [this](QString text) {
        return text.replace(QLatin1String("<tmp>"), m_folder.path());
    };
    const QString mountPoint = m_folder.filePath("MOVIE");
    const auto mounted = [mountPoint](const QString &at) {
        return at == mountPoint ? QStringLiteral("/dev/sr1") : QString();
    };

    const InsertedDisc disc = Intake::insertedDisc(inTmp(argument), mounted);
    QCOMPARE(disc.kind, kind);
    QCOMPARE(disc.devicePath, device);
    QCOMPARE(disc.folder, inTmp(folder));
}

// A DVD folder copied to a disk is read as a folder: the disk it lies on is no drive to rip.
void TestInsertedDisc::aFolderThatIsNoMountPointHasNoDevice()
{
    QCOMPARE(Intake::deviceMountedAt(m_folder.filePath("MOVIE")), QString());
    const InsertedDisc disc = Intake::insertedDisc(m_folder.filePath("MOVIE"));
    QCOMPARE(disc.kind, Kind::VideoDvd);
    QCOMPARE(disc.devicePath, QString());
}

QTEST_GUILESS_MAIN(TestInsertedDisc)
#include "tst_inserteddisc.moc"
