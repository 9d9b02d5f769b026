#include "framework/elements/BorderedPolygonMemo.h"

#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"

namespace morvaine {
namespace {

// A new cleared array of one entry per coordinate and the header entry, in place of any in the field.
template <typename Entry>
void MakeEdgeArray(GSHandle* field, const API_Polygon& counts)
{
    if (*field != nullptr)
        KillHandle(field);
    *field = AllocateHandle(static_cast<GSSize>((static_cast<int64_t>(counts.nCoords) + 1) *
                                                static_cast<int64_t>(sizeof(Entry))));
}

}  // namespace

// ---- BuiltPoint ------------------------------------------------------------------------------------------

BuiltPoint::BuiltPoint(const MorPoint& point, double arcAngle, uint32_t id, const API_EdgeTrim& edgeTrim,
                       int32_t edgeType, AttributeIndex sideSurface)
    : PolyPoint(point, arcAngle, id), edgeTrim_(edgeTrim), edgeType_(edgeType), sideSurface_(sideSurface)
{
}

BuiltPoint* BuiltPoint::Clone() const { return new BuiltPoint(*this); }

Finish BuiltPoint::GetSideFinish() const { return Finish(sideSurface_); }

// ---- BorderedPolygonMemo ---------------------------------------------------------------------------------

uint32_t BorderedPolygonMemo::GetMemoMask() const
{
    return HasEdgeTypes() ? kMaskWithEdgeTypes : kMaskWithoutEdgeTypes;
}

std::unique_ptr<PolyPoint> BorderedPolygonMemo::CreateVertex(const MorPoint& coordinate, int32_t /*vertexIndex*/,
                                                             uint32_t vertexId, double arcAngle, MemoStore& store,
                                                             int32_t coordinateIndex)
{
    const GSHandle trims = store.GetHandle(MemoPart::kEdgeTrims);
    const GSHandle edgeTypes = store.GetHandle(MemoPart::kRoofEdgeTypes);
    const GSHandle sides = store.GetHandle(MemoPart::kSideSurfaces);
    if (trims == nullptr && edgeTypes == nullptr && sides == nullptr)
        return std::make_unique<PolyPoint>(coordinate, arcAngle, vertexId);
    API_EdgeTrim trim{};
    if (const auto* entry = GetHandleEntry<API_EdgeTrim>(trims, coordinateIndex))
        trim = *entry;
    int32_t edgeType = 0;
    if (HasEdgeTypes())
        if (const auto* entry = GetHandleEntry<int32_t>(edgeTypes, coordinateIndex))
            edgeType = *entry;
    AttributeIndex side;
    if (const auto* entry = GetHandleEntry<API_OverriddenSurface>(sides, coordinateIndex))
        side = AttributeIndex(entry->index, entry->overridden != 0 ? 1 : 0);
    return std::make_unique<BuiltPoint>(coordinate, arcAngle, vertexId, trim, edgeType, side);
}

bool BorderedPolygonMemo::AllocateVertexData(MemoStore& store, const API_Polygon& counts)
{
    if (GetPolygon() == nullptr)
        return false;
    // Every per-edge array of the kind goes with the coordinates, as long as they are, whatever the
    // vertices carry: an array left out would keep the host's, of another contour or of data the element
    // cleared, and the host's entries would no longer meet the coordinates they belong to.
    MakeEdgeArray<API_EdgeTrim>(store.GetHandleAddress(MemoPart::kEdgeTrims), counts);
    MakeEdgeArray<API_OverriddenSurface>(store.GetHandleAddress(MemoPart::kSideSurfaces), counts);
    if (HasEdgeTypes())
        MakeEdgeArray<int32_t>(store.GetHandleAddress(MemoPart::kRoofEdgeTypes), counts);
    else if (GSHandle* types = store.GetHandleAddress(MemoPart::kRoofEdgeTypes); *types != nullptr)
        KillHandle(types);
    return true;
}

void BorderedPolygonMemo::WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex)
{
    const auto* built = dynamic_cast<const BuiltPoint*>(&vertex);
    if (auto* side = GetHandleEntry<API_OverriddenSurface>(*target.GetHandleAddress(MemoPart::kSideSurfaces),
                                                           coordinateIndex)) {
        const AttributeIndex surface = built != nullptr ? built->GetSideSurface() : AttributeIndex();
        *side = API_OverriddenSurface{surface.GetIndex(), surface.GetFlag(), 0};
    }
    if (auto* type = GetHandleEntry<int32_t>(*target.GetHandleAddress(MemoPart::kRoofEdgeTypes), coordinateIndex))
        *type = built != nullptr ? built->GetEdgeType() : 0;
    // The record goes back whole, the host's own field with it, so that a store keeps what the host
    // keeps there.
    if (auto* trim = GetHandleEntry<API_EdgeTrim>(*target.GetHandleAddress(MemoPart::kEdgeTrims), coordinateIndex))
        *trim = built != nullptr ? built->GetEdgeTrim() : API_EdgeTrim{};
}

ElementMemoPtr BorderedPolygonMemo::CreateContourMemo(uint32_t& mask)
{
    mask = 0;
    ElementMemoStore store;
    if (!WriteTo(store))
        return nullptr;
    mask = GetWrittenMask(store);
    return store.Release();
}

uint32_t BorderedPolygonMemo::GetWrittenMask(const MemoStore& store)
{
    uint32_t mask = 0;
    if (store.GetHandle(MemoPart::kCoordinates) != nullptr)
        mask |= acapi::kMemoPolygon;
    if (store.GetHandle(MemoPart::kRoofEdgeTypes) != nullptr)
        mask |= acapi::kMemoRoofEdgeTypes;
    if (store.GetHandle(MemoPart::kSideSurfaces) != nullptr)
        mask |= acapi::kMemoSideSurfaces;
    if (store.GetHandle(MemoPart::kEdgeTrims) != nullptr)
        mask |= acapi::kMemoEdgeTrims;
    return mask;
}

}  // namespace morvaine
