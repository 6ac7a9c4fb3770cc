#include "run/runqueue.h"

#include "burn/imagetarget.h"
#include "conversion/outputnames.h"
#include "ffmpeg/optionwords.h"
#include "ffmpeg/progressoutput.h"
#include "platform/appfolders.h"
#include "platform/tempfileremoval.h"
#include "run/runjobs.h"
#include "run/timeleft.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// How much of a run a burn is, against its conversions' media time: writing an image file is
// quick beside converting, writing a disc takes a good part of it.
constexpr double imageShare = 0.05;
constexpr double discShare = 0.5;
const QString burnRowName = QStringLiteral("Burning Phase");

// What a DVD row's words ask the disc to be: "-target pal-dvd" or "ntsc-dvd", "-aspect 16:9".
Burn::BurnRequest dvdRequest(const QString &presetArguments)
{
    const QStringList words = presetArguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Burn::BurnRequest request;
    request.standard =
        Ffmpeg::optionValue(words, QStringLiteral("-target")).startsWith(QLatin1String("ntsc"))
            ? Burn::TvStandard::Ntsc
            : Burn::TvStandard::Pal;
    request.widescreen =
        Ffmpeg::optionValue(words, QStringLiteral("-aspect")) == QLatin1String("16:9");
    return request;
}

} // namespace

RunQueue::RunQueue(std::unique_ptr<RunJobs> jobs, QObject *parent)
    : QAbstractListModel(parent)
    , m_jobs(std::move(jobs))
{}

RunQueue::~RunQueue()
{
    stopAll();
}

void RunQueue::stopAll()
{
    delete m_probe.data();
    delete m_job.data();
    delete m_stopping.data();
    m_jobKey = 0;
    if (m_running) {
        for (Item &item : m_items) {
            if (item.state == State::Running)
                item.state = State::Waiting;
            item.inRun = false;
        }
        setRunning(false);
    }
}

int RunQueue::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QHash<int, QByteArray> RunQueue::roleNames() const
{
    return {{InputRole, "input"},           {KindRole, "kind"},
            {StateRole, "itemState"},       {ProgressRole, "progress"},
            {OutputNameRole, "outputName"}, {DurationRole, "duration"},
            {VideoCodecRole, "videoCodec"}, {AudioCodecRole, "audioCodec"},
            {FrameSizeRole, "frameSize"},   {ThumbnailRole, "thumbnail"},
            {OutputPathRole, "outputPath"}, {FailureRole, "failure"},
            {SelectedRole, "selected"}};
}

QVariant RunQueue::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item &item = m_items.at(index.row());
    switch (Role(role)) {
    case InputRole:
        return item.input;
    case KindRole:
        return QVariant::fromValue(item.kind);
    case StateRole:
        return QVariant::fromValue(item.state);
    case ProgressRole:
        return item.progress;
    case OutputNameRole:
        return item.outputName;
    case DurationRole:
        return item.duration;
    case VideoCodecRole:
        return item.videoCodec;
    case AudioCodecRole:
        return item.audioCodec;
    case FrameSizeRole:
        return item.frameSize;
    case ThumbnailRole:
        return item.thumbnail;
    case OutputPathRole:
        return item.outputPath;
    case FailureRole:
        return item.failure;
    case SelectedRole:
        return item.selected;
    }
    return {};
}

bool RunQueue::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_items.size() || role != SelectedRole)
        return false;
    m_items[index.row()].selected = value.toBool();
    changed(index.row());
    return true;
}

int RunQueue::rowOf(quint64 key) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).key == key)
            return row;
    }
    return -1;
}

void RunQueue::changed(int row)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}

void RunQueue::appendItems(QList<Item> items)
{
    if (items.isEmpty())
        return;
    // A whole drop is one change of the model: row by row, the view would lay itself out again
    // for every file.
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
    for (Item &item : items) {
        item.key = m_nextKey++;
        // A row added while a run goes on is converted by it too.
        item.inRun = m_running && item.kind != Kind::Burn;
        if (item.state == State::Loading)
            m_toProbe << item.key;
        m_items << item;
    }
    endInsertRows();
    // A finished run's full bar says nothing about the rows that came after it.
    if (!m_running && !m_progressNote.isEmpty()) {
        m_overallProgress = 0;
        m_progressNote.clear();
        emit progressChanged();
    }
    emit countChanged();
    emit contentChanged();
    probeNext();
}

void RunQueue::addFiles(const QStringList &paths, Kind kind)
{
    QList<Item> items;
    for (const QString &path : paths) {
        Item item;
        item.kind = kind;
        item.input = path;
        items << item;
    }
    appendItems(items);
}

void RunQueue::addDvdTitle(const QString &path, const QString &length)
{
    Item item;
    item.kind = Kind::DvdTitle;
    item.input = path;
    item.duration = length;
    item.durationSeconds = qMax(0, Ffmpeg::clockSeconds(length));
    appendItems({item});
}

void RunQueue::probeNext()
{
    if (m_probe || m_toProbe.isEmpty())
        return;
    const quint64 key = m_toProbe.first();
    const int row = rowOf(key);
    if (row < 0) {
        m_toProbe.removeFirst();
        probeNext();
        return;
    }
    ProbeJob *job = m_jobs->probe(m_items.at(row).input.trimmed());
    job->setParent(this);
    m_probe = job;
    m_probeKey = key;
    connect(job, &Jobs::Job::finished, this, [this, job, key] { onProbed(job, key); });
    job->start();
}

void RunQueue::onProbed(ProbeJob *job, quint64 key)
{
    job->deleteLater();
    m_probe = nullptr;
    m_probeKey = 0;
    if (job->result().outcome == Jobs::Outcome::CouldNotStart) {
        // The rows wait for their probes; the next add tries again. A run that waits for one
        // of them cannot go on without FFmpeg.
        emit ffmpegMissing();
        if (m_waitingForProbe)
            cancel();
        return;
    }
    m_toProbe.removeAll(key);
    const Intake::ProbeReport &report = job->report();
    const QString thumbnail = report.fileInfo.value(4);
    const int row = rowOf(key);
    if (row < 0) {
        Platform::removeInsideFolder(thumbnail, AppFolders::temp());
    } else if (report.videoInfo.isEmpty() && report.audioInfo.isEmpty()) {
        m_unreadable << report.fileInfo.value(0);
        removeRow(row);
    } else {
        Item &item = m_items[row];
        item.state = State::Waiting;
        item.outputName = report.fileInfo.value(2);
        item.plannedName = item.outputName;
        if (item.kind != Kind::DvdTitle) {
            item.duration = report.fileInfo.value(3);
            item.durationSeconds = qMax(0, Ffmpeg::clockSeconds(item.duration));
        }
        item.thumbnail = thumbnail;
        item.videoCodec = report.videoInfo.value(0);
        item.frameSize = report.videoInfo.value(2);
        item.audioCodec = report.audioInfo.value(0);
        changed(row);
        emit contentChanged();
    }
    tellUnreadable();
    if (m_waitingForProbe) {
        m_waitingForProbe = false;
        startNext();
    }
    probeNext();
}

void RunQueue::tellUnreadable()
{
    if (!m_toProbe.isEmpty() || m_unreadable.isEmpty())
        return;
    emit unreadableFiles(m_unreadable);
    m_unreadable.clear();
}

QString RunQueue::rename(int row, const QString &name)
{
    if (row < 0 || row >= m_items.size() || m_items.at(row).state != State::Waiting)
        return QStringLiteral("Only a waiting item can be renamed.");
    const QString problem = Run::outputNameProblem(name);
    if (problem.isEmpty()) {
        m_items[row].outputName = name;
        m_items[row].plannedName = name;
        changed(row);
    }
    return problem;
}

void RunQueue::removeRow(int row)
{
    const Item &item = m_items.at(row);
    if (item.kind != Kind::Burn)
        Platform::removeInsideFolder(item.thumbnail, AppFolders::temp());
    // Its probe, done or waiting, tells nobody anything any more.
    m_toProbe.removeAll(item.key);
    if (m_probe && m_probeKey == item.key)
        m_probe->cancel();
    const bool aboveTheRunningRow = row < currentRow();
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit contentChanged();
    if (aboveTheRunningRow)
        emit currentRowChanged();
    tellUnreadable();
}

void RunQueue::remove(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    // A burn row goes with its run, never on its own: stopping a disc write would ruin the disc.
    if (m_items.at(row).kind == Kind::Burn && m_running)
        return;
    const bool wasRunning = m_items.at(row).key == m_jobKey && m_job;
    if (wasRunning) {
        letGo(m_job);
        m_job = nullptr;
        m_jobKey = 0;
    }
    removeRow(row);
    if (wasRunning) {
        emit currentRowChanged();
        startNext();
    } else {
        updateProgress();
    }
}

void RunQueue::clearFinished()
{
    for (int row = int(m_items.size()) - 1; row >= 0; --row) {
        const Item &item = m_items.at(row);
        if (item.state != State::Done && item.state != State::Failed)
            continue;
        // Rows this run finished still count as done for its bar.
        if (item.inRun)
            m_clearedSeconds += qMax(item.durationSeconds, 1.0);
        removeRow(row);
    }
    updateProgress();
}

void RunQueue::clearSelection()
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).selected) {
            m_items[row].selected = false;
            changed(row);
        }
    }
}

bool RunQueue::canStart() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [](const Item &item) {
        return item.kind != Kind::Burn && item.state == State::Waiting;
    });
}

bool RunQueue::hasFinished() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [](const Item &item) {
        return item.state == State::Done || item.state == State::Failed;
    });
}

int RunQueue::totalSeconds() const
{
    double seconds = 0;
    for (const Item &item : m_items) {
        if (item.kind != Kind::Burn)
            seconds += item.durationSeconds;
    }
    return int(seconds);
}

int RunQueue::currentRow() const
{
    return m_job ? rowOf(m_jobKey) : -1;
}

bool RunQueue::canCancel() const
{
    const int row = currentRow();
    return row < 0 || m_items.at(row).kind != Kind::Burn ||
           Burn::isImageAddress(m_items.at(row).input);
}

void RunQueue::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void RunQueue::start(const Run::Plan &plan)
{
    if (m_running || !canStart())
        return;
    m_plan = plan;
    m_albumFolders.clear();
    m_jobFolder.clear();
    for (Item &item : m_items)
        item.inRun = item.kind != Kind::Burn &&
                     (item.state == State::Waiting || item.state == State::Loading);
    setRunning(true);
    if (plan.burn) {
        m_jobFolder = AppFolders::tempWithSeparator() +
                      QString::number(QRandomGenerator::global()->bounded(1000000000));
        QDir().mkpath(m_jobFolder);
        Item burn;
        burn.kind = Kind::Burn;
        burn.state = State::Waiting;
        burn.input = plan.burn->address;
        burn.outputName = burnRowName;
        burn.duration = QStringLiteral("Waiting to burn...");
        burn.outputPath = plan.outputCaption;
        appendItems({burn});
    }
    m_runStarted = QDateTime::currentDateTime();
    m_clearedSeconds = 0;
    m_overallProgress = 0;
    m_progressNote.clear();
    emit progressChanged();
    startNext();
}

void RunQueue::startNext()
{
    if (!m_running || m_job || m_stopping)
        return;
    for (int row = 0; row < m_items.size(); ++row) {
        const Item &item = m_items.at(row);
        if (!item.inRun || (item.state != State::Waiting && item.state != State::Loading))
            continue;
        if (item.state == State::Loading) {
            // A probe that could not start before is tried again: the run waits for it.
            m_waitingForProbe = true;
            probeNext();
            return;
        }
        startConversion(row);
        return;
    }
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).kind == Kind::Burn && m_items.at(row).state == State::Waiting) {
            startBurn(row);
            return;
        }
    }
    finishRun();
}

QString RunQueue::outputBaseFor(const Item &item)
{
    if (!m_jobFolder.isEmpty())
        return m_jobFolder + QLatin1Char('/') + item.outputName;
    if (!m_plan.outputFolder.isEmpty())
        return QDir(m_plan.outputFolder).filePath(item.outputName);
    const QString inputFolder = QFileInfo(item.input.trimmed()).absolutePath();
    if (item.kind == Kind::CdTrack) {
        // Every rip is a folder of its own in temp; its tracks share one album folder.
        QString &album = m_albumFolders[inputFolder];
        if (album.isEmpty()) {
            album = AppFolders::musicWithSeparator() +
                    Run::albumFolderName(QDateTime::currentDateTime());
            QDir().mkpath(album);
        }
        return album + QLatin1Char('/') + item.outputName;
    }
    if (item.kind == Kind::DvdTitle) {
        // Ripped titles convert into it: a user without one would see every title fail.
        const QString videos = AppFolders::moviesWithSeparator();
        QDir().mkpath(videos);
        return videos + item.outputName;
    }
    return inputFolder + QLatin1Char('/') + item.outputName;
}

void RunQueue::startConversion(int row)
{
    Item &item = m_items[row];
    const quint64 key = item.key;
    ConversionJob *job = m_jobs->convert(
        {item.input, m_plan.presetArguments, outputBaseFor(item), m_plan.extension});
    job->setParent(this);
    m_job = job;
    m_conversion = job;
    m_jobKey = key;
    item.state = State::Running;
    item.progress = 0;
    changed(row);
    connect(job, &ConversionJob::outputNamed, this, [this, key](const QString &path) {
        const int at = rowOf(key);
        if (at < 0)
            return;
        m_items[at].outputName = Conversion::fileNamePart(path);
        changed(at);
    });
    connect(job, &Jobs::Job::progressChanged, this, [this, key](double fraction) {
        const int at = rowOf(key);
        if (at < 0)
            return;
        m_items[at].progress = fraction;
        changed(at);
        updateProgress();
    });
    connect(job, &Jobs::Job::finished, this,
            [this, key](const Jobs::Result &result) { onConversionFinished(result, key); });
    emit currentRowChanged();
    job->start();
}

void RunQueue::onConversionFinished(const Jobs::Result &result, quint64 key)
{
    ConversionJob *job = m_conversion;
    job->deleteLater();
    m_job = nullptr;
    m_jobKey = 0;
    const int row = rowOf(key);
    if (row >= 0) {
        Item &item = m_items[row];
        item.state = result.isSuccess() ? State::Done : State::Failed;
        item.progress = result.isSuccess() ? 1 : 0;
        item.outputPath = result.files.value(0, job->outputPath());
        item.failure = result.message;
        changed(row);
        emit contentChanged();
    }
    emit currentRowChanged();
    updateProgress();
    startNext();
}

void RunQueue::startBurn(int row)
{
    const quint64 key = m_items.at(row).key;
    Burn::BurnRequest request = m_plan.burn->kind == Burn::DiscKind::VideoDvd
                                    ? dvdRequest(m_plan.presetArguments)
                                    : Burn::BurnRequest{};
    request.kind = m_plan.burn->kind;
    request.address = m_plan.burn->address;
    request.jobFolder = m_jobFolder;
    Burn::BurnJob *job = m_jobs->burn(request);
    job->setParent(this);
    m_job = job;
    m_jobKey = key;
    m_items[row].state = State::Running;
    changed(row);
    emit runningChanged(); // whether the run can be cancelled changes with the burn
    connect(job, &Jobs::Job::progressChanged, this,
            [this, key](double fraction, const QString &phase) {
                const int at = rowOf(key);
                if (at < 0)
                    return;
                m_items[at].progress = fraction;
                m_items[at].outputName = phase;
                changed(at);
                updateProgress();
            });
    connect(job, &Burn::BurnJob::timeLeft, this, [this, key](const QString &text) {
        const int at = rowOf(key);
        if (at < 0)
            return;
        m_items[at].duration = text;
        changed(at);
    });
    connect(job, &Jobs::Job::finished, this,
            [this, key](const Jobs::Result &result) { onBurnFinished(result, key); });
    emit currentRowChanged();
    job->start();
}

void RunQueue::onBurnFinished(const Jobs::Result &result, quint64 key)
{
    m_job->deleteLater();
    m_job = nullptr;
    m_jobKey = 0;
    const int row = rowOf(key);
    if (row >= 0) {
        Item &item = m_items[row];
        const bool image = Burn::isImageAddress(item.input);
        item.state = result.isSuccess() ? State::Done : State::Failed;
        item.progress = result.isSuccess() ? 1 : 0;
        item.failure = result.message;
        item.outputName =
            result.isSuccess()
                ? (image ? QStringLiteral("Disc image complete") : QStringLiteral("Burn complete"))
                : (image ? QStringLiteral("Disc image failed") : QStringLiteral("Burn failed"));
        item.duration.clear();
        changed(row);
        emit contentChanged();
    }
    emit currentRowChanged();
    finishRun();
}

void RunQueue::letGo(Jobs::Job *job)
{
    if (!job)
        return;
    job->disconnect(this);
    job->cancel();
    m_stopping = job;
    connect(job, &Jobs::Job::finished, this, [this, job] {
        job->deleteLater();
        if (m_stopping == job)
            m_stopping = nullptr;
        startNext();
    });
}

bool RunQueue::cancel()
{
    if (!m_running)
        return true;
    if (!canCancel())
        return false;
    const int row = currentRow();
    // A conversion that made its file just before the cancel keeps it: its end is only on its
    // way here.
    const bool converted = m_conversion && m_conversion->state() == Jobs::Job::State::Finished &&
                           m_conversion->result().isSuccess();
    const QStringList made = converted ? m_conversion->result().files : QStringList();
    letGo(m_job);
    m_job = nullptr;
    m_jobKey = 0;
    if (row >= 0 && m_items.at(row).kind != Kind::Burn) {
        Item &item = m_items[row];
        item.state = converted ? State::Done : State::Waiting;
        item.progress = converted ? 1 : 0;
        if (converted)
            item.outputPath = made.value(0);
        else
            item.outputName = item.plannedName;
        changed(row);
    }
    for (int at = int(m_items.size()) - 1; at >= 0; --at) {
        if (m_items.at(at).kind == Kind::Burn && m_items.at(at).state != State::Done &&
            m_items.at(at).state != State::Failed)
            removeRow(at);
    }
    for (Item &item : m_items)
        item.inRun = false;
    m_waitingForProbe = false;
    setRunning(false);
    m_overallProgress = 0;
    m_progressNote.clear();
    emit progressChanged();
    emit currentRowChanged();
    emit contentChanged();
    return true;
}

void RunQueue::finishRun()
{
    int converted = 0;
    int failed = 0;
    const Item *burn = nullptr;
    for (Item &item : m_items) {
        if (item.inRun && item.state == State::Done)
            ++converted;
        else if (item.inRun && item.state == State::Failed)
            ++failed;
        item.inRun = false;
        if (item.kind == Kind::Burn && item.state != State::Waiting)
            burn = &item;
    }
    m_waitingForProbe = false;
    setRunning(false);
    const bool burnFailed = burn && burn->state == State::Failed;
    // A run in which nothing was made does not leave a full bar behind.
    m_overallProgress = converted > 0 && !burnFailed ? 1 : 0;
    if (converted == 0 && failed == 0)
        m_progressNote.clear(); // every row it had was taken away
    else if (converted == 0)
        m_progressNote = failed == 1 ? QStringLiteral("The conversion failed")
                                     : QStringLiteral("Every conversion failed");
    else if (burnFailed)
        m_progressNote = Burn::isImageAddress(burn->input)
                             ? QStringLiteral("The disc image could not be written")
                             : QStringLiteral("The disc could not be burned");
    else if (failed > 0)
        m_progressNote = QStringLiteral("Done: %1 converted, %2 failed").arg(converted).arg(failed);
    else
        m_progressNote = QStringLiteral("Done");
    emit progressChanged();
    emit contentChanged();
    emit runFinished();
}

void RunQueue::updateProgress()
{
    if (!m_running)
        return;
    double total = m_clearedSeconds;
    double done = m_clearedSeconds;
    double conversions = m_clearedSeconds;
    for (const Item &item : m_items) {
        if (!item.inRun)
            continue;
        // Every row counts, even one of unknown length, so the bar moves over it too.
        const double weight = qMax(item.durationSeconds, 1.0);
        conversions += weight;
        total += weight;
        if (item.state == State::Done || item.state == State::Failed)
            done += weight;
        else if (item.state == State::Running)
            done += weight * item.progress;
    }
    for (const Item &item : m_items) {
        if (item.kind != Kind::Burn || item.state == State::Done || item.state == State::Failed)
            continue;
        const double weight =
            conversions * (Burn::isImageAddress(item.input) ? imageShare : discShare);
        total += weight;
        if (item.state == State::Running)
            done += weight * item.progress;
    }
    m_overallProgress = total > 0 ? qBound(0.0, done / total, 1.0) : 0;
    m_progressNote = Run::timeLeftText(m_runStarted.msecsTo(QDateTime::currentDateTime()) / 1000.0,
                                       m_overallProgress);
    emit progressChanged();
}
