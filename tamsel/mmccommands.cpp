// SPDX-License-Identifier: GPL-3.0-or-later
#include "tamsel/mmccommands.h"

#include <algorithm>

namespace Tamsel {

namespace {

constexpr std::uint8_t readDiscInformationOpcode = 0x51;
constexpr std::uint8_t readTrackInformationOpcode = 0x52;
constexpr std::uint8_t addressIsTrackNumber = 0x01;
// The disc status byte, which isBlankDisc compares whole with zero.
constexpr std::size_t discStatusOffset = 2;
// Free Blocks is four big-endian bytes from offset 16, so freeSeconds needs at least 20 bytes.
constexpr std::size_t freeBlocksOffset = 16;
constexpr std::uint32_t blocksPerSecond = 75;

// The allocation length goes in bytes 7 and 8, high byte first: 34 gives 0x00 and 0x22.
void putAllocationLength(Cdb &cdb, std::uint16_t length)
{
    cdb[7] = static_cast<std::uint8_t>(length >> 8);
    cdb[8] = static_cast<std::uint8_t>(length & 0xff);
}

} // namespace

Cdb readDiscInformationCommand(std::uint16_t allocationLength)
{
    Cdb cdb{};
    cdb[0] = readDiscInformationOpcode;
    putAllocationLength(cdb, allocationLength);
    return cdb;
}

Cdb readTrackInformationCommand(std::uint16_t allocationLength)
{
    constexpr std::uint32_t track = 1;
    Cdb cdb{};
    cdb[0] = readTrackInformationOpcode;
    // The address field that follows (bytes 2 to 5) is read as a track number, written big-endian:
    // track 1 gives 00 00 00 01.
    cdb[1] = addressIsTrackNumber;
    cdb[2] = static_cast<std::uint8_t>(track >> 24);
    cdb[3] = static_cast<std::uint8_t>(track >> 16);
    cdb[4] = static_cast<std::uint8_t>(track >> 8);
    cdb[5] = static_cast<std::uint8_t>(track);
    putAllocationLength(cdb, allocationLength);
    return cdb;
}

std::span<const std::uint8_t> reportedBytes(std::span<const std::uint8_t> response)
{
    if (response.size() < 2)
        return {};
    // The length field counts the bytes after itself, hence the 2 added; a drive that claims more
    // than the buffer holds is cut to the buffer size.
    const std::size_t reported = 2 + ((std::size_t{response[0]} << 8) | response[1]);
    return response.first(std::min(reported, response.size()));
}

std::optional<bool> isBlankDisc(std::span<const std::uint8_t> discInformation)
{
    if (discInformation.size() <= discStatusOffset)
        return std::nullopt;
    return discInformation[discStatusOffset] == 0;
}

std::optional<std::uint32_t> freeSeconds(std::span<const std::uint8_t> trackInformation)
{
    if (trackInformation.size() < freeBlocksOffset + 4)
        return std::nullopt;
    const auto field = trackInformation.subspan(freeBlocksOffset, 4);
    const std::uint32_t freeBlocks = (std::uint32_t{field[0]} << 24) |
                                     (std::uint32_t{field[1]} << 16) |
                                     (std::uint32_t{field[2]} << 8) | field[3];
    // Integer division drops a partial second: 359849 blocks give 4797 seconds, with 74 blocks
    // left over.
    return freeBlocks / blocksPerSecond;
}

} // namespace Tamsel
