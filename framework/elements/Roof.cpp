#include "framework/elements/Roof.h"

#include "framework/elements/KindRecord.h"
#include "framework/project/Memo.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/HostGuard.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/Vector3.h"
#include "host/acapi/Errors.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace morvaine {
namespace {

// A slope steeper than this either way decides which side of the pivot line the plane rises on.
constexpr double kRoofSlopeTolerance = 1e-5;

}  // namespace

// ---- Roof -------------------------------------------------------------------------------------------------

Roof::Roof(const API_Element& record, const ElementVuve& link, const API_ElementMemo* memo,
           const API_ElemPartId* partId)
    : ElementKind(record, RoofVuve(link, kSinglePlane))
{
    if (partId != nullptr)
        partId_ = *partId;
    if (memo != nullptr) {
        // The memo stays the host's: the store reads from it and writes into a record of its own.
        std::unique_ptr<MemoStore> store = std::make_unique<ElementMemoStore>(nullptr, memo);
        LoadMemo(acapi::kMemoEveryPart, store);
    }
}

Roof::Roof() : ElementKind(ElementVuve(element_id(kType, kSinglePlane), kSinglePlane)) { Roof::ApplyDefaults(); }

Roof::~Roof() = default;

std::unique_ptr<API_Element> Roof::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = CopyHostRecord(GetHostRecord(), GetVuve());
    GetPolygonCounts(record->roof.poly);
    return record;
}

int32_t Roof::GetRoofCount() { return 1; }

Roof* Roof::GetRoof(int32_t index) { return index == 0 ? this : nullptr; }

void Roof::SetThickness(double value) { Shelter::SetThickness(value / std::cos(GetSlopeAngle())); }

double Roof::GetSlopeAngle() { return Record().slopeAngle; }

Line Roof::GetPivotLine()
{
    const double elevation = GetElevation(true);
    return Line(MorPoint(Record().pivotBegin.x, Record().pivotBegin.y, elevation),
                MorPoint(Record().pivotEnd.x, Record().pivotEnd.y, elevation));
}

bool Roof::GetSideFlag() const { return Record().sideFlag != 0; }

void Roof::SetSlopeAngle(double angle) { Record().slopeAngle = angle; }

void Roof::SetPivotLine(const Line& line)
{
    Record().pivotBegin = API_Coord{line.GetStart().GetX(), line.GetStart().GetY()};
    Record().pivotEnd = API_Coord{line.GetEnd().GetX(), line.GetEnd().GetY()};
    SetElevation(line.GetStart().GetZ(), true);
}

void Roof::SetSideFlag(bool value) { Record().sideFlag = value ? 1 : 0; }

void Roof::ApplyDefaults()
{
    TakeRoofDefaults(kSinglePlane);
    partId_ = API_ElemPartId{};
}

std::unique_ptr<Plane> Roof::GetPlane()
{
    const Line pivot = GetPivotLine();
    const double slope = GetSlopeAngle();
    const bool side = GetSideFlag();
    const bool otherSide = (side && slope > kRoofSlopeTolerance) || (!side && slope < -kRoofSlopeTolerance);
    const double offset = otherSide ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    MorPoint normal;
    normal.MovePolar3D(1.0, pivot.GetAngle() + offset, std::numbers::pi / 2 - slope);
    return Plane::Create(pivot.GetStart(), Vector3(normal));
}

API_Polygon& Roof::GetContourCounts() { return Record().poly; }

// ---- RoofPivotMemo ----------------------------------------------------------------------------------------

const API_Polygon& RoofPivotMemo::GetReadCounts(MemoStore& /*store*/) { return GetPivotCounts(); }

// ---- PolyRoof ---------------------------------------------------------------------------------------------

PolyRoof::PolyRoof(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, RoofVuve(link, kPolygonal)), RoofPivotMemo(&record.roof.pivotPoly)
{
}

// A new polygonal roof is linked as one from the start, as its creator links one read from the host, so
// that it is stored as a polygonal roof.
PolyRoof::PolyRoof() : ElementKind(ElementVuve(element_id(kType, kPolygonal), kPolygonal))
{
    PolyRoof::ApplyDefaults();
}

PolyRoof::PolyRoof(const PolyRoof& other) : ElementKind(other), RoofPivotMemo(other) {}

PolyRoof::~PolyRoof() = default;

std::unique_ptr<API_Element> PolyRoof::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = CopyHostRecord(GetHostRecord(), GetVuve());
    BorderedPolygonMemo::GetPolygonCounts(record->roof.polyContour);
    RoofPivotMemo::GetPolygonCounts(record->roof.pivotPoly);
    return record;
}

void PolyRoof::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    auto& contour = static_cast<BorderedPolygonMemo&>(*this);
    auto& pivot = static_cast<RoofPivotMemo&>(*this);
    if (!MemoLoadOnDemand) {
        if (!contour.GetLoadedFlag() || !contour.IsLoaded())
            mask |= contour.GetMemoMask();
        if (!pivot.GetLoadedFlag() || !pivot.IsLoaded())
            mask |= kMemoMask;
    }
    // One memo holds both polygons; it is fetched here, so that a read the host refuses leaves both
    // unread, to be asked for again, where a roof the host does not hold has what it was given.
    const auto notInHost = [&contour, &pivot] {
        contour.SetLoadedFlag(true);
        pivot.SetLoadedFlag(true);
    };
    if (!FetchMemoToLoad(GetVuve(), mask, store, notInHost))
        return;
    Shelter::LoadMemo(mask, store);
    if ((mask & kMemoMask) != 0)
        pivot.ReadFrom(*store);
}

ElementMemoPtr PolyRoof::CreateHostMemo(uint32_t& mask)
{
    ElementMemoPtr memo = Shelter::CreateHostMemo(mask);
    if (memo == nullptr)
        return nullptr;
    ElementMemoStore store(std::move(memo));
    if (!RoofPivotMemo::WriteTo(store)) {
        mask = 0;
        return nullptr;
    }
    if (store.GetHandle(MemoPart::kPivotCoordinates) != nullptr)
        mask |= kMemoMask;
    return store.Release();
}

int32_t PolyRoof::GetRoofCount() { return Decompose() ? static_cast<int32_t>(roofs_->size()) : 0; }

Roof* PolyRoof::GetRoof(int32_t index)
{
    if (!Decompose() || index < 0 || index >= static_cast<int32_t>(roofs_->size()))
        return nullptr;
    return (*roofs_)[static_cast<RoofList::size_type>(index)];
}

double PolyRoof::GetSlopeAngle()
{
    const int32_t count = GetRoofCount();
    // A roof the host splits into no planes has no slope to average.
    if (count == 0)
        return 0.0;
    double sum = 0.0;
    for (int32_t index = 0; index < count; ++index)
        sum += GetRoof(index)->GetSlopeAngle();
    return sum / count;
}

MorPolygon* PolyRoof::GetPivotPolygon() { return RoofPivotMemo::GetPolygon(); }

const MorPolygon* PolyRoof::GetPivotPolygon() const { return RoofPivotMemo::GetPolygon(); }

void PolyRoof::SetPivotPolygon(std::unique_ptr<MorPolygon> polygon) { RoofPivotMemo::SetPolygon(std::move(polygon)); }

void PolyRoof::ApplyDefaults() { TakeRoofDefaults(kPolygonal); }

bool PolyRoof::Decompose()
{
    if (roofs_ != nullptr)
        return !roofs_->empty();
    // A roof not stored yet has no planes in the host, and one the host would not split tells nothing of
    // its planes: neither is kept, so that the roof is split once the host can do it.
    if (!GetGuid().IsValid())
        return false;
    auto roofs = std::make_unique<RoofList>();
    PolyRoofConverter converter(*roofs, GetVuve().GetDrawing());
    if (ACAPI_Element_Decompose(GetGuid().GetHostGuid(), &converter) != acapi::kNoError)
        return false;
    roofs_ = std::move(roofs);
    return !roofs_->empty();
}

API_Polygon& PolyRoof::GetContourCounts() { return Record().polyContour; }

API_Polygon& PolyRoof::GetPivotCounts() { return Record().pivotPoly; }

// ---- PolyRoofConverter ------------------------------------------------------------------------------------

GSErrCode PolyRoofConverter::AddPart(const API_Guid& /*partGuid*/, const API_ElemPartId& partId,
                                     const API_Element& partElement, const API_ElementMemo& partMemo)
{
    return RunGuarded(acapi::kNoError, [&] {
        if (partElement.header.typeID != Shelter::kType)
            return acapi::kNoError;
        auto roof = std::make_unique<Roof>(partElement, ElementVuve(partElement.header, drawing_), &partMemo, &partId);
        roofs_.push_back(roof.release());
        return acapi::kNoError;
    });
}

}  // namespace morvaine
