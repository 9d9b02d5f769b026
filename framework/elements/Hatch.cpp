/*
 * Answers a fill's attributes from its copy of the host record and keeps its outline apart, in the
 * polygon memo part. The two meet in two places: reading the polygon takes its counts from the
 * record, and building a host record writes the current polygon's counts into the new one.
 * Polygons set here are closed on the way in, and callers asking for the outline get a clone.
 * Areas and the holes' edge length are queried through the element's link.
 */
#include "framework/elements/Hatch.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/Quantities.h"

#include <array>

namespace morvaine {
namespace {

double HatchQuantity(const ElementVuve& link, double API_HatchQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::hatch, field);
}

// The pens of the record by part: the contour's, the fill pattern's and the background's, all three set
// for the whole fill.
std::array<PartPen, 3> HatchPens(API_HatchType& record)
{
    // Setting part 0 changes all three pens, because each row has its flag set; setting part 6
    // changes the fill pen alone.
    return {{{1, &record.pen, true},
             {Hatch::kFillPenPart, &record.fillPen, true},
             {Hatch::kBackgroundPenPart, &record.backgroundPen, true}}};
}

}  // namespace

Hatch::Hatch(std::unique_ptr<MorPolygon> polygon) : ElementKind(kNewElement, NewLink())
{
    // The defaults come first, since they replace the record as a whole; the polygon then goes in
    // on top of them.
    ApplyDefaults();
    SetPolygon(std::move(polygon));
}

Hatch::~Hatch() = default;

String Hatch::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Hatch::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

double Hatch::GetQuantity17() { return HatchQuantity(GetVuve(), &API_HatchQuantity::surface); }

double Hatch::GetQuantity25() { return HatchQuantity(GetVuve(), &API_HatchQuantity::holesPerimeter); }

double Hatch::GetQuantity23() { return HatchQuantity(GetVuve(), &API_HatchQuantity::holesSurface); }

int32_t Hatch::GetHoleCount()
{
    // This is a clone made only to be counted, so a caller that needs the outline as well does
    // better to take GetPolygon once and count its holes itself.
    const std::unique_ptr<MorPolygon> polygon = GetPolygon();
    return polygon != nullptr ? polygon->GetHoleCount() : 0;
}

Pen Hatch::GetPen(int32_t part) { return GetPartPen(HatchPens(Record()), part); }

LineStyle Hatch::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? Record().lineType : int16_t{0});
}

std::unique_ptr<Pattern> Hatch::GetFill(int32_t part)
{
    // Index 0 stands for no fill, so it gives null and no Fill object is made for it.
    if (!IsMainPart(part) || Record().fill == 0)
        return nullptr;
    return std::make_unique<Fill>(AttributeVuve(Record().fill, Fill::kTypeCode, nullptr));
}

std::unique_ptr<TextStyle> Hatch::GetTextStyle(int32_t part)
{
    if (!IsMainPart(part))
        return nullptr;
    return std::make_unique<TextStyle>(Record().textStyle);
}

int16_t Hatch::SetPen(const Pen& pen, int32_t part) { return SetPartPen(HatchPens(Record()), pen, part); }

void Hatch::SetFill(const Pattern& fill, int32_t part)
{
    const int16_t index = fill.GetIndex().GetIndex();
    // A pattern with index 0 or below is ignored, so this setter cannot clear the fill: a record
    // with fill 5 keeps 5.
    if (IsMainPart(part) && index >= 1)
        Record().fill = index;
}

void Hatch::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = IndexOf(lineStyle);
}

void Hatch::SetTextStyle(const TextStyle& style, int32_t part)
{
    if (IsMainPart(part))
        style.WriteTo(Record().textStyle);
}

std::unique_ptr<MorPolygon> Hatch::GetPolygon()
{
    // The base name is required. Without it the call would find this method again and recurse
    // without end.
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    return std::unique_ptr<MorPolygon>(polygon != nullptr ? polygon->Clone() : nullptr);
}

std::unique_ptr<API_Element> Hatch::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // The counts go into the new record only; the element's own copy keeps the ones it had.
    GetPolygonCounts(record->hatch.poly);
    return record;
}

void Hatch::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Hatch::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    return CreateKindMemo(parts, mask);
}

// These counts describe the polygon as the record last knew it, so the record must belong to the
// same state of the element as the memo being read.
const API_Polygon& Hatch::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

void Hatch::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // Closing happens while the polygon is still owned here, before the move leaves the pointer
    // empty. Null skips it and is passed on, which leaves the fill without a polygon.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    PolygonMemo::SetPolygon(std::move(polygon));
}

bool Hatch::GetFlag2() const { return Record().hatchFlag; }

double Hatch::GetSpareValue() const { return 0.0; }

void Hatch::SetFlag2(bool flag) { Record().hatchFlag = flag; }

void Hatch::SetSpareValue(double /*value*/) {}

void Hatch::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
