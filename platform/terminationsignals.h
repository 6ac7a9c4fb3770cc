// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace Platform {

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the thread that made this object, so a
// logout, a closed terminal or Ctrl+C closes Mivora the way the window's close button does
// (stop the run, remove its partial output, empty temp) instead of ending it mid-write.
// One object at a time; its destruction gives the signals back their default handling.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace Platform
