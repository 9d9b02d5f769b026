/*
 * Keeps an open path in two places that must agree: the host record holds the pens, the line type
 * and the coordinate counts, the polygon memo part the coordinates. Loading takes the counts from
 * the record; storing goes the other way, as CreateHostRecord writes the counts of the path into
 * the new record.
 */
#include "framework/elements/PolyLine.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/geometry/MorPolygon.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the path's own, and the arrows'.
std::array<PartPen, 2> PolyLinePens(API_PolyLineType& record)
{
    // The false keeps the arrows' pen out of a change to part 0, so only part 17 reaches it.
    return {{{1, &record.pen, true}, {PolyLine::kArrowPart, &record.arrowPen, false}}};
}

}  // namespace

PolyLine::PolyLine(std::unique_ptr<MorPolygon> polygon) : ElementKind(kNewElement, NewLink())
{
    // The defaults replace the whole record, so they come before the path is set.
    ApplyDefaults();
    SetPolygon(std::move(polygon));
}

PolyLine::~PolyLine() = default;

Pen PolyLine::GetPen(int32_t part) { return GetPartPen(PolyLinePens(Record()), part); }

LineStyle PolyLine::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? Record().lineType : int16_t{0});
}

int16_t PolyLine::SetPen(const Pen& pen, int32_t part) { return SetPartPen(PolyLinePens(Record()), pen, part); }

void PolyLine::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = IndexOf(lineStyle);
}

std::unique_ptr<MorPolygon> PolyLine::GetPolygon()
{
    // The qualified name reaches the memo part's own polygon; plain GetPolygon would call this
    // method again without end.
    const MorPolygon* path = PolygonMemo::GetPolygon();
    return std::unique_ptr<MorPolygon>(path != nullptr ? path->Clone() : nullptr);
}

std::unique_ptr<API_Element> PolyLine::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    GetPolygonCounts(record->polyLine.poly);
    return record;
}

void PolyLine::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr PolyLine::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    return CreateKindMemo(parts, mask);
}

bool PolyLine::IsClosedPolygon() const { return false; }

const API_Polygon& PolyLine::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

bool PolyLine::GetFlag1() const { return Record().lineFlag; }

void PolyLine::SetFlag1(bool flag) { Record().lineFlag = flag; }

void PolyLine::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
