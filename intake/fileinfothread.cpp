#include "intake/fileinfothread.h"

#include "ffmpeg/commands.h"
#include "ffmpeg/probeoutput.h"
#include "ffmpeg/rememberedfacts.h"
#include "platform/appfolders.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>

namespace Intake {

ProbeReport probeInput(const QString &path, const QString &tempFolder,
                       const Ffmpeg::CancelCheck &cancelled)
{
    const QString input = path.trimmed();
    const Platform::ToolResult probed = Ffmpeg::probe(input, cancelled);
    const QString &diagnostic = probed.diagnostic;
    // The conversion needs the same facts; it takes them from here while the file is unchanged.
    // A probe stopped short described nothing, and must not stand for the file.
    if (probed.outcome == Platform::ToolOutcome::Failed ||
        probed.outcome == Platform::ToolOutcome::Succeeded)
        Ffmpeg::rememberFacts(input, Ffmpeg::sourceFactsFrom(diagnostic));

    ProbeReport report;
    report.fileInfo = pathParts(path);
    const QString duration = Ffmpeg::durationText(diagnostic);
    report.fileInfo << duration;
    report.videoInfo = Ffmpeg::streamFields(diagnostic, QStringLiteral("Video:"));
    report.audioInfo = Ffmpeg::streamFields(diagnostic, QStringLiteral("Audio:"));

    QString thumbnail;
    // Without a picture stream FFmpeg has nothing to draw: skip the second run.
    if (!report.videoInfo.isEmpty()) {
        thumbnail = freeThumbnailPath(tempFolder, QDateTime::currentSecsSinceEpoch());
        Ffmpeg::makeThumbnail(input, thumbnailSeekSeconds(duration), thumbnail, cancelled);
        if (!QFileInfo::exists(thumbnail))
            thumbnail.clear();
    }
    report.fileInfo << thumbnail;
    return report;
}

} // namespace Intake

FileInfoThread::FileInfoThread(QObject *parent)
    : QThread(parent)
{}

FileInfoThread::~FileInfoThread()
{
    {
        QMutexLocker locker(&m_lock);
        m_stopping = true;
    }
    wait();
    // The run's last step gave the queue back under this lock; taking it once more orders the
    // teardown after everything the run did, for readers (and race checkers) that cannot see
    // inside wait().
    QMutexLocker locker(&m_lock);
}

void FileInfoThread::getFileInfo(const QString &file)
{
    {
        QMutexLocker locker(&m_lock);
        m_fileList << file;
        if (m_working || m_stopping)
            return;
        m_working = true;
    }
    // A run that just gave up the queue may still be returning; let it end before restarting.
    wait();
    start();
}

bool FileInfoThread::takeNext(QString *path)
{
    QMutexLocker locker(&m_lock);
    if (m_fileList.isEmpty() || m_stopping) {
        m_working = false;
        return false;
    }
    *path = m_fileList.first();
    return true;
}

void FileInfoThread::finishFirst()
{
    QMutexLocker locker(&m_lock);
    m_fileList.removeFirst();
}

void FileInfoThread::run()
{
    if (Ffmpeg::program().isEmpty()) {
        {
            QMutexLocker locker(&m_lock);
            m_working = false;
        }
        emit ffmpegMissing();
        return;
    }

    QString path;
    while (takeNext(&path)) {
        const Intake::ProbeReport report =
            Intake::probeInput(path, AppFolders::temp(), [this] { return m_stopping.load(); });
        emit fileInfoReady(report.fileInfo, report.videoInfo, report.audioInfo);
        finishFirst();
    }
}
