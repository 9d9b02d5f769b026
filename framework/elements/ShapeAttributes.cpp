/*
 * Applies the part rules that several kinds of elements share, working on bare record fields so
 * that each kind can pass its own. The pen and surface getters use what the record holds where it
 * overrides the building material, and otherwise build the material from its index and ask that.
 * Setters write straight into the fields or flag bytes they are handed, so a change reaches the
 * caller's record at once.
 */
#include "framework/elements/ShapeAttributes.h"

#include "framework/project/AttributeVuve.h"
#include "framework/project/Composite.h"
#include "framework/project/Element.h"
#include "framework/project/Fill.h"
#include "framework/project/Material.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"

#include <cstdlib>

namespace morvaine {

Pen GetMaterialPartPen(std::span<const PartPen> pens, int32_t part, bool ownCutFillPens, int16_t material)
{
    // While the flag is clear, whatever the table holds for parts 11 and 12 is passed over; once
    // it is set, they go through GetPartPen like the rest.
    if (!ownCutFillPens && part == kCutFillPenPart)
        return Material(AttributeIndex(material)).GetFillPen();
    if (!ownCutFillPens && part == kCutFillBackgroundPenPart)
        return Material(AttributeIndex(material)).GetFillBackgroundPen();
    return GetPartPen(pens, part);
}

Finish GetOverriddenFinish(const API_OverriddenSurface* surface, int16_t material)
{
    if (surface != nullptr && surface->overridden != 0)
        return Finish(AttributeIndex(surface->index, surface->overridden));
    return Material(AttributeIndex(material)).GetFinish();
}

void SetOverriddenFinish(API_OverriddenSurface& surface, const Finish& finish)
{
    // A finish that GetOverriddenFinish took from the material has a clear flag, so writing it
    // back switches the override off and the next read asks the material again.
    const AttributeIndex index = finish.GetIndex();
    surface.index = index.GetIndex();
    surface.overridden = index.GetFlag();
}

std::unique_ptr<Pattern> GetMaterialFill(int32_t part, int16_t material)
{
    if (part != 0 && part != 1 && part != 3)
        return nullptr;
    Fill fill = Material(AttributeIndex(material)).GetFill();
    if (fill.GetIndex().GetIndex() == 0)
        return nullptr;
    return std::make_unique<Fill>(fill);
}

std::unique_ptr<Pattern> GetStructureFill(int32_t part, uint32_t structureType, int16_t composite, int16_t material)
{
    if (part != 0 && part != 1 && part != 3)
        return nullptr;
    if (structureType != 1)
        return GetMaterialFill(part, material);
    const auto index = static_cast<int16_t>(std::abs(composite));
    if (index == 0)
        return nullptr;
    return std::make_unique<Composite>(
        AttributeVuve(index, Composite::kTypeCode, HostEnvironment::Get().GetSpecification()));
}

void SetStructureFill(const Pattern& fill, int32_t part, uint32_t& structureType, int16_t& composite)
{
    if (part != 0 && part != 3)
        return;
    // A composite's pattern index is its attribute index negated; the attribute must be one.
    const auto* given = dynamic_cast<const Composite*>(&fill);
    if (given == nullptr || given->GetVuve().GetIndex().GetIndex() < 1)
        return;
    structureType = 1;
    // The negated index goes in: attribute 12 is stored as -12, and GetStructureFill takes the
    // absolute value, so it finds attribute 12 again.
    composite = given->GetIndex().GetIndex();
}

LineStyle GetTwoLineStyles(int32_t part, int16_t contour, int16_t second)
{
    if (IsMainPart(part))
        return LineStyleOfIndex(contour);
    return LineStyleOfIndex(part == 3 ? second : int16_t{0});
}

void SetTwoLineStyles(const LineStyle& lineStyle, int32_t part, int16_t& contour, int16_t& second)
{
    if (IsMainPart(part))
        contour = IndexOf(lineStyle);
    // Not an else branch, because part 0 has to reach both assignments.
    if (part == 0 || part == 3)
        second = IndexOf(lineStyle);
}

// Callers must test for -1 before indexing the surfaces: GetRecordFinish then falls back on the
// material, and SetRecordFinish writes nothing.
int GetSurfaceOfPart(int32_t part, bool sideOnFirst)
{
    switch (part) {
    case 0:
    case 1:
        return 0;
    case 6:
        return sideOnFirst ? 0 : -1;
    case 5:
        return 1;
    case 7:
        return 2;
    default:
        return -1;
    }
}

int32_t GetContourHoleCount(const MorPolygon* contour) { return contour != nullptr ? contour->GetHoleCount() : 0; }

std::unique_ptr<MorPolygon> CloneContour(const MorPolygon* contour)
{
    return std::unique_ptr<MorPolygon>(contour != nullptr ? contour->Clone() : nullptr);
}

MorPoint GetContourReferencePoint(const MorPolygon* contour, double elevation)
{
    if (contour == nullptr || contour->GetSize() == 0)
        return MorPoint();
    const PolyPoint& first = *contour->GetVertex(0);
    return MorPoint(first.GetX(), first.GetY(), elevation);
}

bool FlagTriples::IsSet(int32_t part) const
{
    const uint8_t* triple = Triple(part);
    // Any nonzero byte counts as set: 1, 2, 1 passes and 1, 0, 1 does not.
    return triple[0] != 0 && triple[1] != 0 && triple[2] != 0;
}

uint8_t FlagTriples::Get(int32_t part, int byte) const { return Triple(part)[byte]; }

void FlagTriples::SetAll(uint8_t value, int32_t part)
{
    for (int byte = 0; byte < 3; ++byte)
        Set(value, part, byte);
}

void FlagTriples::Set(uint8_t value, int32_t part, int byte)
{
    // Both pointers lead into the record's own arrays, so the record must outlive this object.
    if (part == 0 || part == 1)
        main_[byte] = value;
    if (part == 0 || part == 6)
        other_[byte] = value;
}

}  // namespace morvaine
