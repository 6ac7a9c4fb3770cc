// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/ripnames.h"

#include <QFile>
#include <QTest>

using namespace CdRip;

class TestRipNames : public QObject
{
    Q_OBJECT

private slots:
    void namesAreSafe_data();
    void namesAreSafe();
    void longNamesFitAnyFileSystem();
    void trackAndAlbumNames();
};

void TestRipNames::namesAreSafe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "Blue Monday"
                           << "Blue Monday";
    QTest::newRow("slash and backslash") << "AC/DC\\Live"
                                         << "AC_DC_Live";
    QTest::newRow("refused elsewhere") << "What? *Now*: <a|b> \"x\""
                                       << "What_ _Now__ _a_b_ _x_";
    QTest::newRow("control characters and runs of space") << "One\tTwo\n\x01  Three"
                                                          << "One Two _ Three";
    QTest::newRow("hidden or vanishing ends") << " ..Intro... "
                                              << "Intro";
    QTest::newRow("nothing left") << " . .. "
                                  << "";
    QTest::newRow("letters beyond ASCII stay") << "Déjà vu – 東京"
                                               << "Déjà vu – 東京";
}

void TestRipNames::namesAreSafe()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(safeFileName(name), safe);
}

// A file system's 255 bytes, counted in UTF-8, and never half a character.
void TestRipNames::longNamesFitAnyFileSystem()
{
    const QString name = safeFileName(QString(150, QChar(0x00E9)) + QStringLiteral("🎵🎵🎵"));
    QVERIFY(QFile::encodeName(name).size() <= 200);
    QVERIFY(name.size() >= 90);
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    QVERIFY(!name.back().isHighSurrogate());

    const QString emoji = safeFileName(QString::fromUtf8("🎵").repeated(80));
    QVERIFY(QFile::encodeName(emoji).size() <= 200);
    QVERIFY(!emoji.back().isHighSurrogate());
}

void TestRipNames::trackAndAlbumNames()
{
    QCOMPARE(trackFileName(1, QStringLiteral("Intro")), QStringLiteral("01 Intro.wav"));
    QCOMPARE(trackFileName(12, QStringLiteral("Side/B")), QStringLiteral("12 Side_B.wav"));
    QCOMPARE(trackFileName(3, QString()), QStringLiteral("Track 3.wav"));
    QCOMPARE(trackFileName(3, QStringLiteral(" .. ")), QStringLiteral("Track 3.wav"));

    QCOMPARE(albumFolderName({QStringLiteral("Back in Black"), QStringLiteral("AC/DC"), {}, {}}),
             QStringLiteral("AC_DC - Back in Black"));
    QCOMPARE(albumFolderName({QStringLiteral("Untitled"), QString(), {}, {}}),
             QStringLiteral("Untitled"));
    QCOMPARE(albumFolderName({QString(), QStringLiteral("Band"), {}, {}}), QStringLiteral("Band"));
    QVERIFY(albumFolderName({}).isEmpty());
}

QTEST_GUILESS_MAIN(TestRipNames)
#include "tst_ripnames.moc"
