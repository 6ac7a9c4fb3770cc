// SPDX-License-Identifier: GPL-3.0-or-later
#include "burn/authoringfile.h"
#include "burnfixtures.h"
#include "support/dvdauthoring.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// The first-play chain's first command in a VIDEO_TS.IFO, as eight bytes; empty when there is
// none. The video manager's table gives the chain's place at 0x84, the chain the place of its
// commands at 0xe4, and the commands follow an eight-byte header.
QByteArray firstPlayCommand(const QString &videoManager)
{
    QFile file(videoManager);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray ifo = file.readAll();
    const auto big32 = [&](qsizetype at) { return qFromBigEndian<quint32>(ifo.constData() + at); };
    const auto big16 = [&](qsizetype at) { return qFromBigEndian<quint16>(ifo.constData() + at); };
    const qsizetype chain = big32(0x84);
    if (chain == 0 || chain + 0xe6 > ifo.size())
        return {};
    const qsizetype commands = chain + big16(chain + 0xe4);
    if (big16(chain + 0xe4) == 0 || big16(commands) == 0)
        return {};
    return ifo.mid(commands + 8, 8);
}

} // namespace

// The authoring file as the real authoring tool and ripper read it.
class TestAuthoring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void authoredDiscPlaysEachInputAsAChapterAtOnce();

private:
    QTemporaryDir m_clips;
    QTemporaryDir m_work;
};

void TestAuthoring::initTestCase()
{
    QVERIFY(BurnFixtures::makeDvdClip(m_clips.filePath("one.mpg"), 1));
    QVERIFY(BurnFixtures::makeDvdClip(m_clips.filePath("two.mpg"), 2));
}

// A disc authored from two inputs: one title, a chapter per input, and a first-play command
// that starts that title, so players without a menu play the disc at once.
void TestAuthoring::authoredDiscPlaysEachInputAsAChapterAtOnce()
{
    const QString dvd = m_work.filePath("DVD");
    QFile authoring(m_work.filePath("mivora.xml"));
    QVERIFY(authoring.open(QIODevice::WriteOnly));
    authoring.write(Burn::authoringText(dvd, Burn::TvStandard::Pal,
                                        {m_clips.filePath("two.mpg"), m_clips.filePath("one.mpg")})
                        .toUtf8());
    authoring.close();
    QVERIFY(DvdAuthoring::runProgram("/usr/bin/dvdauthor", {"-x", authoring.fileName()}));

    // JumpTT to title 1.
    QCOMPARE(firstPlayCommand(dvd + "/VIDEO_TS/VIDEO_TS.IFO").toHex(),
             QByteArray("3002000000010000"));
    const QString listing = BurnFixtures::ripperListing(dvd);
    QVERIFY2(listing.startsWith("TITLES: 01\n"), qPrintable(listing));
    QVERIFY(DvdAuthoring::runProgram(
        QStringLiteral(RIPPER_PATH),
        {"--chapters=" + m_work.filePath("chapters"), dvd, "1", m_work.filePath("title.vob")}));
    QFile chapters(m_work.filePath("chapters"));
    QVERIFY(chapters.open(QIODevice::ReadOnly));
    const QByteArray text = chapters.readAll();
    QCOMPARE(text.count("[CHAPTER]"), 2);
    QVERIFY2(text.contains("START=0\n") && text.contains("START=2000\n"), text.constData());
}

QTEST_GUILESS_MAIN(TestAuthoring)
#include "tst_authoring.moc"
