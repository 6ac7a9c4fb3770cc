// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/runannouncer.h"

#include "run/runqueue.h"
#include "session/notifications.h"
#include "session/sleepinhibitor.h"

#include <QFileInfo>

namespace Session {

namespace {

// A burn row's output is the disc's caption, not a file.
QString madeFile(const QModelIndex &row)
{
    // Burn rows and rows that are not Done give an empty string, so a pending or failed row never
    // counts as something made.
    if (row.data(RunQueue::KindRole).value<RunQueue::Kind>() == RunQueue::Kind::Burn ||
        row.data(RunQueue::StateRole).value<RunQueue::State>() != RunQueue::State::Done)
        return {};
    return row.data(RunQueue::OutputPathRole).toString();
}

} // namespace

// The default sends the sleep lock to the system bus and uses the session bus for notifications
// and the screen saver.
RunAnnouncer::RunAnnouncer(RunQueue *queue, std::function<bool()> windowActive, QObject *parent)
    : RunAnnouncer(queue, std::move(windowActive), QDBusConnection::systemBus(),
                   QDBusConnection::sessionBus(), parent)
{}

RunAnnouncer::RunAnnouncer(RunQueue *queue, std::function<bool()> windowActive,
                           const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                           QObject *parent)
    : QObject(parent)
    , m_queue(queue)
    , m_windowActive(std::move(windowActive))
    , m_notifications(new Notifications(sessionBus, this))
    , m_inhibitor(new SleepInhibitor(systemBus, sessionBus, this))
{
    connect(m_queue, &RunQueue::runningChanged, this, &RunAnnouncer::onRunningChanged);
    connect(m_queue, &RunQueue::runFinished, this, &RunAnnouncer::onRunFinished);
    connect(m_notifications, &Notifications::openFolderRequested, this,
            &RunAnnouncer::openFolderRequested);
    // Run once here so that a queue already running when the announcer is made is held at once.
    onRunningChanged();
}

// The queue tells more than the start and end of a run with this signal (a pause, the burn's
// start), so only a change from what was seen counts.
void RunAnnouncer::onRunningChanged()
{
    if (m_queue->isRunning() == m_running)
        return;
    m_running = m_queue->isRunning();
    if (!m_running) {
        m_inhibitor->release();
        return;
    }
    // Outputs from rows that are already Done at the start belong to earlier runs; they are
    // collected once per run, each time a run starts.
    m_earlierOutputs.clear();
    for (int row = 0; row < m_queue->rowCount(); ++row)
        m_earlierOutputs.insert(madeFile(m_queue->index(row)));
    m_inhibitor->hold(tr("Converting media"));
}

void RunAnnouncer::onRunFinished()
{
    // With the window in front the user sees the end there, so no notification is sent.
    if (m_windowActive())
        return;
    m_notifications->notify(tr("Mivora: conversion finished"), m_queue->progressNote(),
                            lastOutputFolder());
}

QString RunAnnouncer::lastOutputFolder() const
{
    // Walks from the last row upwards, so the newest output wins: with rows a (earlier run), b and
    // c (this run), c's folder is returned.
    for (int row = m_queue->rowCount() - 1; row >= 0; --row) {
        const QString file = madeFile(m_queue->index(row));
        if (!file.isEmpty() && !m_earlierOutputs.contains(file))
            return QFileInfo(file).absolutePath();
    }
    return {};
}

} // namespace Session
