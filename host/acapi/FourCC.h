// Four-character codes: the first character in the most significant byte, so that
// FourCC("HOST") == 0x484F5354.
#pragma once

#include <cstdint>

namespace acapi {

constexpr uint32_t FourCC(const char (&code)[5])
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(code[3]));
}

static_assert(FourCC("HOST") == 0x484F5354);

}  // namespace acapi
