// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdfixtures.h"
#include "cdrip/cdripjob.h"
#include "cdrip/riptags.h"
#include "conversion/conversionjob.h"
#include "platform/toolrun.h"
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace CdFixtures;

namespace {

Jobs::Result runToTheEnd(Jobs::Job &job)
{
    QSignalSpy finished(&job, &Jobs::Job::finished);
    job.start();
    if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000))
        return Jobs::Result::failed(QStringLiteral("the job never ended"));
    return finished.first().first().value<Jobs::Result>();
}

// The file's tags as ffprobe reads them back, the container's and its sound stream's together
// (Ogg keeps them with the stream), keys in lower case as containers spell them differently.
QMap<QString, QString> tagsOf(const QString &file)
{
    Platform::ToolRun probe(QStringLiteral("ffprobe"),
                            {QStringLiteral("-v"), QStringLiteral("error"),
                             QStringLiteral("-show_entries"),
                             QStringLiteral("format_tags:stream_tags"), QStringLiteral("-of"),
                             QStringLiteral("json"), file});
    probe.setTimeLimit(30000);
    const QJsonObject report = QJsonDocument::fromJson(probe.run().output.toUtf8()).object();
    QMap<QString, QString> tags;
    const auto take = [&tags](const QJsonObject &holder) {
        const QJsonObject found = holder.value(QStringLiteral("tags")).toObject();
        for (auto tag = found.begin(); tag != found.end(); ++tag)
            tags.insert(tag.key().toLower(), tag.value().toString());
    };
    take(report.value(QStringLiteral("format")).toObject());
    for (const QJsonValue stream : report.value(QStringLiteral("streams")).toArray())
        take(stream.toObject());
    return tags;
}

} // namespace

class TestRipTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedTracksCarryTheDiscsText_data();
    void convertedTracksCarryTheDiscsText();

private:
    std::unique_ptr<TestAppData> m_appData;
    QTemporaryDir m_outputs;
    QStringList m_tracks;
};

// One rip of a CUE image whose CD-Text names the album, both tracks and the second one's own
// performer, read by libcdio as a disc would be.
void TestRipTags::initTestCase()
{
    QVERIFY(m_outputs.isValid());
    m_appData = std::make_unique<TestAppData>();
    const CdRip::DiscText text{QStringLiteral("Déjà vu"),
                               QStringLiteral("Ensemble Müller"),
                               {QStringLiteral("Ouverture"), QStringLiteral("Finale = Ende; -y")},
                               {QString(), QStringLiteral("Gäste & Co")}};
    const QString cue =
        writeCueImage(m_outputs.path(), QStringLiteral("album"), {{75}, {75}}, text);
    CdRipJob rip(cue, {1, 2});
    const Jobs::Result ripped = runToTheEnd(rip);
    QVERIFY2(ripped.isSuccess(), qPrintable(ripped.message));
    m_tracks = ripped.files;
    QCOMPARE(m_tracks.size(), 2);
}

void TestRipTags::convertedTracksCarryTheDiscsText_data()
{
    QTest::addColumn<int>("track");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("artist");

    // The first track has no performer of its own: the disc's is its artist.
    QTest::newRow("MP3") << 1 << "-c:a libmp3lame -b:a 128k"
                         << "mp3"
                         << "Ensemble Müller";
    QTest::newRow("FLAC") << 2 << "-c:a flac"
                          << "flac"
                          << "Gäste & Co";
    QTest::newRow("Opus") << 2 << "-c:a libopus -b:a 64k"
                          << "opus"
                          << "Gäste & Co";
    QTest::newRow("M4A") << 1 << "-c:a aac -b:a 128k"
                         << "m4a"
                         << "Ensemble Müller";
}

void TestRipTags::convertedTracksCarryTheDiscsText()
{
    QFETCH(int, track);
    QFETCH(QString, arguments);
    QFETCH(QString, extension);
    QFETCH(QString, artist);

    const QString input = m_tracks.at(track - 1);
    Conversion::Request request{
        input, arguments, m_outputs.filePath(QStringLiteral("track %1").arg(track)), extension};
    request.tags = CdRip::readTrackTags(input);
    ConversionJob conversion(request);
    const Jobs::Result converted = runToTheEnd(conversion);
    QVERIFY2(converted.isSuccess(), qPrintable(converted.message));

    const QMap<QString, QString> tags = tagsOf(converted.files.value(0));
    const QStringList titles{QStringLiteral("Ouverture"), QStringLiteral("Finale = Ende; -y")};
    QCOMPARE(tags.value(QStringLiteral("title")), titles.at(track - 1));
    QCOMPARE(tags.value(QStringLiteral("artist")), artist);
    QCOMPARE(tags.value(QStringLiteral("album")), QStringLiteral("Déjà vu"));
    QCOMPARE(tags.value(QStringLiteral("album_artist")), QStringLiteral("Ensemble Müller"));
    QCOMPARE(tags.value(QStringLiteral("track")), QStringLiteral("%1/2").arg(track));
}

QTEST_GUILESS_MAIN(TestRipTags)
#include "tst_riptags.moc"
