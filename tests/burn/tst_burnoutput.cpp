// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/authoringfile.h"
#include "burn/burnoutput.h"
#include "burn/creationtime.h"

#include <QTest>

// The readers of the authoring and burning tools' output, on output as the tools print it.
class TestBurnOutput : public QObject
{
    Q_OBJECT

private slots:
    void authoringProgress_data();
    void authoringProgress();
    void dvdWriteProgress_data();
    void dvdWriteProgress();
    void closingTheDvd();
    void timeRemaining_data();
    void timeRemaining();
    void cdTrackCount();
    void cdWriteProgress_data();
    void cdWriteProgress();
    void timeStampNames();
    void authoringFileEscapesNames();
};

void TestBurnOutput::authoringProgress_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<int>("expected"); // -1: nothing
    // Three hundred mebibytes of files: the total that the authoring rows measure against, except
    // where a row tests the total itself.
    const qint64 mib300 = 300LL * 1048576;
    // Only the later 150 MB line counts. That is half of 300 MiB, yet the expected value is 5, so
    // this phase is not reported as the raw 50 percent.
    QTest::newRow("megabytes, last line counts")
        << "STAT: VOBU 12 at 100MB, 1 PGCS\nSTAT: VOBU 25 at 150MB, 1 PGCS\n"
        << mib300 << 5;
    // Here the lines are split by a carriage return. The later 50 percent of the fix-up gives 15,
    // not the 5 that half the megabytes gave above, so the fix-up percentage is read on a scale of
    // its own.
    QTest::newRow("percent of the fix-up")
        << "STAT: fixing VOBU at 10MB (10/60, 16%)\rSTAT: fixing VOBU at 20MB (30/60, 50%)"
        << mib300 << 15;
    // With a total of zero there is nothing to measure against, and no value is expected.
    QTest::newRow("no megabytes of files") << "STAT: VOBU 25 at 150MB, 1 PGCS" << qint64(0) << -1;
    // 1,048,575 bytes is one byte short of a mebibyte. The total is below one whole mebibyte, so
    // again no value is expected even though 1 MB was written.
    QTest::newRow("under one mebibyte of files")
        << "STAT: VOBU 1 at 1MB, 1 PGCS" << qint64(1048575) << -1;
    // Zero megabytes written gives no value rather than a progress of 0.
    QTest::newRow("zero") << "STAT: VOBU 0 at 0MB, 1 PGCS" << mib300 << -1;
    QTest::newRow("no marker") << "INFO: dvdauthor creating VTS" << mib300 << -1;
    // A percent sign followed by a comma, with no STAT marker, must not be taken for the fix-up
    // percentage.
    QTest::newRow("percent before comma") << "50% of it, so" << mib300 << -1;
}

void TestBurnOutput::authoringProgress()
{
    QFETCH(QString, chunk);
    QFETCH(qint64, totalBytes);
    QFETCH(int, expected);
    // value_or(-1) turns an empty optional into the -1 that the expected column uses for nothing.
    QCOMPARE(Burn::authoringProgress(chunk, totalBytes).value_or(-1), expected);
}

void TestBurnOutput::dvdWriteProgress_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("expected");
    // The later line wins, although the earlier one has two decimals. Two leading spaces and a
    // single decimal still parse. 45.7 gives 56, so the percentage is scaled rather than passed
    // through.
    QTest::newRow("two spaces and 45.7")
        << " 12.30% done, estimate finish Wed Dec 16 16:40:00 2026\n  45.7% done, estimate "
           "finish Wed Dec 16 16:41:00 2026\n"
        << 56;
    // With no leading space, the percentage may open the chunk; 9.9 gives 27.
    QTest::newRow("at the chunk's start") << "9.9% done" << 27;
    // 100 percent gives exactly 100, the top of the range.
    QTest::newRow("hundred") << "100.00% done" << 100;
    // Zero percent gives no value, as zero megabytes do for authoring.
    QTest::newRow("zero") << "  0.00% done" << -1;
    QTest::newRow("no marker") << "Executing 'builtin_dd'" << -1;
}

void TestBurnOutput::dvdWriteProgress()
{
    QFETCH(QString, chunk);
    QFETCH(int, expected);
    QCOMPARE(Burn::dvdWriteProgress(chunk).value_or(-1), expected);
}

void TestBurnOutput::closingTheDvd()
{
    // The file-system summary lines mark the closing phase; a plain progress line does not.
    QVERIFY(Burn::dvdClosing("Total translation table size: 0\nTotal rockridge attributes"));
    QVERIFY(!Burn::dvdClosing(" 45.70% done"));
}

void TestBurnOutput::timeRemaining_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("secondsAhead"); // where the estimate lies from now
    QTest::addColumn<QString>("expected");
    // 754 seconds are 12 minutes 34 seconds, shown as minutes and seconds.
    QTest::newRow("754 s") << "" << 754 << "Time remaining: 12:34 (approx.)";
    // 6000 seconds stay as 100 minutes: minutes are not carried into hours.
    QTest::newRow("6000 s") << "" << 6000 << "Time remaining: 100:00 (approx.)";
    // An estimate five seconds in the past gives an empty text, not a negative time.
    QTest::newRow("past") << "" << -5 << "";
    // A date that cannot be read gives an empty text. secondsAhead plays no part here because the
    // chunk is given.
    QTest::newRow("unreadable") << " 1.00% done, estimate finish Someday" << 0 << "";
}

void TestBurnOutput::timeRemaining()
{
    QFETCH(QString, chunk);
    QFETCH(int, secondsAhead);
    QFETCH(QString, expected);
    // A one-digit day, which the tool pads with a space.
    const QDateTime now(QDate(2026, 3, 5), QTime(10, 0, 0));
    // An empty chunk is filled with two markers, the first followed straight by another
    // percentage, so only the date after the last marker can be read. The C locale keeps the day
    // and month names in English, and the double space before d matches the padded day.
    if (chunk.isEmpty())
        chunk = QStringLiteral(" 1.00% done, estimate finish 30.00% done, estimate finish ") +
                QLocale::c().toString(now.addSecs(secondsAhead), "ddd MMM  d hh:mm:ss yyyy") + "\n";
    QCOMPARE(Burn::dvdTimeRemaining(chunk, now), expected);
}

void TestBurnOutput::cdTrackCount()
{
    // A warning line comes first, then twelve track lines whose numbers arg pads to two digits
    // with '0'.
    QString listing = "wodim: Operation not permitted. Warning: Cannot raise RLIMIT_MEMLOCK\n";
    for (int track = 1; track <= 12; ++track)
        listing += QString("Track %1: audio   38 MB (03:45.00) no preemp pad\n")
                       .arg(track, 2, 10, QLatin1Char('0'));
    // The total line and a malformed Track 13 after it must not raise the count above 12.
    listing += "Total size:      460 MB (45:00.00) = 202500 sectors\nTrack 13: bogus\n";
    QCOMPARE(Burn::cdTrackCount(listing).value_or(-1), 12);
    // A write-progress line also begins with Track, but it is not a listing line, so no count is
    // found.
    QCOMPARE(Burn::cdTrackCount("Track 03:   20 of   40 MB written").value_or(-1), -1);
}

void TestBurnOutput::cdWriteProgress_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("trackCount");
    QTest::addColumn<int>("expected");
    // Updates are split by carriage returns. The later one, 20 of 40 MB on track 3 of 10, is what
    // gives 23.
    QTest::newRow("track 3 of 10 half written")
        << "\rTrack 03:   19 of   40 MB written (fifo 100%) [buf  99%]   4.1x."
           "\rTrack 03:   20 of   40 MB written (fifo 100%) [buf  99%]   4.1x."
        << 10 << 23;
    // A single track fully written gives 99, not 100.
    QTest::newRow("one track complete") << "\rTrack 01:   40 of   40 MB written" << 1 << 99;
    // Without a track count there is no whole to measure against, so nothing is reported.
    QTest::newRow("count not known yet") << "\rTrack 01:   20 of   40 MB written" << 0 << -1;
    // A track number that is not digits gives nothing.
    QTest::newRow("unreadable") << "\rTrack xx: what" << 10 << -1;
    QTest::newRow("no track") << "Starting new track at sector: 0" << 10 << -1;
}

void TestBurnOutput::cdWriteProgress()
{
    QFETCH(QString, chunk);
    QFETCH(int, trackCount);
    QFETCH(int, expected);
    QCOMPARE(Burn::cdWriteProgress(chunk, trackCount).value_or(-1), expected);
}

void TestBurnOutput::timeStampNames()
{
    // The name is the UTC date and time down to milliseconds, each field zero-padded, then the
    // suffix as given.
    const QDateTime first(QDate(2011, 3, 5), QTime(10, 0, 0, 0), Qt::UTC);
    QCOMPARE(Burn::timeStampName(first, ".mpg"), QString("20110305100000000.mpg"));
    // 42 milliseconds become 042, which keeps 17 digits before the suffix in every name.
    QCOMPARE(
        Burn::timeStampName(QDateTime(QDate(2011, 3, 5), QTime(14, 7, 9, 42), Qt::UTC), ".wav"),
        QString("20110305140709042.wav"));
}

void TestBurnOutput::authoringFileEscapesNames()
{
    // The destination and each file path are XML-escaped: & becomes &amp;, a double quote &quot;,
    // < &lt; and > &gt;. The files become vob entries of one pgc in the order given, and Pal
    // selects the pal video format.
    const QString text = Burn::authoringText("/tmp/a&b/DVD", Burn::TvStandard::Pal,
                                             {"/tmp/a&b/x\"<y>.mpg", "/tmp/a&b/2.mpg"});
    QCOMPARE(text, QString("<dvdauthor dest=\"/tmp/a&amp;b/DVD\">\n"
                           "\t<vmgm>\n"
                           "\t\t<fpc>jump title 1;</fpc>\n"
                           "\t\t<menus lang=\"en\">\n"
                           "\t\t\t<video format=\"pal\" widescreen=\"nopanscan\" />\n"
                           "\t\t</menus>\n"
                           "\t</vmgm>\n"
                           "\t<titleset>\n"
                           "\t\t<titles>\n"
                           "\t\t\t<pgc>\n"
                           "\t\t\t\t<vob file=\"/tmp/a&amp;b/x&quot;&lt;y&gt;.mpg\" />\n"
                           "\t\t\t\t<vob file=\"/tmp/a&amp;b/2.mpg\" />\n"
                           "\t\t\t</pgc>\n"
                           "\t\t</titles>\n"
                           "\t</titleset>\n"
                           "</dvdauthor>"));
}

QTEST_GUILESS_MAIN(TestBurnOutput)
#include "tst_burnoutput.moc"
