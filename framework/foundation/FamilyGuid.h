// A library part's unique identifier, kept as its text; the host library relates and orders them.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Guid.h"

#include <cstdint>

namespace morvaine {

class FamilyGuid : public String {
public:
    // How Compare relates two identifiers.
    static constexpr int32_t kEqual = 1;
    static constexpr int32_t kOlder = 0;  // the same part, an older revision
    static constexpr int32_t kNewer = 2;  // the same part, a newer revision
    static constexpr int32_t kUnrelated = 4;  // another part, or no identifier

    FamilyGuid() = default;
    FamilyGuid(const FamilyGuid& other) = default;
    // The identifier's text as it stands.
    explicit FamilyGuid(const String& text);
    // The text form of a host GUID.
    explicit FamilyGuid(const GS::Guid& guid);
    ~FamilyGuid() override;

    FamilyGuid& operator=(const FamilyGuid& other) = default;
    using String::operator=;

    // The text is not empty.
    bool IsValid() const;
    // The host library counts this part as the other part or one of its subtypes.
    bool IsSubtypeOf(const FamilyGuid& other) const;
    // kEqual, kOlder, kNewer or kUnrelated, as the host library compares the two identifiers.
    int32_t Compare(const FamilyGuid& other) const;
};

}  // namespace morvaine
