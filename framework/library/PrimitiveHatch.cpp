/*
 * Adds a fill to the polygon primitive and picks the statement that heads it.
 * WritePolygonStatement first brings the script's current fill up to date, then writes either an
 * outline polygon or, through the overridable WriteFilledStatement, a filled one. What the script
 * has already declared or selected is remembered in the attribute map, so hatches written with the
 * same map share gradient declarations.
 */
#include "framework/library/PrimitiveHatch.h"

#include "framework/library/AttributeParameterMap.h"
#include "framework/library/GDLStatements.h"
#include "framework/library/GDLWriter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

namespace morvaine {

PrimitiveHatch::PrimitiveHatch(const API_PrimPoly& primitive, const API_PrimHatchBorder& hatch,
                               const MorPolygon& polygon, bool writes2D, bool writes3D)
    : PrimitivePolygon(primitive, polygon, AttributeIndex(hatch.fillPen), writes2D, writes3D),
      backgroundPen_(hatch.backgroundPen),
      fillIndex_(hatch.fillIndex),
      hasContour_(hatch.hasContour),
      isGradient_(hatch.isGradient),
      isLinearGradient_(hatch.isLinearGradient)
{
}

// A gradient counts as a fill even when its fill index is 0.
bool PrimitiveHatch::HasFill() const { return fillIndex_.GetIndex() != 0 || isGradient_; }

bool PrimitiveHatch::HasContour() const { return hasContour_; }

bool PrimitiveHatch::IsGradient() const { return isGradient_; }

bool PrimitiveHatch::IsLinearGradient() const { return isLinearGradient_; }

// The stored background pen is only masked while there is no fill; it shows again once a fill
// index or a gradient is set.
AttributeIndex PrimitiveHatch::GetBackgroundPen() const { return HasFill() ? backgroundPen_ : GetFillPen(); }

AttributeIndex PrimitiveHatch::GetFillIndex() const { return fillIndex_; }

void PrimitiveHatch::SetContour(bool hasContour) { hasContour_ = hasContour; }

void PrimitiveHatch::SetGradient(bool isGradient) { isGradient_ = isGradient; }

// Has an effect on the fill statement only while the hatch is a gradient.
void PrimitiveHatch::SetLinearGradient(bool isLinearGradient) { isLinearGradient_ = isLinearGradient; }

void PrimitiveHatch::SetBackgroundPen(AttributeIndex backgroundPen) { backgroundPen_ = backgroundPen; }

void PrimitiveHatch::SetFillIndex(AttributeIndex fillIndex) { fillIndex_ = fillIndex; }

void PrimitiveHatch::WriteFillStatement(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent) const
{
    if (map == nullptr || !writes2D || !IsValid(true))
        return;
    if (!IsGradient()) {
        Fill fill(AttributeVuve(fillIndex_, Fill::kTypeCode, nullptr));
        WriteGDLAttribute(fill, out, *map, indent, kOwnPenSlot, true, true);
        return;
    }
    const bool linear = IsLinearGradient();
    // A reference into the map, so the name assigned below stays there for later hatches of the
    // script.
    String& declared = linear ? map->linearGradientName : map->radialGradientName;
    const int16_t selected = linear ? kGDLLinearGradientFill : kGDLRadialGradientFill;
    if (declared.IsEmpty()) {
        declared = linear ? kGDLLinearGradientName : kGDLRadialGradientName;
        WriteGDLGradientDeclaration(out, linear, declared, indent);
    }
    // Two linear hatches in a row give one declaration and one selection. With a radial one
    // between them, the second linear hatch writes its selection again but not its declaration.
    if (map->lastFillIndex.GetIndex() != selected) {
        WriteGDLSetFill(out, declared, indent);
        map->lastFillIndex = AttributeIndex(selected);
    }
}

void PrimitiveHatch::WritePolygonStatement(DataBufferOut& out, uint32_t count, AttributeParameterMap* map,
                                           const MorPoint& offset, uint16_t indent) const
{
    // Must come before the polygon statement, which is drawn with the fill selected at that point.
    WriteFillStatement(out, map, indent);
    if (!HasFill()) {
        WriteGDLOutlinePolygon(out, count, pen, indent);
        return;
    }
    // Reached only with a fill: 3 with a visible contour, 2 with a hidden one.
    const int32_t frameAndFill = 2 + (HasContour() ? 1 : 0);
    WriteFilledStatement(out, count, frameAndFill, map, offset, indent);
}

void PrimitiveHatch::WriteFilledStatement(DataBufferOut& out, uint32_t count, int32_t frameAndFill,
                                          AttributeParameterMap* map, const MorPoint& /*offset*/,
                                          uint16_t indent) const
{
    // The offset is unused because no coordinate is handed to this statement.
    WriteGDLFilledPolygon(out, count, frameAndFill, GetFillPen(), GetBackgroundPen(), map, indent);
}

}  // namespace morvaine
