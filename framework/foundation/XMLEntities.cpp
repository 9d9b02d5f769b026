#include "framework/foundation/XMLEntities.h"

#include <cstdint>
#include <cstring>

#include "framework/foundation/Numbers.h"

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

const char* EntityFor(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '>': return "&gt;";
    case '<': return "&lt;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}

bool IsAllowedByte(uint8_t byte)
{
    // Taken as a signed byte, so everything from 0x80 up is refused.
    const auto value = static_cast<int8_t>(byte);
    return value == '\t' || value == '\n' || value == '\r' || value >= 0x14;
}

}  // namespace

void XMLEntities::Escape(const char* text, size_t length, std::string& escaped)
{
    size_t plainStart = 0;
    for (size_t index = 0; index < length; ++index) {
        const char* entity = EntityFor(text[index]);
        if (entity == nullptr)
            continue;
        escaped.append(text + plainStart, index - plainStart);
        escaped.append(entity);
        plainStart = index + 1;
    }
    escaped.append(text + plainStart, length - plainStart);
}

void XMLEntities::DecodeReference(const char* name, size_t length, std::string& decoded)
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
    if (value == 0) {
        decoded += kReplacement;
        return;
    }

    // The value's bytes, most significant non-zero byte first.
    char bytes[8];
    size_t count = 0;
    for (; value != 0; value >>= 8)
        bytes[count++] = static_cast<char>(value & 0xFF);
    for (size_t index = 0; index < count; ++index) {
        if (!IsAllowedByte(static_cast<uint8_t>(bytes[index]))) {
            decoded += kReplacement;
            return;
        }
    }
    while (count > 0)
        decoded += bytes[--count];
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

bool XMLEntities::DecodeReferences(std::string_view text, std::string& decoded)
{
    size_t rest = 0;
    for (size_t ampersand = text.find('&'); ampersand != std::string_view::npos; ampersand = text.find('&', rest)) {
        const size_t semicolon = text.find(';', ampersand + 1);
        if (semicolon == std::string_view::npos) {
            decoded.append(text.substr(rest));
            return false;
        }
        decoded.append(text.substr(rest, ampersand - rest));
        DecodeReference(text.data() + ampersand + 1, semicolon - ampersand - 1, decoded);
        rest = semicolon + 1;
    }
    decoded.append(text.substr(rest));
    return true;
}

}  // namespace morvaine
