#include "cdrip/cdripthread.h"

#include "platform/appfolders.h"

#include <QDateTime>
#include <QDir>

CDRipThread::CDRipThread(CdRip::DeviceOpener opener)
    : m_cd(std::move(opener))
{
    // Direct, so the relayed progress queues up behind this thread's other signals in order.
    connect(&m_cd, &CAudioCD::fileProgress, this, &CDRipThread::progress, Qt::DirectConnection);
}

CDRipThread::~CDRipThread()
{
    cancel();
    wait();
    const std::lock_guard lock(m_ripLock);
    m_cd.closeDrive();
}

void CDRipThread::setParameters(const QString &devicePath, const QStringList &trackList)
{
    const std::lock_guard lock(m_ripLock);
    m_devicePath = devicePath;
    m_trackList = trackList;
}

void CDRipThread::cancel()
{
    keepRunning = false;
    m_cd.cancel();
}

void CDRipThread::run()
{
    const std::lock_guard lock(m_ripLock);
    keepRunning = true;
    emit ripStarted(int(m_trackList.size()));
    if (!m_cd.openDrive(m_devicePath)) {
        emit error(QStringLiteral("Cannot open CD drive ") + m_devicePath);
        return;
    }
    if (!m_cd.lockDrive()) {
        emit error(QStringLiteral("Cannot lock CD drive ") + m_devicePath);
        return;
    }
    const QString ripFolder = AppFolders::temp() + QDir::separator() +
                              QString::number(QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(ripFolder);

    for (int i = 0; i < m_trackList.size() && keepRunning; ++i) {
        emit startedFile(i + 1);
        const int track = m_trackList.at(i).toInt();
        const QString path =
            ripFolder + QDir::separator() + QStringLiteral("Track %1.wav").arg(track);
        if (!m_cd.extractTrack(unsigned(track - 1), path))
            emit error(QStringLiteral("Cannot extract track %1").arg(track));
        else if (keepRunning)
            emit finishedFile(path);
    }

    if (!m_cd.unlockDrive()) {
        emit error(QStringLiteral("Cannot unlock CD drive ") + m_devicePath);
        return;
    }
    m_cd.closeDrive();
    if (keepRunning)
        emit ripComplete();
    else
        emit error(QStringLiteral("Ripping was cancelled."));
}
