// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/abouttext.h"
#include "app/helpactions.h"
#include "support/messageboxanswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestHelpActions : public QObject
{
    Q_OBJECT

private slots:
    void offersOnlyEntriesWithAnAddress_data();
    void offersOnlyEntriesWithAnAddress();
    void aboutBoxStatesTheLicences();
};

void TestHelpActions::offersOnlyEntriesWithAnAddress_data()
{
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("versionFile");
    QTest::addColumn<QString>("support");

    QTest::newRow("none set") << ""
                              << ""
                              << ""
                              << "";
    QTest::newRow("all web pages") << "https://example.org/manual"
                                   << "https://example.org"
                                   << "http://example.org/current-version"
                                   << "https://example.org/bugs";
    QTest::newRow("only the version file") << ""
                                           << ""
                                           << "https://example.org/v"
                                           << "";
    QTest::newRow("only the website") << ""
                                      << "https://example.org"
                                      << ""
                                      << "";
    QTest::newRow("no web pages") << "file:///usr/share/doc/mivora"
                                  << "ftp://example.org"
                                  << "javascript:alert(1)"
                                  << "example.org/bugs";
}

void TestHelpActions::offersOnlyEntriesWithAnAddress()
{
    QFETCH(QString, manual);
    QFETCH(QString, website);
    QFETCH(QString, versionFile);
    QFETCH(QString, support);

    WebAddresses addresses;
    addresses.manual = QUrl(manual);
    addresses.website = QUrl(website);
    addresses.versionFile = QUrl(versionFile);
    addresses.support = QUrl(support);
    const HelpActions help(addresses, QStringLiteral("1.6.3"));
    const auto leadsToAPage = [](const QString &address) {
        return address.startsWith(QLatin1String("http://")) ||
               address.startsWith(QLatin1String("https://"));
    };
    QCOMPARE(help.offers(HelpActions::Entry::Manual), leadsToAPage(manual));
    QCOMPARE(help.offers(HelpActions::Entry::Website), leadsToAPage(website));
    QCOMPARE(help.offers(HelpActions::Entry::CheckForUpdates), leadsToAPage(versionFile));
    QCOMPARE(help.offers(HelpActions::Entry::ReportBug), leadsToAPage(support));
}

// Mivora is under GPL-3.0-or-later because of the GPL-3.0 disc libraries it links; FFmpeg is a
// program it runs, so the box must not claim FFmpeg libraries under the LGPL.
void TestHelpActions::aboutBoxStatesTheLicences()
{
    const QString notice = licenceNotice(QStringLiteral("1.6.3"));
    const QStringList paragraphs = notice.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY2(paragraphs[0].contains(QLatin1String("Mivora 1.6.3")) &&
                 paragraphs[0].contains(QLatin1String("GPL-3.0-or-later")),
             qPrintable(paragraphs[0]));
    QVERIFY(!notice.contains(QLatin1String("LGPLv2.1")));
    QVERIFY2(!paragraphs[1].contains(QLatin1String("FFmpeg")), qPrintable(paragraphs[1]));
    QVERIFY2(paragraphs[1].contains(QLatin1String("libcdio")), qPrintable(paragraphs[1]));
    QVERIFY2(paragraphs[2].contains(QLatin1String("FFmpeg")), qPrintable(paragraphs[2]));

    QString shown;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            shown = box->informativeText();
    });
    MessageBoxAnswerer answerer;
    HelpActions(WebAddresses{}, QStringLiteral("1.6.3")).about();
    QCOMPARE(shown, notice);
}

QTEST_MAIN(TestHelpActions)
#include "tst_helpactions.moc"
