// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cdformat.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

namespace CdRip {

enum class ReadResult {
    Done,
    // The disc cannot give these sectors back intact (a scratch): the rip keeps what it has.
    MediumError,
    Failed,
};

// The names a disc carries in its CD-Text; empty where it has none.
struct DiscText {
    QString title;
    QString performer;
    // By track index; shorter than the track list when the last have none.
    QStringList trackTitles;
    QStringList trackPerformers;
};

// One open handle on a drive or a disc image, reduced to what ripping asks of it.
class CdDevice
{
public:
    virtual ~CdDevice() = default;

    // Prevents (or allows again) taking the disc out. A device that has no tray to lock, such
    // as an image, reports success.
    virtual bool setMediumRemovalPrevented(bool prevented) = 0;
    // Every track's start address and kind in disc order, and the lead-out; nothing when the
    // table of contents cannot be read.
    virtual std::optional<TableOfContents> tableOfContents() = 0;
    // Read once, while opening: on a drive it comes from the lead-in, which a rip never reads.
    virtual DiscText discText() = 0;
    // Reads `count` raw sectors from `lba` on into `buffer` (count × 2352 bytes).
    virtual ReadResult readAudio(std::uint32_t lba, std::uint32_t count, char *buffer) = 0;
};

// Opens a device path or an image file; nothing when it cannot be opened.
using DeviceOpener = std::function<std::unique_ptr<CdDevice>(const QString &path)>;

// The real opener, on libcdio.
std::unique_ptr<CdDevice> openCdioDevice(const QString &path);

} // namespace CdRip
