// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/devicepaths.h"
#include "drives/driveidentity.h"
#include "drives/opticaldrives.h"
#include "drives/writespeeds.h"

#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// A raw sector holds a 16-byte header, the 2048 data bytes and 2352 − 16 − 2048 = 288 trailing
// bytes, which rawDataSectors leaves zero.
constexpr int dataSectorSize = 2048;
constexpr int rawSectorSize = 2352;
constexpr int rawHeaderSize = 16; // sync pattern, address and mode before the data
// The primary volume descriptor lies in logical sector 16, and its 32-byte volume identifier
// starts 40 bytes into it.
constexpr int primaryDescriptorSector = 16;
constexpr int volumeIdOffset = 40;
constexpr int volumeIdLength = 32;

enum class TrackKind { Data, Audio };

// A one-track disc image: raw sectors in a .bin file and the .cue sheet that describes it.
QString writeCueImage(const QString &folder, TrackKind kind, const QByteArray &rawSectors)
{
    QFile bin(folder + QStringLiteral("/disc.bin"));
    // An empty name means the .bin could not be opened or was written short; volumeLabel checks
    // for that and fails before reading any label.
    if (!bin.open(QIODevice::WriteOnly) || bin.write(rawSectors) != rawSectors.size())
        return {};
    // The cue names the .bin by a relative path, so both files must stay in the same folder.
    QFile cue(folder + QStringLiteral("/disc.cue"));
    if (!cue.open(QIODevice::WriteOnly))
        return {};
    cue.write("FILE \"disc.bin\" BINARY\n");
    cue.write(kind == TrackKind::Data ? "  TRACK 01 MODE1/2352\n" : "  TRACK 01 AUDIO\n");
    cue.write("    INDEX 01 00:00:00\n");
    return cue.fileName();
}

// Mode 1 sectors as a raw image holds them; the error correction bytes are left zero.
QByteArray rawDataSectors(const QByteArray &data)
{
    QByteArray raw;
    // Each pass copies a full 2048 bytes, so the input must be a whole number of sectors: the
    // 17-sector ISO image becomes 17 × 2352 = 39984 raw bytes.
    for (qsizetype start = 0; start < data.size(); start += dataSectorSize) {
        QByteArray sector(rawSectorSize, '\0');
        // Bytes 1 to 10 at 0xff between a zero byte 0 and a zero byte 11 form the 12-byte sync
        // pattern; the address bytes 12 to 14 stay zero.
        std::memset(sector.data() + 1, 0xff, 10);
        sector[rawHeaderSize - 1] = 1; // mode 1
        std::memcpy(sector.data() + rawHeaderSize, data.constData() + start, dataSectorSize);
        raw += sector;
    }
    return raw;
}

// An ISO 9660 file system reduced to its primary volume descriptor, which holds the label.
QByteArray isoWithLabel(const QByteArray &label)
{
    // Sixteen empty sectors and then the descriptor: 17 × 2048 = 34816 bytes, with the descriptor
    // starting at byte 32768.
    QByteArray image((primaryDescriptorSector + 1) * dataSectorSize, '\0');
    char *descriptor = image.data() + primaryDescriptorSector * dataSectorSize;
    descriptor[0] = 1; // primary
    std::memcpy(descriptor + 1, "CD001", 5);
    descriptor[6] = 1; // version
    // Padded with spaces to the field's 32 bytes; a longer label is cut to 32 bytes by the copy
    // below.
    const QByteArray volumeId = label.leftJustified(volumeIdLength, ' ');
    std::memcpy(descriptor + volumeIdOffset, volumeId.constData(), volumeIdLength);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test function and feeds the rows of a slot ending in _data
// to the slot of the same name.
class TestDrives : public QObject
{
    Q_OBJECT

private slots:
    void everyListedDriveIsADevice();
    void volumeLabel_data();
    void volumeLabel();
    void identityOfWhatIsNoDrive_data();
    void identityOfWhatIsNoDrive();
    void writeSpeedsFromTheCapabilitiesPage_data();
    void writeSpeedsFromTheCapabilitiesPage();
};

namespace {

// MODE SENSE(10)'s answer: its header with `blockDescriptors` bytes of block descriptors, then
// the capabilities page with the maximum write speed and a table of write speeds (kB/s).
QByteArray capabilitiesAnswer(int maximum, const QList<int> &table, int blockDescriptors = 0,
                              int pageCode = 0x2a)
{
    const auto twoBytes = [](int value) {
        QByteArray bytes(2, '\0');
        qToBigEndian(quint16(value), bytes.data());
        return bytes;
    };
    // The page's fixed 32 bytes: page code in byte 0, maximum write speed in bytes 18–19, number
    // of table entries in bytes 30–31.
    QByteArray page(32, '\0');
    page[0] = char(pageCode);
    page.replace(18, 2, twoBytes(maximum));
    page.replace(30, 2, twoBytes(int(table.size())));
    for (const int speed : table)
        page += QByteArray(2, '\0') + twoBytes(speed);
    // Byte 1 counts the bytes after the first two: four entries make 32 + 16 = 48 bytes, so byte 1
    // is 46.
    page[1] = char(page.size() - 2);
    QByteArray header(8, '\0');
    // Header bytes 6–7 give the block descriptor length; filling the descriptors with 0x55 makes a
    // parser that does not skip them by that length misread the page.
    header.replace(6, 2, twoBytes(blockDescriptors));
    return header + QByteArray(blockDescriptors, '\x55') + page;
}

} // namespace

// The plain list, the Qt list and the labelled list are one enumeration seen three ways.
void TestDrives::everyListedDriveIsADevice()
{
    // With no drive attached all three lists are empty and the test still passes.
    const std::vector<std::string> plain = Drives::opticalDevicePaths();
    const QStringList paths = Drives::opticalDrivePaths();
    QCOMPARE(paths.size(), qsizetype(plain.size()));
    QStringList labelledPaths;
    for (const Drives::OpticalDrive &drive : Drives::labelledOpticalDrives())
        labelledPaths << drive.devicePath;
    QCOMPARE(labelledPaths, paths);
    for (const QString &path : paths)
        QVERIFY2(QFileInfo(path).exists() && !QFileInfo(path).isFile(), qPrintable(path));
}

void TestDrives::volumeLabel_data()
{
    QTest::addColumn<TrackKind>("kind");
    QTest::addColumn<QByteArray>("rawSectors");
    QTest::addColumn<QString>("label");

    QTest::newRow("labelled data disc")
        << TrackKind::Data << rawDataSectors(isoWithLabel("HOLIDAY_2024"))
        << QStringLiteral("HOLIDAY_2024");
    QTest::newRow("label in UTF-8")
        << TrackKind::Data
        << rawDataSectors(isoWithLabel("Summer 2024: \xc3\x89t\xc3\xa9 & Co (v2)"))
        << QStringLiteral("Summer 2024: Été & Co (v2)");
    QTest::newRow("label in Latin-1")
        << TrackKind::Data << rawDataSectors(isoWithLabel("Summer 2024: \xc9t\xe9 & Co (v2)"))
        << QStringLiteral("Summer 2024: Été & Co (v2)");
    // A full field: its last letters are whole Latin-1 ones, not a UTF-8 character cut off.
    QTest::newRow("full label in Latin-1")
        << TrackKind::Data
        << rawDataSectors(isoWithLabel("Summer 2024 holiday in Fr\xe9jus \xc9\xc8"))
        << QStringLiteral("Summer 2024 holiday in Fréjus ÉÈ");
    // Exactly 32 bytes ending in a lone UTF-8 lead byte: the cut letter is dropped and so is the
    // space before it.
    QTest::newRow("full label in UTF-8, last letter cut")
        << TrackKind::Data
        << rawDataSectors(isoWithLabel("Summer 2024: holidays, Fr\xc3\xa9jus \xc3"))
        << QStringLiteral("Summer 2024: holidays, Fréjus");
    // Zero sectors have no descriptor at sector 16, so there is no label.
    QTest::newRow("data disc without a file system")
        << TrackKind::Data << rawDataSectors(QByteArray(20 * dataSectorSize, '\0')) << QString();
    QTest::newRow("audio disc") << TrackKind::Audio << QByteArray(300 * rawSectorSize, '\0')
                                << QString();
}

void TestDrives::volumeLabel()
{
    QFETCH(TrackKind, kind);
    QFETCH(QByteArray, rawSectors);
    QFETCH(QString, label);

    QTemporaryDir folder;
    const QString image = writeCueImage(folder.path(), kind, rawSectors);
    QVERIFY(!image.isEmpty());
    QCOMPARE(Drives::volumeLabel(image), label);
}

void TestDrives::identityOfWhatIsNoDrive_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no path") << QString();
    QTest::newRow("missing device") << QStringLiteral("/nonexistent/sr9");
    QTest::newRow("not an optical drive") << QStringLiteral("/dev/null");
}

void TestDrives::identityOfWhatIsNoDrive()
{
    QFETCH(QString, path);
    QCOMPARE(Drives::inquiryIdentity(path), QString());
    QCOMPARE(Drives::volumeLabel(path), QString());
    QCOMPARE(Drives::writeSpeedsKBps(path), QList<int>());
}

void TestDrives::writeSpeedsFromTheCapabilitiesPage_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("speeds");
    // Speeds come back fastest first, with the repeated 5540 kept once.
    QTest::newRow("table, fastest first and each once")
        << capabilitiesAnswer(11080, {5540, 11080, 8310, 5540}) << QList<int>{11080, 8310, 5540};
    QTest::newRow("after block descriptors")
        << capabilitiesAnswer(7056, {7056, 1411}, 8) << QList<int>{7056, 1411};
    // An empty table falls back to the maximum; the next row shows that a maximum of 0 gives
    // nothing.
    QTest::newRow("empty table: the maximum") << capabilitiesAnswer(4234, {}) << QList<int>{4234};
    QTest::newRow("a reader writes at no speed") << capabilitiesAnswer(0, {}) << QList<int>{};
    QTest::newRow("another page") << capabilitiesAnswer(4234, {4234}, 0, 0x01) << QList<int>{};
    // chopped(4) drops the last four-byte entry while the count still says two, so only 4234 is
    // read.
    QTest::newRow("table longer than the answer")
        << capabilitiesAnswer(4234, {4234, 2822}).chopped(4) << QList<int>{4234};
    QTest::newRow("nothing") << QByteArray() << QList<int>{};
}

void TestDrives::writeSpeedsFromTheCapabilitiesPage()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, speeds);
    QCOMPARE(Drives::writeSpeedsFromModeSense(answer), speeds);
}

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
