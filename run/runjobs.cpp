// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/runjobs.h"

#include "burn/imagetarget.h"
#include "burn/targetcheck.h"
#include "platform/appfolders.h"

ProbeJob *RunJobs::probe(const QString &path)
{
    return new ProbeJob(path, AppFolders::temp());
}

ConversionJob *RunJobs::convert(const Conversion::Request &request)
{
    return new ConversionJob(request);
}

Burn::BurnJob *RunJobs::burn(const Burn::BurnRequest &request)
{
    return new Burn::BurnJob(request);
}

QString RunJobs::burnTargetProblem(const Run::BurnTarget &target, qint64 bytes)
{
    if (!Burn::isImageAddress(target.address))
        return {};
    return Burn::imageTargetProblem(Burn::imagePath(target.address), target.kind, bytes);
}
