// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cddevice.h"
#include "jobs/threadjob.h"

#include <QList>

namespace CdRip {

// Reads the track table of a drive or image away from the window's thread: opening a drive
// waits for its disc to spin up.
class TocReadJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    TocReadJob(const QString &devicePath, DeviceOpener opener, QObject *parent = nullptr);
    ~TocReadJob() override;

    // Every track's length in whole seconds, in disc order; valid once finished.
    const QList<unsigned> &trackSeconds() const { return m_trackSeconds; }

protected:
    Jobs::Result work() override;

private:
    const QString m_devicePath;
    const DeviceOpener m_opener;
    QList<unsigned> m_trackSeconds; // written by the work, read once it has ended
};

} // namespace CdRip
