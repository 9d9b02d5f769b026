/*
 * Moves a pivot polygon between its vertices and the arrays of a memo store, as the pivot version
 * of the polygon memo's steps. For reading, GetReadCounts gives the sizes, GetHandles checks and
 * locks the arrays, and CreateVertex adds the edge data to each point. For writing,
 * AllocateHandles and AllocateVertexData make the arrays before WriteVertexData fills in the
 * edges. Either way UnlockHandles must follow once the array pointers are no longer needed.
 */
#include "framework/elements/PivotPolygonMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"

namespace morvaine {
namespace {

// The arrays that GetHandles locks and UnlockHandles releases. The pivot edges are left out
// because they are reached entry by entry through GetHandleEntry.
constexpr MemoPart kPivotParts[] = {MemoPart::kPivotCoordinates, MemoPart::kPivotEnds, MemoPart::kPivotArcs,
                                    MemoPart::kPivotVertexIds};

// The handle holds at least that many entries of the size.
bool PivotHolds(GSHandle handle, int64_t entries, size_t entrySize)
{
    // A handle with an empty block counts as absent. The product is taken in 64 bits so that a
    // large count cannot wrap: 6 vertex ids of 4 bytes need 24 bytes.
    return handle != nullptr && *handle != nullptr &&
           static_cast<int64_t>(GetHandleSize(handle)) >= entries * static_cast<int64_t>(entrySize);
}

// A new cleared handle of that many bytes in the field, in place of the one there.
void ReplacePivotArray(GSHandle* field, int64_t bytes)
{
    if (*field != nullptr)
        KillHandle(field);
    *field = AllocateHandle(static_cast<GSSize>(bytes));
}

}  // namespace

// ---- PivotPoint ------------------------------------------------------------------------------------------

PivotPoint::PivotPoint(const MorPoint& point, double arcAngle, uint32_t id, const API_PivotPolyEdge& edge)
    : PolyPoint(point, arcAngle, id), edge_(edge)
{
}

// Keeps the dynamic type in copies. A copy made as a plain PolyPoint would fail the casts in
// AllocateVertexData and WriteVertexData, and its edge record would be lost. The caller owns the
// new point.
PivotPoint* PivotPoint::Clone() const { return new PivotPoint(*this); }

const API_PivotPolyEdge* PivotPoint::GetEdgeData() const { return &edge_; }

// ---- PivotPolygonMemo ------------------------------------------------------------------------------------

PivotPolygonMemo::PivotPolygonMemo(const API_Polygon* counts)
{
    if (counts != nullptr)
        pivotCounts_ = *counts;
}

PivotPolygonMemo::~PivotPolygonMemo() = default;

void PivotPolygonMemo::LoadMemo(uint32_t /*mask*/, std::unique_ptr<MemoStore>& /*store*/) {}

uint32_t PivotPolygonMemo::GetMemoMask() const { return kMemoMask; }

std::unique_ptr<PolyPoint> PivotPolygonMemo::CreateVertex(const MorPoint& coordinate, int32_t /*vertexIndex*/,
                                                          uint32_t vertexId, double arcAngle, MemoStore& store,
                                                          int32_t coordinateIndex)
{
    const GSHandle edges = store.GetHandle(MemoPart::kPivotEdges);
    // Plain points keep the absence of edges intact: when they are written back,
    // AllocateVertexData finds no PivotPoint and makes no edge array.
    if (edges == nullptr)
        return std::make_unique<PolyPoint>(coordinate, arcAngle, vertexId);
    API_PivotPolyEdge edge{};
    if (const API_PivotPolyEdge* entry = GetHandleEntry<API_PivotPolyEdge>(edges, coordinateIndex))
        edge = *entry;
    return std::make_unique<PivotPoint>(coordinate, arcAngle, vertexId, edge);
}

bool PivotPolygonMemo::AllocateVertexData(MemoStore& store, const API_Polygon& counts)
{
    const MorPolygon* polygon = GetPolygon();
    // One PivotPoint in the outline or in a hole is enough to need the whole array, so the scan
    // stops at the first one found.
    bool anyPivot = false;
    auto scan = [&](const MorPolygon& contour) {
        for (int32_t index = 0; index < contour.GetSize() && !anyPivot; ++index)
            anyPivot = dynamic_cast<const PivotPoint*>(contour.GetVertex(index)) != nullptr;
    };
    if (polygon != nullptr) {
        scan(*polygon);
        for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
            scan(*polygon->GetHole(hole));
    }
    GSHandle* edges = store.GetHandleAddress(MemoPart::kPivotEdges);
    // With nCoords 5 the array gets 6 records, entry 0 being the header entry. Without a
    // PivotPoint an older array is dropped, since its edges would otherwise be attached to the new
    // vertices on the next read.
    if (anyPivot)
        ReplacePivotArray(edges, (static_cast<int64_t>(counts.nCoords) + 1) *
                                     static_cast<int64_t>(sizeof(API_PivotPolyEdge)));
    else if (*edges != nullptr)
        KillHandle(edges);
    return true;
}

void PivotPolygonMemo::WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex)
{
    // Depends on AllocateVertexData having run for this store; if it made no array, there is no
    // entry to fill.
    auto* entry = GetHandleEntry<API_PivotPolyEdge>(*target.GetHandleAddress(MemoPart::kPivotEdges), coordinateIndex);
    if (entry == nullptr)
        return;
    const auto* pivot = dynamic_cast<const PivotPoint*>(&vertex);
    *entry = pivot != nullptr ? *pivot->GetEdgeData() : API_PivotPolyEdge{};
}

const API_Polygon& PivotPolygonMemo::GetReadCounts(MemoStore& /*store*/) { return pivotCounts_; }

bool PivotPolygonMemo::AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    // Checked before any array is replaced, so refused counts leave the store as it was.
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    // For nCoords 5, nSubPolys 1 and nArcs 0 this makes 6 coordinates, 6 vertex ids and 2 ends,
    // and removes any old arcs. Arcs have no extra leading entry.
    const int64_t coordinates = static_cast<int64_t>(counts.nCoords) + 1;
    ReplacePivotArray(store.GetHandleAddress(MemoPart::kPivotCoordinates),
                      coordinates * static_cast<int64_t>(sizeof(API_Coord)));
    ReplacePivotArray(store.GetHandleAddress(MemoPart::kPivotEnds),
                      (static_cast<int64_t>(counts.nSubPolys) + 1) * static_cast<int64_t>(sizeof(int32_t)));
    ReplacePivotArray(store.GetHandleAddress(MemoPart::kPivotVertexIds),
                      coordinates * static_cast<int64_t>(sizeof(uint32_t)));
    GSHandle* arcs = store.GetHandleAddress(MemoPart::kPivotArcs);
    if (counts.nArcs > 0)
        ReplacePivotArray(arcs, static_cast<int64_t>(counts.nArcs) * static_cast<int64_t>(sizeof(API_PolyArc)));
    else if (*arcs != nullptr)
        KillHandle(arcs);
    // The new arrays pass the same checks as read ones and come back locked, so a successful call
    // needs UnlockHandles too.
    return GetHandles(store, counts, arrays);
}

bool PivotPolygonMemo::GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    // Cleared before the checks, so a failed call leaves no pointers from an earlier one.
    arrays = PolygonArrays{};
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    const GSHandle coordinates = store.GetHandle(MemoPart::kPivotCoordinates);
    const GSHandle ends = store.GetHandle(MemoPart::kPivotEnds);
    const GSHandle arcs = store.GetHandle(MemoPart::kPivotArcs);
    const GSHandle vertexIds = store.GetHandle(MemoPart::kPivotVertexIds);
    const int64_t entries = static_cast<int64_t>(counts.nCoords) + 1;
    // All checks come before the locking, so returning false leaves nothing locked. Vertex ids may
    // be missing, but ids that are too short for the counts are refused.
    if (!PivotHolds(coordinates, entries, sizeof(API_Coord)) ||
        !PivotHolds(ends, static_cast<int64_t>(counts.nSubPolys) + 1, sizeof(int32_t)) ||
        (counts.nArcs > 0 && !PivotHolds(arcs, counts.nArcs, sizeof(API_PolyArc))) ||
        (vertexIds != nullptr && !PivotHolds(vertexIds, entries, sizeof(uint32_t))))
        return false;
    // Locked before the blocks are dereferenced, because an unlocked handle's block may move and
    // leave the pointers below dangling.
    for (MemoPart part : kPivotParts)
        if (GSHandle handle = store.GetHandle(part); handle != nullptr)
            LockHandle(handle);
    arrays.coordinates = reinterpret_cast<API_Coord*>(*coordinates);
    arrays.ends = reinterpret_cast<int32_t*>(*ends);
    arrays.arcs = counts.nArcs > 0 ? reinterpret_cast<API_PolyArc*>(*arcs) : nullptr;
    arrays.vertexIds = vertexIds != nullptr ? reinterpret_cast<uint32_t*>(*vertexIds) : nullptr;
    return true;
}

void PivotPolygonMemo::UnlockHandles(MemoStore& store)
{
    // Walks the same list as GetHandles and skips missing handles, which keeps locks and unlocks
    // paired as long as no array is replaced in between. The pointers in PolygonArrays must not be
    // used afterwards.
    for (MemoPart part : kPivotParts)
        if (GSHandle handle = store.GetHandle(part); handle != nullptr)
            UnlockHandle(handle);
}

}  // namespace morvaine
