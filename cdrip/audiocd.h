// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdrip/cddevice.h"

#include <atomic>
#include <QObject>

// An audio CD in a drive, or a disc image, opened by device path: its track table, its tray
// lock and the extraction of one track into a WAV file.
class CAudioCD : public QObject
{
    Q_OBJECT

public:
    explicit CAudioCD(CdRip::DeviceOpener opener = CdRip::openCdioDevice,
                      QObject *parent = nullptr);
    ~CAudioCD() override;

    // Closes, then opens, locks and reads the table of contents; true when a track was found.
    bool openDrive(const QString &devicePath);
    void closeDrive();
    // Locks nest: the tray is released when every lock of this object has been undone.
    bool lockDrive();
    bool unlockDrive();

    int trackCount() const; // -1 when closed
    static constexpr unsigned noSeconds = 0xFFFFFFFFu;
    unsigned trackSeconds(unsigned index) const; // noSeconds when closed or out of range
    bool isAudioTrack(unsigned index) const;     // false when closed or out of range
    // The disc's CD-Text as read when it was opened; empty when closed.
    const CdRip::DiscText &discText() const { return m_text; }

    // A data track is refused: nothing is read and no file is made. True also when a cancel or a
    // tolerated read error shortened the file; its header then declares the bytes actually written.
    bool extractTrack(unsigned index, const QString &path);
    // Safe from any thread: the running extraction stops after its current request.
    void cancel() { keepRunning = false; }

signals:
    void fileProgress(int percentage);

private:
    enum class Reading { Complete, Shortened, Failed };
    Reading readFullRequests(const CdRip::TrackEntry &track, bool lastTrack, class QFile &file,
                             char *buffer, std::uint32_t *position);

    CdRip::DeviceOpener m_opener;
    std::unique_ptr<CdRip::CdDevice> m_device;
    std::vector<CdRip::TrackEntry> m_tracks;
    CdRip::DiscText m_text;
    int m_lockCount = 0;
    std::atomic<bool> keepRunning{false};
};
