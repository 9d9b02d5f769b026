// A straight line of an element's drawing: "line2" in 2D, "lin_" in 3D.
#pragma once

#include "framework/library/Primitive.h"
#include "framework/geometry/Line.h"

struct API_PrimLine;

namespace morvaine {

class PrimitiveLine : public Line, public Primitive {
public:
    // The host's line from its first to its second point, at height 0, with its line type.
    PrimitiveLine(const API_PrimLine& primitive, bool writes2D, bool writes3D);
    PrimitiveLine(const MorPoint& start, const MorPoint& end, int16_t drawIndex, AttributeIndex pen,
                  AttributeIndex lineType, bool writes2D, bool writes3D);

    // Start and end as the two corners, in that order (not sorted).
    std::unique_ptr<Cube> GetBounds() const override;
    // The pen (of the fill pen's slot for a line of a hatch's pattern) and line type statements, then
    // the line.
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // The line alone.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
};

}  // namespace morvaine
