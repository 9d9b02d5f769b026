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

template <size_t N>
void SetNameField(GS::UniChar (&field)[N], const String& name)
{
    name.GetSubString(0, kLibPartFieldLength).CopyToUnicode(field, sizeof field);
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
