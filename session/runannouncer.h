// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QDBusConnection>
#include <QObject>
#include <QSet>

class RunQueue;

namespace Session {

class Notifications;
class SleepInhibitor;

// What the desktop hears of a run: the machine does not sleep while it goes on (a burn, the
// last part of a run, included), and its end is notified when the window is not in front, with
// a button that opens the folder of the run's last output.
class RunAnnouncer : public QObject
{
    Q_OBJECT

public:
    // `windowActive` says whether the user is looking at the window, who then sees the end.
    RunAnnouncer(RunQueue *queue, std::function<bool()> windowActive, QObject *parent = nullptr);
    RunAnnouncer(RunQueue *queue, std::function<bool()> windowActive,
                 const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                 QObject *parent = nullptr);

signals:
    // The notification's button was pressed; the window opens the folder.
    void openFolderRequested(const QString &folder);

private:
    void onRunningChanged();
    void onRunFinished();
    // The folder of the last output this run made; empty when it made none.
    QString lastOutputFolder() const;

    RunQueue *m_queue;
    std::function<bool()> m_windowActive;
    Notifications *m_notifications;
    SleepInhibitor *m_inhibitor;
    bool m_running = false;
    // What earlier runs made, which stays in the list but is not this run's.
    QSet<QString> m_earlierOutputs;
};

} // namespace Session
