// The memo part of an element's polygon: a MorPolygon read from and written to the polygon arrays of
// the host's element memo.
//
// The host's polygon format: the coordinate, sub-polygon end, vertex-id and height arrays count from 1,
// after a header entry 0; the arc array counts from 0, one entry per arc.
//   coordinates: entry 0 is (0, 0) for a closed polygon and (-1, 0) for an open path; then the outer
//     contour, then each hole in order; a closed polygon repeats each contour's first vertex after it.
//   sub-polygon ends: entry 0 is 0; entry c is the index of the last coordinate of contour c.
//   arcs: {begin index, end index, arc angle} for each edge whose end vertex turns by more than the
//     geometry tolerance; the closing edge's arc is its first vertex's.
//   vertex ids: entry 0 is the polygon's last vertex id; entry k the id of the vertex at coordinate k.
//   heights: entry k is the height (z) of the vertex at coordinate k, when the memo has the array.
// A contour with a closing point is read from its second coordinate up to its closing one, so the
// vertex list read back starts with the vertex written second and ends with the one written first. A
// kind that keeps data of its own per coordinate reaches it through the hooks by coordinate index, so
// the rotation never moves such data from one vertex to another.
#pragma once

#include "framework/project/Memo.h"
#include "host/acapi/Geometry.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class MorPoint;
class MorPolygon;
class PolyPoint;

// The data of the polygon arrays a memo reads or writes, each null when the record has no such array.
struct PolygonArrays {
    API_Coord* coordinates = nullptr;
    int32_t* ends = nullptr;
    API_PolyArc* arcs = nullptr;
    uint32_t* vertexIds = nullptr;
    double* heights = nullptr;
};

class PolygonMemo : public Memo {
public:
    PolygonMemo();
    // A copy of the other's polygon, counts and vertex-id flag.
    PolygonMemo(const PolygonMemo& other);
    PolygonMemo& operator=(const PolygonMemo& other);
    ~PolygonMemo() override;

    // A polygon is held and is valid (crossings not checked).
    bool IsLoaded() const override;
    // Writes the held polygon (loaded first when needed) into the store's polygon arrays; false
    // without a polygon, or when a hook refuses the counts or the arrays.
    bool WriteTo(MemoStore& store) override;
    // Rebuilds the polygon from the store's arrays by the counts GetReadCounts gives. False, holding no
    // polygon, when an array is missing or shorter than the counts need, an arc entry names
    // coordinates outside the arrays, or a contour's counts do not fit.
    bool ReadFrom(MemoStore& store) override;

    // Takes the polygon (deleting the one held unless it is the same) and marks the memo loaded.
    virtual void SetPolygon(std::unique_ptr<MorPolygon> polygon);
    // Gives a copy of the polygon to SetPolygon, so that the kind's own setter takes it as it takes any
    // polygon (closing or opening it); answers the polygon the memo keeps then.
    virtual MorPolygon* SetPolygonCopy(const MorPolygon& polygon);
    // The memo bits of the part.
    virtual uint32_t GetMemoMask() const;
    // A new vertex for ReadFrom from the coordinate (with its height as z), the index of the vertex in
    // its contour, its id and the arc angle of the edge that ends at it; the store read from and the
    // coordinate's index in it. A kind may make a vertex of its own type.
    virtual std::unique_ptr<PolyPoint> CreateVertex(const MorPoint& coordinate, int32_t vertexIndex, uint32_t vertexId,
                                                    double arcAngle, MemoStore& store, int32_t coordinateIndex);
    // Whether WriteTo may write the polygon with these counts; true.
    virtual bool CheckCounts(const API_Polygon& counts, MemoStore& store);
    // After a successful ReadFrom; nothing.
    virtual void OnRead();
    // Contours are closed and written with a closing point, holes included; a kind whose polygon is an
    // open path answers false.
    virtual bool IsClosedPolygon() const;
    // The count record WriteTo fills: the memo's own; a kind may answer the one in its host record.
    virtual API_Polygon& GetPolygonCountsRecord();
    // The count record by which ReadFrom reads the store: the kinds answer the one in their host record.
    virtual const API_Polygon& GetReadCounts(MemoStore& store) = 0;
    // Makes the arrays of the counts in the store, in place of any there (and resizes its heights, when
    // it has them), then GetHandles. False for counts without a coordinate or a sub-polygon.
    virtual bool AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays);
    // Locks the store's polygon arrays and hands out their data. False unless the counts give at least
    // one coordinate and one sub-polygon, the coordinates and ends are there, the arcs are there when the
    // counts have arcs, and every array present is long enough for the counts.
    virtual bool GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays);
    virtual void UnlockHandles(MemoStore& store);
    // Before WriteTo writes the arrays: a kind makes its own per-coordinate arrays here. True.
    virtual bool AllocateVertexData(MemoStore& store, const API_Polygon& counts);
    // For every coordinate WriteTo writes, closing ones included; nothing.
    virtual void WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex);

    // The polygon, loaded with the memo's mask when needed; null when there is none. The memo keeps it.
    MorPolygon* GetPolygon();
    const MorPolygon* GetPolygon() const;
    // Fills the counts of the polygon as WriteTo writes it (the vertices renumbered first); false, with
    // the counts cleared, when there is no polygon, and false with the counts as they were while the
    // polygon cannot be read (a record's own counts then stay the host's, as the polygon does).
    bool GetPolygonCounts(API_Polygon& counts);
    // Moves the polygon in plan so that its first vertex, an element's reference point, lands on the
    // point (the vertices' heights stay); true, moving nothing, when there is none or it is empty. False,
    // moving nothing, while the host holds a polygon (the counts of its record say so) that it would not
    // give: the owner then moves nothing else either, rather than its elevation alone.
    bool MovePolygonTo(const MorPoint& point, const API_Polygon& hostCounts);
    // ReadFrom found vertex ids in the record it read.
    bool HasVertexIds() const { return hasVertexIds_ != 0; }

protected:
    // Gives up the held polygon to the caller; the memo is left without one.
    std::unique_ptr<MorPolygon> ReleasePolygon();

private:
    // Reads the arrays into a new polygon; null when the counts and the arrays do not fit.
    std::unique_ptr<MorPolygon> ReadArrays(MemoStore& store, const API_Polygon& counts, const PolygonArrays& arrays);
    void WriteArrays(MemoStore& store, const MorPolygon& polygon, const PolygonArrays& arrays);

    std::unique_ptr<MorPolygon> polygon_;
    API_Polygon counts_{};
    uint8_t hasVertexIds_ = 0;
};

}  // namespace morvaine
