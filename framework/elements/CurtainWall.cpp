/*
 * Represents a curtain wall by a copy of its host record together with six kinds of memo parts:
 * the polygon, segments, frames, panels, junctions and accessories. Pens, line type and reference
 * points come from the record, fills from its material, and sizes and other quantities from the
 * host through the element's link. LoadMemo can read all six parts, while CreateHostMemo writes
 * back only the polygon, segments and frames. The polygon's counts live in the record but its
 * points in the memo, so CreateHostRecord refreshes the counts whenever a record is made for the
 * host.
 */
#include "framework/elements/CurtainWall.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/Fill.h"
#include "framework/project/Material.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <utility>

namespace morvaine {
namespace {

// Each call asks the host for the one field the member pointer names, so reading several
// quantities means several requests.
double CurtainWallQuantity(const ElementVuve& link, double API_CurtainWallQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::curtainWall, field);
}

// The pens of the record by part: the whole curtain wall sets the contour's and both cut-fill pens.
std::array<PartPen, 3> CurtainWallPens(API_CurtainWallType& wall)
{
    // The rows point into the given record, so the table is valid only as long as that record is.
    // Here parts 6 and 8 can be read as well as set, unlike in the column's table.
    return {{{1, &wall.contPen, true}, {6, &wall.cutFillPen, true}, {8, &wall.cutFillBackgroundPen, true}}};
}

// Tells LoadKindMemo and CreateKindMemo whether a store has this part's list. One template serves
// all five list kinds, since each names its block by kListPart.
template <typename Part>
bool HoldsCurtainWallParts(const MemoStore& store)
{
    return store.GetPartBlock(Part::kListPart) != nullptr;
}

}  // namespace

CurtainWall::CurtainWall(std::unique_ptr<MorPolygon> polygon) : ElementKind(kNewElement, NewLink())
{
    // The defaults come first because they replace the record; the given polygon is then set on
    // top. A null polygon leaves the defaults alone.
    ApplyDefaults();
    if (polygon != nullptr)
        SetPolygon(std::move(polygon));
}

CurtainWall::~CurtainWall() = default;

String CurtainWall::GetRecordText() const { return ReadRecordText(Record().recordText); }

void CurtainWall::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

bool CurtainWall::IsOnHomeStoreyOnly() const { return Record().storeyFlag == 0; }

double CurtainWall::GetQuantity16() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value3); }

double CurtainWall::GetCurtainWallQuantity2() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value4); }

double CurtainWall::GetCurtainWallQuantity3() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value5); }

double CurtainWall::GetCurtainWallQuantity4() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value6); }

double CurtainWall::GetCurtainWallQuantity5() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value7); }

double CurtainWall::GetCurtainWallQuantity6() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value8); }

double CurtainWall::GetCurtainWallQuantity7() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value9); }

double CurtainWall::GetCurtainWallQuantity8() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value10); }

double CurtainWall::GetCurtainWallQuantity9() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value11); }

double CurtainWall::GetQuantity17() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::value12); }

// Length and height are the host's computed quantities, not fields of the record copy.
double CurtainWall::GetLength() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::length); }

double CurtainWall::GetHeight() { return CurtainWallQuantity(GetVuve(), &API_CurtainWallQuantity::height); }

double CurtainWall::GetCurtainWallQuantity1() { return GetQuantity16(); }

Pen CurtainWall::GetPen(int32_t part)
{
    // Without its own cut-fill pens the wall shows those of its material, so the table must not be
    // consulted for parts 6 and 8. With the flag set, or for another part, the record's pens
    // answer.
    if (Record().ownCutFillPens == 0 && (part == 6 || part == 8)) {
        Material material{AttributeIndex(Record().material)};
        return part == 6 ? material.GetFillPen() : material.GetFillBackgroundPen();
    }
    return GetPartPen(CurtainWallPens(Record()), part);
}

LineStyle CurtainWall::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? static_cast<int16_t>(Record().contLineType) : int16_t{0});
}

std::unique_ptr<Pattern> CurtainWall::GetFill(int32_t part)
{
    if (!IsMainPart(part))
        return nullptr;
    Fill fill = Material(AttributeIndex(Record().material)).GetFill();
    // Index 0 means the material has no fill, which callers see as null. Otherwise they receive a
    // new Fill that they own.
    if (fill.GetIndex().GetIndex() == 0)
        return nullptr;
    return std::make_unique<Fill>(fill);
}

int16_t CurtainWall::SetPen(const Pen& pen, int32_t part) { return SetPartPen(CurtainWallPens(Record()), pen, part); }

void CurtainWall::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

void CurtainWall::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().contLineType = static_cast<uint16_t>(IndexOf(lineStyle));
}

MorPoint CurtainWall::GetReferencePoint() { return MorPoint(Record().refPoint); }

std::unique_ptr<API_Element> CurtainWall::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // The base fills the record from the copy; the counts are then taken from the polygon held
    // now, so that they agree with the coordinates CreateHostMemo writes.
    GetPolygonCounts(record->curtainWall.poly);
    return record;
}

void CurtainWall::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // Each entry pairs the base that reads a part with its mask bit and a test for that part in
    // the store. The casts select the right base subobject, as the class has one for each part.
    const KindMemoPart parts[] = {
        {static_cast<AccessoryMemo*>(this), CurtainWallAccessory::kListMask, &HoldsCurtainWallParts<CurtainWallAccessory>},
        {static_cast<FrameMemo*>(this), CurtainWallFrame::kListMask, &HoldsCurtainWallParts<CurtainWallFrame>},
        {static_cast<JunctionMemo*>(this), CurtainWallJunction::kListMask, &HoldsCurtainWallParts<CurtainWallJunction>},
        {static_cast<PanelMemo*>(this), CurtainWallPanel::kListMask, &HoldsCurtainWallParts<CurtainWallPanel>},
        {static_cast<PolygonMemo*>(this), acapi::kMemoPolygon, &HoldsCoordinates},
        {static_cast<SegmentMemo*>(this), CurtainWallSegment::kListMask, &HoldsCurtainWallParts<CurtainWallSegment>}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr CurtainWall::CreateHostMemo(uint32_t& mask)
{
    // The panels, junctions and accessories are not written: the host keeps those the curtain wall has,
    // since the mask does not name them.
    const KindMemoPart parts[] = {
        {static_cast<PolygonMemo*>(this), acapi::kMemoPolygon, &HoldsCoordinates},
        {static_cast<SegmentMemo*>(this), CurtainWallSegment::kListMask, &HoldsCurtainWallParts<CurtainWallSegment>},
        {static_cast<FrameMemo*>(this), CurtainWallFrame::kListMask, &HoldsCurtainWallParts<CurtainWallFrame>}};
    return CreateKindMemo(parts, mask);
}

void CurtainWall::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // The outline is closed before it is stored, so an open polygon from the caller is accepted.
    // Null is passed on unchanged.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    PolygonMemo::SetPolygon(std::move(polygon));
}

// The counts come from the record and not from the store, so the record must belong to the same
// state of the element as the memo being read.
const API_Polygon& CurtainWall::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

ElementVuve CurtainWall::GetOwnerVuve() const { return GetVuve(); }

double CurtainWall::GetCurtainWallValue1() { return Record().value1; }

// The vertex carries the sweep of the reference edge. GetArcAngle gives 0, so GetReferenceEdge is
// a straight line from refPoint to endPoint.
PolyPoint CurtainWall::GetEndVertex() { return PolyPoint(MorPoint(Record().endPoint), GetArcAngle(), 0); }

double CurtainWall::GetCurtainWallValue2() { return 0.0; }

double CurtainWall::GetArcAngle() { return 0.0; }

PolyEdge CurtainWall::GetReferenceEdge() { return PolyEdge(GetReferencePoint(), GetEndVertex()); }

uint32_t CurtainWall::GetCurtainWallValue3() { return Record().value3; }

void CurtainWall::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
