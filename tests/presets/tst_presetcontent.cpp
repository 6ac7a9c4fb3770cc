#include "ffmpeg/commands.h"
#include "ffmpeg/presetfitting.h"
#include "intake/acceptedextensions.h"
#include "presets/presetcatalogue.h"
#include "support/mediafixtures.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The shipped presets: their shape, and that every one of them converts with the real FFmpeg
// exactly as a conversion passes it. A preset that fails here is a defect of the content.
class TestPresetContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addCategoriesOpenEveryMediaType();
    void burnFormatsKeepTheirIds();
    void everyOutputConverts_data();
    void everyOutputConverts();

private:
    struct Output {
        QString category;
        QStringList row;
    };
    QList<Output> allOutputs() const;

    QTemporaryDir m_folder;
    QString m_videoClip;
    QString m_audioClip;
    std::unique_ptr<PresetCatalogue> m_catalogue;
};

void TestPresetContent::initTestCase()
{
    m_catalogue = std::make_unique<PresetCatalogue>(QStringLiteral(PRISTINE_DATABASE));
    QVERIFY(!m_catalogue->formatList().isEmpty());
    m_videoClip = m_folder.filePath("source clip.mkv");
    m_audioClip = m_folder.filePath("source tone.wav");
    QVERIFY(MediaFixtures::makeVideoWithAudio(m_videoClip, "1280x720", 1));
    QVERIFY(MediaFixtures::makeAudio(m_audioClip, 1));
}

QList<TestPresetContent::Output> TestPresetContent::allOutputs() const
{
    QList<Output> outputs;
    const QStringList categories = m_catalogue->deviceList() + m_catalogue->formatList();
    for (int row = 0; row < categories.size() / PresetCatalogue::categoryStride; ++row) {
        const QString name = categories.at(row * PresetCatalogue::categoryStride + 1);
        const QString id = categories.at(row * PresetCatalogue::categoryStride);
        const QStringList rows = m_catalogue->outputList(id);
        for (int output = 0; output < rows.size() / PresetCatalogue::outputStride; ++output)
            outputs << Output{name, rows.mid(output * PresetCatalogue::outputStride,
                                             PresetCatalogue::outputStride)};
    }
    return outputs;
}

void TestPresetContent::addCategoriesOpenEveryMediaType()
{
    const QStringList add = m_catalogue->addList();
    QVERIFY(add.size() >= 2 * PresetCatalogue::addStride);
    QVERIFY(add.at(1).contains("Audio", Qt::CaseInsensitive));
    QVERIFY(add.at(PresetCatalogue::addStride + 1).contains("Video", Qt::CaseInsensitive));

    QSet<QString> offered;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (int row = 0; row < 2; ++row) {
        auto matches = pattern.globalMatch(add.at(row * PresetCatalogue::addStride + 5));
        while (matches.hasNext())
            offered << matches.next().captured(1);
    }
    for (const QString &extension : Intake::acceptedExtensions()) {
        if (extension != QLatin1String("cda"))
            QVERIFY2(offered.contains(extension), qPrintable(extension));
    }
}

void TestPresetContent::burnFormatsKeepTheirIds()
{
    const QStringList dvd = m_catalogue->outputList(QStringLiteral("7"));
    QStringList dvdNames;
    for (int row = 0; row < dvd.size() / PresetCatalogue::outputStride; ++row) {
        dvdNames << dvd.at(row * PresetCatalogue::outputStride + 1);
        QCOMPARE(dvd.at(row * PresetCatalogue::outputStride + 4), QStringLiteral("mpg"));
        QVERIFY(dvd.at(row * PresetCatalogue::outputStride + 8).contains("-aspect"));
    }
    dvdNames.sort();
    QCOMPARE(dvdNames, (QStringList{"NTSC 16:9", "NTSC 4:3", "PAL 16:9", "PAL 4:3"}));

    const QStringList cd = m_catalogue->outputList(QStringLiteral("36"));
    QVERIFY(!cd.isEmpty());
    QCOMPARE(cd.at(4), QStringLiteral("wav"));
    QVERIFY(cd.at(8).startsWith("-vn "));
}

// ctest runs this test as several shards ("MIVORA_SHARD=2/4") so that its conversions spread
// over every core; without a shard every row runs.
void TestPresetContent::everyOutputConverts_data()
{
    QTest::addColumn<QStringList>("row");
    const QStringList shard = qEnvironmentVariable("MIVORA_SHARD").split(QLatin1Char('/'));
    const int shardIndex = shard.size() == 2 ? shard.at(0).toInt() : 0;
    const int shardCount = shard.size() == 2 ? qMax(1, shard.at(1).toInt()) : 1;
    const QList<Output> outputs = allOutputs();
    for (qsizetype index = shardIndex; index < outputs.size(); index += shardCount) {
        const Output &output = outputs.at(index);
        const QString name = output.category + " / " + output.row.at(1) + " #" + output.row.at(0);
        QTest::newRow(qPrintable(name)) << output.row;
    }
}

void TestPresetContent::everyOutputConverts()
{
    QFETCH(QStringList, row);
    const QString extension = row.at(4);
    const QString arguments = row.at(8);
    QVERIFY2(!row.at(3).isEmpty() && !extension.isEmpty(), "icon and extension are required");
    QVERIFY2(!arguments.contains("  ") && arguments == arguments.trimmed(),
             "words are separated by single blanks");

    static const QRegularExpression videoShape(QStringLiteral("^-s \\d+x\\d+ "));
    const bool isAudio = arguments.startsWith(QLatin1String("-vn "));
    QVERIFY2(isAudio || videoShape.match(arguments).hasMatch(),
             "a preset starts with -vn or with -s WxH");

    const QString input = isAudio ? m_audioClip : m_videoClip;
    const QString output = m_folder.filePath("out " + row.at(0) + "." + extension);
    const QStringList words = Ffmpeg::presetWordsFor(arguments, isAudio ? QString() : "1280x720");
    QString diagnostic;
    const int code = MediaFixtures::runFfmpeg(
        QStringList{"-v", "error"} << Ffmpeg::conversionArguments(input, words, output),
        &diagnostic);
    QVERIFY2(code == 0, qPrintable(arguments + "\n" + diagnostic));
    QVERIFY2(MediaFixtures::decodes(output), qPrintable(output));
    QFile::remove(output);
}

QTEST_GUILESS_MAIN(TestPresetContent)
#include "tst_presetcontent.moc"
