// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/presetrows.h"
#include "presets/presetcatalogue.h"

#include <QTest>

// The rows of the pristine catalogue, as the batch names and finds them.
class TestPresetRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowHasOneName();
    void findsRowsAsTheUserTypesThem_data();
    void findsRowsAsTheUserTypesThem();
    void adviceNamesTheLikelyRows_data();
    void adviceNamesTheLikelyRows();
    void discRowsAreKnown();

private:
    // Rows of the pristine catalogue, read once by initTestCase and only read by every test after
    // it.
    QList<Batch::PresetRow> m_rows;
};

void TestPresetRows::initTestCase()
{
    // The catalogue is opened from the PRISTINE_DATABASE string; the test stops here if it cannot
    // be used, so no later test runs on an empty list.
    const PresetCatalogue catalogue(QStringLiteral(PRISTINE_DATABASE));
    QVERIFY(catalogue.isUsable());
    m_rows = Batch::presetRows(catalogue);
    QVERIFY(!m_rows.isEmpty());
}

void TestPresetRows::everyRowHasOneName()
{
    QSet<QString> names;
    for (const Batch::PresetRow &row : m_rows) {
        // Names are compared case-folded, so two rows that differ only in letter case count as
        // duplicates, as findRow ignores case.
        QVERIFY2(!names.contains(row.name.toCaseFolded()), qPrintable(row.name));
        names.insert(row.name.toCaseFolded());
        // Every row must be able to produce a conversion: arguments and an output extension.
        QVERIFY2(!row.arguments.isEmpty() && !row.extension.isEmpty(), qPrintable(row.name));
        // Each row's own name must find that same row and not some other row with a similar name.
        QCOMPARE(Batch::findRow(m_rows, row.name)->name, row.name);
    }
}

void TestPresetRows::findsRowsAsTheUserTypesThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // empty: none

    // Typed text matches ignoring letter case and spaces around the slash, but a row needs its own
    // format: a row name alone, a format alone or a row under another format finds nothing.
    QTest::newRow("as listed") << "MP4/HD (720p)"
                               << "MP4/HD (720p)";
    QTest::newRow("any case, spaces around the slash") << "  mp4 /  hd (720P) "
                                                       << "MP4/HD (720p)";
    QTest::newRow("device row") << "Apple/iPhone"
                                << "Apple/iPhone";
    // The bar stays part of the row's name and does not split it.
    QTest::newRow("row name with a bar") << "xbox/xbox series x|s"
                                         << "Xbox/Xbox Series X|S";
    QTest::newRow("row of another format") << "MP3/HD (720p)"
                                           << "";
    QTest::newRow("row name alone") << "HD (720p)"
                                    << "";
    QTest::newRow("format alone") << "MP4"
                                  << "";
}

void TestPresetRows::findsRowsAsTheUserTypesThem()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);

    const std::optional<Batch::PresetRow> row = Batch::findRow(m_rows, typed);
    // A row not found becomes an empty name, matching the empty expected value in the data.
    QCOMPARE(row ? row->name : QString(), found);
}

void TestPresetRows::adviceNamesTheLikelyRows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");

    // Rows in named must appear quoted in full; rows in notNamed are checked only by their opening
    // quote and text, so "MP4/" forbids every MP4 row.
    QTest::newRow("known format, unknown row")
        << "MP4/Ultra" << QStringList{"MP4/HD (720p)", "MP4/Full HD (1080p)"}
        << QStringList{"MKV/HD (720p)"};
    QTest::newRow("row name without its format")
        << "HD (720p)" << QStringList{"MP4/HD (720p)", "MKV/HD (720p)", "MOV/HD (720p)"}
        << QStringList{"MP4/Full HD (1080p)"};
    QTest::newRow("misspelt") << "Aple/iPhon" << QStringList{"Apple/iPhone"}
                              << QStringList{"OGG/96 kbps"};
    QTest::newRow("nothing near") << "zzzzzzzzzzzz" << QStringList{} << QStringList{"MP4/"};
}

void TestPresetRows::adviceNamesTheLikelyRows()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);

    const QString advice = Batch::unknownRowAdvice(m_rows, typed);
    // Every advice points to --list-presets, even when nothing is near.
    QVERIFY(advice.contains("--list-presets"));
    for (const QString &name : named)
        QVERIFY2(advice.contains('"' + name + '"'), qPrintable(advice));
    for (const QString &name : notNamed)
        QVERIFY2(!advice.contains('"' + name), qPrintable(advice));
}

void TestPresetRows::discRowsAreKnown()
{
    QSet<int> discFormats;
    for (const Batch::PresetRow &row : m_rows) {
        // Whether a row burns a disc follows its format; the DVD-named MPEG-2 row below is not a
        // disc row.
        if (row.burnsDisc())
            discFormats.insert(row.formatId);
    }
    // Exactly the video DVD and audio CD formats burn discs.
    QCOMPARE(discFormats,
             (QSet<int>{PresetCatalogue::videoDvdFormatId, PresetCatalogue::audioCdFormatId}));
    QVERIFY(!Batch::findRow(m_rows, "MPEG-2/PAL (DVD)")->burnsDisc());
}

QTEST_GUILESS_MAIN(TestPresetRows)
#include "tst_presetrows.moc"
