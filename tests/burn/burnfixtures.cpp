// SPDX-License-Identifier: GPL-3.0-or-later
#include "burnfixtures.h"

#include "platform/appfolders.h"
#include "support/mediafixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QTest>
#include <QThread>

namespace BurnFixtures {

bool makeDvdClip(const QString &path, int seconds, bool withPicture)
{
    // The same length is given to the sources and to -t, so the clip ends there.
    const QString duration = QString::number(seconds);
    QStringList arguments;
    // Without a picture only the sine source is given, so the clip has sound and no video stream;
    // -target pal-dvd picks the DVD encoding.
    if (withPicture)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "testsrc=size=720x576:rate=25:duration=" + duration;
    arguments << "-f"
              << "lavfi"
              << "-i"
              << "sine=frequency=440:duration=" + duration << "-target"
              << "pal-dvd"
              << "-t" << duration << "-y" << path;
    return MediaFixtures::runFfmpeg(arguments) == 0;
}

QByteArray wavPcm(qint64 frames, int seed)
{
    // Four bytes per frame: two channels of 16 bits.
    QByteArray pcm(frames * 4, Qt::Uninitialized);
    for (qint64 i = 0; i < pcm.size(); ++i)
        pcm[i] = char((i * 7 + seed * 31 + i / 251) & 0xff);
    return pcm;
}

bool writeWav(const QString &path, qint64 frames, int seed)
{
    const QByteArray pcm = wavPcm(frames, seed);
    // A 44-byte RIFF header in little-endian order; for 100 frames the data is 400 bytes and the
    // RIFF size is 436.
    QByteArray header(44, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, header.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, header.data() + at); };
    header.replace(0, 4, "RIFF");
    put32(4, quint32(36 + pcm.size()));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    // Format 1 is plain PCM; the byte rate and block align below follow from 2 channels of 2 bytes
    // each.
    put16(20, 1);
    put16(22, 2);
    put32(24, 44100);
    put32(28, 44100 * 4);
    put16(32, 4);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, quint32(pcm.size()));
    QFile file(path);
    // True only when the file opens and the header and data are written whole.
    return file.open(QIODevice::WriteOnly) && file.write(header + pcm) == 44 + pcm.size();
}

bool copyInOrder(const QStringList &sources, const QStringList &targets)
{
    for (int i = 0; i < sources.size(); ++i) {
        if (!QFile::copy(sources[i], targets[i]))
            return false;
        // The pause keeps the creation times apart; targets must be at least as long as sources.
        QThread::msleep(20);
    }
    return true;
}

Report::Report(Burn::BurnJob &burn)
{
    // Connecting through receiver, on the test's thread, delivers signals there and drops the
    // connections when the Report goes.
    QObject::connect(&burn, &Jobs::Job::finished, &receiver,
                     [this](const Jobs::Result &result) { finishes << result; });
    QObject::connect(&burn, &Jobs::Job::progressChanged, &receiver,
                     [this](double fraction, const QString &phase) {
                         // Fractions become whole percents, e.g. 0.456 gives 46.
                         progress << qRound(fraction * 100);
                         // A phase is added only when it differs from the last one, so a run of
                         // repeats is recorded once.
                         if (phases.isEmpty() || phases.last() != phase)
                             phases << phase;
                     });
    QObject::connect(&burn, &Burn::BurnJob::timeLeft, &receiver,
                     [this](const QString &text) { times << text; });
}

bool Report::waitForEnd(int timeLimitMs)
{
    // After the first finish, waits another 50 ms so that any second finish is also collected and
    // counted.
    const bool ended = QTest::qWaitFor([this] { return !finishes.isEmpty(); }, timeLimitMs);
    QTest::qWait(50);
    return ended;
}

QStringList threadLog()
{
    QFile log(AppFolders::threadLog());
    // No log file gives an empty list.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ripperListing(const QString &source)
{
    QProcess ripper;
    ripper.start(QStringLiteral(RIPPER_PATH), {source});
    // Waits up to 60 s, then reads whatever output the ripper gave.
    ripper.waitForFinished(60000);
    return QString::fromLatin1(ripper.readAllStandardOutput());
}

} // namespace BurnFixtures
