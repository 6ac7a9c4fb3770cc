// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

// File names come in every script; a name drawn as empty boxes cannot be told from another. The
// window's own font, with the fallbacks the desktop gives it, must have a glyph for each.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void namesInOtherScriptsHaveGlyphs_data();
    void namesInOtherScriptsHaveGlyphs();
};

void TestFonts::namesInOtherScriptsHaveGlyphs_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Japanese") << QStringLiteral("日本の夏まつり");
    QTest::newRow("Chinese") << QStringLiteral("春节联欢晚会");
    QTest::newRow("Korean") << QStringLiteral("여름 휴가");
    QTest::newRow("Arabic") << QStringLiteral("حفلة موسيقية");
    QTest::newRow("Hebrew") << QStringLiteral("חופשה בים");
    QTest::newRow("Devanagari") << QStringLiteral("गर्मी की छुट्टी");
    QTest::newRow("Thai") << QStringLiteral("วันหยุดฤดูร้อน");
    QTest::newRow("Greek") << QStringLiteral("Καλοκαίρι");
    QTest::newRow("Cyrillic") << QStringLiteral("Летний отпуск");
}

void TestFonts::namesInOtherScriptsHaveGlyphs()
{
    QFETCH(QString, name);
    QTextLayout layout(name, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        // Glyph 0 is a font's "missing" box.
        const QList<quint32> glyphs = run.glyphIndexes();
        QVERIFY(!glyphs.isEmpty());
        QVERIFY(!glyphs.contains(0u));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
