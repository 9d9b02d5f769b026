/*
 * Writes a single point as a hotspot, with a pen statement before it in 2D and nothing before it
 * in 3D. The object is itself the point, so it passes itself to the writers and to its bounding
 * box.
 */
#include "framework/library/PrimitivePoint.h"

#include "framework/library/GDLStatements.h"
#include "framework/project/Element.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

PrimitivePoint::PrimitivePoint(const API_PrimPoint& primitive, bool writes2D, bool writes3D)
    : MorPoint(primitive.loc), Primitive(primitive.head, AttributeIndex(1), writes2D, writes3D)
{
}

PrimitivePoint::PrimitivePoint(const MorPoint& point, int16_t drawIndex, AttributeIndex pen, bool writes2D,
                               bool writes3D)
    : MorPoint(point), Primitive(drawIndex, pen, AttributeIndex(1), writes2D, writes3D)
{
}

// The position is read from the element once, here; moving the element later does not by this code
// move the hotspot.
PrimitivePoint::PrimitivePoint(Element& element, bool writes2D, bool writes3D)
    : MorPoint(element.GetReferencePoint()), Primitive(element, writes2D, writes3D)
{
}

// The box has no extent, but it is never null.
std::unique_ptr<Cube> PrimitivePoint::GetBounds() const { return std::make_unique<Cube>(*this, *this); }

bool PrimitivePoint::Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                             uint16_t indent) const
{
    if (!writes2D)
        return true;
    // Writes the pen alone: the line type is held but not written, so a hotspot leaves the
    // script's current line type as it was.
    WritePenStatement(pen, out, map, indent, kOwnPenSlot);
    WriteGDLHotspot2D(out, *this, offset, indent);
    return IsGood(out);
}

bool PrimitivePoint::Write3D(DataBufferOut& out, AttributeParameterMap* /*map*/, const MorPoint& offset,
                             uint16_t indent) const
{
    if (!writes3D)
        return true;
    WriteGDLHotspot3D(out, *this, offset, indent);
    return IsGood(out);
}

}  // namespace morvaine
