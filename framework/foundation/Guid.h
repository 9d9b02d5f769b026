// The framework's 128-bit identifier of elements, drawings, databases, presets and library parts: a
// value in the host's GS::Guid layout, held as two 64-bit halves and copied bytewise.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Guid.h"

#include <array>
#include <bit>
#include <cstdint>

namespace morvaine {

class Guid {
public:
    // The null Guid.
    Guid() = default;
    Guid(const GS::Guid& host) : Guid(std::bit_cast<Halves>(host)) {}
    // Read from its text, as operator= (String) does.
    explicit Guid(const String& text);

    // Reads the 36-character text form (either case). The host leaves the null Guid for any other text;
    // nothing is reported.
    Guid& operator=(const String& text);

    // False only for the null Guid (both halves 0).
    bool IsValid() const { return first_ != 0 || second_ != 0; }
    void Clear()
    {
        first_ = 0;
        second_ = 0;
    }
    // Replaces the value by a newly generated identifier.
    void Generate();

    // The length of the text form, without the terminator.
    static constexpr int32_t kTextLength = 36;

    // Writes the 36-character upper-case text form and a terminator into the buffer, which holds at
    // least kTextLength + 1 characters, and answers the buffer.
    char* ToCString(char* buffer) const;
    // Replaces text by the 36-character upper-case text form; never fails.
    String& ToString(String& text) const;
    String GetString() const;

    GS::Guid GetHostGuid() const { return std::bit_cast<GS::Guid>(Halves{first_, second_}); }
    // The host's 16-bit hash of the value, widened: equal Guids hash alike, in every run.
    uint32_t GetHashValue() const;

    // The host's order of identifiers, so that maps keyed by Guid list them as the host does.
    int32_t Compare(const Guid& other) const;
    friend bool operator==(const Guid& a, const Guid& b) { return a.first_ == b.first_ && a.second_ == b.second_; }
    friend bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }
    friend bool operator<(const Guid& a, const Guid& b) { return a.Compare(b) < 0; }
    friend bool operator>(const Guid& a, const Guid& b) { return a.Compare(b) > 0; }

private:
    using Halves = std::array<uint64_t, 2>;
    explicit Guid(const Halves& halves) : first_(halves[0]), second_(halves[1]) {}

    // The bytes of a GS::Guid: data1, data2 and data3 in the first half, the eight bytes in the second.
    uint64_t first_ = 0;
    uint64_t second_ = 0;
};
static_assert(sizeof(Guid) == sizeof(GS::Guid));

// The text form of a host GUID.
String GuidText(const GS::Guid& guid);

}  // namespace morvaine
