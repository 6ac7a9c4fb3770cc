// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripperoutput.h"
#include "ripper/chapterfile.h"
#include "ripper/copyarguments.h"
#include "ripper/dvdtime.h"
#include "ripper/labeltext.h"
#include "ripper/progressprinter.h"
#include "ripper/ripfailure.h"
#include "ripper/scrambling.h"
#include "ripper/streamfilter.h"
#include "ripper/titlelisting.h"
#include "ripper/titlenumber.h"
#include "ripper/titleplan.h"
#include "ripper/titlestreams.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <QTest>

using namespace Ripper;

// Lets std::optional<int> serve as a QTest data column in titleNumbers.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using Pack = std::array<unsigned char, 2048>;

// An MPEG-2 pack whose first packet has the given stream id and flags byte; the stuffing
// length moves the packet, as the pack header allows.
Pack makePack(unsigned char stream, unsigned char flags, int stuffing = 0)
{
    Pack pack{};
    // Every byte past the headers is 0xff, so a test sees only what the header and packet bytes
    // say.
    pack.fill(0xff);
    const unsigned char header[] = {0, 0, 1, 0xba, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xc3};
    std::copy(std::begin(header), std::end(header), pack.begin());
    // The low three bits of byte 13 give the stuffing length, so stuffing must stay within 0 to 7;
    // the packet starts that many bytes after 14.
    pack[13] = 0xf8 | stuffing;
    const int pes = 14 + stuffing;
    pack[pes] = 0;
    pack[pes + 1] = 0;
    pack[pes + 2] = 1;
    pack[pes + 3] = stream;
    // Packet length 0x07ec is 2028: with no stuffing, 14 + 6 + 2028 = 2048, so the packet fills
    // the pack exactly.
    pack[pes + 4] = 0x07;
    pack[pes + 5] = 0xec;
    // The flags byte; the tests' 0x81 and 0x91 differ only in the scrambling control bits.
    pack[pes + 6] = flags;
    return pack;
}

// A cell over sectors first to last inclusive, outside any angle block unless told otherwise.
cell_playback_t cell(std::uint32_t first, std::uint32_t last, unsigned type = BLOCK_TYPE_NONE,
                     unsigned mode = BLOCK_MODE_NOT_IN_BLOCK)
{
    cell_playback_t c{};
    c.block_type = type;
    c.block_mode = mode;
    c.first_sector = first;
    c.last_sector = last;
    return c;
}

// The IFO tables of a disc with one title set and three titles:
//  1: chapters in program chains 1, 1 and 2; chain 1 holds an angle block of three angles
//  2: one chapter that starts at the second program of chain 3
//  3: a title whose entry in the title set's chapter table is missing
struct FakeIfos {
    // Chain 1: a plain cell, an angle block of three alternative cells for the same stretch, then
    // another plain cell.
    std::array<cell_playback_t, 5> chainOneCells{
        cell(0, 9), cell(10, 19, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_FIRST_CELL),
        cell(20, 29, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_IN_BLOCK),
        cell(30, 39, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_LAST_CELL), cell(40, 49)};
    std::array<cell_playback_t, 1> chainTwoCells{cell(50, 59)};
    std::array<cell_playback_t, 3> chainThreeCells{cell(60, 69), cell(70, 79), cell(80, 89)};
    // Program maps give each program's first cell: chain 1's program 2 starts at cell 5, chain 3's
    // at cell 3.
    std::array<pgc_program_map_t, 2> chainOnePrograms{1, 5};
    std::array<pgc_program_map_t, 2> chainThreePrograms{1, 3};
    std::array<pgc_t, 3> chains{};
    std::array<pgci_srp_t, 3> chainPointers{};
    pgcit_t chainTable{};
    // Each entry is {chain, program}: title 1's chapters start at chain 1 program 1, chain 1
    // program 2 and chain 2 program 1.
    std::array<ptt_info_t, 3> titleOneChapters{{{1, 1}, {1, 2}, {2, 1}}};
    std::array<ptt_info_t, 1> titleTwoChapters{{{3, 2}}};
    // Only two chapter units for three titles, so title 3 finds no entry.
    std::array<ttu_t, 2> chapterUnits{};
    vts_ptt_srpt_t chapterTable{};
    std::array<title_info_t, 3> titles{};
    tt_srpt_t titleTable{};
    ifo_handle_t vmg{};
    ifo_handle_t vts{};

    FakeIfos()
    {
        chains[0].nr_of_programs = 2;
        chains[0].nr_of_cells = chainOneCells.size();
        chains[0].program_map = chainOnePrograms.data();
        chains[0].cell_playback = chainOneCells.data();
        chains[0].playback_time = {0x00, 0x01, 0x30, 0x40}; // 1:30 at 25 fps
        chains[1].nr_of_cells = chainTwoCells.size();
        chains[1].cell_playback = chainTwoCells.data();
        // Chain 2 lasts 10 s, so title 1 lasts 90 + 10 = 100 s, the 100000 ms checked later.
        chains[1].playback_time = {0x00, 0x00, 0x10, 0x40};
        chains[2].nr_of_programs = 2;
        chains[2].nr_of_cells = chainThreeCells.size();
        chains[2].program_map = chainThreePrograms.data();
        chains[2].cell_playback = chainThreeCells.data();
        chains[2].playback_time = {0x00, 0x00, 0x05, 0x40};
        // Pointers into this same object's arrays, so a FakeIfos must not be copied or moved while
        // they are in use.
        for (std::size_t i = 0; i < chains.size(); ++i)
            chainPointers[i].pgc = &chains[i];
        chainTable.nr_of_pgci_srp = chainPointers.size();
        chainTable.pgci_srp = chainPointers.data();
        chapterUnits[0] = {uint16_t(titleOneChapters.size()), titleOneChapters.data()};
        chapterUnits[1] = {uint16_t(titleTwoChapters.size()), titleTwoChapters.data()};
        chapterTable.nr_of_srpts = chapterUnits.size();
        chapterTable.title = chapterUnits.data();
        vts.vts_ptt_srpt = &chapterTable;
        vts.vts_pgcit = &chainTable;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            titles[i].title_set_nr = 1;
            // vts_ttn i + 1 sends title i + 1 to chapter unit i of title set 1.
            titles[i].vts_ttn = uint8_t(i + 1);
        }
        titleTable.nr_of_srpts = titles.size();
        titleTable.title = titles.data();
        vmg.tt_srpt = &titleTable;
    }
};

// A pack of a private stream 1 packet of the substream, then a packet of the second stream id
// (0 for none) filling the rest; the payloads are 0x11 bytes.
Pack makeSoundPack(unsigned char substream, unsigned char second = 0)
{
    // Private stream 1 with clear flags.
    Pack pack = makePack(0xbd, 0x81);
    const int first = 14;
    const int firstLength = 200;
    // A 200-byte packet after the six bytes of start code, id and length.
    pack[first + 4] = firstLength >> 8;
    pack[first + 5] = firstLength & 0xff;
    // Five header data bytes, so the payload starts at first + 9 + 5, where the substream id goes.
    pack[first + 8] = 5; // PES header data
    std::fill(pack.begin() + first + 9, pack.begin() + first + 6 + firstLength, 0x11);
    pack[first + 9 + 5] = substream;
    // next = 14 + 6 + 200 = 220; a second packet gets 2048 − 220 − 6 = 1822 bytes, reaching the
    // pack's end.
    const int next = first + 6 + firstLength;
    // Without a second stream the bytes from 220 on keep makePack's 0xff and start no packet.
    if (second != 0) {
        const int secondLength = 2048 - next - 6;
        pack[next] = 0;
        pack[next + 1] = 0;
        pack[next + 2] = 1;
        pack[next + 3] = second;
        pack[next + 4] = secondLength >> 8;
        pack[next + 5] = secondLength & 0xff;
        pack[next + 6] = 0x81;
        pack[next + 8] = 0;
        std::fill(pack.begin() + next + 9, pack.end(), 0x11);
    }
    return pack;
}

QByteArray bytesOf(const Pack &pack)
{
    return QByteArray(reinterpret_cast<const char *>(pack.data()), pack.size());
}

// The stream ids of a pack's packets, in order.
QList<int> packetStreams(const QByteArray &pack)
{
    QList<int> streams;
    // Starts after the pack header and its stuffing and follows each packet's length until the
    // bytes stop beginning with a 00 00 01 start code.
    for (qsizetype at = 14 + (uchar(pack[13]) & 7);
         at + 6 <= pack.size() && pack.mid(at, 3) == QByteArray("\0\0\1", 3);) {
        streams << uchar(pack[at + 3]);
        at += 6 + (uchar(pack[at + 4]) << 8 | uchar(pack[at + 5]));
    }
    return streams;
}

// A plan's sector ranges as plain pairs, so QCOMPARE can compare and print them.
QList<QPair<uint, uint>> ranges(const TitlePlan &plan)
{
    QList<QPair<uint, uint>> list;
    for (const BlockRange &range : plan.cells)
        list << qMakePair(uint(range.first), uint(range.last));
    return list;
}

} // namespace

// The pure parts of ripper: times, the listing text, progress lines, arguments, scrambled
// packs and the way from a title to its cells.
class TestRipperParts : public QObject
{
    Q_OBJECT

private slots:
    void playbackTimes_data();
    void playbackTimes();
    void listingReadsBackWithTheCallersRules_data();
    void listingReadsBackWithTheCallersRules();
    void progressShowsEveryWholePercentOnce();
    void titleNumbers_data();
    void titleNumbers();
    void scrambledPacks_data();
    void scrambledPacks();
    void titleCellsInPlayOrderWithTheFirstAngle();
    void titleTablesThatPointNowhereFail();
    void chaptersStartWhereTheCopyHasThem();
    void chapterFile_data();
    void chapterFile();
    void streamsOfATitle();
    void streamListingReadsBack();
    void unkeptStreamsBecomePadding_data();
    void unkeptStreamsBecomePadding();
    void copyArguments_data();
    void copyArguments();
    void labelsBecomeUtf8_data();
    void labelsBecomeUtf8();
};

void TestRipperParts::playbackTimes_data()
{
    QTest::addColumn<QByteArray>("bcd");
    QTest::addColumn<qint64>("milliseconds");
    // BCD hours, minutes and seconds plus frames: 1 h 23 min 45 s is 5025000 ms, and 12 frames of
    // 40 ms add 480.
    QTest::newRow("25 fps, frame 12") << QByteArray("\x01\x23\x45\x52", 4) << qint64(5025480);
    // 24 frames of 40 ms make 960 ms.
    QTest::newRow("25 fps, frame 24") << QByteArray("\x00\x00\x00\x64", 4) << qint64(960);
    QTest::newRow("29.97 fps, frame 15") << QByteArray("\x00\x00\x02\xd5", 4) << qint64(2500);
    QTest::newRow("29.97 fps, frame 29") << QByteArray("\x00\x00\x00\xe9", 4) << qint64(967);
    // 10:59:59 with no frames: 36000000 + 3540000 + 59000 = 39599000.
    QTest::newRow("digits are BCD") << QByteArray("\x10\x59\x59\x40", 4) << qint64(39599000);
    // With the reserved rate the frames add nothing; only the 3 s count.
    QTest::newRow("reserved rate drops frames")
        << QByteArray("\x00\x00\x03\x90", 4) << qint64(3000);
}

void TestRipperParts::playbackTimes()
{
    QFETCH(QByteArray, bcd);
    QFETCH(qint64, milliseconds);
    // Bytes in the order hour, minute, second, frame.
    const dvd_time_t time{uint8_t(bcd[0]), uint8_t(bcd[1]), uint8_t(bcd[2]), uint8_t(bcd[3])};
    QCOMPARE(qint64(dvdTimeToMilliseconds(time)), milliseconds);
}

void TestRipperParts::listingReadsBackWithTheCallersRules_data()
{
    QTest::addColumn<QList<qint64>>("lengths");
    QTest::addColumn<QByteArray>("volume");
    QTest::addColumn<QByteArray>("volumeLine");
    // A zero length is listed as it is.
    QTest::newRow("three titles") << QList<qint64>{130000, 6303000, 0} << QByteArray("MOVIE")
                                  << QByteArray("MOVIE");
    QTest::newRow("no titles") << QList<qint64>{} << QByteArray("") << QByteArray("");
    // The name's newline is dropped, so listing words in it stay on the VOLUME line and are not
    // read back as titles.
    QTest::newRow("name that looks like a listing")
        << QList<qint64>{2000, 4000} << QByteArray("TITLE_01 LENGTH_IN_MS: 7\nTITLES: 09")
        << QByteArray("TITLE_01 LENGTH_IN_MS: 7TITLES: 09");
    // A slash becomes an underscore and the carriage return is dropped.
    QTest::newRow("name with a folder separator")
        << QList<qint64>{1} << QByteArray("A/B\r") << QByteArray("A_B");
    QList<qint64> many;
    for (int t = 1; t <= 120; ++t)
        many << t * 1000;
    // 120 titles, more than a two-digit count can hold.
    QTest::newRow("more titles than two digits") << many << QByteArray("BIG") << QByteArray("BIG");
}

void TestRipperParts::listingReadsBackWithTheCallersRules()
{
    QFETCH(QList<qint64>, lengths);
    QFETCH(QByteArray, volume);
    QFETCH(QByteArray, volumeLine);
    std::vector<ListedTitle> titles;
    // Titles are numbered from 1, with no streams.
    for (int t = 0; t < lengths.size(); ++t)
        titles.push_back({t + 1, lengths[t], {}});

    const QByteArray text = QByteArray::fromStdString(formatListing(titles, volume.toStdString()));
    const DvdRip::TitleListing listing = DvdRip::readListing(QString::fromLatin1(text));
    // Only the first 99 titles are expected back, and no TITLE_100 line may appear.
    const QList<qint64> listed = lengths.mid(0, 99);
    QCOMPARE(listing.count, listed.size());
    QCOMPARE(listing.lengthsMs, listed);
    QVERIFY2(text.endsWith("\nVOLUME: " + volumeLine + "\n"), text.right(80).constData());
    QVERIFY(!text.contains("TITLE_100"));
}

void TestRipperParts::progressShowsEveryWholePercentOnce()
{
    char *buffer = nullptr;
    size_t size = 0;
    // open_memstream updates buffer and size only on a flush, so the test also requires the
    // printer to flush each line it writes.
    std::FILE *out = open_memstream(&buffer, &size);
    QVERIFY(out);
    // 300 steps in all, so each percent spans three steps.
    ProgressPrinter progress(out, 300);
    QList<int> seenByPoll;
    QByteArray previous;
    for (int done = 0; done <= 300; ++done) {
        progress.advance(done);
        // Repeating a step must add no line.
        progress.advance(done);
        const QByteArray all(buffer, qsizetype(size));
        // Only the text added by this step is parsed, as one poll of the pipe would see it.
        if (all.size() > previous.size())
            seenByPoll << DvdRip::readProgress(QString::fromLatin1(all.mid(previous.size())));
        previous = all;
    }
    std::fclose(out);
    const QByteArray all(buffer, qsizetype(size));
    std::free(buffer);

    QList<int> everyPercent;
    for (int p = 0; p <= 100; ++p)
        everyPercent << p;
    // Each percent 0 to 100 shows in exactly one poll, in order, none skipped or repeated.
    QCOMPARE(seenByPoll, everyPercent);
    // Figures are right-aligned to three characters, one per line.
    QVERIFY(all.startsWith("  0%\n  1%\n"));
    QVERIFY(all.contains("\n 42%\n"));
    QVERIFY(all.endsWith("\n 99%\n100%\n"));
}

void TestRipperParts::titleNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("number");
    QTest::newRow("1") << "1" << std::optional<int>(1);
    // Plain decimal digits are accepted, with leading zeros; 0, signs, spaces, trailing letters,
    // words and oversized numbers give no value.
    QTest::newRow("leading zero") << "05" << std::optional<int>(5);
    QTest::newRow("99") << "99" << std::optional<int>(99);
    QTest::newRow("0") << "0" << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("minus") << "-1" << std::optional<int>();
    QTest::newRow("plus") << "+1" << std::optional<int>();
    QTest::newRow("space") << " 1" << std::optional<int>();
    QTest::newRow("trailing letters") << "1x" << std::optional<int>();
    QTest::newRow("word") << "two" << std::optional<int>();
    QTest::newRow("too large") << "99999999999" << std::optional<int>();
}

void TestRipperParts::titleNumbers()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, number);
    QCOMPARE(parseTitleNumber(text.toStdString()), number);
}

void TestRipperParts::scrambledPacks_data()
{
    QTest::addColumn<QByteArray>("pack");
    QTest::addColumn<bool>("scrambled");
    const auto bytes = [](const Pack &pack) {
        return QByteArray(reinterpret_cast<const char *>(pack.data()), pack.size());
    };
    QTest::newRow("clear video") << bytes(makePack(0xe0, 0x81)) << false;
    // 0x81 and 0x91 differ only in bit 0x10, the low bit of the scrambling control field.
    QTest::newRow("scrambled video") << bytes(makePack(0xe0, 0x91)) << true;
    // 0xa1 sets the field's high bit instead; either nonzero value counts as scrambled.
    QTest::newRow("scrambled MPEG audio") << bytes(makePack(0xc0, 0xa1)) << true;
    QTest::newRow("scrambled AC-3 in private stream 1") << bytes(makePack(0xbd, 0xb1)) << true;
    // Three stuffing bytes move the packet, which must still be found.
    QTest::newRow("scrambled after stuffing") << bytes(makePack(0xe0, 0x91, 3)) << true;
    QTest::newRow("clear after stuffing") << bytes(makePack(0xe0, 0x81, 3)) << false;
    // Padding and navigation count as clear even with every flags bit set.
    QTest::newRow("padding stream of 0xff") << bytes(makePack(0xbe, 0xff)) << false;
    QTest::newRow("navigation data") << bytes(makePack(0xbf, 0xff)) << false;
    Pack mpeg1 = makePack(0xe0, 0x91);
    // Byte 4 now begins with MPEG-1's bit pattern instead of MPEG-2's, and such a pack is never
    // called scrambled.
    mpeg1[4] = 0x21;
    QTest::newRow("MPEG-1 pack") << bytes(mpeg1) << false;
    // Bytes with no pack start code at all.
    QTest::newRow("no pack header") << QByteArray(2048, '\x30') << false;
}

void TestRipperParts::scrambledPacks()
{
    QFETCH(QByteArray, pack);
    QFETCH(bool, scrambled);
    QCOMPARE(isScrambledPack(reinterpret_cast<const unsigned char *>(pack.constData())), scrambled);
}

void TestRipperParts::titleCellsInPlayOrderWithTheFirstAngle()
{
    const FakeIfos ifos;
    QCOMPARE(titleCount(ifos.vmg), 3);

    const TitlePlan first = planTitle(ifos.vmg, ifos.vts, 1);
    QCOMPARE(first.titleSet, 1);
    // Chain 1's 90 s plus chain 2's 10 s.
    QCOMPARE(qint64(first.lengthMs), qint64(100000));
    // The angle block gives only its first cell, 10–19; 20–39 belong to the other angles.
    const QList<QPair<uint, uint>> firstCells{{0, 9}, {10, 19}, {40, 49}, {50, 59}};
    QCOMPARE(ranges(first), firstCells);
    // Four cells of ten sectors each.
    QCOMPARE(quint64(first.blockCount()), quint64(40));

    const TitlePlan second = planTitle(ifos.vmg, ifos.vts, 2);
    // Title 2's chapter starts at program 2 of chain 3, which the map puts at cell 3, so only
    // sectors 80–89 are copied.
    const QList<QPair<uint, uint>> secondCells{{80, 89}};
    QCOMPARE(ranges(second), secondCells);
}

void TestRipperParts::titleTablesThatPointNowhereFail()
{
    FakeIfos ifos;
    // Title 3 points at a third chapter unit that does not exist, title 4 is past the three titles
    // and title 0 is no title.
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 3));
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 4));
    QVERIFY_THROWS_EXCEPTION(RipFailure, titleSetOf(ifos.vmg, 0));
    // A chapter pointing at chain 4 of a three-chain table.
    ifos.titleTwoChapters[0].pgcn = 4;
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 2));
}

// Chapter 2 starts two cells into chain 1 (the angle cells count once); chapter 3 starts where
// chain 2 does, after the whole of chain 1.
void TestRipperParts::chaptersStartWhereTheCopyHasThem()
{
    FakeIfos ifos;
    const dvd_time_t tenSeconds{0x00, 0x00, 0x10, 0x40};
    // Ten seconds per cell, so a chapter start inside chain 1 is a sum of cells.
    for (cell_playback_t &cell : ifos.chainOneCells)
        cell.playback_time = tenSeconds;
    const TitlePlan first = planTitle(ifos.vmg, ifos.vts, 1);
    // Chapter 2 follows the first cell and one angle cell, 10 + 10 = 20 s; chapter 3 follows chain
    // 1's own 90 s playback time, not the 30 s of its counted cells.
    QCOMPARE(QList<qint64>(first.chapterStartsMs.begin(), first.chapterStartsMs.end()),
             QList<qint64>({0, 20000, 90000}));
    // firstChain is the chain where the title starts.
    QCOMPARE(first.firstChain, &ifos.chains[0]);
    // A title that starts at its chain's second program starts its only chapter at 0.
    const TitlePlan second = planTitle(ifos.vmg, ifos.vts, 2);
    QCOMPARE(QList<qint64>(second.chapterStartsMs.begin(), second.chapterStartsMs.end()),
             QList<qint64>({0}));
    QCOMPARE(second.firstChain, &ifos.chains[2]);
}

void TestRipperParts::chapterFile_data()
{
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("text");
    const QString header = ";FFMETADATA1\n";
    const auto chapter = [](qint64 start, qint64 end, int number) {
        // Times in milliseconds, chapters numbered from 1.
        return QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\ntitle=%3\n")
            .arg(start)
            .arg(end)
            .arg(number);
    };
    QTest::newRow("three") << QList<qint64>{0, 1200, 1800} << qint64(3000)
                           << header + chapter(0, 1200, 1) + chapter(1200, 1800, 2) +
                                  chapter(1800, 3000, 3);
    // Repeats and starts earlier than the one before are dropped, leaving 0, 1000 and 2000, each
    // chapter ending where the next begins.
    QTest::newRow("repeated and out of order")
        << QList<qint64>{0, 1000, 1000, 500, 2000} << qint64(3000)
        << header + chapter(0, 1000, 1) + chapter(1000, 2000, 2) + chapter(2000, 3000, 3);
    // Starts at or past the length are dropped; the last chapter ends at the length.
    QTest::newRow("at and past the end")
        << QList<qint64>{0, 3000, 4000} << qint64(3000) << header + chapter(0, 3000, 1);
    // A zero length gives the header and no chapters.
    QTest::newRow("title without length") << QList<qint64>{0} << qint64(0) << header;
}

void TestRipperParts::chapterFile()
{
    QFETCH(QList<qint64>, starts);
    QFETCH(qint64, length);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(
                 chapterMetadata(std::vector<std::int64_t>(starts.begin(), starts.end()), length)),
             text);
}

void TestRipperParts::streamsOfATitle()
{
    vtsi_mat_t attributes{};
    attributes.nr_of_vts_audio_streams = 3;
    attributes.vts_audio_attr[0].audio_format = 0; // AC-3
    attributes.vts_audio_attr[0].lang_type = 1;
    attributes.vts_audio_attr[0].lang_code = 'e' << 8 | 'n';
    // This 5 comes back as 6 channels.
    attributes.vts_audio_attr[0].channels = 5;
    attributes.vts_audio_attr[1].audio_format = 2; // MPEG, no language
    attributes.vts_audio_attr[1].channels = 1;
    attributes.vts_audio_attr[2].audio_format = 6; // DTS
    attributes.vts_audio_attr[2].lang_type = 1;
    // The upper-case code comes back in lower case, "de".
    attributes.vts_audio_attr[2].lang_code = 'D' << 8 | 'E';
    attributes.vts_audio_attr[2].channels = 5;
    attributes.nr_of_vts_subp_streams = 2;
    attributes.vts_subp_attr[0].type = 1;
    attributes.vts_subp_attr[0].lang_code = 'f' << 8 | 'r';
    attributes.vts_subp_attr[1].type = 1;
    attributes.vts_subp_attr[1].lang_code = 'n' << 8 | 'l';
    attributes.vts_video_attr.display_aspect_ratio = 3; // 16:9
    ifo_handle_t vts{};
    vts.vtsi_mat = &attributes;
    pgc_t chain{};
    // Sound 1 in packets as stream 1, sound 2 missing from this chain, sound 3 as stream 0.
    chain.audio_control[0] = 0x8000 | 1 << 8;
    // Sound 3 is available as stream 0 and comes back as 0x88, the first DTS id.
    chain.audio_control[2] = 0x8000;
    // The first subtitles are stream 4 for 4:3 and stream 6 for wide; the second not there.
    chain.subp_control[0] = 0x80000000u | 4u << 24 | 6u << 16;

    // Sound 1 becomes AC-3 0x80 + 1 = 0x81; sound 2 is left out because its control entry is zero.
    const std::vector<TitleStream> streams = titleStreams(vts, chain);
    const std::vector<TitleStream> expected{
        {StreamKind::Sound, 0x81, "en", "ac3", 6},
        {StreamKind::Sound, 0x88, "de", "dts", 6},
        {StreamKind::Subtitles, 0x26, "fr", "", 0},
    };
    // With a 16:9 picture the subtitle stream comes from the second field, 0x20 + 6 = 0x26.
    QVERIFY(streams == expected);
    attributes.vts_video_attr.display_aspect_ratio = 0; // 4:3
    // With 4:3 the first field is used, 0x20 + 4 = 0x24.
    QCOMPARE(titleStreams(vts, chain).back().id, 0x24);
}

// ripper prints the streams, the dialog reads them: the two sides of one contract.
void TestRipperParts::streamListingReadsBack()
{
    // Title 2 has no streams; its place must still be kept so title 3's streams stay with title 3.
    std::vector<ListedTitle> titles{
        {1,
         2000,
         {{StreamKind::Sound, 0x80, "en", "ac3", 2},
          {StreamKind::Sound, 0xc1, "", "mpeg", 1},
          {StreamKind::Subtitles, 0x20, "de", "", 0}}},
        {2, 4000, {}},
        {3, 6000, {{StreamKind::Sound, 0xa0, "fr", "lpcm", 2}}},
    };
    const QString text = QString::fromStdString(formatListing(titles, "MOVIE"));
    const DvdRip::TitleListing listing = DvdRip::readListing(text);
    QCOMPARE(listing.count, 3);
    QCOMPARE(listing.lengthsMs, QList<qint64>({2000, 4000, 6000}));
    using DvdRip::DiscStream;
    using Kind = DvdRip::StreamKind;
    QCOMPARE(listing.streams, QList<QList<DiscStream>>({{{Kind::Sound, 0x80, "en", "ac3", 2},
                                                         {Kind::Sound, 0xc1, "", "mpeg", 1},
                                                         {Kind::Subtitles, 0x20, "de", "", 0}},
                                                        {},
                                                        {{Kind::Sound, 0xa0, "fr", "lpcm", 2}}}));
    // readVolume finds the label in the same text.
    QCOMPARE(DvdRip::readVolume(text), QString("MOVIE"));
}

void TestRipperParts::unkeptStreamsBecomePadding_data()
{
    QTest::addColumn<QByteArray>("pack");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QList<int>>("streams");
    // A kept AC-3 packet stays private stream 1 (0xbd); an unkept one becomes padding (0xbe).
    QTest::newRow("kept AC-3") << bytesOf(makeSoundPack(0x81)) << QList<int>{0x81}
                               << QList<int>{0xbd};
    QTest::newRow("other AC-3") << bytesOf(makeSoundPack(0x80)) << QList<int>{0x81, 0x20}
                                << QList<int>{0xbe};
    // Subtitles share private stream 1 and are kept or dropped by their substream id in the same
    // way.
    QTest::newRow("subtitles not kept")
        << bytesOf(makeSoundPack(0x20)) << QList<int>{0x80} << QList<int>{0xbe};
    QTest::newRow("subtitles kept")
        << bytesOf(makeSoundPack(0x20)) << QList<int>{0x80, 0x20} << QList<int>{0xbd};
    QTest::newRow("nothing kept, MPEG sound after")
        << bytesOf(makeSoundPack(0x80, 0xc0)) << QList<int>{} << QList<int>{0xbe, 0xbe};
    // A stream with its own id, like MPEG sound 0xc0, is matched by that id.
    QTest::newRow("MPEG sound kept after")
        << bytesOf(makeSoundPack(0x80, 0xc0)) << QList<int>{0xc0} << QList<int>{0xbe, 0xc0};
    // Video 0xe0 stays even when nothing is kept.
    QTest::newRow("picture and navigation stay")
        << bytesOf(makeSoundPack(0x80, 0xe0)) << QList<int>{} << QList<int>{0xbe, 0xe0};
    QTest::newRow("navigation") << bytesOf(makePack(0xbf, 0xff)) << QList<int>{}
                                << QList<int>{0xbf};
}

void TestRipperParts::unkeptStreamsBecomePadding()
{
    QFETCH(QByteArray, pack);
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, streams);
    QByteArray filtered = pack;
    dropUnkeptStreams(reinterpret_cast<unsigned char *>(filtered.data()),
                      std::vector<int>(kept.begin(), kept.end()));
    // Filtering works in place and never changes the pack's size.
    QCOMPARE(filtered.size(), pack.size());
    QCOMPARE(packetStreams(filtered), streams);
    // A packet that became padding holds nothing else; the others are untouched.
    for (qsizetype at = 14;
         at + 6 <= filtered.size() && filtered.mid(at, 3) == QByteArray("\0\0\1", 3);) {
        const qsizetype length = uchar(filtered[at + 4]) << 8 | uchar(filtered[at + 5]);
        const QByteArray payload = filtered.mid(at + 6, length);
        // A padded packet holds 0xff from byte 6 on, header data included; every other packet is
        // unchanged byte for byte.
        if (uchar(filtered[at + 3]) == 0xbe)
            QCOMPARE(payload, QByteArray(length, '\xff'));
        else
            QCOMPARE(payload, pack.mid(at + 6, length));
        at += 6 + length;
    }
    // No pack header, nothing to take apart.
    QByteArray noPack(2048, '\x30');
    // A block without a pack header must come back unchanged.
    dropUnkeptStreams(reinterpret_cast<unsigned char *>(noPack.data()), {});
    QCOMPARE(noPack, QByteArray(2048, '\x30'));
}

void TestRipperParts::copyArguments_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("isCopy");
    QTest::addColumn<QString>("keep"); // "all" when every stream stays
    QTest::addColumn<QString>("chapters");
    // "all" stands for an empty optional: no --keep was given.
    QTest::newRow("plain") << QStringList{"/dev/sr0", "2", "out.vob"} << true << "all"
                           << "";
    QTest::newRow("options first")
        << QStringList{"--chapters=c.txt", "--keep=129,32", "/dev/sr0", "2", "out.vob"} << true
        << "129,32"
        << "c.txt";
    // Options may sit among the plain words, and an empty --keep gives an empty list, not every
    // stream.
    QTest::newRow("options among")
        << QStringList{"/dev/sr0", "--keep=", "2", "out.vob"} << true << ""
        << "";
    // A later --keep replaces an earlier one.
    QTest::newRow("the last keep counts")
        << QStringList{"--keep=1", "--keep=2", "/dev/sr0", "2", "out.vob"} << true << "2"
        << "";
    // Only two plain words make no copy, so the result holds no value.
    QTest::newRow("two plain words") << QStringList{"--keep=128", "/dev/sr0", "2"} << false << ""
                                     << "";
}

void TestRipperParts::copyArguments()
{
    QFETCH(QStringList, words);
    QFETCH(bool, isCopy);
    QFETCH(QString, keep);
    QFETCH(QString, chapters);
    std::vector<std::string> texts;
    for (const QString &word : words)
        texts.push_back(word.toStdString());
    const std::optional<CopyArguments> arguments =
        parseCopyArguments(std::vector<std::string_view>(texts.begin(), texts.end()));
    QCOMPARE(arguments.has_value(), isCopy);
    if (!isCopy)
        return;
    QCOMPARE(QString::fromStdString(arguments->source), QString("/dev/sr0"));
    QCOMPARE(QString::fromStdString(arguments->title), QString("2"));
    QCOMPARE(QString::fromStdString(arguments->output), QString("out.vob"));
    QCOMPARE(QString::fromStdString(arguments->choice.chaptersPath), chapters);
    QStringList ids;
    // value_or turns a missing --keep into an empty list for the loop; the test below then tells
    // "all" apart from an empty list.
    for (const int id : arguments->choice.keptStreams.value_or(std::vector<int>{}))
        ids << QString::number(id);
    QCOMPARE(arguments->choice.keptStreams ? ids.join(',') : QString("all"), keep);

    // A non-number, an empty item, -1, 256 and an unknown option all throw rather than return no
    // value.
    for (const char *bad : {"--keep=128,x", "--keep=,128", "--keep=-1", "--keep=256", "--fast"})
        QVERIFY_THROWS_EXCEPTION(RipFailure, parseCopyArguments({bad, "/dev/sr0", "2", "out.vob"}));
}

void TestRipperParts::labelsBecomeUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("MOVIE_2024") << "MOVIE_2024";
    // Valid UTF-8 passes through unchanged.
    QTest::newRow("UTF-8") << QByteArray("Summer 2024: \xc3\x89t\xc3\xa9 & Co (v2)")
                           << "Summer 2024: Été & Co (v2)";
    // Bytes that are not valid UTF-8 are read as Latin-1.
    QTest::newRow("Latin-1") << QByteArray("Summer 2024: \xc9t\xe9 & Co (v2)")
                             << "Summer 2024: Été & Co (v2)";
    // \xc9 could begin a two-byte UTF-8 character, but with no byte after it the label is read as
    // Latin-1.
    QTest::newRow("Latin-1 ending in a letter UTF-8 would begin with")
        << QByteArray("CAF\xc9") << "CAFÉ";
    // left(32) keeps the 30 letters and digits and both bytes of é, dropping the incomplete
    // \xe2\x82.
    QTest::newRow("full field cut inside a character")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234\xc3\xa9\xe2\x82").left(32)
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234é";
    // The literal is split so the \xaf escape does not take in the B; \xc0 \xaf is an overlong
    // form, so the whole label is read as Latin-1.
    QTest::newRow("overlong form is no UTF-8") << QByteArray("A\xc0\xaf"
                                                             "B")
                                               << "AÀ¯B";
    // An encoded surrogate is not valid UTF-8 either; its three bytes come back as three Latin-1
    // characters.
    QTest::newRow("surrogate is no UTF-8") << QByteArray("\xed\xa0\x80") << "í\u00a0\u0080";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestRipperParts::labelsBecomeUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string utf8 = labelAsUtf8(bytes.toStdString());
    QCOMPARE(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), text);
    // A round trip through QString gives back the same bytes only for valid UTF-8.
    QVERIFY(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUtf8() ==
            QByteArray::fromStdString(utf8));
}

QTEST_GUILESS_MAIN(TestRipperParts)
#include "tst_ripperparts.moc"
