// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burnjob.h"
#include "conversion/conversionjob.h"
#include "intake/probejob.h"
#include "run/runplan.h"

// How the run queue makes its jobs, and checks where a burn will write before any of them
// starts: the real ones here, stand-ins in tests. The queue owns every job it is handed.
class RunJobs
{
public:
    virtual ~RunJobs() = default;
    virtual ProbeJob *probe(const QString &path);
    virtual ConversionJob *convert(const Conversion::Request &request);
    virtual Burn::BurnJob *burn(const Burn::BurnRequest &request);
    // Why the burn cannot write `bytes` to its target, or "" when it can. A drive's disc was
    // checked when it was chosen; an image's folder is checked now (burn/targetcheck.h).
    virtual QString burnTargetProblem(const Run::BurnTarget &target, qint64 bytes);
};
