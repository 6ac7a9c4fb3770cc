// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dvdauthoring.h"

#include "support/mediafixtures.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace DvdAuthoring {

// Each environment entry is split at its first '=': the name is what comes before it and the value
// is everything after, including any further '='.
bool runProgram(const QString &program, const QStringList &arguments,
                const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    process.setProcessEnvironment(variables);
    // Merged channels let readAll show both output and errors in the warning.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait lasts up to 120 s; a program that cannot start also makes it return false.
    const bool done = process.waitForFinished(120000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done)
        qWarning().noquote() << program << arguments << process.readAll();
    return done;
}

bool authorDisc(const QString &discFolder, const QList<int> &titleSeconds)
{
    // The clips are made in a folder beside the disc folder and removed once the table of contents
    // is written.
    const QString clips = discFolder + QStringLiteral(".clips");
    QDir().mkpath(clips);
    const QStringList pal{QStringLiteral("VIDEO_FORMAT=PAL")};
    for (int i = 0; i < titleSeconds.size(); ++i) {
        const QString clip = clips + QStringLiteral("/clip%1.mpg").arg(i + 1);
        const QString duration = QString::number(titleSeconds[i]);
        // Each clip is a 720x576 test pattern at 25 frames per second with a 440 Hz tone, both as
        // long as its title's seconds, encoded for PAL DVD.
        if (MediaFixtures::runFfmpeg({"-f", "lavfi", "-i",
                                      "testsrc=size=720x576:rate=25:duration=" + duration, "-f",
                                      "lavfi", "-i", "sine=frequency=440:duration=" + duration,
                                      "-target", "pal-dvd", "-t", duration, "-y", clip}) != 0) {
            qWarning() << "FFmpeg could not make" << clip;
            return false;
        }
        // Each -t call adds one title set from its clip, which is how each title ends up in a
        // title set of its own.
        if (!runProgram(QStringLiteral("/usr/bin/dvdauthor"), {"-o", discFolder, "-t", clip}, pal))
            return false;
    }
    // The -T call writes the disc's table of contents after every title set is in place.
    const bool done =
        runProgram(QStringLiteral("/usr/bin/dvdauthor"), {"-o", discFolder, "-T"}, pal);
    QDir(clips).removeRecursively();
    return done;
}

bool makeClipWithTracks(const QString &mpegPath, int seconds)
{
    const QString duration = QString::number(seconds);
    const QString withSound = mpegPath + QStringLiteral(".sound.mpg");
    const QString picture = mpegPath + QStringLiteral(".subtitle.png");
    const QString instructions = mpegPath + QStringLiteral(".spumux.xml");
    // The three inputs are mapped in order as the video, the first sound stream and the second
    // sound stream.
    const bool made =
        MediaFixtures::runFfmpeg({"-v",      "error",
                                  "-f",      "lavfi",
                                  "-i",      "testsrc=size=720x576:rate=25:duration=" + duration,
                                  "-f",      "lavfi",
                                  "-i",      "sine=frequency=440:duration=" + duration,
                                  "-f",      "lavfi",
                                  "-i",      "sine=frequency=880:duration=" + duration,
                                  "-map",    "0:v",
                                  "-map",    "1:a",
                                  "-map",    "2:a",
                                  "-target", "pal-dvd",
                                  "-y",      withSound}) == 0 &&
        // A subtitle picture: transparent, with one white bar.
        MediaFixtures::runFfmpeg({"-v", "error", "-f", "lavfi", "-i",
                                  "color=c=black@0.0:s=720x576,format=rgba", "-vf",
                                  "drawbox=x=100:y=480:w=300:h=40:color=white@1:t=fill",
                                  "-frames:v", "1", "-y", picture}) == 0;
    if (!made) {
        qWarning() << "FFmpeg could not make the parts of" << mpegPath;
        return false;
    }
    QFile steps(instructions);
    if (!steps.open(QIODevice::WriteOnly))
        return false;
    // The picture path is HTML-escaped because it goes inside an XML attribute.
    steps.write("<subpictures format=\"PAL\"><stream><spu start=\"00:00:00.50\" "
                "end=\"00:00:02.00\" image=\"" +
                picture.toHtmlEscaped().toUtf8() + "\"/></stream></subpictures>\n");
    steps.close();
    // spumux reads the stream on standard input and writes the muxed one on standard output.
    QProcess spumux;
    spumux.setProcessEnvironment([] {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("PAL"));
        return variables;
    }());
    spumux.setStandardInputFile(withSound);
    spumux.setStandardOutputFile(mpegPath);
    spumux.start(QStringLiteral("/usr/bin/spumux"),
                 {QStringLiteral("-s"), QStringLiteral("0"), instructions});
    const bool muxed = spumux.waitForFinished(120000) &&
                       spumux.exitStatus() == QProcess::NormalExit && spumux.exitCode() == 0;
    if (!muxed)
        qWarning().noquote() << "spumux failed:" << spumux.readAllStandardError();
    // The intermediate files are removed whether or not the mux succeeded.
    for (const QString &part : {withSound, picture, instructions})
        QFile::remove(part);
    return muxed;
}

bool authorDiscWithTracks(const QString &discFolder, int seconds)
{
    const QString clip = discFolder + QStringLiteral(".tracks.mpg");
    const QStringList pal{QStringLiteral("VIDEO_FORMAT=PAL")};
    const bool done =
        makeClipWithTracks(clip, seconds) &&
        runProgram(QStringLiteral("/usr/bin/dvdauthor"),
                   {"-o", discFolder, "-t", "-a", "ac3+en,ac3+de", "-s", "en", "-c", "0,1,2", clip},
                   pal) &&
        runProgram(QStringLiteral("/usr/bin/dvdauthor"), {"-o", discFolder, "-T"}, pal);
    // The combined clip sits beside the disc folder and is removed whatever the outcome.
    QFile::remove(clip);
    return done;
}

} // namespace DvdAuthoring
