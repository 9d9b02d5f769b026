// The kind of an event: a family (a four-character code such as 'HOST' or 'INTF', or a package id)
// and a kind within it (0 when not used). Subscribers register for keys; keys order by the family,
// then by the kind.
#pragma once

#include "host/acapi/FourCC.h"

#include <compare>
#include <cstdint>

namespace morvaine {

class EventKey {
public:
    constexpr EventKey() = default;
    constexpr EventKey(uint32_t first, uint32_t second) : first_(first), second_(second) {}

    constexpr uint32_t GetFirst() const { return first_; }
    constexpr uint32_t GetSecond() const { return second_; }

    friend constexpr bool operator==(const EventKey&, const EventKey&) = default;
    friend constexpr std::strong_ordering operator<=>(const EventKey&, const EventKey&) = default;

private:
    uint32_t first_ = 0;
    uint32_t second_ = 0;
};

// The families and kinds of the host's events.
constexpr uint32_t kHostFamily = acapi::FourCC("HOST");
constexpr uint32_t kProjectKind = acapi::FourCC("PRJT");
constexpr uint32_t kModuleKind = acapi::FourCC("MDAT");
constexpr uint32_t kMenuKind = acapi::FourCC("MENU");
constexpr uint32_t kCommandKind = acapi::FourCC("CMND");
constexpr uint32_t kDatabaseKind = acapi::FourCC("DBSE");
constexpr uint32_t kFileKind = acapi::FourCC("FILE");

}  // namespace morvaine
