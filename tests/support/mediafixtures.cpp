#include "support/mediafixtures.h"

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

QStringList tone(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
}

} // namespace

bool makeVideoWithAudio(const QString &path, const QString &size, double seconds)
{
    return runFfmpeg(QStringList{QStringLiteral("-y")}
                     << picture(size, seconds) << tone(seconds)
                     << QStringList{QStringLiteral("-shortest"), QStringLiteral("-pix_fmt"),
                                    QStringLiteral("yuv420p"), path}) == 0;
}

bool makeVideoOnly(const QString &path, const QString &size, double seconds)
{
    return runFfmpeg(QStringList{QStringLiteral("-y")}
                     << picture(size, seconds)
                     << QStringList{QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path}) ==
           0;
}

bool makeAudio(const QString &path, double seconds)
{
    return runFfmpeg(QStringList{QStringLiteral("-y")} << tone(seconds) << path) == 0;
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
