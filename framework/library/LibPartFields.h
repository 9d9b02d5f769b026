// The text fields of a host library-part record read and written as Strings: the part's names (UTF-16,
// at most 127 characters) and its identifiers (ASCII, at most 127 bytes), each cut to its field and
// zero-terminated.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvaine {

// The characters of a name field and the bytes of an identifier field that a record holds.
constexpr uint32_t kLibPartFieldLength = 127;

template <size_t N>
String NameFieldText(const GS::UniChar (&field)[N])
{
    size_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    return String(GS::UniString(field, static_cast<uint32_t>(length)));
}

// The UTF-16 units the first `characters` characters of the text take, a surrogate pair being one
// character; never past `capacity` units or a terminator.
inline size_t UnitsOfCharacters(const GS::UniChar* text, size_t capacity, uint32_t characters)
{
    size_t units = 0;
    for (uint32_t taken = 0; taken < characters && units < capacity && text[units] != 0; ++taken) {
        const bool pair = text[units] >= 0xD800 && text[units] < 0xDC00 && units + 1 < capacity &&
                          text[units + 1] >= 0xDC00 && text[units + 1] < 0xE000;
        units += pair ? 2 : 1;
    }
    return units;
}

template <size_t N>
void SetNameField(GS::UniChar (&field)[N], const String& name)
{
    name.GetSubString(0, kLibPartFieldLength).CopyToUnicode(field, sizeof field);
}

// The host's UTF-16 text of a name, unconverted: at most its first 127 whole characters that fit the
// field with the terminator, the rest zero.
template <size_t N>
void SetNameField(GS::UniChar (&field)[N], const GS::UniString& name)
{
    std::memset(field, 0, sizeof field);
    const size_t units = UnitsOfCharacters(name.ToUStr(), std::min<size_t>(name.GetLength(), N - 1),
                                           kLibPartFieldLength);
    std::memcpy(field, name.ToUStr(), units * sizeof(GS::UniChar));
}

template <size_t N>
String IdFieldText(const char (&field)[N])
{
    return String(field, static_cast<uint32_t>(strnlen(field, N)));
}

template <size_t N>
void SetIdField(char (&field)[N], const String& id)
{
    const size_t length = std::min<size_t>({id.GetByteLength(), N - 1, kLibPartFieldLength});
    std::memcpy(field, id.GetCString(), length);
    std::memset(field + length, 0, N - length);
}

}  // namespace morvaine
