#pragma once

#include <atomic>
#include <QMutex>
#include <QString>
#include <QThread>

namespace Platform {
struct ToolResult;
}

// Runs one conversion job at a time with FFmpeg and ends every run with exactly one of
// conversionComplete and conversionCancelled. Words that ask for a second pass get FFmpeg's
// first pass before it, with its files in the temp folder only while the job runs; words that
// still name a size limit are refused before FFmpeg runs (see Ffmpeg::sizeLimitRefusal).
class ConversionThread : public QThread
{
    Q_OBJECT

public:
    explicit ConversionThread(QObject *parent = nullptr);
    ~ConversionThread() override;

    // Starts the next job once the previous run has ended. A previous run that does not end
    // within a few seconds makes this job fail at once rather than never run. The preset's
    // argument text is fitted to the input as the run finds it.
    void startJob(const QString &inFile, const QString &presetArguments, const QString &outFile,
                  const QString &outExt);
    // Asks the running job to stop; it ends with conversionCancelled.
    void stopJob() { m_running = false; }
    bool isJobRunning() const { return m_running; }
    // Without extension until the run has chosen the output's final name.
    QString outFile() const;

signals:
    void startConversion(const QString &outFileName);
    void conversionProgress(int time);
    void conversionComplete(bool quitOk, const QString &finalOutput, const QString &errorMsg);
    void conversionCancelled();

protected:
    void run() override;

private:
    void writeLog(const QString &text) const;
    // One FFmpeg run of the job; the first one to start announces the job's output.
    Platform::ToolResult runPass(const QStringList &arguments, const QString &output);
    // Once a second at most, whatever FFmpeg's own pace. A job of two passes moves through the
    // item's time once: the first pass covers its first half, the second pass the other.
    void reportProgress(const QString &chunk);

    QString m_inFile;
    QString m_presetArguments;
    QString m_outExt;
    mutable QMutex m_outFileLock; // the GUI thread reads it to delete a stopped job's output
    QString m_outFile;
    std::atomic<bool> m_running{false};
    // Only the worker thread touches these while a job runs.
    bool m_announced = false;
    int m_passCount = 1;
    int m_secondsDone = 0; // the time the passes before this one reached
    int m_passSeconds = 0; // the time this pass has reached
    qint64 m_lastProgressMs = 0;
};
