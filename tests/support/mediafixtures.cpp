// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/mediafixtures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

namespace MediaFixtures {

int runFfmpeg(const QStringList &arguments, QString *diagnostic)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/ffmpeg"),
                  QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin")}
                      << arguments);
    if (!process.waitForStarted() || !process.waitForFinished(300000))
        return -1;
    if (diagnostic)
        *diagnostic = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

namespace {

QStringList picture(const QString &size, double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=%1:rate=25:duration=%2").arg(size).arg(seconds)};
}

// The tests read pictures, not a codec: the quickest encoder FFmpeg has for them.
QStringList quickPicture()
{
    return {QStringLiteral("-c:v"), QStringLiteral("mpeg4"),    QStringLiteral("-q:v"),
            QStringLiteral("5"),    QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

// A recipe is encoded once per build; later uses copy the result. Parallel tests may make the
// same fixture at once: each writes its own partial file and the first rename wins.
bool makeCached(const QString &path, const QStringList &recipe)
{
    const QString suffix = QFileInfo(path).suffix();
    const QByteArray key =
        QCryptographicHash::hash((recipe.join('\n') + suffix).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    const QString cacheFolder = QStringLiteral(FIXTURE_CACHE_FOLDER);
    QDir().mkpath(cacheFolder);
    const QString cached =
        cacheFolder + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1Char('.') + suffix;
    if (!QFileInfo::exists(cached)) {
        const QString partial =
            cached + QStringLiteral(".%1.").arg(QCoreApplication::applicationPid()) + suffix;
        if (runFfmpeg(QStringList{QStringLiteral("-y")} << recipe << partial) != 0) {
            QFile::remove(partial);
            return false;
        }
        if (!QFile::rename(partial, cached))
            QFile::remove(partial);
    }
    QFile::remove(path);
    return QFile::copy(cached, path);
}

QStringList tone(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
}

} // namespace

bool makeVideoWithAudio(const QString &path, const QString &size, double seconds)
{
    return makeCached(path, picture(size, seconds) << tone(seconds) << quickPicture()
                                                   << QStringList{QStringLiteral("-shortest")});
}

bool makeVideoOnly(const QString &path, const QString &size, double seconds)
{
    return makeCached(path, picture(size, seconds) << quickPicture());
}

bool makeAudio(const QString &path, double seconds)
{
    return makeCached(path, tone(seconds));
}

QJsonObject probe(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-of"),
                 QStringLiteral("json"), QStringLiteral("-show_format"),
                 QStringLiteral("-show_streams"), QStringLiteral("-show_chapters"), path});
    probe.waitForFinished(60000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

QStringList streams(const QString &path)
{
    QStringList found;
    const QJsonArray list = probe(path).value(QStringLiteral("streams")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject stream = value.toObject();
        const QString kind = stream.value(QStringLiteral("codec_type")).toString();
        if (kind == QLatin1String("data"))
            continue;
        QString summary =
            kind + QLatin1Char(' ') + stream.value(QStringLiteral("codec_name")).toString();
        const QString id = stream.value(QStringLiteral("id")).toString();
        if (!id.isEmpty())
            summary += QLatin1Char(' ') + id;
        found << summary;
    }
    return found;
}

double durationSeconds(const QString &path)
{
    bool ok = false;
    const double seconds = probe(path)
                               .value(QStringLiteral("format"))
                               .toObject()
                               .value(QStringLiteral("duration"))
                               .toString()
                               .toDouble(&ok);
    return ok ? seconds : -1;
}

bool decodes(const QString &path)
{
    QString diagnostic;
    const int code =
        runFfmpeg({QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                  &diagnostic);
    return code == 0 && diagnostic.trimmed().isEmpty();
}

} // namespace MediaFixtures
