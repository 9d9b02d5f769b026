/*
 * Collects the draw index, pen and line type of a primitive from a host record, an element or
 * plain values, and writes the pen and line type as GDL attributes. WritePenAndLineType writes the
 * pen first, through WritePenStatement, and then the line type. Without an attribute map neither
 * writes anything.
 */
#include "framework/library/Primitive.h"

#include "framework/library/AttributeParameterMap.h"
#include "framework/library/GDLWriter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Element.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

// The head gives the draw index and the pen; the line type comes separately from the caller.
Primitive::Primitive(const API_PrimHead& head, AttributeIndex lineType, bool writes2D, bool writes3D)
    : drawIndex(head.drawIndex), pen(head.pen), lineType(lineType), writes2D(writes2D), writes3D(writes3D)
{
}

Primitive::Primitive(Element& element, bool writes2D, bool writes3D)
    : drawIndex(element.GetDrawIndex()),
      pen(element.GetPen(0).GetIndex()),
      lineType(element.GetLineStyle(0).GetIndex()),
      writes2D(writes2D),
      writes3D(writes3D)
{
}

Primitive::Primitive(int16_t drawIndex, AttributeIndex pen, AttributeIndex lineType, bool writes2D, bool writes3D)
    : drawIndex(drawIndex), pen(pen), lineType(lineType), writes2D(writes2D), writes3D(writes3D)
{
}

Primitive::~Primitive() = default;

bool Primitive::IsGood(const DataBufferOut& out) { return !out.HasFailed(); }

void Primitive::WritePenStatement(AttributeIndex pen, DataBufferOut& out, AttributeParameterMap* map,
                                  uint16_t indent, int32_t penSlot)
{
    if (map == nullptr)
        return;
    Pen attribute(AttributeVuve(pen, Pen::kTypeCode, nullptr));
    WriteGDLAttribute(attribute, out, *map, indent, penSlot, true, true);
}

void Primitive::WritePenAndLineType(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent,
                                    int32_t penSlot) const
{
    // WritePenStatement tests the map itself, but the line type below dereferences it too.
    if (map == nullptr)
        return;
    WritePenStatement(pen, out, map, indent, penSlot);
    LineStyle attribute(AttributeVuve(lineType, LineStyle::kTypeCode, nullptr));
    // The caller's penSlot applies to the pen alone; the line type is written with kOwnPenSlot.
    WriteGDLAttribute(attribute, out, *map, indent, kOwnPenSlot, true, true);
}

}  // namespace morvaine
