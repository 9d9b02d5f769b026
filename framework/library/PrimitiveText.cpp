/*
 * Keeps the text and its position in the String and MorPoint bases and writes them as a 2D
 * statement. The pen and line type go out first, since GDL attributes apply to the statements
 * after them.
 */
#include "framework/library/PrimitiveText.h"

#include "framework/library/GDLStatements.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

PrimitiveText::PrimitiveText(const API_PrimText& primitive, const String& text, bool writes2D, bool writes3D)
    : String(text), MorPoint(primitive.loc), Primitive(primitive.head, AttributeIndex(1), writes2D, writes3D)
{
}

std::unique_ptr<Cube> PrimitiveText::GetBounds() const
{
    // The lettering's extent is not counted: a text at (2, 3) has a box from (2, 3) to (2, 3).
    return std::make_unique<Cube>(GetPosition(), GetPosition());
}

bool PrimitiveText::Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                            uint16_t indent) const
{
    if (!writes2D)
        return true;
    WritePenAndLineType(out, map, indent);
    WriteGDLText2D(out, GetPosition(), GetText(), offset, indent);
    return IsGood(out);
}

bool PrimitiveText::Write3D(DataBufferOut& /*out*/, AttributeParameterMap* /*map*/, const MorPoint& /*offset*/,
                            uint16_t /*indent*/) const
{
    return true;
}

}  // namespace morvaine
