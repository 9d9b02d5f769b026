// What the kinds of modelled shapes (meshes, shells, free-form elements; roofs keep the same rules) share
// of their attributes: a building material that answers for every part the record does not override (the
// cut fill's pens until the record's own apply, each surface that is not overridden, the cut fill), the
// level of the home storey their elevations are measured from, and the two flag triples of their records.
#pragma once

#include "framework/elements/KindRecord.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace morvaine {

class Element;
class MorPolygon;

// The parts whose pens are the cut fill's and its background's.
inline constexpr int32_t kCutFillPenPart = 11;
inline constexpr int32_t kCutFillBackgroundPenPart = 12;

// The pen of the part: parts 11 and 12 are the building material's cut-fill pens until the record's own
// apply (ownCutFillPens); every other part as GetPartPen answers it.
Pen GetMaterialPartPen(std::span<const PartPen> pens, int32_t part, bool ownCutFillPens, int16_t material);
// The record's surface when it overrides the material's (surface not null, its flag set); otherwise the
// building material's surface, its flag clear.
Finish GetOverriddenFinish(const API_OverriddenSurface* surface, int16_t material);
// The surface takes the finish's index and override flag.
void SetOverriddenFinish(API_OverriddenSurface& surface, const Finish& finish);
// Parts 0, 1 and 3: a new Fill of the building material's cut fill; null for fill 0 or any other part.
std::unique_ptr<Pattern> GetMaterialFill(int32_t part, int16_t material);

// Of a record whose cut is filled by a composite (structure type 1) or by its building material: parts 0,
// 1 and 3 a new Composite of the composite's index (either sign names it), else a new Fill of the
// material's cut fill; null for index 0 or any other part.
std::unique_ptr<Pattern> GetStructureFill(int32_t part, uint32_t structureType, int16_t composite, int16_t material);
// Parts 0 and 3, a Composite of a stored composite (attribute index 1 or more): the record becomes a
// composite structure of it, keeping its pattern index. A plain fill, or any other part, changes nothing.
void SetStructureFill(const Pattern& fill, int32_t part, uint32_t& structureType, int16_t& composite);

// The pens of a shell's or a free-form element's record by part: part 0 sets the contour's, the pens of
// parts 6, 8 and 10 and both cut-fill pens; each part its own.
template <typename Record>
std::array<PartPen, 6> GetBodyShapePens(Record& record)
{
    return {{{1, &record.contPen, true},
             {6, &record.pen6, true},
             {8, &record.pen8, true},
             {10, &record.pen10, true},
             {kCutFillPenPart, &record.cutFillPen, true},
             {kCutFillBackgroundPenPart, &record.cutFillBackgroundPen, true}}};
}

// Of a record with two line types: parts 0 and 1 the contour's, part 3 the second; line type 0 for any
// other part. Setting part 0 sets both.
LineStyle GetTwoLineStyles(int32_t part, int16_t contour, int16_t second);
void SetTwoLineStyles(const LineStyle& lineStyle, int32_t part, int16_t& contour, int16_t& second);

// Which of a record's three surfaces a part names: parts 0 and 1 the first (and part 6 too where the
// record's side shares it), 5 the second, 7 the third; none (-1) for any other part.
int GetSurfaceOfPart(int32_t part, bool sideOnFirst);

// The forms of the rules above for a record that names its fields alike (ownCutFillPens, material,
// surfaces, contLineType, structureType, composite).
template <typename Record>
Pen GetRecordPartPen(std::span<const PartPen> pens, const Record& record, int32_t part)
{
    return GetMaterialPartPen(pens, part, record.ownCutFillPens != 0, record.material);
}

// The finish of the record's surface (none for -1), or the building material's.
template <typename Record>
Finish GetRecordFinish(const Record& record, int surface)
{
    return GetOverriddenFinish(surface >= 0 ? &record.surfaces[surface] : nullptr, record.material);
}

template <typename Record>
void SetRecordFinish(Record& record, const Finish& finish, int surface)
{
    if (surface >= 0)
        SetOverriddenFinish(record.surfaces[surface], finish);
}

// The main parts draw with the contour's line type; any other part with line type 0 and sets nothing.
template <typename Record>
LineStyle GetContourLineStyle(const Record& record, int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? record.contLineType : int16_t{0});
}

template <typename Record>
void SetContourLineStyle(Record& record, const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        record.contLineType = IndexOf(lineStyle);
}

template <typename Record>
std::unique_ptr<Pattern> GetRecordStructureFill(const Record& record, int32_t part)
{
    return GetStructureFill(part, record.structureType, record.composite, record.material);
}

template <typename Record>
void SetRecordStructureFill(Record& record, const Pattern& fill, int32_t part)
{
    SetStructureFill(fill, part, record.structureType, record.composite);
}

// Of an element's contour, which it may not have yet: its hole count, 0 without one, and a copy of it,
// null without one.
int32_t GetContourHoleCount(const MorPolygon* contour);
std::unique_ptr<MorPolygon> CloneContour(const MorPolygon* contour);
// The first vertex of the contour in plan at the elevation: an element's reference point. The origin
// without a contour or with an empty one.
MorPoint GetContourReferencePoint(const MorPolygon* contour, double elevation);

// The two flag triples of a record: three flag bytes of the main part (1) and three of the other part
// (6). A getter reads the main triple for part 1 and the other for any other part; a setter writes the
// main one for part 1, the other for part 6, both for part 0, and nothing for another part.
class FlagTriples {
public:
    FlagTriples(uint8_t (&main)[3], uint8_t (&other)[3]) : main_(main), other_(other) {}

    // All three bytes of the part's triple are set.
    bool IsSet(int32_t part) const;
    // The byte (0 to 2) of the part's triple.
    uint8_t Get(int32_t part, int byte) const;
    // Every byte of the part's triple.
    void SetAll(uint8_t value, int32_t part);
    void Set(uint8_t value, int32_t part, int byte);

private:
    uint8_t* Triple(int32_t part) const { return part == 1 ? main_ : other_; }

    uint8_t* main_;
    uint8_t* other_;
};

// The flag triples of a record with mainTriple and otherTriple; a const element hands out its record's
// triples to setters as well, so the record is taken as it is.
template <typename Record>
FlagTriples GetRecordTriples(const Record& record)
{
    auto& writable = const_cast<Record&>(record);
    return FlagTriples(writable.mainTriple, writable.otherTriple);
}

}  // namespace morvaine
