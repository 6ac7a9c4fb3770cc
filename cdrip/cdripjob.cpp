// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/cdripjob.h"

#include "cdrip/audiocd.h"
#include "platform/appfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

CdRipJob::CdRipJob(const QString &devicePath, const QList<int> &tracks, CdRip::DeviceOpener opener,
                   QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_devicePath(devicePath)
    , m_tracks(tracks)
    , m_opener(std::move(opener))
{}

CdRipJob::~CdRipJob()
{
    stopWork();
}

Jobs::Result CdRipJob::work()
{
    CAudioCD cd(m_opener);
    const int count = int(m_tracks.size());
    int position = 0;
    // The extraction looks at its own flag between requests; this is where it learns of a cancel.
    connect(
        &cd, &CAudioCD::fileProgress, &cd,
        [&](int percentage) {
            workProgress((position + percentage / 100.0) / count);
            if (stopAsked())
                cd.cancel();
        },
        Qt::DirectConnection);

    if (!cd.openDrive(m_devicePath))
        return Jobs::Result::failed(tr("No audio CD could be read in %1.").arg(m_devicePath));
    const QString ripFolder = AppFolders::temp() + QDir::separator() +
                              QString::number(QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(ripFolder);

    QStringList made;
    Jobs::Result ending = Jobs::Result::succeeded();
    for (; position < count; ++position) {
        if (stopAsked()) {
            ending = Jobs::Result::cancelled();
            break;
        }
        const int track = m_tracks.at(position);
        workProgress(double(position) / count,
                     tr("Ripping track %1 of %2").arg(position + 1).arg(count));
        const QString path =
            ripFolder + QDir::separator() + QStringLiteral("Track %1.wav").arg(track);
        const bool extracted = cd.extractTrack(unsigned(track - 1), path);
        // A cancel cuts the track short; what is left of it is no track for the media list.
        if (!extracted || stopAsked()) {
            QFile::remove(path);
            ending = stopAsked() ? Jobs::Result::cancelled()
                                 : Jobs::Result::failed(
                                       tr("Track %1 could not be read from the disc.").arg(track));
            break;
        }
        made << path;
        onJobThread([this, path] { emit trackRipped(path); });
    }
    cd.closeDrive();
    // A rip folder that received nothing is no use to anyone.
    QDir().rmdir(ripFolder);
    ending.files = made;
    return ending;
}
