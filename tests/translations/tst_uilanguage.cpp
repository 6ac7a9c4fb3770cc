// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/uilanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

// Each test slot switches the program's language through Translations::useLanguageOf and reads
// texts back through QCoreApplication::translate, so it sees what any window would see.
class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void localeChoosesTheCatalogue_data();
    void localeChoosesTheCatalogue();
    void qtSpeaksTheSameLanguage();
};

// Each case starts from a program that speaks no catalogue yet.
void TestUiLanguage::cleanup()
{
    // Only translators that are children of the application object are found here. Each is removed
    // from the application before it is deleted, so the next case starts with no catalogue
    // answering.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestUiLanguage::localeChoosesTheCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::newRow("German") << "de_DE"
                            << "Konvertieren"
                            << "1 Konvertierung"
                            << "2 Konvertierungen";
    // de_CH expects exactly the de_DE texts, so the catalogue is chosen by language alone and the
    // country does not matter.
    QTest::newRow("Swiss German") << "de_CH"
                                  << "Konvertieren"
                                  << "1 Konvertierung"
                                  << "2 Konvertierungen";
    QTest::newRow("French") << "fr_FR"
                            << "Convertir"
                            << "1 conversion"
                            << "2 conversions";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "Convertir"
                                     << "1 conversion"
                                     << "2 conversions";
    // Languages Mivora does not speak get English, with its plural forms.
    QTest::newRow("English") << "en_GB"
                             << "Convert"
                             << "1 conversion"
                             << "2 conversions";
    // Spanish gets the untranslated source texts, including the English plural forms of "%n
    // conversion(s)".
    QTest::newRow("Spanish") << "es_ES"
                             << "Convert"
                             << "1 conversion"
                             << "2 conversions";
}

void TestUiLanguage::localeChoosesTheCatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, tabName);
    QFETCH(QString, one);
    QFETCH(QString, two);
    Translations::useLanguageOf(QLocale(locale));
    QCOMPARE(QCoreApplication::translate("main", "Convert"), tabName);
    // The count 1 and then 2 picks the plural form, so a catalogue with only one form fails one of
    // these two comparisons.
    QCOMPARE(QCoreApplication::translate("ConvertTab", "%n conversion(s)", nullptr, 1), one);
    QCOMPARE(QCoreApplication::translate("ConvertTab", "%n conversion(s)", nullptr, 2), two);
}

// The buttons of Qt's own boxes follow the window's language, where the system has Qt's
// catalogue for it.
void TestUiLanguage::qtSpeaksTheSameLanguage()
{
    const QString qtGerman =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(qtGerman))
        QSKIP("The system has no German catalogue of Qt's own texts.");
    Translations::useLanguageOf(QLocale(QLocale::German));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Drops the German translators; without this, the German Qt catalogue would still answer the
    // Spanish check below.
    cleanup();
    Translations::useLanguageOf(QLocale(QLocale::Spanish));
    // Whatever Qt catalogues the system has, Qt's own buttons must stay English when the program
    // itself falls back to English.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
