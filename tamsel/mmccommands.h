// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Tamsel {

// READ DISC INFORMATION and READ TRACK INFORMATION are both 10-byte commands.
using Cdb = std::array<std::uint8_t, 10>;

// The standard disc information block without OPC tables, and the track information block of
// current drives (older drives send 36 bytes, which still covers every field read here).
inline constexpr std::uint16_t discInformationSize = 34;
inline constexpr std::uint16_t trackInformationSize = 48;

Cdb readDiscInformationCommand(std::uint16_t allocationLength);
// Addresses track 1 by its number, where the free blocks of a blank disc are reported.
Cdb readTrackInformationCommand(std::uint16_t allocationLength);

// Both responses start with the count of the bytes that follow it; a drive may fill less than
// the buffer it was given, and the rest of the buffer must not be read as data.
std::span<const std::uint8_t> reportedBytes(std::span<const std::uint8_t> response);

// Only a disc whose status byte is all zero counts as blank, so an erased rewritable disc
// (erasable bit set) does not. No answer when the response is too short to hold that byte.
std::optional<bool> isBlankDisc(std::span<const std::uint8_t> discInformation);

// Seconds of CD audio (75 blocks each) in the Free Blocks field; no answer when the response
// is too short to hold it.
std::optional<std::uint32_t> freeSeconds(std::span<const std::uint8_t> trackInformation);

} // namespace Tamsel
