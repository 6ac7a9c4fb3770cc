// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Ripper {

// A volume identifier as UTF-8 text. ISO 9660 and UDF keep it as bytes that say nothing of
// their encoding: mastering tools write UTF-8 today, older ones Latin-1. Bytes that are valid
// UTF-8 are taken as they are, less a character that the end of a full 32-byte field cut in
// two; anything else is read as Latin-1, in which every byte is a character.
std::string labelAsUtf8(std::string_view bytes);

} // namespace Ripper
