#pragma once

#include "run/outputplace.h"
#include "run/runplan.h"

#include <memory>
#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>

class ConversionJob;
class ProbeJob;
class RunJobs;
namespace Jobs {
class Job;
struct Result;
} // namespace Jobs

// The media list and the run through it: one row per input, converted from the top down, and
// for a disc output a last row for the burn. It owns every job: the probe of each new row, the
// conversion of the running row, the burn. Rows are known by a key of their own, never by their
// place, so results find their row whatever was added or removed meanwhile. The page binds to
// it and calls it; it opens no window, and says what the window should tell through signals.
class RunQueue : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    // Some row waits to be converted.
    Q_PROPERTY(bool canStart READ canStart NOTIFY contentChanged)
    // Some row is converted or failed, so clearing finished rows would take something away.
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY contentChanged)
    // The media time of every row, in seconds: what a disc must hold.
    Q_PROPERTY(int totalSeconds READ totalSeconds NOTIFY contentChanged)
    // The running row, -1 between runs.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)
    // The run's share done, 0 to 1; after a run, 1 when anything was converted.
    Q_PROPERTY(double overallProgress READ overallProgress NOTIFY progressChanged)
    // The time left while a run goes on, its outcome once it has ended.
    Q_PROPERTY(QString progressNote READ progressNote NOTIFY progressChanged)
    // False while a burn writes to a real disc, which stopping would ruin.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY runningChanged)

public:
    enum class State { Loading, Waiting, Running, Done, Failed };
    Q_ENUM(State)
    enum class Kind { File, CdTrack, DvdTitle, Burn };
    Q_ENUM(Kind)
    enum Role {
        InputRole = Qt::UserRole + 1, // the input's path; a burn row's target address
        KindRole,
        StateRole,
        ProgressRole,   // 0 to 1
        OutputNameRole, // the output's name without folder; editable while the row waits
        DurationRole,   // HH:MM:SS; a burn row's time left
        VideoCodecRole,
        AudioCodecRole,
        FrameSizeRole,
        ThumbnailRole,
        OutputPathRole, // where the output went; a burn row's output caption
        FailureRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    explicit RunQueue(std::unique_ptr<RunJobs> jobs, QObject *parent = nullptr);
    // Every job stops and is waited for: no tool outlives the list.
    ~RunQueue() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // New rows, probed one after another in the order they came.
    Q_INVOKABLE void addFiles(const QStringList &paths, RunQueue::Kind kind = Kind::File);
    // A ripped DVD title; its length comes from the disc, which knows it better than the file.
    void addDvdTitle(const QString &path, const QString &length);
    // Why the name was refused, or nothing when the row took it.
    Q_INVOKABLE QString rename(int row, const QString &name);
    // A running row's job is stopped; the next row starts once it has ended.
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void clearFinished();
    Q_INVOKABLE void clearSelection();

    void start(const Run::Plan &plan);
    // Stops the run: the running row waits again and the burn row goes. Refused (false) while a
    // burn writes to a disc.
    Q_INVOKABLE bool cancel();
    // Stops every job at once, a burn to a disc too, and waits for them: Mivora is closing.
    void stopAll();

    bool isRunning() const { return m_running; }
    bool canStart() const;
    bool hasFinished() const;
    int totalSeconds() const;
    int currentRow() const;
    double overallProgress() const { return m_overallProgress; }
    QString progressNote() const { return m_progressNote; }
    bool canCancel() const;

signals:
    void countChanged();
    void runningChanged();
    void contentChanged();
    void currentRowChanged();
    void progressChanged();
    // Files that FFmpeg found nothing in and that left the list, told together once no probe
    // is left to answer: files added while others were still being probed share one message.
    void unreadableFiles(const QStringList &names);
    void ffmpegMissing();
    void runFinished();

private:
    struct Item {
        quint64 key = 0;
        Kind kind = Kind::File;
        State state = State::Loading;
        QString input;
        QString outputName;
        // The name the output gets when the row next runs: the probe's, or the user's own.
        QString plannedName;
        QString duration;
        double durationSeconds = 0;
        QString videoCodec;
        QString audioCodec;
        QString frameSize;
        QString thumbnail;
        QString outputPath;
        QString failure;
        double progress = 0;
        bool selected = false;
        bool inRun = false;
    };

    int rowOf(quint64 key) const;
    void changed(int row);
    void appendItems(QList<Item> items);
    void removeRow(int row);
    void probeNext();
    void tellUnreadable();
    void onProbed(ProbeJob *job, quint64 key);
    void startNext();
    void startConversion(int row);
    void startBurn(int row);
    void onConversionFinished(const Jobs::Result &result, quint64 key);
    void onBurnFinished(const Jobs::Result &result, quint64 key);
    // A job the run no longer follows ends unheard; the run goes on once it has.
    void letGo(Jobs::Job *job);
    void finishRun();
    void updateProgress();
    QString outputBaseFor(const Item &item);
    void setRunning(bool running);

    std::unique_ptr<RunJobs> m_jobs;
    QList<Item> m_items;
    quint64 m_nextKey = 1;
    QList<quint64> m_toProbe;
    QPointer<ProbeJob> m_probe;
    quint64 m_probeKey = 0;
    QStringList m_unreadable;

    Run::Plan m_plan;
    bool m_running = false;
    QPointer<Jobs::Job> m_job;            // the running conversion or burn
    QPointer<ConversionJob> m_conversion; // m_job while it is a conversion
    quint64 m_jobKey = 0;
    QPointer<Jobs::Job> m_stopping; // a job let go that has not ended yet
    bool m_waitingForProbe = false;
    QString m_jobFolder;
    QHash<QString, QString> m_albumFolders; // rip folder -> album folder of this run
    QDateTime m_runStarted;
    // The media time of this run's finished rows that were cleared away while it went on.
    double m_clearedSeconds = 0;
    double m_overallProgress = 0;
    QString m_progressNote;
};
