// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/threadjob.h"

#include <QStringList>

namespace DvdRip {

// How far the whole rip is while the title at `index` (0-based) of `count` is at `figure` %:
// each title covers an equal share.
double ripFraction(int index, int count, int figure);

} // namespace DvdRip

// Copies the chosen titles of a DVD one after another into .vob files of a new rip folder, with
// ripper. Every finished title is announced as it is made; the result lists them all. A title
// that cannot be copied ends the rip: the titles before it stay.
class DvdRipJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    // Ripper prints a figure for every percent it copies; a drive that says nothing for this
    // long is stuck on a disc it cannot read.
    static constexpr int defaultSilenceLimitMs = 60000;

    // `source` is what ripper reads: a device, a disc image or a VIDEO_TS folder. Titles are
    // 1-based numbers as text; `lengths` runs parallel to them and is only passed on.
    DvdRipJob(const QString &source, const QStringList &titles, const QString &volumeName,
              const QStringList &lengths, QObject *parent = nullptr);
    ~DvdRipJob() override;

    // Only before start().
    void setSilenceLimit(int milliseconds) { m_silenceLimitMs = milliseconds; }

signals:
    void titleRipped(const QString &path, const QString &length);

protected:
    Jobs::Result work() override;

private:
    Jobs::Result copyTitle(int index, const QString &outputPath);

    const QString m_source;
    const QStringList m_titles;
    const QString m_volumeName;
    const QStringList m_lengths;
    int m_silenceLimitMs = defaultSilenceLimitMs;
};
