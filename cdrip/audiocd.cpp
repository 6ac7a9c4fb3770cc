// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrip/audiocd.h"

#include <QFile>
#include <QtEndian>

using namespace CdRip;

namespace {

bool writeAll(QFile &file, const char *data, qint64 size)
{
    return file.write(data, size) == size;
}

// A file cut short keeps a header that tells players its real length.
bool declareDataSize(QFile &file, std::uint32_t dataSize)
{
    char field[4];
    qToLittleEndian(dataSize + 36, field);
    if (!file.seek(4) || !writeAll(file, field, 4))
        return false;
    qToLittleEndian(dataSize, field);
    return file.seek(40) && writeAll(file, field, 4);
}

} // namespace

CAudioCD::CAudioCD(DeviceOpener opener, QObject *parent)
    : QObject(parent)
    , m_opener(std::move(opener))
{}

CAudioCD::~CAudioCD()
{
    closeDrive();
}

bool CAudioCD::openDrive(const QString &devicePath)
{
    closeDrive();
    m_device = m_opener(devicePath);
    if (!m_device)
        return false;
    std::optional<TableOfContents> toc;
    if (lockDrive())
        toc = m_device->tableOfContents();
    if (!toc) {
        closeDrive();
        return false;
    }
    m_tracks = trackTable(*toc);
    m_text = m_device->discText();
    return !m_tracks.empty();
}

void CAudioCD::closeDrive()
{
    if (m_device && m_lockCount > 0)
        m_device->setMediumRemovalPrevented(false);
    m_lockCount = 0;
    m_tracks.clear();
    m_text = {};
    m_device.reset();
}

bool CAudioCD::lockDrive()
{
    if (!m_device)
        return false;
    if (m_lockCount == 0 && !m_device->setMediumRemovalPrevented(true))
        return false;
    ++m_lockCount;
    return true;
}

bool CAudioCD::unlockDrive()
{
    if (!m_device || m_lockCount == 0)
        return false;
    if (m_lockCount == 1 && !m_device->setMediumRemovalPrevented(false))
        return false;
    --m_lockCount;
    return true;
}

int CAudioCD::trackCount() const
{
    return m_device ? int(m_tracks.size()) : -1;
}

unsigned CAudioCD::trackSeconds(unsigned index) const
{
    if (!m_device || index >= m_tracks.size())
        return noSeconds;
    return m_tracks[index].length / sectorsPerSecond;
}

bool CAudioCD::isAudioTrack(unsigned index) const
{
    return m_device && index < m_tracks.size() && m_tracks[index].kind == TrackKind::Audio;
}

CAudioCD::Reading CAudioCD::readFullRequests(const TrackEntry &track, bool lastTrack, QFile &file,
                                             char *buffer, std::uint32_t *position)
{
    const std::uint32_t requests = track.length / sectorsPerRequest;
    for (std::uint32_t k = 0; k < requests; ++k) {
        const ReadResult result = m_device->readAudio(*position, sectorsPerRequest, buffer);
        if (result != ReadResult::Done) {
            // A scratch, or the run-out of the last track that some drives can't read: keep
            // what was read instead of losing the whole track.
            if (result == ReadResult::MediumError || lastTrack)
                return Reading::Shortened;
            return Reading::Failed;
        }
        if (!writeAll(file, buffer, requestBytes))
            return Reading::Failed;
        *position += sectorsPerRequest;
        emit fileProgress(int(double(k) / requests * 100));
        if (!keepRunning)
            break;
    }
    return Reading::Complete;
}

bool CAudioCD::extractTrack(unsigned index, const QString &path)
{
    if (!m_device)
        return false;
    keepRunning = true;
    if (!isAudioTrack(index))
        return false;
    const TrackEntry track = m_tracks[index];
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const std::uint32_t declared = track.length * rawSectorSize;
    const QByteArray header = wavHeader(44100, 16, 2, declared);
    std::vector<char> buffer(requestBytes);
    std::uint32_t position = track.start;

    bool ok = writeAll(file, header.constData(), header.size());
    if (ok) {
        const bool lastTrack = index + 1 == m_tracks.size();
        ok = readFullRequests(track, lastTrack, file, buffer.data(), &position) != Reading::Failed;
    }
    if (const std::uint32_t rest = track.length % sectorsPerRequest; ok && rest > 0) {
        ok = m_device->readAudio(position, rest, buffer.data()) == ReadResult::Done &&
             writeAll(file, buffer.data(), qint64(rest) * rawSectorSize);
    }
    const auto written = std::uint32_t(file.size() - wavHeaderSize);
    if (file.size() >= wavHeaderSize && written != declared && !declareDataSize(file, written))
        ok = false;
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}
