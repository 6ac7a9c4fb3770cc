// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/presetcatalogue.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two device makers and three formats whose counts and positions exercise the ordering.
const char *const fixtureSql[] = {
    "CREATE TABLE tbl_AddCategories (id INTEGER, name TEXT, kind TEXT, image TEXT,"
    " open_title TEXT, open_filter TEXT)",
    "INSERT INTO tbl_AddCategories VALUES (1, 'Audio File', 'audio', 'images/a.png',"
    " 'Open Audio', 'Audio (*.mp3)'), (2, 'Video File', 'video', NULL, 'Open Video', '')",
    "CREATE TABLE tbl_FormatCategories (id INTEGER PRIMARY KEY, name TEXT, device INTEGER,"
    " image TEXT, count INTEGER, default_pos INTEGER, description TEXT)",
    "INSERT INTO tbl_FormatCategories VALUES"
    " (100, 'Phones', 1, 'p.png', 0, 2, ''), (101, 'Consoles', 1, 'c.png', 0, 1, ''),"
    " (1, 'MP4', 0, 'mp4.png', 0, 1, ''), (2, 'MP3', 0, 'mp3.png', 0, 2, ''),"
    " (7, 'DVD', 0, 'dvd.png', 1, 9, '')",
    "CREATE TABLE tbl_OutputCategories (id INTEGER PRIMARY KEY, name TEXT, format INTEGER,"
    " image TEXT, extension TEXT, count INTEGER, default_pos INTEGER, description TEXT,"
    " args TEXT)",
    "INSERT INTO tbl_OutputCategories VALUES"
    " (10, '128 kbps', 2, 'mp3-128.png', 'mp3', 0, 2, '', '-vn -ab 128k'),"
    " (11, '320 kbps', 2, 'mp3-320.png', 'mp3', 0, 1, '', NULL),"
    " (12, 'Low', 1, 'mp4-low.png', 'mp4', 0, 1, '', '-s 320x240')",
};

// Reads one field from a flat list that holds rows one after another, each `stride` entries long;
// for stride 7, row 1, position 1 it reads index 8.
QString column(const QStringList &list, int stride, int row, int position)
{
    return list.at(row * stride + position);
}

} // namespace

// Checks PresetCatalogue against a small SQLite file with known rows, so that every expected order
// and value below can be traced by hand to the fixture.
class TestPresetCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsListsInOrder();
    void outputsOfOneCategory();
    void idsNeverBecomeSql_data();
    void idsNeverBecomeSql();
    void countsReorder();
    void unusableDatabasesGiveEmptyLists_data();
    void unusableDatabasesGiveEmptyLists();

private:
    // One temporary folder serves every test function and is deleted with the test object.
    QTemporaryDir m_folder;
    QString m_path;
};

// Qt Test calls this before each test function, so each one starts from the untouched fixture.
void TestPresetCatalogue::init()
{
    m_path = m_folder.filePath(QStringLiteral("data.db"));
    // Deleting the previous file first discards counts that an earlier test added, and keeps the
    // CREATE TABLE statements from failing on tables that already exist.
    QFile::remove(m_path);
    {
        // A named connection leaves the default connection free for the catalogue under test.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fixture");
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const char *statement : fixtureSql)
            QVERIFY2(query.exec(QString::fromLatin1(statement)), statement);
        db.close();
    }
    // The inner scope has already destroyed the QSqlDatabase handle; Qt warns if a connection is
    // removed while a handle to it still exists.
    QSqlDatabase::removeDatabase("fixture");
}

void TestPresetCatalogue::readsListsInOrder()
{
    const PresetCatalogue catalogue(m_path);

    const QStringList add = catalogue.addList();
    QCOMPARE(add.size(), 2 * PresetCatalogue::addStride);
    QCOMPARE(column(add, 6, 0, 1), QStringLiteral("Audio File"));
    QCOMPARE(column(add, 6, 1, 3), QString()); // NULL arrives as empty text
    QCOMPARE(column(add, 6, 1, 4), QStringLiteral("Open Video"));

    const QStringList devices = catalogue.deviceList();
    QCOMPARE(devices.size(), 2 * PresetCatalogue::categoryStride);
    // Both devices have count 0, so default_pos decides: Consoles (1) comes before Phones (2).
    QCOMPARE(column(devices, 7, 0, 0), QStringLiteral("101")); // lower default_pos first
    QCOMPARE(column(devices, 7, 1, 1), QStringLiteral("Phones"));

    const QStringList formats = catalogue.formatList();
    QCOMPARE(formats.size(), 3 * PresetCatalogue::categoryStride);
    // DVD has count 1 and leads; MP4 (position 1) and MP3 (position 2) follow, both at count 0.
    QCOMPARE(column(formats, 7, 0, 0), QStringLiteral("7")); // higher count first
    QCOMPARE(column(formats, 7, 1, 0), QStringLiteral("1"));
    QCOMPARE(column(formats, 7, 2, 0), QStringLiteral("2"));
}

void TestPresetCatalogue::outputsOfOneCategory()
{
    const PresetCatalogue catalogue(m_path);
    // Format 2 has two outputs: 320 kbps (position 1) and then 128 kbps (position 2). That is why
    // row 0 has the NULL args and row 1 has the real args.
    const QStringList outputs = catalogue.outputList(QStringLiteral("2"));
    QCOMPARE(outputs.size(), 2 * PresetCatalogue::outputStride);
    QCOMPARE(column(outputs, 9, 0, 1), QStringLiteral("320 kbps"));
    QCOMPARE(column(outputs, 9, 0, 8), QString());
    QCOMPARE(column(outputs, 9, 1, 8), QStringLiteral("-vn -ab 128k"));
    QCOMPARE(column(outputs, 9, 1, 4), QStringLiteral("mp3"));

    QVERIFY(catalogue.outputList(QStringLiteral("101")).isEmpty()); // category without outputs
    QVERIFY(catalogue.outputList(QStringLiteral("999")).isEmpty()); // unknown category
}

// Each id here is text that would change the query if it were pasted into the SQL, or that is not
// a whole number.
void TestPresetCatalogue::idsNeverBecomeSql_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << QString();
    QTest::newRow("word") << "mp3";
    QTest::newRow("always true") << "2 OR 1=1";
    QTest::newRow("second statement") << "2; DROP TABLE tbl_OutputCategories";
    QTest::newRow("comment") << "2--";
    QTest::newRow("fraction") << "2.5";
}

void TestPresetCatalogue::idsNeverBecomeSql()
{
    QFETCH(QString, id);
    const PresetCatalogue catalogue(m_path);
    QVERIFY(catalogue.outputList(id).isEmpty());
    // If any id had run as SQL, for example the DROP TABLE, format 2 would no longer list both
    // outputs.
    QCOMPARE(catalogue.outputList(QStringLiteral("2")).size(), 2 * PresetCatalogue::outputStride);
}

void TestPresetCatalogue::countsReorder()
{
    PresetCatalogue catalogue(m_path);
    // Output 11 leads at first, so output 10 can only reach the top through its counts.
    const QString firstOutput = column(catalogue.outputList(QStringLiteral("2")), 9, 0, 0);
    QVERIFY(firstOutput != QStringLiteral("10"));
    catalogue.incrementCount(2, 10);
    catalogue.incrementCount(0, 0); // nothing chosen yet: no row changes

    // Neither the rows nor the categories move while the window is open...
    QCOMPARE(column(catalogue.outputList(QStringLiteral("2")), 9, 0, 0), firstOutput);
    // Row 1 is still MP4. The count added to MP3 does not move it during this session.
    QCOMPARE(column(catalogue.formatList(), 7, 1, 0), QStringLiteral("1"));

    // ...and the counted ones lead from the next start.
    catalogue.incrementCount(2, 10);
    const PresetCatalogue nextStart(m_path);
    // After two increments MP3 has count 2, which beats DVD's count of 1, so format 2 leads.
    // Column 4 shows that stored count.
    QCOMPARE(column(nextStart.formatList(), 7, 0, 0), QStringLiteral("2"));
    QCOMPARE(column(nextStart.formatList(), 7, 0, 4), QStringLiteral("2"));
    QCOMPARE(column(nextStart.outputList(QStringLiteral("2")), 9, 0, 0), QStringLiteral("10"));
}

void TestPresetCatalogue::unusableDatabasesGiveEmptyLists_data()
{
    // A null array means no file is written. The empty but non-null array writes a zero-length
    // file.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a database") << QByteArray("this is a text file, not SQLite\n");
    QTest::newRow("empty database") << QByteArray("");
}

void TestPresetCatalogue::unusableDatabasesGiveEmptyLists()
{
    QFETCH(QByteArray, content);
    const QString path = m_folder.filePath(QStringLiteral("broken.db"));
    QFile::remove(path);
    // Only the "missing" row skips this step; the empty array is non-null, so it still creates an
    // empty file.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    PresetCatalogue catalogue(path);
    QVERIFY(catalogue.addList().isEmpty());
    QVERIFY(catalogue.deviceList().isEmpty());
    QVERIFY(catalogue.formatList().isEmpty());
    QVERIFY(catalogue.outputList(QStringLiteral("2")).isEmpty());
    // This must fail without effect, including in the "missing" case.
    catalogue.incrementCount(2, 10);
    // A file exists afterwards only where the test wrote one, so the catalogue must not create a
    // database at the path it was given.
    QCOMPARE(QFileInfo::exists(path), !content.isNull()); // never created
}

QTEST_GUILESS_MAIN(TestPresetCatalogue)
#include "tst_presetcatalogue.moc"
