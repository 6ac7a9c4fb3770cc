// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/ripperoutput.h"
#include "ripper/dvdtime.h"
#include "ripper/progressprinter.h"
#include "ripper/ripfailure.h"
#include "ripper/scrambling.h"
#include "ripper/titlelisting.h"
#include "ripper/titlenumber.h"
#include "ripper/titleplan.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <QTest>

using namespace Ripper;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using Pack = std::array<unsigned char, 2048>;

// An MPEG-2 pack whose first packet has the given stream id and flags byte; the stuffing
// length moves the packet, as the pack header allows.
Pack makePack(unsigned char stream, unsigned char flags, int stuffing = 0)
{
    Pack pack{};
    pack.fill(0xff);
    const unsigned char header[] = {0, 0, 1, 0xba, 0x44, 0, 4, 0, 4, 1, 1, 0x89, 0xc3};
    std::copy(std::begin(header), std::end(header), pack.begin());
    pack[13] = 0xf8 | stuffing;
    const int pes = 14 + stuffing;
    pack[pes] = 0;
    pack[pes + 1] = 0;
    pack[pes + 2] = 1;
    pack[pes + 3] = stream;
    pack[pes + 4] = 0x07;
    pack[pes + 5] = 0xec;
    pack[pes + 6] = flags;
    return pack;
}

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
    std::array<cell_playback_t, 5> chainOneCells{
        cell(0, 9), cell(10, 19, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_FIRST_CELL),
        cell(20, 29, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_IN_BLOCK),
        cell(30, 39, BLOCK_TYPE_ANGLE_BLOCK, BLOCK_MODE_LAST_CELL), cell(40, 49)};
    std::array<cell_playback_t, 1> chainTwoCells{cell(50, 59)};
    std::array<cell_playback_t, 3> chainThreeCells{cell(60, 69), cell(70, 79), cell(80, 89)};
    std::array<pgc_program_map_t, 2> chainOnePrograms{1, 5};
    std::array<pgc_program_map_t, 2> chainThreePrograms{1, 3};
    std::array<pgc_t, 3> chains{};
    std::array<pgci_srp_t, 3> chainPointers{};
    pgcit_t chainTable{};
    std::array<ptt_info_t, 3> titleOneChapters{{{1, 1}, {1, 2}, {2, 1}}};
    std::array<ptt_info_t, 1> titleTwoChapters{{{3, 2}}};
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
        chains[1].playback_time = {0x00, 0x00, 0x10, 0x40};
        chains[2].nr_of_programs = 2;
        chains[2].nr_of_cells = chainThreeCells.size();
        chains[2].program_map = chainThreePrograms.data();
        chains[2].cell_playback = chainThreeCells.data();
        chains[2].playback_time = {0x00, 0x00, 0x05, 0x40};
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
            titles[i].vts_ttn = uint8_t(i + 1);
        }
        titleTable.nr_of_srpts = titles.size();
        titleTable.title = titles.data();
        vmg.tt_srpt = &titleTable;
    }
};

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
};

void TestRipperParts::playbackTimes_data()
{
    QTest::addColumn<QByteArray>("bcd");
    QTest::addColumn<qint64>("milliseconds");
    QTest::newRow("25 fps, frame 12") << QByteArray("\x01\x23\x45\x52", 4) << qint64(5025480);
    QTest::newRow("25 fps, frame 24") << QByteArray("\x00\x00\x00\x64", 4) << qint64(960);
    QTest::newRow("29.97 fps, frame 15") << QByteArray("\x00\x00\x02\xd5", 4) << qint64(2500);
    QTest::newRow("29.97 fps, frame 29") << QByteArray("\x00\x00\x00\xe9", 4) << qint64(967);
    QTest::newRow("digits are BCD") << QByteArray("\x10\x59\x59\x40", 4) << qint64(39599000);
    QTest::newRow("reserved rate drops frames")
        << QByteArray("\x00\x00\x03\x90", 4) << qint64(3000);
}

void TestRipperParts::playbackTimes()
{
    QFETCH(QByteArray, bcd);
    QFETCH(qint64, milliseconds);
    const dvd_time_t time{uint8_t(bcd[0]), uint8_t(bcd[1]), uint8_t(bcd[2]), uint8_t(bcd[3])};
    QCOMPARE(qint64(dvdTimeToMilliseconds(time)), milliseconds);
}

void TestRipperParts::listingReadsBackWithTheCallersRules_data()
{
    QTest::addColumn<QList<qint64>>("lengths");
    QTest::addColumn<QByteArray>("volume");
    QTest::addColumn<QByteArray>("volumeLine");
    QTest::newRow("three titles") << QList<qint64>{130000, 6303000, 0} << QByteArray("MOVIE")
                                  << QByteArray("MOVIE");
    QTest::newRow("no titles") << QList<qint64>{} << QByteArray("") << QByteArray("");
    QTest::newRow("name that looks like a listing")
        << QList<qint64>{2000, 4000} << QByteArray("TITLE_01 LENGTH_IN_MS: 7\nTITLES: 09")
        << QByteArray("TITLE_01 LENGTH_IN_MS: 7TITLES: 09");
    QTest::newRow("name with a folder separator")
        << QList<qint64>{1} << QByteArray("A/B\r") << QByteArray("A_B");
    QList<qint64> many;
    for (int t = 1; t <= 120; ++t)
        many << t * 1000;
    QTest::newRow("more titles than two digits") << many << QByteArray("BIG") << QByteArray("BIG");
}

void TestRipperParts::listingReadsBackWithTheCallersRules()
{
    QFETCH(QList<qint64>, lengths);
    QFETCH(QByteArray, volume);
    QFETCH(QByteArray, volumeLine);
    std::vector<ListedTitle> titles;
    for (int t = 0; t < lengths.size(); ++t)
        titles.push_back({t + 1, lengths[t]});

    const QByteArray text = QByteArray::fromStdString(formatListing(titles, volume.toStdString()));
    const DvdRip::TitleListing listing = DvdRip::readListing(QString::fromLatin1(text));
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
    std::FILE *out = open_memstream(&buffer, &size);
    QVERIFY(out);
    ProgressPrinter progress(out, 300);
    QList<int> seenByPoll;
    QByteArray previous;
    for (int done = 0; done <= 300; ++done) {
        progress.advance(done);
        progress.advance(done);
        const QByteArray all(buffer, qsizetype(size));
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
    QCOMPARE(seenByPoll, everyPercent);
    QVERIFY(all.startsWith("  0%\n  1%\n"));
    QVERIFY(all.contains("\n 42%\n"));
    QVERIFY(all.endsWith("\n 99%\n100%\n"));
}

void TestRipperParts::titleNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("number");
    QTest::newRow("1") << "1" << std::optional<int>(1);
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
    QTest::newRow("scrambled video") << bytes(makePack(0xe0, 0x91)) << true;
    QTest::newRow("scrambled MPEG audio") << bytes(makePack(0xc0, 0xa1)) << true;
    QTest::newRow("scrambled AC-3 in private stream 1") << bytes(makePack(0xbd, 0xb1)) << true;
    QTest::newRow("scrambled after stuffing") << bytes(makePack(0xe0, 0x91, 3)) << true;
    QTest::newRow("clear after stuffing") << bytes(makePack(0xe0, 0x81, 3)) << false;
    QTest::newRow("padding stream of 0xff") << bytes(makePack(0xbe, 0xff)) << false;
    QTest::newRow("navigation data") << bytes(makePack(0xbf, 0xff)) << false;
    Pack mpeg1 = makePack(0xe0, 0x91);
    mpeg1[4] = 0x21;
    QTest::newRow("MPEG-1 pack") << bytes(mpeg1) << false;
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
    QCOMPARE(qint64(first.lengthMs), qint64(100000));
    const QList<QPair<uint, uint>> firstCells{{0, 9}, {10, 19}, {40, 49}, {50, 59}};
    QCOMPARE(ranges(first), firstCells);
    QCOMPARE(quint64(first.blockCount()), quint64(40));

    const TitlePlan second = planTitle(ifos.vmg, ifos.vts, 2);
    const QList<QPair<uint, uint>> secondCells{{80, 89}};
    QCOMPARE(ranges(second), secondCells);
}

void TestRipperParts::titleTablesThatPointNowhereFail()
{
    FakeIfos ifos;
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 3));
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 4));
    QVERIFY_THROWS_EXCEPTION(RipFailure, titleSetOf(ifos.vmg, 0));
    ifos.titleTwoChapters[0].pgcn = 4;
    QVERIFY_THROWS_EXCEPTION(RipFailure, planTitle(ifos.vmg, ifos.vts, 2));
}

QTEST_GUILESS_MAIN(TestRipperParts)
#include "tst_ripperparts.moc"
