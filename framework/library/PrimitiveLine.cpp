/*
 * Joins the geometry of a line with the drawing attributes of a primitive and writes it as one
 * statement per script. In 2D the pen and line type go out first, as they apply to what follows;
 * in 3D the line stands alone.
 */
#include "framework/library/PrimitiveLine.h"

#include "framework/library/GDLStatements.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

PrimitiveLine::PrimitiveLine(const API_PrimLine& primitive, bool writes2D, bool writes3D)
    : Line(MorPoint(primitive.c1), MorPoint(primitive.c2)),
      Primitive(primitive.head, AttributeIndex(primitive.ltypeInd), writes2D, writes3D)
{
}

PrimitiveLine::PrimitiveLine(const MorPoint& start, const MorPoint& end, int16_t drawIndex, AttributeIndex pen,
                             AttributeIndex lineType, bool writes2D, bool writes3D)
    : Line(start, end), Primitive(drawIndex, pen, lineType, writes2D, writes3D)
{
}

std::unique_ptr<Cube> PrimitiveLine::GetBounds() const { return std::make_unique<Cube>(GetStart(), GetEnd()); }

bool PrimitiveLine::Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                            uint16_t indent) const
{
    if (!writes2D)
        return true;
    // Only the slot depends on the hatch flag, the pen is the line's own either way. Pattern lines
    // thus update the fill pen remembered in the map and leave the ordinary pen's entry alone.
    WritePenAndLineType(out, map, indent, isHatchLine ? kFillPenSlot : kOwnPenSlot);
    WriteGDLLine2D(out, GetStart(), GetEnd(), offset, indent);
    return IsGood(out);
}

bool PrimitiveLine::Write3D(DataBufferOut& out, AttributeParameterMap* /*map*/, const MorPoint& offset,
                            uint16_t indent) const
{
    if (!writes3D)
        return true;
    WriteGDLLine3D(out, GetStart(), GetEnd(), offset, indent);
    return IsGood(out);
}

}  // namespace morvaine
