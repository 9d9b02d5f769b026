#include "framework/foundation/Guid.h"

#include <array>
#include <bit>

namespace morvaine {

namespace {

using Halves = std::array<uint64_t, 2>;

}  // namespace

Guid::Guid(const GS::Guid& host)
{
    const Halves halves = std::bit_cast<Halves>(host);
    first_ = halves[0];
    second_ = halves[1];
}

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

void Guid::Clear()
{
    first_ = 0;
    second_ = 0;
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

GS::Guid Guid::GetHostGuid() const
{
    return std::bit_cast<GS::Guid>(Halves{first_, second_});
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
