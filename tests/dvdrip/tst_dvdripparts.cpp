// SPDX-License-Identifier: GPL-3.0-or-later
#include "dvdrip/discsource.h"
#include "dvdrip/dvdripjob.h"
#include "dvdrip/ripfiles.h"
#include "dvdrip/ripperoutput.h"
#include "dvdrip/streamchoice.h"
#include "dvdrip/titlelength.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QTest>

// The pure parts of DVD ripping: what is read from ripper's output, and what is made of it.
class TestDvdRipParts : public QObject
{
    Q_OBJECT

private slots:
    void readsListings_data();
    void readsListings();
    void readsTheVolume_data();
    void readsTheVolume();
    void readsProgress_data();
    void readsProgress();
    void lengthTexts_data();
    void lengthTexts();
    void longestTitle_data();
    void longestTitle();
    void ripFraction_data();
    void ripFraction();
    void fileNamesStayInTheRipFolder_data();
    void fileNamesStayInTheRipFolder();
    void ripFolderIsTheStartTimeInTemp();
    void chosenIfoStandsForItsFolder();
    void readsStreams_data();
    void readsStreams();
    void keptStreamsByDefault_data();
    void keptStreamsByDefault();
    void languageNames();
    void chaptersLieBesideTheTitle();
};

using DvdRip::DiscStream;
using Kind = DvdRip::StreamKind;
using Streams = QList<DiscStream>;

using Lengths = QList<qint64>;

// Rows give ripper output, the title count it yields and each title's length in milliseconds,
// indexed by title number minus one.
void TestDvdRipParts::readsListings_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("count");
    QTest::addColumn<Lengths>("lengths");
    // As the real ripper prints it for a two-title disc.
    QTest::newRow("captured") << "TITLES: 02\nTITLE_01 LENGTH_IN_MS: 2000\n"
                                 "TITLE_02 LENGTH_IN_MS: 4000\nVOLUME: TESTDISC\n"
                              << 2 << Lengths{2000, 4000};
    QTest::newRow("three titles, carriage returns")
        << "TITLES: 03\r\nTITLE_01 LENGTH_IN_MS: 130000\r\nTITLE_02 LENGTH_IN_MS: 6303000\r\n"
           "TITLE_03 LENGTH_IN_MS: 1200000\r\n"
        << 3 << Lengths{130000, 6303000, 1200000};
    QTest::newRow("empty") << "" << 0 << Lengths{};
    // A zero count gives no lengths, whatever lines follow.
    QTest::newRow("zero titles") << "TITLES: 00\nVOLUME: EMPTY\n" << 0 << Lengths{};
    // A count that is not a number reads as zero, so the title line after it is ignored.
    QTest::newRow("count not a number") << "TITLES: xy\nTITLE_01 LENGTH_IN_MS: 5\n"
                                        << 0 << Lengths{};
    // Without the word the count is read where it would have stood: offsets 7 and 8.
    QTest::newRow("no TITLES:, count at offset 7") << "COUNT: 02\nTITLE_01 LENGTH_IN_MS: 1000\n"
                                                      "TITLE_02 LENGTH_IN_MS: 3000\n"
                                                   << 2 << Lengths{1000, 3000};
    // garbage has seven characters, so offset 7 lies past its end and the count is zero.
    QTest::newRow("no TITLES:, nothing at offset 7") << "garbage" << 0 << Lengths{};
    // The list always has count entries; a title never listed gets length 0.
    QTest::newRow("title missing from the listing") << "TITLES: 02\nTITLE_02 LENGTH_IN_MS: 4000\n"
                                                    << 2 << Lengths{0, 4000};
    // An unreadable length becomes 0 but keeps its title's place.
    QTest::newRow("length not a number") << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: soon\n"
                                         << 1 << Lengths{0};
    QTest::newRow("last line without a line feed")
        << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: 42" << 1 << Lengths{42};
    // Both digits count: twelve entries, of which only TITLE_12's is filled.
    QTest::newRow("two-digit count") << "TITLES: 12\nTITLE_12 LENGTH_IN_MS: 7\n"
                                     << 12 << Lengths{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
}

void TestDvdRipParts::readsListings()
{
    QFETCH(QString, output);
    QFETCH(int, count);
    QFETCH(Lengths, lengths);
    const DvdRip::TitleListing listing = DvdRip::readListing(output);
    QCOMPARE(listing.count, count);
    QCOMPARE(listing.lengthsMs, lengths);
}

// The volume is the text after VOLUME: up to the line end, with inner spaces kept and a carriage
// return dropped; with no such line it is empty.
void TestDvdRipParts::readsTheVolume_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("volume");
    QTest::newRow("captured") << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: 2000\nVOLUME: TESTDISC\n"
                              << "TESTDISC";
    QTest::newRow("spaces inside") << "VOLUME: MY MOVIE\r\n"
                                   << "MY MOVIE";
    QTest::newRow("empty label") << "TITLES: 00\nVOLUME: \n"
                                 << "";
    QTest::newRow("no volume line") << "TITLES: 00\n"
                                    << "";
}

void TestDvdRipParts::readsTheVolume()
{
    QFETCH(QString, output);
    QFETCH(QString, volume);
    QCOMPARE(DvdRip::readVolume(output), volume);
}

void TestDvdRipParts::readsProgress_data()
{
    // The figure before the last percent sign: -1 when there is no sign, 0 when a sign has no
    // digits before it.
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("figure");
    QTest::newRow("captured line") << " 42%" << 42;
    QTest::newRow("two spaces and 7") << "  7%" << 7;
    QTest::newRow("12 at the start") << "12%" << 12;
    QTest::newRow("100") << "100%" << 100;
    // Several lines in one chunk: only the last sign counts.
    QTest::newRow("last sign of several") << "  0%\n 10%\n 11%\n" << 11;
    QTest::newRow("backspace, 9") << "\b9%" << 9;
    // Backspaces among the three characters before the sign are skipped; the 5 lies four
    // characters back, outside them, so only 9 is read.
    QTest::newRow("backspaces among the three") << "5\b\b9%" << 9;
    // Redrawn in place: the last sign belongs to 42.
    QTest::newRow("redrawn in place") << " 41%\b\b\b\b 42%" << 42;
    QTest::newRow("not a number") << "ab%" << 0;
    QTest::newRow("no sign") << "copying" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestDvdRipParts::readsProgress()
{
    QFETCH(QString, chunk);
    QFETCH(int, figure);
    QCOMPARE(DvdRip::readProgress(chunk), figure);
}

void TestDvdRipParts::lengthTexts_data()
{
    // Hours are neither wrapped at 24 nor kept to two digits, and leftover milliseconds are
    // dropped, not rounded: 2999 ms gives 2 s.
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // 5025480 ms is 5025 s with 480 ms dropped: 1 h, 23 min and 45 s.
    QTest::newRow("01:23:45") << qint64(5025480) << "01:23:45";
    QTest::newRow("one hour in every time zone") << qint64(3600000) << "01:00:00";
    QTest::newRow("remainder dropped") << qint64(2999) << "00:00:02";
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // 90061000 ms is 90061 s: 25 h, 1 min and 1 s.
    QTest::newRow("past a day") << qint64(90061000) << "25:01:01";
    QTest::newRow("past 99 hours") << qint64(360000000) << "100:00:00";
}

void TestDvdRipParts::lengthTexts()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    // A far-off zone must not move the text either.
    qputenv("TZ", "Pacific/Kiritimati");
    QCOMPARE(DvdRip::lengthText(milliseconds), text);
    // Cleared so that later rows and tests do not run in that zone.
    qunsetenv("TZ");
}

void TestDvdRipParts::longestTitle_data()
{
    QTest::addColumn<Lengths>("lengths");
    // The index of the longest title, or -1 when there are none.
    QTest::addColumn<int>("longest");
    QTest::newRow("middle") << Lengths{130000, 6303000, 1200000} << 1;
    // A tie goes to the first of the equal titles.
    QTest::newRow("equal greatest: the first") << Lengths{1000, 5000, 5000} << 1;
    // Compared in whole seconds: 5000 and 5999 ms are both 5 s, so the first wins.
    QTest::newRow("equal in whole seconds") << Lengths{5000, 5999} << 0;
    QTest::newRow("one") << Lengths{0} << 0;
    QTest::newRow("none") << Lengths{} << -1;
}

void TestDvdRipParts::longestTitle()
{
    QFETCH(Lengths, lengths);
    QFETCH(int, longest);
    QCOMPARE(DvdRip::longestTitle(lengths), longest);
}

void TestDvdRipParts::ripFraction_data()
{
    // The share of the whole rip done: (index + figure / 100) / count, so title 2 of 4 at 50 gives
    // (1 + 0.5) / 4 = 0.375.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("figure");
    QTest::addColumn<double>("fraction");
    QTest::newRow("title 2 of 4 at 50") << 1 << 4 << 50 << 0.375;
    QTest::newRow("one title follows the figure") << 0 << 1 << 63 << 0.63;
    // (2 + 100 / 100) / 3 = 1.0 once the last title reports 100.
    QTest::newRow("last of 3 done") << 2 << 3 << 100 << 1.0;
    QTest::newRow("start") << 0 << 3 << 0 << 0.0;
}

void TestDvdRipParts::ripFraction()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, figure);
    QFETCH(double, fraction);
    QCOMPARE(DvdRip::ripFraction(index, count, figure), fraction);
}

void TestDvdRipParts::fileNamesStayInTheRipFolder_data()
{
    // Each slash and control character of the label becomes an underscore, then _Title_, the title
    // number and .vob follow.
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "MOVIE"
                           << "MOVIE_Title_3.vob";
    QTest::newRow("climbing out") << "../../.bashrc"
                                  << ".._.._.bashrc_Title_3.vob";
    QTest::newRow("absolute") << "/etc/x"
                              << "_etc_x_Title_3.vob";
    QTest::newRow("control characters") << "A\nB\tC"
                                        << "A_B_C_Title_3.vob";
    // Two dots survive, but with the suffix the name is no longer .. and cannot name the parent.
    QTest::newRow("dots alone") << ".."
                                << ".._Title_3.vob";
    QTest::newRow("empty") << ""
                           << "_Title_3.vob";
}

void TestDvdRipParts::fileNamesStayInTheRipFolder()
{
    QFETCH(QString, volume);
    QFETCH(QString, name);
    QCOMPARE(DvdRip::titleFileName(volume, QStringLiteral("3")), name);
    const QString folder = QStringLiteral("/tmp/rip");
    // Cleaning the joined path must leave the folder as the parent, which a name with a slash or a
    // bare .. would break.
    QCOMPARE(QFileInfo(QDir::cleanPath(folder + '/' + name)).absolutePath(), folder);
}

void TestDvdRipParts::ripFolderIsTheStartTimeInTemp()
{
    TestAppData appData;
    // The start time in Unix seconds, unpadded, as a subfolder of the test's temp folder.
    QCOMPARE(DvdRip::ripFolder(1700000000), appData.temp() + "/1700000000");
}

void TestDvdRipParts::chosenIfoStandsForItsFolder()
{
    // A chosen VIDEO_TS.IFO, in upper or lower case, stands for its folder; an image file passes
    // through unchanged, and an empty path stays empty.
    QCOMPARE(DvdRip::sourceForChosenPath("/media/MOVIE/VIDEO_TS/VIDEO_TS.IFO"),
             QString("/media/MOVIE/VIDEO_TS"));
    QCOMPARE(DvdRip::sourceForChosenPath("/media/movie/video_ts/video_ts.ifo"),
             QString("/media/movie/video_ts"));
    QCOMPARE(DvdRip::sourceForChosenPath("/home/me/movie.iso"), QString("/home/me/movie.iso"));
    QCOMPARE(DvdRip::sourceForChosenPath(QString()), QString());
}

void TestDvdRipParts::readsStreams_data()
{
    QTest::addColumn<QString>("output");
    // One stream list per title in title order; sound lines give id, language, codec and channels,
    // subtitles lines only id and language, leaving codec empty and channels 0.
    QTest::addColumn<QList<Streams>>("streams");
    // ripper's listing of a disc authored with two sound tracks and English subtitles.
    QTest::newRow("captured")
        << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: 3000\nTITLE_01 SOUND: 128 en ac3 1\n"
           "TITLE_01 SOUND: 129 de ac3 1\nTITLE_01 SUBTITLES: 32 en\nVOLUME: TRACKS\n"
        << QList<Streams>{{{Kind::Sound, 128, "en", "ac3", 1},
                           {Kind::Sound, 129, "de", "ac3", 1},
                           {Kind::Subtitles, 32, "en", "", 0}}};
    // A language of - becomes empty, and title 1, with no stream lines, still gets an empty list.
    QTest::newRow("no language, carriage returns, two titles")
        << "TITLES: 02\r\nTITLE_01 LENGTH_IN_MS: 1\r\nTITLE_02 LENGTH_IN_MS: 2\r\n"
           "TITLE_02 SOUND: 192 - mpeg 2\r\n"
        << QList<Streams>{{}, {{Kind::Sound, 192, "", "mpeg", 2}}};
    QTest::newRow("an older ripper names none")
        << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: 3000\nVOLUME: OLD\n"
        << QList<Streams>{{}};
    // Dropped in turn: a sound line with too few fields, a subtitles line with too many, a
    // non-number id, TITLE_03 beyond the count of 1, and a VOLUME: line that holds stream text.
    QTest::newRow("lines that do not read are left out")
        << "TITLES: 01\nTITLE_01 LENGTH_IN_MS: 3000\nTITLE_01 SOUND: 128 en\n"
           "TITLE_01 SUBTITLES: 32 en ac3 2\nTITLE_01 SOUND: x en ac3 2\n"
           "TITLE_03 SOUND: 128 en ac3 2\nVOLUME: TITLE_01 SOUND: 130 fr ac3 2\n"
        << QList<Streams>{{}};
}

void TestDvdRipParts::readsStreams()
{
    QFETCH(QString, output);
    QFETCH(QList<Streams>, streams);
    QCOMPARE(DvdRip::readListing(output).streams, streams);
}

void TestDvdRipParts::keptStreamsByDefault_data()
{
    // The streams kept when the user chooses none: the first sound in the locale's language, else
    // the first sound of any language; subtitles are never kept this way.
    QTest::addColumn<Streams>("streams");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("kept");
    const Streams disc{{Kind::Subtitles, 32, "de", "", 0},
                       {Kind::Sound, 128, "en", "ac3", 6},
                       {Kind::Sound, 129, "de", "ac3", 2},
                       {Kind::Sound, 130, "de", "dts", 6}};
    // de_AT matches the German streams by language; 129 is kept over 130 because it comes first,
    // though 130 has more channels.
    QTest::newRow("the user's language") << disc << "de_AT" << QList<int>{129};
    QTest::newRow("another language: the first sound") << disc << "fr_FR" << QList<int>{128};
    // The C locale's language matches none of the streams, so the first sound, 128, is kept.
    QTest::newRow("no language known") << disc << "C" << QList<int>{128};
    QTest::newRow("sound without a language")
        << Streams{{Kind::Sound, 192, "", "mpeg", 2}} << "en_GB" << QList<int>{192};
    // With no sound stream nothing is kept, even if subtitles match the language.
    QTest::newRow("subtitles only")
        << Streams{{Kind::Subtitles, 32, "en", "", 0}} << "en_GB" << QList<int>{};
    QTest::newRow("nothing") << Streams{} << "en_GB" << QList<int>{};
}

void TestDvdRipParts::keptStreamsByDefault()
{
    QFETCH(Streams, streams);
    QFETCH(QString, locale);
    QFETCH(QList<int>, kept);
    QCOMPARE(DvdRip::defaultKeptStreams(streams, QLocale(locale)), kept);
}

// Languages in their own words, and the language rather than one country's form of it.
void TestDvdRipParts::languageNames()
{
    QCOMPARE(DvdRip::languageName("en"), QString("English"));
    QCOMPARE(DvdRip::languageName("de"), QString("Deutsch"));
    QCOMPARE(DvdRip::languageName("fr"), QString("français"));
    // An empty code and an unknown one both give the same fallback name, and it is not empty.
    const QString unknown = DvdRip::languageName(QString());
    QVERIFY(!unknown.isEmpty());
    QCOMPARE(DvdRip::languageName("qq"), unknown);
}

void TestDvdRipParts::chaptersLieBesideTheTitle()
{
    // The chapters file takes the title's name with .chapters in place of .vob, in the same
    // folder, and differs from the title's own path.
    QCOMPARE(DvdRip::chaptersFileFor("/tmp/rip/1700000000/MOVIE_Title_2.vob"),
             QString("/tmp/rip/1700000000/MOVIE_Title_2.chapters"));
    QVERIFY(DvdRip::chaptersFileFor("/tmp/rip/x.vob") != "/tmp/rip/x.vob");
}

QTEST_GUILESS_MAIN(TestDvdRipParts)
#include "tst_dvdripparts.moc"
