// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchrun.h"

#include "batch/batchreport.h"
#include "intake/acceptedextensions.h"
#include "run/runqueue.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

namespace Batch {

namespace {

// Progress is told in steps of this many percent: enough to see a long file move, few enough
// lines for a log.
constexpr int percentStep = 10;

constexpr int someFailedExitCode = 1;
constexpr int signalExitCodeBase = 128;

} // namespace

BatchRun::BatchRun(RunQueue &queue, Run::Plan plan, BatchReport &report, QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_plan(std::move(plan))
    , m_report(report)
{}

void BatchRun::follow()
{
    connect(&m_queue, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                onRowsChanged(topLeft.row(), bottomRight.row());
            });
    // The queue takes a row away only when FFmpeg found nothing in its file.
    connect(&m_queue, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { onRowsRemoved(first, last); });
    connect(&m_queue, &RunQueue::contentChanged, this, &BatchRun::startWhenReady);
    connect(&m_queue, &RunQueue::ffmpegMissing, this, &BatchRun::onFfmpegMissing);
    connect(&m_queue, &RunQueue::runFinished, this, [this] {
        failUnfinished(QStringLiteral("the run ended without converting it"));
        finish(m_failed == 0 ? 0 : someFailedExitCode);
    });
}

void BatchRun::start(const QStringList &files)
{
    QStringList accepted;
    QHash<QString, int> firstNamed;
    for (qsizetype at = 0; at < files.size(); ++at) {
        const int index = int(at) + 1;
        const QString path = QDir::toNativeSeparators(QFileInfo(files.at(at)).absoluteFilePath());
        m_items << Item{path};
        const QString refusal = Intake::pathRefusal(path);
        if (!refusal.isEmpty()) {
            fail(index, refusal);
            continue;
        }
        // The list takes a file once; its rows follow the files by their order.
        const QString sameFile = Intake::sameFileOf(path);
        if (firstNamed.contains(sameFile)) {
            fail(index, QStringLiteral("is the same file as #%1, which is converted once")
                            .arg(firstNamed.value(sameFile)));
            continue;
        }
        firstNamed.insert(sameFile, index);
        accepted << path;
        m_rowIndexes << index;
    }
    if (accepted.isEmpty()) {
        finish(someFailedExitCode);
        return;
    }
    follow();
    m_queue.addFiles(accepted);
}

void BatchRun::startWhenReady()
{
    if (m_runStarted || m_finishing)
        return;
    if (m_queue.canStart()) {
        m_runStarted = true;
        m_queue.start(m_plan);
    } else if (m_queue.rowCount() == 0) {
        finish(someFailedExitCode); // every file was unreadable
    }
}

void BatchRun::onRowsChanged(int first, int last)
{
    for (int row = first; row <= last && row < m_rowIndexes.size(); ++row) {
        const int index = m_rowIndexes.at(row);
        Item &followed = item(index);
        if (followed.ended)
            continue;
        const QModelIndex at = m_queue.index(row);
        const auto state = at.data(RunQueue::StateRole).value<RunQueue::State>();
        if (state != RunQueue::State::Running && state != RunQueue::State::Done &&
            state != RunQueue::State::Failed)
            continue;
        if (!followed.started) {
            followed.started = true;
            m_report.started(index, followed.input);
        }
        if (state == RunQueue::State::Done) {
            followed.ended = true;
            ++m_converted;
            m_report.converted(index, at.data(RunQueue::OutputPathRole).toString());
        } else if (state == RunQueue::State::Failed) {
            const QString failure = at.data(RunQueue::FailureRole).toString();
            fail(index, failure.isEmpty() ? QStringLiteral("the conversion failed") : failure);
        } else {
            const int percent =
                int(at.data(RunQueue::ProgressRole).toDouble() * 100) / percentStep * percentStep;
            if (percent > followed.percentShown && percent < 100) {
                followed.percentShown = percent;
                m_report.progressed(index, percent, followed.input);
            }
        }
    }
}

void BatchRun::onRowsRemoved(int first, int last)
{
    for (int row = last; row >= first && row < m_rowIndexes.size(); --row) {
        fail(m_rowIndexes.at(row),
             QStringLiteral("FFmpeg finds no video or audio stream it can read in it"));
        m_rowIndexes.removeAt(row);
    }
}

void BatchRun::onFfmpegMissing()
{
    failUnfinished(QStringLiteral("FFmpeg could not be started or is not responding; please "
                                  "re-install Mivora"));
    finish(someFailedExitCode);
}

void BatchRun::stop(int signalNumber)
{
    if (m_finishing)
        return;
    disconnect(&m_queue, nullptr, this, nullptr);
    m_queue.stopAll();
    for (int index = 1; index <= int(m_items.size()); ++index) {
        if (item(index).started)
            fail(index, QStringLiteral("stopped while converting; its partial output was "
                                       "removed"));
    }
    failUnfinished(QStringLiteral("stopped before it was converted"));
    m_report.stopped(signalNumber);
    finish(signalExitCodeBase + signalNumber);
}

void BatchRun::fail(int index, const QString &reason)
{
    Item &failed = item(index);
    if (failed.ended)
        return;
    failed.ended = true;
    ++m_failed;
    m_report.failed(index, failed.input, reason);
}

void BatchRun::failUnfinished(const QString &reason)
{
    for (int index = 1; index <= int(m_items.size()); ++index)
        fail(index, reason);
}

void BatchRun::finish(int exitCode)
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_report.summary(m_converted, m_failed);
    // The queue is left alone until the signal that brought us here has returned.
    QTimer::singleShot(0, this, [this, exitCode] {
        releaseRows();
        emit finished(exitCode);
    });
}

void BatchRun::releaseRows()
{
    disconnect(&m_queue, nullptr, this, nullptr);
    m_queue.stopAll();
    for (int row = m_queue.rowCount() - 1; row >= 0; --row)
        m_queue.remove(row);
}

} // namespace Batch
