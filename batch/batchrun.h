// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runplan.h"

#include <QObject>
#include <QStringList>

class RunQueue;

namespace Batch {

class BatchReport;

// One batch through the run queue the window uses, so each file is probed, fitted, named and
// converted by the same rules. The files of the command line enter the queue in their order;
// every one of them ends in the report exactly once, as converted or as failed with its reason.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    BatchRun(RunQueue &queue, Run::Plan plan, BatchReport &report, QObject *parent = nullptr);

    // Checks the files as the window's command line does, reports the refused ones as failed,
    // and converts the rest.
    void start(const QStringList &files);
    // A termination signal: every job is stopped and waited for, which takes FFmpeg down with
    // it and removes what it had written.
    void stop(int signalNumber);

signals:
    // Through the event loop, once everything is reported: the program's exit code.
    void finished(int exitCode);

private:
    struct Item {
        QString input;
        bool started = false;
        bool ended = false;
        int percentShown = 0;
    };

    void follow();
    void startWhenReady();
    void onRowsChanged(int first, int last);
    void onRowsRemoved(int first, int last);
    void onFfmpegMissing();
    void fail(int index, const QString &reason);
    void failUnfinished(const QString &reason);
    void finish(int exitCode);
    // The rows leave the queue, and their thumbnails the temp folder, unreported.
    void releaseRows();

    RunQueue &m_queue;
    const Run::Plan m_plan;
    BatchReport &m_report;
    Item &item(int index) { return m_items[index - 1]; }

    QList<Item> m_items;     // in the order of the command line
    QList<int> m_rowIndexes; // the index of each row of the queue
    bool m_runStarted = false;
    bool m_finishing = false;
    int m_converted = 0;
    int m_failed = 0;
};

} // namespace Batch
