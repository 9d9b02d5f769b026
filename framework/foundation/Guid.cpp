/*
 * Text, generation, hashing and ordering go through a temporary GS::Guid, so they follow the
 * host's rules, while the two halves stay the only stored state. GetString calls ToString, which
 * calls ToCString, so the text form is made in one place.
 */
#include "framework/foundation/Guid.h"

namespace morvaine {

Guid::Guid(const String& text)
{
    *this = text;
}

Guid& Guid::operator=(const String& text)
{
    GS::Guid host;
    host.ConvertFromString(text.GetCString());
    return *this = Guid(host);
}

void Guid::Generate()
{
    GS::Guid host;
    host.Generate();
    *this = Guid(host);
}

char* Guid::ToCString(char* buffer) const
{
    GetHostGuid().ConvertToString(buffer);
    return buffer;
}

String& Guid::ToString(String& text) const
{
    // 36 characters plus the terminator, 37 in all.
    char buffer[kTextLength + 1] = {};
    text = ToCString(buffer);
    return text;
}

String Guid::GetString() const
{
    String text;
    ToString(text);
    return text;
}

uint32_t Guid::GetHashValue() const { return GetHostGuid().GenerateHashValue(); }

int32_t Guid::Compare(const Guid& other) const
{
    return GetHostGuid().Compare(other.GetHostGuid());
}

String GuidText(const GS::Guid& guid)
{
    return Guid(guid).GetString();
}

}  // namespace morvaine
