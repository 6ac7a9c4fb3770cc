#pragma once

#include "ffmpeg/commands.h"
#include "intake/probereport.h"

#include <atomic>
#include <QMutex>
#include <QThread>

// Probes queued inputs one after another, in the order they were queued, and reports each with
// exactly one fileInfoReady: the media list matches results to its loading rows by that order.
class FileInfoThread : public QThread
{
    Q_OBJECT

public:
    explicit FileInfoThread(QObject *parent = nullptr);
    ~FileInfoThread() override;

    // Queues a path; a path queued at any moment is probed without a further call.
    void getFileInfo(const QString &file);

signals:
    void fileInfoReady(const QStringList &fileInfo, const QStringList &fileVideoInfo,
                       const QStringList &fileAudioInfo);
    // FFmpeg is nowhere to be found: the queue is kept for the next start. The GUI thread
    // tells the user; the worker opens no box of its own.
    void ffmpegMissing();

protected:
    void run() override;

private:
    bool takeNext(QString *path);
    void finishFirst();

    QMutex m_lock;
    QStringList m_fileList;
    bool m_working = false; // under m_lock: a run has the queue and will empty it
    // Read by a running probe too, which it stops at once: a closing window never waits on it.
    std::atomic<bool> m_stopping{false};
};

namespace Intake {

// Runs FFmpeg on one input and builds its report, thumbnail included.
ProbeReport probeInput(const QString &path, const QString &tempFolder,
                       const Ffmpeg::CancelCheck &cancelled = {});

} // namespace Intake
