// SPDX-License-Identifier: GPL-3.0-or-later
#include "drives/writespeeds.h"

#include "drives/cdioopen.h"

#include <algorithm>
#include <cdio/mmc.h>
#include <cdio/mmc_ll_cmds.h>

namespace Drives {

namespace {

constexpr int capabilitiesPage = 0x2a;
// The mode parameter header of MODE SENSE(10); its last two bytes give the length of the block
// descriptors between it and the page.
constexpr qsizetype headerBytes = 8;
// Within the page.
constexpr qsizetype maximumWriteSpeed = 18;
constexpr qsizetype descriptorCount = 30;
constexpr qsizetype firstDescriptor = 32;
constexpr qsizetype descriptorBytes = 4;
constexpr qsizetype speedInDescriptor = 2;
// Enough for the header and a page with a long speed table.
constexpr unsigned answerBytes = 256;

int bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return (quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1));
}

} // namespace

QList<int> writeSpeedsFromModeSense(const QByteArray &answer)
{
    if (answer.size() < headerBytes)
        return {};
    const qsizetype pageStart = headerBytes + bigEndian16(answer, 6);
    if (answer.size() < pageStart + 2 || (quint8(answer.at(pageStart)) & 0x3f) != capabilitiesPage)
        return {};
    // What the drive wrote of the page: the length byte counts what follows it.
    const QByteArray page = answer.mid(pageStart, 2 + quint8(answer.at(pageStart + 1)));
    QList<int> speeds;
    if (page.size() >= firstDescriptor) {
        const int count = bigEndian16(page, descriptorCount);
        for (int d = 0; d < count; ++d) {
            const qsizetype at = firstDescriptor + d * descriptorBytes + speedInDescriptor;
            if (at + 2 > page.size())
                break;
            speeds << bigEndian16(page, at);
        }
    }
    if (speeds.isEmpty() && page.size() >= maximumWriteSpeed + 2)
        speeds << bigEndian16(page, maximumWriteSpeed);
    speeds.removeAll(0);
    std::sort(speeds.begin(), speeds.end(), std::greater<int>());
    speeds.erase(std::unique(speeds.begin(), speeds.end()), speeds.end());
    return speeds;
}

QList<int> writeSpeedsKBps(const QString &devicePath)
{
    const CdioHandle cdio = openCdio(devicePath);
    if (!cdio)
        return {};
    QByteArray answer(answerBytes, '\0');
    if (mmc_mode_sense_10(cdio.get(), answer.data(), answerBytes, capabilitiesPage) !=
        DRIVER_OP_SUCCESS)
        return {};
    return writeSpeedsFromModeSense(answer);
}

} // namespace Drives
