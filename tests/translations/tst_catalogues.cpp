// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a catalogue as Qt Linguist writes it.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QString state; // the translation's type: "" when finished
    QStringList forms;
};

QList<Entry> entriesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    Entry entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringView name = xml.name();
        if (token == QXmlStreamReader::EndElement && name == QLatin1String("message")) {
            entries << entry;
        } else if (token != QXmlStreamReader::StartElement) {
            continue;
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = {context,
                     {},
                     xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"),
                     {},
                     {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus)
                entry.forms << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            entry.forms << xml.readElementText();
        }
    }
    return xml.hasError() ? QList<Entry>() : entries;
}

// The placeholders a text has: %1 to %99, and %n where it counts.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();
};

void TestCatalogues::everyEntryIsTranslated_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("pluralFormsOnly");
    for (const QString &path : QStringLiteral(TRANSLATION_FILES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1))) << path << false;
    QTest::newRow("plural forms") << QStringLiteral(PLURAL_FORMS_FILE) << true;
}

// Qt shows the source text for an unfinished entry: a German window would speak English there.
// A form that lost a placeholder drops the file name or the count it was to show; a plural
// entry with one form shows it for every count. The English catalogue holds plural entries
// alone.
void TestCatalogues::everyEntryIsTranslated()
{
    QFETCH(QString, path);
    QFETCH(bool, pluralFormsOnly);
    const QList<Entry> entries = entriesOf(path);
    QVERIFY2(!entries.isEmpty(), qPrintable(path));
    for (const Entry &entry : entries) {
        const QString where = entry.context + QStringLiteral(": ") + entry.source;
        QVERIFY2(entry.state.isEmpty(), qPrintable(entry.state + QStringLiteral(" - ") + where));
        QVERIFY2(entry.numerus || !pluralFormsOnly, qPrintable(where));
        QCOMPARE(entry.forms.size(), entry.numerus ? 2 : 1);
        for (const QString &form : entry.forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            QStringList wanted = placeholders(entry.source);
            // A singular form may say "one" instead of the count.
            if (entry.numerus && form == entry.forms.first() && !form.contains(QLatin1String("%n")))
                wanted.removeAll(QStringLiteral("%n"));
            QVERIFY2(placeholders(form) == wanted,
                     qPrintable(form + QStringLiteral(" - ") + where));
        }
    }
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
