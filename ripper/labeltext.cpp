// SPDX-License-Identifier: GPL-3.0-or-later
#include "ripper/labeltext.h"

namespace Ripper {

namespace {

// The size of the volume identifier field in ISO 9660 and of a DVD's UDF one.
constexpr std::size_t volumeFieldBytes = 32;

enum class Utf8 { Valid, CutAtTheEnd, Invalid };

// How many bytes follow a lead byte, and the least code point that needs that many: shorter
// forms of a character are not UTF-8.
bool leadByte(unsigned char byte, int &continuation, char32_t &least)
{
    if (byte >= 0xc2 && byte <= 0xdf) {
        continuation = 1;
        least = 0x80;
    } else if (byte >= 0xe0 && byte <= 0xef) {
        continuation = 2;
        least = 0x800;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
        continuation = 3;
        least = 0x10000;
    } else {
        return false;
    }
    return true;
}

// The length of the valid UTF-8 that `bytes` starts with, and why it ends there.
Utf8 checkUtf8(std::string_view bytes, std::size_t &validLength)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            ++at;
            continue;
        }
        int continuation = 0;
        char32_t least = 0;
        validLength = at;
        if (!leadByte(byte, continuation, least))
            return Utf8::Invalid;
        char32_t code = byte & (0x3f >> continuation);
        for (int i = 1; i <= continuation; ++i) {
            if (at + i >= bytes.size())
                return Utf8::CutAtTheEnd;
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xc0) != 0x80)
                return Utf8::Invalid;
            code = (code << 6) | (next & 0x3f);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return Utf8::Invalid;
        at += continuation + 1;
    }
    validLength = at;
    return Utf8::Valid;
}

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xc0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return text;
}

} // namespace

std::string labelAsUtf8(std::string_view bytes)
{
    std::size_t validLength = 0;
    switch (checkUtf8(bytes, validLength)) {
    case Utf8::Valid:
        return std::string(bytes);
    case Utf8::CutAtTheEnd:
        // A full field that ends inside a character: its last bytes did not fit. A shorter
        // label that ends so is Latin-1 ending in a letter such as "\xc9".
        if (bytes.size() >= volumeFieldBytes)
            return std::string(bytes.substr(0, validLength));
        break;
    case Utf8::Invalid:
        break;
    }
    return latin1ToUtf8(bytes);
}

} // namespace Ripper
