#include "ffmpeg/commands.h"
#include "ffmpeg/presetfitting.h"
#include "intake/acceptedextensions.h"
#include "presets/presetcatalogue.h"
#include "support/mediafixtures.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// The number after an option in a preset's words; 0 when the preset does not give it.
double optionValue(const QStringList &words, const QString &option)
{
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1).toDouble() : 0;
}

QJsonObject firstStream(const QJsonObject &probe, const QString &type)
{
    for (const QJsonValue &stream : probe.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return stream.toObject();
    }
    return {};
}

// ffprobe writes frame rates as fractions ("30000/1001").
double framesPerSecond(const QJsonObject &stream)
{
    const QStringList parts =
        stream.value(QStringLiteral("avg_frame_rate")).toString().split(QLatin1Char('/'));
    return parts.size() == 2 && parts.at(1).toDouble() > 0
               ? parts.at(0).toDouble() / parts.at(1).toDouble()
               : 0;
}

// The top-level boxes of an MPEG-4 family file, in file order.
QStringList topLevelBoxes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList boxes;
    for (qint64 at = 0; at + 8 <= file.size();) {
        file.seek(at);
        const QByteArray header = file.read(16);
        quint64 size = qFromBigEndian<quint32>(header.constData());
        if (size == 1 && header.size() == 16)
            size = qFromBigEndian<quint64>(header.constData() + 8);
        else if (size == 0)
            size = file.size() - at;
        if (size < 8)
            break;
        boxes << QString::fromLatin1(header.mid(4, 4));
        at += qint64(size);
    }
    return boxes;
}

quint32 littleEndianAt(const QByteArray &bytes, int at, int width)
{
    return width == 2 ? qFromLittleEndian<quint16>(bytes.constData() + at)
                      : qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

// The shipped presets: their shape, that every one of them converts with the real FFmpeg
// exactly as a conversion passes it, and that the files have what players and devices check
// before they play anything. A preset that fails here is a defect of the content.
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
    // 60 frames/s to show the frame-rate ceilings, and sound at 8 kHz mono, as from a phone
    // call or a dictation device, where encoders left to themselves keep a rate too low for the
    // bit rate a row promises.
    m_videoClip = m_folder.filePath("source clip.mkv");
    m_audioClip = m_folder.filePath("source tone.wav");
    const QString lowRateTone = QStringLiteral("sine=frequency=440:sample_rate=8000:duration=");
    QCOMPARE(MediaFixtures::runFfmpeg({"-v", "error", "-f", "lavfi", "-i",
                                       "testsrc=size=1280x720:rate=60:duration=0.5", "-f", "lavfi",
                                       "-i", lowRateTone + "0.5", "-c:v", "mpeg4", "-q:v", "5",
                                       "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le", m_videoClip}),
             0);
    QCOMPARE(MediaFixtures::runFfmpeg(
                 {"-v", "error", "-f", "lavfi", "-i", lowRateTone + "1", m_audioClip}),
             0);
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
    Ffmpeg::SourceFacts source;
    if (!isAudio)
        source.frameSize = QStringLiteral("1280x720");
    const QStringList words = Ffmpeg::presetWordsFor(arguments, source);
    QString diagnostic;
    const int code = MediaFixtures::runFfmpeg(
        QStringList{"-v", "error"} << Ffmpeg::conversionArguments(input, words, output),
        &diagnostic);
    QVERIFY2(code == 0, qPrintable(arguments + "\n" + diagnostic));
    QVERIFY2(MediaFixtures::decodes(output), qPrintable(output));

    const QStringList presetWords = arguments.split(QLatin1Char(' '));
    const QJsonObject probe = MediaFixtures::probe(output);
    const QJsonObject video = firstStream(probe, "video");
    const QJsonObject audio = firstStream(probe, "audio");

    // Players that stream or read over a network need the index before the media data.
    static const QStringList mpeg4Family{"mp4", "mov", "m4a", "m4v", "m4r", "3gp"};
    if (mpeg4Family.contains(extension)) {
        const QStringList boxes = topLevelBoxes(output);
        QVERIFY2(boxes.contains("moov") && boxes.indexOf("moov") < boxes.indexOf("mdat"),
                 qPrintable(boxes.join(',')));
    }
    // Apple's players open H.265 in MP4 only when it is tagged hvc1.
    if (video.value("codec_name").toString() == QLatin1String("hevc"))
        QCOMPARE(video.value("codec_tag_string").toString(), QStringLiteral("hvc1"));

    const bool lossy = arguments.contains(QLatin1String("-b:a"));
    const bool fromTarget = arguments.contains(QLatin1String("-target")); // always 48 kHz
    const double namedRate = optionValue(presetWords, "-ar");
    QVERIFY2(!lossy || namedRate > 0 || fromTarget, "a lossy row names its sample rate");
    const int expectedRate = namedRate > 0 ? int(namedRate) : fromTarget ? 48000 : 8000;
    QCOMPARE(audio.value("sample_rate").toString().toInt(), expectedRate);

    const double frameRateCap = optionValue(presetWords, "-fpsmax");
    if (frameRateCap > 0)
        QVERIFY2(framesPerSecond(video) <= frameRateCap,
                 qPrintable(QString::number(framesPerSecond(video))));
    // Standalone Xvid players stop at 30 frames/s.
    if (extension == QLatin1String("avi"))
        QVERIFY2(framesPerSecond(video) > 0 && framesPerSecond(video) <= 30,
                 qPrintable(QString::number(framesPerSecond(video))));

    if (row.at(0).toInt() / 100 == 36) {
        // CD burning tools read the plain 44-byte header: the format, then the sound.
        QFile wave(output);
        QVERIFY(wave.open(QIODevice::ReadOnly));
        const QByteArray header = wave.read(44);
        QCOMPARE(header.size(), 44);
        QVERIFY(header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt ");
        QCOMPARE(header.mid(36, 4), QByteArray("data"));
        QCOMPARE(littleEndianAt(header, 16, 4), 16u); // size of the format chunk
        QCOMPARE(littleEndianAt(header, 20, 2), 1u);  // integer PCM
        QCOMPARE(littleEndianAt(header, 22, 2), 2u);  // channels
        QCOMPARE(littleEndianAt(header, 24, 4), 44100u);
        QCOMPARE(littleEndianAt(header, 34, 2), 16u); // bits a sample
    }
    QFile::remove(output);
}

QTEST_GUILESS_MAIN(TestPresetContent)
#include "tst_presetcontent.moc"
