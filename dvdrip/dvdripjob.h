// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "jobs/threadjob.h"

#include <optional>
#include <QList>
#include <QStringList>

namespace DvdRip {

// One title of a rip.
struct RipTitle {
    int number = 0;      // counted from 1
    QString length = {}; // only passed on with the ripped file
    // The sound and subtitle streams to keep, by the numbers ripper lists them with; every
    // stream when unset, as for a title whose streams were not listed.
    std::optional<QList<int>> keptStreams = std::nullopt;
};

// How far the whole rip is while the title at `index` (0-based) of `count` is at `figure` %:
// each title covers an equal share.
double ripFraction(int index, int count, int figure);

// ripper's arguments for copying one title into `outputPath` with its chapters beside it.
QStringList copyArguments(const QString &source, const RipTitle &title, const QString &outputPath);

} // namespace DvdRip

// Copies the chosen titles of a DVD one after another into .vob files of a new rip folder, with
// ripper, each with only the streams chosen for it and with its chapters in a file beside it
// (chaptersFileFor). Every finished title is announced as it is made; the result lists them
// all. A title that cannot be copied ends the rip: the titles before it stay.
class DvdRipJob : public Jobs::ThreadJob
{
    Q_OBJECT

public:
    // Ripper prints a figure for every percent it copies; a drive that says nothing for this
    // long is stuck on a disc it cannot read.
    static constexpr int defaultSilenceLimitMs = 60000;

    // `source` is what ripper reads: a device, a disc image or a VIDEO_TS folder.
    DvdRipJob(const QString &source, const QList<DvdRip::RipTitle> &titles,
              const QString &volumeName, QObject *parent = nullptr);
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
    const QList<DvdRip::RipTitle> m_titles;
    const QString m_volumeName;
    int m_silenceLimitMs = defaultSilenceLimitMs;
};
