#include "framework/foundation/XMLEntities.h"

#include "framework/foundation/Numbers.h"
#include "host/gs/UniString.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace morvaine {
namespace {

struct Entity {
    const char* name;
    char character;
};

// In key order; escaping in this order equals one pass that escapes each character once.
constexpr Entity kEntities[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'},
};

// What each byte is written as: nothing for a byte written as it is.
constexpr std::array<std::string_view, 256> MakeEscapes()
{
    std::array<std::string_view, 256> escapes{};
    escapes['&'] = "&amp;";
    escapes['\''] = "&apos;";
    escapes['>'] = "&gt;";
    escapes['<'] = "&lt;";
    escapes['"'] = "&quot;";
    return escapes;
}

constexpr std::array<std::string_view, 256> kEscapes = MakeEscapes();

// A code point below 0x80 that a reference may name: the old rule of the format for single bytes,
// which keeps the control characters out of a text.
bool IsAllowedAscii(uint32_t value)
{
    return value == '\t' || value == '\n' || value == '\r' || (value >= 0x14 && value < 0x80);
}

bool IsCodePoint(uint64_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

// The code point (IsCodePoint) as UTF-16: one unit, or a surrogate pair beyond the basic plane.
GS::UniString ToUnits(uint32_t value)
{
    std::u16string units;
    if (value < 0x10000) {
        units += static_cast<char16_t>(value);
    } else {
        value -= 0x10000;
        units += static_cast<char16_t>(0xD800 + (value >> 10));
        units += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    }
    return GS::UniString(std::move(units));
}

}  // namespace

void XMLEntities::Escape(const char* text, size_t length, std::string& escaped)
{
    // Eight bytes at a time while none of them is escaped: '&' and the apostrophe (0x26, 0x27) differ
    // only in the lowest bit, '<' and '>' (0x3C, 0x3E) only in the next, so three tests find all five.
    // The lowest byte a test marks is always one it looks for; the bytes below it are plain.
    static_assert(std::endian::native == std::endian::little, "the mask names bytes in memory order");
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kHighBits = 0x8080808080808080;
    auto zeroBytes = [](uint64_t word) { return (word - kOnes) & ~word; };
    auto marks = [&](uint64_t word) {
        return (zeroBytes((word | kOnes) ^ (kOnes * 0x27)) | zeroBytes((word | (kOnes * 2)) ^ (kOnes * 0x3E)) |
                zeroBytes(word ^ (kOnes * 0x22))) &
               kHighBits;
    };

    size_t plainStart = 0;
    size_t index = 0;
    while (index < length) {
        if (length - index >= 8) {
            uint64_t word;
            std::memcpy(&word, text + index, sizeof word);
            const uint64_t mask = marks(word);
            if (mask == 0) {
                index += 8;
                continue;
            }
            index += static_cast<size_t>(std::countr_zero(mask) / 8);
        }
        const std::string_view entity = kEscapes[static_cast<unsigned char>(text[index])];
        if (!entity.empty()) {
            escaped.append(text + plainStart, index - plainStart);
            escaped.append(entity);
            plainStart = index + 1;
        }
        ++index;
    }
    escaped.append(text + plainStart, length - plainStart);
}

bool XMLEntities::IsAscii(std::string_view text)
{
    // Eight bytes at a time: a byte of the upper half has its high bit set.
    constexpr uint64_t kHighBits = 0x8080808080808080;
    const char* c = text.data();
    const char* const end = c + text.size();
    for (; end - c >= 8; c += 8) {
        uint64_t word;
        std::memcpy(&word, c, sizeof word);
        if ((word & kHighBits) != 0)
            return false;
    }
    for (; c != end; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
    }
    return true;
}

void XMLEntities::DecodeReference(const char* name, size_t length, std::string& decoded, GSCharCode code,
                                  uint32_t* replaced)
{
    for (const Entity& entity : kEntities) {
        if (std::strlen(entity.name) == length && std::memcmp(entity.name, name, length) == 0) {
            decoded += entity.character;
            return;
        }
    }

    uint64_t value = 0;
    if (length >= 2 && name[0] == '#' && name[1] == 'x')
        value = HexTextToNumber(String(std::string(name + 2, length - 2).c_str())).value;
    else if (length >= 1 && name[0] == '#')
        value = ParseUInt64(String(std::string(name + 1, length - 1).c_str())).value;
    if (value == 0 || !IsCodePoint(value) || (value < 0x80 && !IsAllowedAscii(static_cast<uint32_t>(value)))) {
        decoded += kReplacement;
        return;
    }
    if (value < 0x80) {
        decoded += static_cast<char>(value);
        return;
    }
    // The character meets the code as the document's own characters do: held where the code has it,
    // else the host writes '?', which no character above ASCII is.
    const std::string held = ToUnits(static_cast<uint32_t>(value)).ToCStr(0, GS::UniString::kToEnd, code);
    if (held.empty() || held == kReplacement) {
        decoded += kReplacement;
        if (replaced != nullptr)
            ++*replaced;
        return;
    }
    decoded += held;
}

bool XMLEntities::DecodeReferences(String& text)
{
    const char* source = text.GetCString();
    if (std::strchr(source, '&') == nullptr)
        return true;
    std::string decoded;
    const bool complete = DecodeReferences(source, decoded);
    text = decoded.c_str();
    return complete;
}

bool XMLEntities::DecodeReferences(std::string_view text, std::string& decoded, GSCharCode code, uint32_t* replaced)
{
    size_t rest = 0;
    for (size_t ampersand = text.find('&'); ampersand != std::string_view::npos; ampersand = text.find('&', rest)) {
        const size_t semicolon = text.find(';', ampersand + 1);
        if (semicolon == std::string_view::npos) {
            decoded.append(text.substr(rest));
            return false;
        }
        decoded.append(text.substr(rest, ampersand - rest));
        DecodeReference(text.data() + ampersand + 1, semicolon - ampersand - 1, decoded, code, replaced);
        rest = semicolon + 1;
    }
    decoded.append(text.substr(rest));
    return true;
}

}  // namespace morvaine
