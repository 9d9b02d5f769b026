/*
 * Moves a spline's points between the host's memo and a polygon, and reads and writes the pens,
 * line type and smoothing flag in its record. On reading, the number of points comes from the size
 * of the coordinate array, and each coordinate is paired with the direction entry of the same
 * index. On writing, both arrays are replaced and the directions are filled in vertex by vertex.
 * AllocateHandles ends in GetHandles, which leaves the arrays locked, so UnlockHandles has to
 * follow once the coordinates are done with. The smoothing flag must be settled before writing,
 * because it decides whether a direction array is made.
 */
#include "framework/elements/Spline.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Geometry.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the spline's own, and the arrows'.
std::array<PartPen, 2> SplinePens(API_SplineType& record)
{
    // The entries point into the record itself, so the table must not outlive it.
    return {{{1, &record.pen, true}, {Spline::kArrowPart, &record.arrowPen, false}}};
}

}  // namespace

// ---- SplinePoint ------------------------------------------------------------------------------------------

SplinePoint::SplinePoint(const MorPoint& point, const API_SplineDir& direction)
    : PolyPoint(point, 0.0, 0), direction_(direction)
{
}

// Keeps the direction record with the copy; WriteVertexData would write zeros for a plain
// PolyPoint. The caller owns the result.
SplinePoint* SplinePoint::Clone() const { return new SplinePoint(*this); }

// ---- SplinePolygonMemo ------------------------------------------------------------------------------------

SplinePolygonMemo::~SplinePolygonMemo() = default;

std::unique_ptr<PolyPoint> SplinePolygonMemo::CreateVertex(const MorPoint& coordinate, int32_t /*vertexIndex*/,
                                                           uint32_t /*vertexId*/, double /*arcAngle*/,
                                                           MemoStore& store, int32_t coordinateIndex)
{
    API_SplineDir direction{};
    const GSHandle directions = store.GetHandle(MemoPart::kSplineDirections);
    if (const auto* entry = GetHandleEntry<API_SplineDir>(directions, coordinateIndex))
        direction = *entry;
    return std::make_unique<SplinePoint>(coordinate, direction);
}

void SplinePolygonMemo::WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex)
{
    // With automatic smoothing AllocateHandles makes no direction array, so there is no entry to
    // fill.
    auto* entry = GetHandleEntry<API_SplineDir>(*target.GetHandleAddress(MemoPart::kSplineDirections), coordinateIndex);
    if (entry == nullptr)
        return;
    // A polygon given to the constructor may hold plain points; their entries are cleared
    // explicitly.
    const auto* point = dynamic_cast<const SplinePoint*>(&vertex);
    *entry = point != nullptr ? point->GetDirectionData() : API_SplineDir{};
}

bool SplinePolygonMemo::IsClosedPolygon() const { return false; }

API_Polygon& SplinePolygonMemo::GetPolygonCountsRecord() { return counts_; }

// Five entries give nCoords 4; one entry or none gives 0, still with one contour.
const API_Polygon& SplinePolygonMemo::GetReadCounts(MemoStore& store)
{
    const int64_t entries = GetHandleEntryCount<API_Coord>(store.GetHandle(MemoPart::kCoordinates));
    counts_ = API_Polygon{};
    // The coordinate array begins with its header entry.
    counts_.nCoords = entries > 1 ? static_cast<int32_t>(entries - 1) : 0;
    counts_.nSubPolys = 1;
    counts_.nArcs = 0;
    return counts_;
}

bool SplinePolygonMemo::AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    arrays = PolygonArrays{};
    if (counts.nCoords < 1)
        return false;
    // A spline's points have no arcs and make one path, whatever its polygon said.
    counts_.nCoords = counts.nCoords;
    counts_.nSubPolys = 1;
    counts_.nArcs = 0;
    // Four points need five entries, as index 0 is the header's.
    const GSSize entries = static_cast<GSSize>(counts_.nCoords) + 1;
    // An old direction array goes even when no new one follows, so directions of earlier points
    // cannot stay in the memo.
    GSHandle* directions = store.GetHandleAddress(MemoPart::kSplineDirections);
    if (*directions != nullptr)
        KillHandle(directions);
    if (!IsAutoSmooth())
        *directions = AllocateHandle(entries * static_cast<GSSize>(sizeof(API_SplineDir)));
    GSHandle* coordinates = store.GetHandleAddress(MemoPart::kCoordinates);
    if (*coordinates != nullptr)
        KillHandle(coordinates);
    *coordinates = AllocateHandle(entries * static_cast<GSSize>(sizeof(API_Coord)));
    // The size check there also turns a failed coordinate allocation into false.
    return GetHandles(store, counts_, arrays);
}

bool SplinePolygonMemo::GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    arrays = PolygonArrays{};
    if (counts.nCoords < 1)
        return false;
    const int64_t entries = static_cast<int64_t>(counts.nCoords) + 1;
    const GSHandle coordinates = store.GetHandle(MemoPart::kCoordinates);
    const GSHandle directions = store.GetHandle(MemoPart::kSplineDirections);
    // Checked before anything is locked, so a false return leaves nothing to unlock.
    if (GetHandleEntryCount<API_Coord>(coordinates) < entries)
        return false;
    LockHandle(coordinates);
    if (directions != nullptr)
        LockHandle(directions);
    // Taken only after locking, since an unlocked handle's block may move. It points at the header
    // entry, so the first point is at index 1.
    arrays.coordinates = reinterpret_cast<API_Coord*>(*coordinates);
    return true;
}

void SplinePolygonMemo::UnlockHandles(MemoStore& store)
{
    for (MemoPart part : {MemoPart::kCoordinates, MemoPart::kSplineDirections})
        if (GSHandle handle = store.GetHandle(part); handle != nullptr)
            UnlockHandle(handle);
}

// ---- Spline -----------------------------------------------------------------------------------------------

Spline::Spline(std::unique_ptr<MorPolygon> polygon) : ElementKind(kNewElement, NewLink())
{
    // The defaults replace the record, so they come before the caller's points are set.
    ApplyDefaults();
    SetPolygon(std::move(polygon));
}

Spline::~Spline() = default;

Pen Spline::GetPen(int32_t part) { return GetPartPen(SplinePens(Record()), part); }

LineStyle Spline::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? Record().lineType : int16_t{0});
}

int16_t Spline::SetPen(const Pen& pen, int32_t part) { return SetPartPen(SplinePens(Record()), pen, part); }

void Spline::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = IndexOf(lineStyle);
}

std::unique_ptr<MorPolygon> Spline::GetPolygon()
{
    // Qualified because the unqualified name would call this method again without end. The memo
    // part keeps its polygon and the caller gets a clone.
    const MorPolygon* points = PolygonMemo::GetPolygon();
    return std::unique_ptr<MorPolygon>(points != nullptr ? points->Clone() : nullptr);
}

void Spline::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Spline::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsCoordinates}};
    return CreateKindMemo(parts, mask);
}

bool Spline::IsAutoSmooth() const { return Record().autoSmooth; }

void Spline::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
