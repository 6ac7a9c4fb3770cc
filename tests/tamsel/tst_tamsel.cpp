// SPDX-License-Identifier: GPL-3.0-or-later
#include "tamsel/discstatus.h"
#include "tamsel/mmccommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

using Tamsel::Bytes;

namespace {

struct FakeDrive {
    std::string path;
    Bytes discInformation;
    Bytes trackInformation;
};
using FakeDrives = std::vector<FakeDrive>;

class FakeRecorder : public Tamsel::Recorder
{
public:
    explicit FakeRecorder(FakeDrive drive)
        : m_drive(std::move(drive))
    {}
    std::string devicePath() const override { return m_drive.path; }
    Bytes discInformation() override { return m_drive.discInformation; }
    Bytes trackInformation() override { return m_drive.trackInformation; }

private:
    FakeDrive m_drive;
};

class FakeRecorders : public Tamsel::RecorderSource
{
public:
    explicit FakeRecorders(FakeDrives drives)
        : m_drives(std::move(drives))
    {}
    std::vector<std::unique_ptr<Tamsel::Recorder>> recorders() override
    {
        asked = true;
        std::vector<std::unique_ptr<Tamsel::Recorder>> result;
        for (const FakeDrive &drive : m_drives)
            result.push_back(std::make_unique<FakeRecorder>(drive));
        return result;
    }

    bool asked = false;

private:
    FakeDrives m_drives;
};

// A standard disc information block as a drive reports it, with the given status byte.
Bytes discInformation(std::uint8_t status)
{
    Bytes block(34, 0);
    block[1] = 32;
    block[2] = status;
    block[3] = 1;
    return block;
}

// A track information block of track 1 with the given Free Blocks field.
Bytes trackInformation(std::uint32_t freeBlocks)
{
    Bytes block(36, 0);
    block[1] = 34;
    block[2] = 1;
    block[16] = freeBlocks >> 24;
    block[17] = freeBlocks >> 16;
    block[18] = freeBlocks >> 8;
    block[19] = freeBlocks;
    return block;
}

constexpr std::uint8_t blankCdR = 0x00;
constexpr std::uint8_t blankCdRw = 0x10;          // erasable bit only
constexpr std::uint8_t appendable = 0x0d;         // last session complete, disc incomplete
constexpr std::uint8_t complete = 0x0e;           // last session and disc complete
constexpr std::uint32_t cdR80FreeBlocks = 359849; // 4797 seconds and 74 blocks

QByteArray bytes(std::span<const std::uint8_t> data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
}

} // namespace

Q_DECLARE_METATYPE(FakeDrives)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TestTamsel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void report_data();
    void report();
    void wrongArgumentCountAsksNoDrive_data();
    void wrongArgumentCountAsksNoDrive();
    void commandBytes_data();
    void commandBytes();
    void responseKeepsOnlyReportedBytes_data();
    void responseKeepsOnlyReportedBytes();

private:
    QTemporaryDir m_dir;
    std::string m_node;
    std::string m_link;
};

void TestTamsel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString node = m_dir.filePath("sr7");
    const QString link = m_dir.filePath("cdrom");
    QFile file(node);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::link(node, link));
    m_node = node.toStdString();
    m_link = link.toStdString();
}

void TestTamsel::report_data()
{
    QTest::addColumn<FakeDrives>("drives");
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("output");

    const FakeDrive blankAtSr0{"/dev/sr0", discInformation(blankCdR),
                               trackInformation(cdR80FreeBlocks)};
    Bytes shortTrack = trackInformation(cdR80FreeBlocks);
    shortTrack.resize(19);
    const QByteArray invalid = " does not seem to be a valid CD drive\n";
    const QByteArray blank4797 = "DISC_STATUS=BLANK\nFREE_SECONDS=4797\n";

    QTest::newRow("no recorder") << FakeDrives{} << QByteArray("/dev/sr0") << "/dev/sr0" + invalid;
    QTest::newRow("no match") << FakeDrives{{"/dev/sr1", discInformation(blankCdR),
                                             trackInformation(cdR80FreeBlocks)}}
                              << QByteArray("/dev/sr0") << "/dev/sr0" + invalid;
    QTest::newRow("no partial match")
        << FakeDrives{blankAtSr0} << QByteArray("/dev/sr") << "/dev/sr" + invalid;
    QTest::newRow("percent printed as given")
        << FakeDrives{} << QByteArray("/dev/%s%n") << "/dev/%s%n" + invalid;
    QTest::newRow("blank CD-R") << FakeDrives{blankAtSr0} << QByteArray("/dev/sr0") << blank4797;
    QTest::newRow("argument is a link to the recorder")
        << FakeDrives{{m_node, {}, {}}} << QByteArray::fromStdString(m_link)
        << "Please make sure there is a disc in drive " + QByteArray::fromStdString(m_link) + "\n";
    QTest::newRow("recorder known by a link")
        << FakeDrives{{m_link, discInformation(blankCdR), trackInformation(cdR80FreeBlocks)}}
        << QByteArray::fromStdString(m_node) << blank4797;
    QTest::newRow("no disc") << FakeDrives{{"/dev/sr0", {}, trackInformation(cdR80FreeBlocks)}}
                             << QByteArray("/dev/sr0")
                             << QByteArray("Please make sure there is a disc in drive /dev/sr0\n");
    QTest::newRow("disc information too short for the status")
        << FakeDrives{{"/dev/sr0", {0x00, 0x00}, trackInformation(cdR80FreeBlocks)}}
        << QByteArray("/dev/sr0")
        << QByteArray("Please make sure there is a disc in drive /dev/sr0\n");
    QTest::newRow("blank CD-RW") << FakeDrives{{"/dev/sr0", discInformation(blankCdRw),
                                                trackInformation(cdR80FreeBlocks)}}
                                 << QByteArray("/dev/sr0") << QByteArray("DISC_STATUS=NOT_BLANK\n");
    QTest::newRow("appendable") << FakeDrives{{"/dev/sr0", discInformation(appendable),
                                               trackInformation(1000)}}
                                << QByteArray("/dev/sr0") << QByteArray("DISC_STATUS=NOT_BLANK\n");
    QTest::newRow("complete") << FakeDrives{{"/dev/sr0", discInformation(complete), {}}}
                              << QByteArray("/dev/sr0") << QByteArray("DISC_STATUS=NOT_BLANK\n");
    QTest::newRow("second recorder matches")
        << FakeDrives{{"/dev/sr1", {}, {}},
                      {"/dev/sr0", discInformation(blankCdR), trackInformation(cdR80FreeBlocks)}}
        << QByteArray("/dev/sr0") << blank4797;
    QTest::newRow("first of two matching recorders answers")
        << FakeDrives{blankAtSr0, {"/dev/sr0", discInformation(complete), {}}}
        << QByteArray("/dev/sr0") << blank4797;
    QTest::newRow("track information unreadable")
        << FakeDrives{{"/dev/sr0", discInformation(blankCdR), {}}} << QByteArray("/dev/sr0")
        << QByteArray("DISC_STATUS=BLANK\n");
    QTest::newRow("track information too short for free blocks")
        << FakeDrives{{"/dev/sr0", discInformation(blankCdR), shortTrack}} << QByteArray("/dev/sr0")
        << QByteArray("DISC_STATUS=BLANK\n");
    QTest::newRow("less than a second free")
        << FakeDrives{{"/dev/sr0", discInformation(blankCdR), trackInformation(74)}}
        << QByteArray("/dev/sr0") << QByteArray("DISC_STATUS=BLANK\nFREE_SECONDS=0\n");
    QTest::newRow("free blocks read unsigned")
        << FakeDrives{{"/dev/sr0", discInformation(blankCdR), trackInformation(0xffffffff)}}
        << QByteArray("/dev/sr0") << QByteArray("DISC_STATUS=BLANK\nFREE_SECONDS=57266230\n");
}

void TestTamsel::report()
{
    QFETCH(FakeDrives, drives);
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, output);

    FakeRecorders source(drives);
    std::ostringstream out;
    const int exitCode = Tamsel::reportDiscStatus({argument.toStdString()}, source, out);

    QCOMPARE(QByteArray::fromStdString(out.str()), output);
    QCOMPARE(exitCode, 0);
}

void TestTamsel::wrongArgumentCountAsksNoDrive_data()
{
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::newRow("none") << std::vector<std::string>{};
    QTest::newRow("two") << std::vector<std::string>{"/dev/sr0", "/dev/sr0"};
}

void TestTamsel::wrongArgumentCountAsksNoDrive()
{
    QFETCH(std::vector<std::string>, arguments);

    FakeRecorders source({{"/dev/sr0", discInformation(blankCdR), trackInformation(1000)}});
    std::ostringstream out;
    const int exitCode = Tamsel::reportDiscStatus(arguments, source, out);

    QCOMPARE(QByteArray::fromStdString(out.str()), QByteArray("Not enough parameters"));
    QCOMPARE(exitCode, 1);
    QVERIFY(!source.asked);
}

void TestTamsel::commandBytes_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("expected");

    // Opcode, then for track information the address type (1: track number) and the track
    // number 1 in bytes 2 to 5; the allocation length is big-endian in bytes 7 and 8.
    QTest::newRow("disc information")
        << bytes(Tamsel::readDiscInformationCommand(Tamsel::discInformationSize))
        << QByteArray::fromHex("51000000000000002200");
    QTest::newRow("disc information, long allocation")
        << bytes(Tamsel::readDiscInformationCommand(0x1234))
        << QByteArray::fromHex("51000000000000123400");
    QTest::newRow("track information")
        << bytes(Tamsel::readTrackInformationCommand(Tamsel::trackInformationSize))
        << QByteArray::fromHex("52010000000100003000");
    QTest::newRow("track information, long allocation")
        << bytes(Tamsel::readTrackInformationCommand(0x1234))
        << QByteArray::fromHex("52010000000100123400");
}

void TestTamsel::commandBytes()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, expected);
    QCOMPARE(command.toHex(), expected.toHex());
}

void TestTamsel::responseKeepsOnlyReportedBytes_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("exactly filled")
        << QByteArray::fromHex("0003aabbcc") << QByteArray::fromHex("0003aabbcc");
    QTest::newRow("drive filled less")
        << QByteArray::fromHex("0001aa0000") << QByteArray::fromHex("0001aa");
    QTest::newRow("nothing after the length")
        << QByteArray::fromHex("000000000000") << QByteArray::fromHex("0000");
    QTest::newRow("more reported than the buffer holds")
        << QByteArray::fromHex("0100aabb") << QByteArray::fromHex("0100aabb");
    QByteArray longResponse(0x110, '\x00');
    longResponse[0] = 0x01;
    longResponse[1] = 0x01;
    QTest::newRow("length high byte counts") << longResponse << longResponse.first(0x103);
    QTest::newRow("no room for the length") << QByteArray::fromHex("00") << QByteArray();
}

void TestTamsel::responseKeepsOnlyReportedBytes()
{
    QFETCH(QByteArray, response);
    QFETCH(QByteArray, kept);

    const std::span<const std::uint8_t> data(
        reinterpret_cast<const std::uint8_t *>(response.constData()), std::size_t(response.size()));
    QCOMPARE(bytes(Tamsel::reportedBytes(data)).toHex(), kept.toHex());
}

QTEST_GUILESS_MAIN(TestTamsel)
#include "tst_tamsel.moc"
