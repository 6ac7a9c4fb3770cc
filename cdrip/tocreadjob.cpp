// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/tocreadjob.h"

#include "cdrip/audiocd.h"

namespace CdRip {

TocReadJob::TocReadJob(const QString &devicePath, DeviceOpener opener, QObject *parent)
    : Jobs::ThreadJob(parent)
    , m_devicePath(devicePath)
    , m_opener(std::move(opener))
{}

TocReadJob::~TocReadJob()
{
    stopWork();
}

Jobs::Result TocReadJob::work()
{
    CAudioCD cd(m_opener);
    const bool opened = cd.openDrive(m_devicePath);
    // Opening cannot be cut short; a reading stopped meanwhile lists nothing.
    if (stopAsked())
        return Jobs::Result::cancelled();
    if (!opened)
        return Jobs::Result::failed(tr("No audio CD could be read in %1.").arg(m_devicePath));
    for (int i = 0; i < cd.trackCount(); ++i)
        m_trackSeconds << cd.trackSeconds(unsigned(i));
    return Jobs::Result::succeeded();
}

} // namespace CdRip
