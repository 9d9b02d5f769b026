/*
 * Replaces a single step of the plain hatch, the statement for a filled polygon, so that the
 * fill's own origin, axes and inner radius go into the script. The base class still writes the
 * fill statement and handles a hatch without fill, which never gets here.
 */
#include "framework/library/PrimitiveDistortedHatch.h"

#include "framework/library/GDLStatements.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

PrimitiveDistortedHatch::PrimitiveDistortedHatch(const API_PrimPoly& primitive, const API_PrimHatchBorder& hatch,
                                                 const MorPolygon& polygon, bool writes2D, bool writes3D)
    : PrimitiveHatch(primitive, hatch, polygon, writes2D, writes3D),
      fillOrigin(hatch.orientation.origo),
      axes{hatch.orientation.xAxis.x, hatch.orientation.xAxis.y, hatch.orientation.yAxis.x,
           hatch.orientation.yAxis.y},
      innerRadius(hatch.orientation.innerRadius)
{
}

void PrimitiveDistortedHatch::WriteFilledStatement(DataBufferOut& out, uint32_t count, int32_t frameAndFill,
                                                   AttributeParameterMap* map, const MorPoint& offset,
                                                   uint16_t indent) const
{
    // Without a map the hatch is written in its plain form.
    if (map == nullptr) {
        // The qualified name bypasses virtual dispatch; a plain call would come back to this
        // override and recurse without end.
        PrimitiveHatch::WriteFilledStatement(out, count, frameAndFill, map, offset, indent);
        return;
    }
    // The offset goes along because the fill origin is a coordinate too and has to move with the
    // polygon.
    WriteGDLDistortedPolygon(out, count, frameAndFill, distortion, GetFillPen(), GetBackgroundPen(), map, fillOrigin,
                             axes, innerRadius, offset, indent);
}

}  // namespace morvaine
