// The host's hotspot (type 24): a point that snaps, drawn with a pen. It keeps a copy of its host record
// and has no memo parts.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Hotspot : public ElementKind<Hotspot, KindRecord<Element, API_HotspotType, &API_Element::hotspot>> {
public:
    static constexpr uint8_t kType = 24;

    // The hotspot of a record the host gave.
    using ElementKind::ElementKind;
    // A new hotspot, not stored yet, with the host's defaults of the hotspot tool (ApplyDefaults).
    Hotspot();
    ~Hotspot() override;

    // Parts 0 and 1: its pen; pen 0 for any other part, whose setter changes nothing.
    Pen GetPen(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // The position, at z 0.
    MorPoint GetReferencePoint() override;
    // A point has no perimeter: 0.
    double GetPerimeter() override;
    // The position becomes the point's plan position.
    void SetReferencePoint(const MorPoint& point) override;

    // None: a hotspot has no memo parts (mask 0).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The record becomes the host's defaults of the hotspot tool, without a memo, at the origin.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
