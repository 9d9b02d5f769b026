// A hatch whose fill is laid by an orientation of its own (an origin, two axes and an inner radius)
// instead of the fill's: written with the six-line "poly2_b{5}" statement when it has a fill and a map is
// given, otherwise as a plain hatch.
#pragma once

#include "framework/library/PrimitiveHatch.h"
#include "framework/geometry/MorPoint.h"

#include <array>

namespace morvaine {

class PrimitiveDistortedHatch : public PrimitiveHatch {
public:
    // The distortion code of a fill laid by its own orientation.
    static constexpr int32_t kDistortion = 8;

    // As a hatch, with the fill origin (height 0), the axes and the inner radius of the record's
    // orientation.
    PrimitiveDistortedHatch(const API_PrimPoly& primitive, const API_PrimHatchBorder& hatch,
                            const MorPolygon& polygon, bool writes2D, bool writes3D);

    int32_t distortion = kDistortion;
    MorPoint fillOrigin;
    // The first axis' x and y, then the second axis' x and y.
    std::array<double, 4> axes{};
    double innerRadius = 0.0;

protected:
    void WriteFilledStatement(DataBufferOut& out, uint32_t count, int32_t frameAndFill, AttributeParameterMap* map,
                              const MorPoint& offset, uint16_t indent) const override;
};

}  // namespace morvaine
