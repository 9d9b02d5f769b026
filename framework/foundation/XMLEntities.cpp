#include "framework/foundation/XMLEntities.h"

#include "framework/foundation/CodePage.h"
#include "framework/foundation/Numbers.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// The UTF-8 bytes of a code point (IsCodePoint).
std::string EncodeUTF8(uint32_t value)
{
    std::string bytes;
    if (value < 0x80) {
        bytes += static_cast<char>(value);
    } else if (value < 0x800) {
        bytes += static_cast<char>(0xC0 | (value >> 6));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0 | (value >> 12));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (value >> 18));
        bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    }
    return bytes;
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
    const std::string character = EncodeUTF8(static_cast<uint32_t>(value));
    if (value < 0x80 || code == CodePage::kUTF8) {
        decoded += character;
        return;
    }
    // The character meets the code as the document's own characters do: held where the code has it.
    uint32_t lost = 0;
    const String held = CodePage(code).Convert(String(character.c_str()), CodePage::kUTF8, &lost);
    if (lost > 0 || held.IsEmpty()) {
        decoded += kReplacement;
        if (replaced != nullptr)
            ++*replaced;
        return;
    }
    decoded.append(held.GetCString(), held.GetByteLength());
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
