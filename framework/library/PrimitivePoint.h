// A hotspot of an element's drawing: "hotspot2" in 2D, "hotspot" in 3D.
#pragma once

#include "framework/library/Primitive.h"
#include "framework/geometry/MorPoint.h"

struct API_PrimPoint;

namespace morvaine {

class PrimitivePoint : public MorPoint, public Primitive {
public:
    // The host's hotspot at height 0, line type 1.
    PrimitivePoint(const API_PrimPoint& primitive, bool writes2D, bool writes3D);
    // Line type 1.
    PrimitivePoint(const MorPoint& point, int16_t drawIndex, AttributeIndex pen, bool writes2D, bool writes3D);
    // The element's reference point, drawn with the element's pen, line type and drawing order.
    PrimitivePoint(Element& element, bool writes2D, bool writes3D);

    // The point as both corners.
    std::unique_ptr<Cube> GetBounds() const override;
    // The pen statement, then the hotspot.
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // The hotspot alone.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
};

}  // namespace morvaine
