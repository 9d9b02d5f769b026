// A complex profile of the project: the cross-section that walls, columns and beams may take. The class
// reads and writes the three switches that open the host's record (their meaning is the host's); the
// profile's shape is neither read nor written.
#pragma once

#include "framework/project/AttributeKind.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class ComplexProfile : public AttributeKind<ComplexProfile, API_ProfileType> {
public:
    static constexpr uint8_t kTypeCode = 11;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new profile: index 0, no database, the default record (every switch off).
    ComplexProfile();
    // The profile of the link, unloaded.
    explicit ComplexProfile(const AttributeVuve& link);
    // A copy of the host record (the creator's way).
    ComplexProfile(const API_Attribute& record, const AttributeVuve& link);
    ComplexProfile(const ComplexProfile& other) = default;
    ComplexProfile& operator=(const ComplexProfile& other) = default;
    ~ComplexProfile() override;

    // Each switch is on when its byte is not 0.
    // The record's flag1, a switch of the host's.
    bool GetFlag1() { return GetKindRecord().flag1 != 0; }
    // The record's flag2, a switch of the host's.
    bool GetFlag2() { return GetKindRecord().flag2 != 0; }
    // The record's flag3, a switch of the host's.
    bool GetFlag3() { return GetKindRecord().flag3 != 0; }
    // Writes the record's flag1 (1 for on).
    void SetFlag1(bool on) { GetKindRecord().flag1 = on ? 1 : 0; }
    // Writes the record's flag2.
    void SetFlag2(bool on) { GetKindRecord().flag2 = on ? 1 : 0; }
    // Writes the record's flag3.
    void SetFlag3(bool on) { GetKindRecord().flag3 = on ? 1 : 0; }
};

}  // namespace morvaine
