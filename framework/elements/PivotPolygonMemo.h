// The pivot polygon of a polygonal roof: the polygon over which its planes rise, kept in the element
// memo apart from the roof's contour, in arrays of its own with one pivot edge record per coordinate.
#pragma once

#include "framework/project/PolygonMemo.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// A vertex of a pivot polygon with the host's data of the edge that starts at it, kept whole.
class PivotPoint : public PolyPoint {
public:
    // At the origin, with the edge record cleared.
    PivotPoint() = default;
    PivotPoint(const MorPoint& point, double arcAngle, uint32_t id, const API_PivotPolyEdge& edge);
    PivotPoint(const PivotPoint& other) = default;
    PivotPoint& operator=(const PivotPoint& other) = default;

    // A PivotPoint with the same edge record.
    PivotPoint* Clone() const override;

    // The stored pivot edge record.
    virtual const API_PivotPolyEdge* GetEdgeData() const;
    void SetEdgeData(const API_PivotPolyEdge& edge) { edge_ = edge; }

private:
    API_PivotPolyEdge edge_{};
};

// The pivot polygon as a memo part (0x80000000): the memo's pivot coordinates, ends, arcs and vertex
// ids laid out as the polygon's own are, and its pivot edges, reached by the coordinate's index. The
// memo reads by a count record of its own unless an owner answers another.
class PivotPolygonMemo : public PolygonMemo {
public:
    static constexpr uint32_t kMemoMask = 0x80000000;

    // The count record from the given one; cleared for none.
    explicit PivotPolygonMemo(const API_Polygon* counts = nullptr);
    // The polygon, its counts and the count record.
    PivotPolygonMemo(const PivotPolygonMemo& other) = default;
    PivotPolygonMemo& operator=(const PivotPolygonMemo&) = delete;
    ~PivotPolygonMemo() override;

    // Nothing: the owning element loads its memo parts.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    uint32_t GetMemoMask() const override;
    // A PivotPoint with the pivot edge of the coordinate's index when the store has pivot edges (a
    // cleared record where the array does not reach); a plain PolyPoint otherwise.
    std::unique_ptr<PolyPoint> CreateVertex(const MorPoint& coordinate, int32_t vertexIndex, uint32_t vertexId,
                                            double arcAngle, MemoStore& store, int32_t coordinateIndex) override;
    // When a vertex is a PivotPoint, makes the pivot edge array (one cleared record per coordinate after
    // the header entry) in place of any there. True.
    bool AllocateVertexData(MemoStore& store, const API_Polygon& counts) override;
    // When the store has pivot edges: the vertex's record into the coordinate's entry, zeros for a
    // vertex that is no PivotPoint.
    void WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex) override;
    // The memo's own count record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // As the polygon's own arrays, but the pivot arrays: coordinates and vertex ids one entry more than
    // the coordinates, ends one more than the contours, the arcs (none without arcs). False for counts
    // without a coordinate or a contour.
    bool AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    // Locks the pivot arrays and hands out their data: false unless the counts give a coordinate and a
    // contour, the coordinates and ends are there, the arcs are there when the counts have arcs, and
    // each array present is long enough for the counts.
    bool GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    void UnlockHandles(MemoStore& store) override;

    const API_Polygon& GetPivotCounts() const { return pivotCounts_; }

private:
    API_Polygon pivotCounts_{};
};

}  // namespace morvaine
