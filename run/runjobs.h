// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "burn/burnjob.h"
#include "conversion/conversionjob.h"
#include "intake/probejob.h"

// How the run queue makes its jobs: the real ones here, stand-ins in tests. The queue owns
// every job it is handed.
class RunJobs
{
public:
    virtual ~RunJobs() = default;
    virtual ProbeJob *probe(const QString &path);
    virtual ConversionJob *convert(const Conversion::Request &request);
    virtual Burn::BurnJob *burn(const Burn::BurnRequest &request);
};
