#pragma once

#include <atomic>
#include <QMutex>
#include <QStringList>
#include <QThread>

// Runs one conversion job at a time with FFmpeg and ends every run with exactly one of
// conversionComplete and conversionCancelled.
class ConversionThread : public QThread
{
    Q_OBJECT

public:
    explicit ConversionThread(QObject *parent = nullptr);
    ~ConversionThread() override;

    // Stores the next job; only while no run is going.
    void setConversion(const QString &inFile, const QStringList &argList, const QString &outFile,
                       const QString &outExt);
    void setRunning(bool running) { m_running = running; }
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

    QString m_inFile;
    QStringList m_argList;
    QString m_outExt;
    mutable QMutex m_outFileLock; // the GUI thread reads it to delete a stopped job's output
    QString m_outFile;
    std::atomic<bool> m_running{false};
};
