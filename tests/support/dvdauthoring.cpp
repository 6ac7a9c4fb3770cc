// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dvdauthoring.h"

#include "support/mediafixtures.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace DvdAuthoring {

bool runProgram(const QString &program, const QStringList &arguments,
                const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(variables);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(120000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << program << arguments << process.readAll();
    return done;
}

bool authorDisc(const QString &discFolder, const QList<int> &titleSeconds)
{
    const QString clips = discFolder + QStringLiteral(".clips");
    QDir().mkpath(clips);
    const QStringList pal{QStringLiteral("VIDEO_FORMAT=PAL")};
    for (int i = 0; i < titleSeconds.size(); ++i) {
        const QString clip = clips + QStringLiteral("/clip%1.mpg").arg(i + 1);
        const QString duration = QString::number(titleSeconds[i]);
        if (MediaFixtures::runFfmpeg({"-f", "lavfi", "-i",
                                      "testsrc=size=720x576:rate=25:duration=" + duration, "-f",
                                      "lavfi", "-i", "sine=frequency=440:duration=" + duration,
                                      "-target", "pal-dvd", "-t", duration, "-y", clip}) != 0) {
            qWarning() << "FFmpeg could not make" << clip;
            return false;
        }
        if (!runProgram(QStringLiteral("/usr/bin/dvdauthor"), {"-o", discFolder, "-t", clip}, pal))
            return false;
    }
    const bool done =
        runProgram(QStringLiteral("/usr/bin/dvdauthor"), {"-o", discFolder, "-T"}, pal);
    QDir(clips).removeRecursively();
    return done;
}

} // namespace DvdAuthoring
