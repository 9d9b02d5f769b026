/*
 * Wraps the caller's arrays in a temporary memo store and lets the inherited ReadFrom build the
 * polygon. The result is then moved out to the caller.
 */
#include "framework/project/PolygonConstructor.h"

#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/ElementMemo.h"

namespace morvaine {

PolygonConstructor::PolygonConstructor() = default;

PolygonConstructor::~PolygonConstructor() = default;

void PolygonConstructor::LoadMemo(uint32_t /*mask*/, std::unique_ptr<MemoStore>& /*store*/) {}

const API_Polygon& PolygonConstructor::GetReadCounts(MemoStore& /*store*/) { return readCounts_; }

std::unique_ptr<MorPolygon> PolygonConstructor::ReadPolygon(const API_Polygon& counts, API_Coord** coordinates,
                                                            int32_t** ends, API_PolyArc** arcs)
{
    // Must come before ReadFrom, which fetches its counts through GetReadCounts.
    readCounts_ = counts;
    API_ElementMemo memo{};
    memo.coords = reinterpret_cast<GSHandle>(coordinates);
    memo.pends = reinterpret_cast<GSHandle>(ends);
    memo.parcs = reinterpret_cast<GSHandle>(arcs);
    ElementMemoStore store(&memo, nullptr);
    // The handles are the caller's.
    store.SetKeep(true);
    if (!ReadFrom(store))
        return nullptr;
    // Releasing also clears the loaded flag. For example, ends 0 and 5 with nCoords 5 yield four
    // vertices, since the closing point is dropped.
    return ReleasePolygon();
}

}  // namespace morvaine
