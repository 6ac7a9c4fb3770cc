// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ffmpeg/commands.h"
#include "intake/probereport.h"
#include "jobs/threadjob.h"

namespace Intake {

// Runs FFmpeg on one input and builds its report, thumbnail included.
ProbeReport probeInput(const QString &path, const QString &tempFolder,
                       const Ffmpeg::CancelCheck &cancelled = {});

} // namespace Intake

// Learns what one input holds, for the media list. It first judges the path (see
// Intake::pathRefusal) and does not ask FFmpeg about a refused one. It succeeds whenever it could
// judge, also for a refused path or a file FFmpeg cannot read: Intake::refusalOf its report then
// says why, and the list says so.
class ProbeJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    ProbeJob(const QString &path, const QString &tempFolder, QObject *parent = nullptr);
    ~ProbeJob() override;

    QString path() const { return m_path; }
    // What the probe found; complete once the job has finished.
    const Intake::ProbeReport &report() const { return m_report; }

protected:
    Jobs::Result work() override;

    Intake::ProbeReport m_report; // written by the work thread before it ends

private:
    const QString m_path;
    const QString m_tempFolder;
};
