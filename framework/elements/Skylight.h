// The host's skylight (type 44): an opening placed from a library part of the skylight type (13) in its
// owner roof. It keeps a copy of its host record; the opening part follows the header, then the owner's
// Guid, three values, the point where it sits and two more values.
#pragma once

#include "framework/elements/Opening.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ElementKind.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Shelter;

class Skylight : public ElementKind<Skylight, KindRecord<Opening, API_SkylightType, &API_Element::skylight>> {
public:
    static constexpr uint8_t kType = 44;
    // The library part type of skylights.
    static constexpr int32_t kPartType = 13;

    // The skylight of a record, placed from the part of the record's part index, of the skylight type, in
    // the link's library.
    Skylight(const API_Element& record, const ElementVuve& link);
    // A new skylight of the link, not stored yet, placed from the part; a record of zeros but the header.
    Skylight(const ElementVuve& link, const ComponentVuve& part);
    ~Skylight() override;

    // The owner roof's link.
    ElementVuve GetOwner() const override;
    // The host's quantities of the skylight; 0 when the host gives none.
    // The area of its opening in the roof (the skylight quantities' surface).
    double GetQuantity14() override;
    // GetQuantity14: the opening.
    double GetQuantity15() override;
    // The skylight's volume.
    double GetQuantity18() override;

    const API_OpeningPart& GetOpeningPart() const override;
    API_OpeningPart& EditOpeningPart() override;

    // ---- The skylight's own ----
    // The owner's Guid in the skylight's drawing.
    virtual ElementVuve GetOwnerVuve() const;
    // The owner read from the skylight's drawing, owned by the caller; null without a drawing, or when
    // the owner cannot be read or is no roof.
    virtual std::unique_ptr<Shelter> GetOwnerRoof() const;
    // The record's skylightValue1, a value of the host's.
    virtual uint32_t GetSkylightValue1() const;
    // The record's skylightValue2, a value of the host's.
    virtual uint32_t GetSkylightValue2() const;
    // The record's skylightValue3, a value of the host's.
    virtual uint32_t GetSkylightValue3() const;
    // Where the skylight sits.
    virtual MorPoint GetSkylightPoint() const;
    // The record's skylightValue4, a value of the host's.
    virtual double GetSkylightValue4() const;
    // The record's skylightValue5, a value of the host's.
    virtual double GetSkylightValue5() const;
    virtual void SetOwnerVuve(const ElementVuve& link);
    // Writes the record's skylightValue1.
    virtual void SetSkylightValue1(uint32_t value);
    // Writes the record's skylightValue2.
    virtual void SetSkylightValue2(uint32_t value);
    // Writes the record's skylightValue3.
    virtual void SetSkylightValue3(uint32_t value);
    virtual void SetSkylightPoint(const MorPoint& point);
    // Writes the record's skylightValue4.
    virtual void SetSkylightValue4(double value);
    // Writes the record's skylightValue5.
    virtual void SetSkylightValue5(double value);
};

}  // namespace morvaine
