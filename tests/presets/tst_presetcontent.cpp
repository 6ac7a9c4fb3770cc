// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg/commands.h"
#include "ffmpeg/presetfitting.h"
#include "ffmpeg/progressoutput.h"
#include "ffmpeg/sizetargeting.h"
#include "intake/acceptedextensions.h"
#include "presets/presetcatalogue.h"
#include "support/mediafixtures.h"

#include <cmath>
#include <cstring>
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

constexpr double quietToneHz = 1000;

// The level of the quiet test tone in a file, in steps of 16-bit sound (its amplitude in the
// decoded mono mix); -1 when the file cannot be decoded.
double quietToneSteps(const QString &path, const QString &scratch)
{
    constexpr int rate = 48000;
    if (MediaFixtures::runFfmpeg({"-v", "error", "-y", "-i", path, "-ac", "1", "-ar",
                                  QString::number(rate), "-f", "f64le", "-c:a", "pcm_f64le",
                                  scratch}) != 0)
        return -1;
    QFile file(scratch);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const qsizetype count = bytes.size() / qsizetype(sizeof(double));
    if (count == 0)
        return -1;
    double inPhase = 0;
    double quadrature = 0;
    for (qsizetype at = 0; at < count; ++at) {
        double sample = 0;
        memcpy(&sample, bytes.constData() + at * sizeof(double), sizeof(double));
        const double angle = 2 * M_PI * quietToneHz * double(at) / rate;
        inPhase += sample * std::cos(angle);
        quadrature += sample * std::sin(angle);
    }
    return 2 * std::hypot(inPhase, quadrature) / double(count) * 32768;
}

// Integrated loudness as FFmpeg's EBU R128 meter reads it; NaN when it printed none.
double integratedLoudness(const QString &path)
{
    QString diagnostic;
    MediaFixtures::runFfmpeg({"-nostats", "-i", path, "-af", "ebur128", "-f", "null", "-"},
                             &diagnostic);
    static const QRegularExpression summary(
        QStringLiteral("Integrated loudness:\\s*I:\\s*(-?[\\d.]+) LUFS"));
    const QRegularExpressionMatch match = summary.match(diagnostic);
    return match.hasMatch() ? match.captured(1).toDouble() : qQNaN();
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
    QString m_quietClip;
    std::unique_ptr<PresetCatalogue> m_catalogue;
};

void TestPresetContent::initTestCase()
{
    m_catalogue = std::make_unique<PresetCatalogue>(QStringLiteral(PRISTINE_DATABASE));
    QVERIFY(!m_catalogue->formatList().isEmpty());
    // 60 frames/s to show the frame-rate ceilings, and sound at 8 kHz mono, as from a phone
    // call or a dictation device, where encoders left to themselves keep a rate too low for the
    // bit rate a row promises. The clip's sound is AAC, as in most videos, which every container
    // here can take unconverted.
    m_videoClip = m_folder.filePath("source clip.mkv");
    m_audioClip = m_folder.filePath("source tone.wav");
    const QString lowRateTone = QStringLiteral("sine=frequency=440:sample_rate=8000:duration=");
    QCOMPARE(MediaFixtures::runFfmpeg({"-v", "error", "-f", "lavfi", "-i",
                                       "testsrc=size=1280x720:rate=60:duration=0.5", "-f", "lavfi",
                                       "-i", lowRateTone + "0.5", "-c:v", "mpeg4", "-q:v", "5",
                                       "-pix_fmt", "yuv420p", "-c:a", "aac", m_videoClip}),
             0);
    QCOMPARE(MediaFixtures::runFfmpeg(
                 {"-v", "error", "-f", "lavfi", "-i", lowRateTone + "1", m_audioClip}),
             0);
    // 24-bit studio sound with a tone a quarter of a 16-bit step high (-102 dBFS): rounded to
    // 16 bits it vanishes or becomes a square wave; dithered, it survives under the noise.
    m_quietClip = m_folder.filePath("quiet tone.wav");
    QCOMPARE(MediaFixtures::runFfmpeg({"-v", "error", "-f", "lavfi", "-i",
                                       "sine=frequency=" + QString::number(quietToneHz) +
                                           ":sample_rate=48000:duration=1",
                                       "-af", "volume=-84dB", "-c:a", "pcm_s24le", m_quietClip}),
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
    source.durationSeconds = MediaFixtures::durationSeconds(input);
    const QStringList words = Ffmpeg::presetWordsFor(arguments, source);
    QCOMPARE(Ffmpeg::sizeLimitRefusal(words), QString());
    QString diagnostic;
    const QString passLog =
        Ffmpeg::needsFirstPass(words) ? m_folder.filePath("passlog") : QString();
    if (!passLog.isEmpty()) {
        const int code = MediaFixtures::runFfmpeg(
            QStringList{"-v", "error"} << Ffmpeg::firstPassArguments(input, words, passLog),
            &diagnostic);
        QVERIFY2(code == 0, qPrintable(arguments + "\n" + Ffmpeg::failureLine(diagnostic)));
    }
    const int code = MediaFixtures::runFfmpeg(
        QStringList{"-v", "error"} << Ffmpeg::conversionArguments(input, words, output, passLog),
        &diagnostic);
    QVERIFY2(code == 0, qPrintable(arguments + "\n" + Ffmpeg::failureLine(diagnostic)));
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
    if (presetWords.contains("-an"))
        QVERIFY2(audio.isEmpty(), "a silent format gets no sound");
    else
        QCOMPARE(audio.value("sample_rate").toString().toInt(), expectedRate);

    // A copied picture is the source's own: same codec, same frame.
    static const QRegularExpression copiedVideo(QStringLiteral("(^| )(-c|-c:v|-vcodec) copy( |$)"));
    if (!isAudio && copiedVideo.match(arguments).hasMatch()) {
        QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mpeg4"));
        QCOMPARE(video.value("width").toInt(), 1280);
        QCOMPARE(video.value("height").toInt(), 720);
    }

    const double frameRateCap = optionValue(presetWords, "-fpsmax");
    if (frameRateCap > 0)
        QVERIFY2(framesPerSecond(video) <= frameRateCap,
                 qPrintable(QString::number(framesPerSecond(video))));
    // Standalone Xvid players stop at 30 frames/s.
    if (extension == QLatin1String("avi"))
        QVERIFY2(framesPerSecond(video) > 0 && framesPerSecond(video) <= 30,
                 qPrintable(QString::number(framesPerSecond(video))));

    // Sound that ends up in 16 bits is dithered (or the row keeps more bits after all).
    if (audio.value("sample_fmt").toString().startsWith(QLatin1String("s16"))) {
        const QString quiet = m_folder.filePath("quiet " + row.at(0) + "." + extension);
        const QString scratch = m_folder.filePath("samples " + row.at(0));
        QCOMPARE(
            MediaFixtures::runFfmpeg(
                QStringList{"-v", "error"} << Ffmpeg::conversionArguments(
                    m_quietClip, Ffmpeg::presetWordsFor(arguments, Ffmpeg::SourceFacts{}), quiet)),
            0);
        const double level = quietToneSteps(quiet, scratch) / quietToneSteps(m_quietClip, scratch);
        QVERIFY2(qAbs(level - 1) < 0.25,
                 qPrintable(QString("the quiet tone came out at %1 times its level").arg(level)));
        QFile::remove(quiet);
        QFile::remove(scratch);
    }

    // Rows that level the loudness reach the level they name.
    static const QRegularExpression levelled(QStringLiteral("loudnorm=I=(-?\\d+)"));
    const QRegularExpressionMatch target = levelled.match(arguments);
    if (target.hasMatch()) {
        const double loudness = integratedLoudness(output);
        QVERIFY2(qAbs(loudness - target.captured(1).toDouble()) <= 1,
                 qPrintable(QString("integrated loudness %1 LUFS").arg(loudness)));
    }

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
