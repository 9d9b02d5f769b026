// The contours of slabs and roofs, whose edges carry data of their own: how each edge is trimmed, the
// surface its side shows and, for roofs, what kind of roof edge it is. The host keeps those data in
// arrays of the element memo beside the contour's coordinates, one entry per coordinate; a vertex that
// carries them is a BuiltPoint, the data of the edge that starts at it.
#pragma once

#include "framework/project/Finish.h"
#include "framework/project/MemoStore.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/ElementMemo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class BuiltPoint : public PolyPoint {
public:
    // At the origin, with the edge trim, the edge type and the side surface cleared.
    BuiltPoint() = default;
    BuiltPoint(const MorPoint& point, double arcAngle, uint32_t id, const API_EdgeTrim& edgeTrim, int32_t edgeType,
               AttributeIndex sideSurface);
    BuiltPoint(const BuiltPoint& other) = default;
    BuiltPoint& operator=(const BuiltPoint& other) = default;

    // A BuiltPoint with the same edge data, so that a copied contour keeps them.
    BuiltPoint* Clone() const override;

    // The host's edge-trim record as it was read, written back whole.
    const API_EdgeTrim& GetEdgeTrim() const { return edgeTrim_; }
    void SetEdgeTrim(const API_EdgeTrim& edgeTrim) { edgeTrim_ = edgeTrim; }
    // The host's roof edge type of the edge; 0 for none.
    int32_t GetEdgeType() const { return edgeType_; }
    void SetEdgeType(int32_t edgeType) { edgeType_ = edgeType; }
    // The surface of the edge's side: its index and the host's override flag.
    AttributeIndex GetSideSurface() const { return sideSurface_; }
    void SetSideSurface(AttributeIndex sideSurface) { sideSurface_ = sideSurface; }
    Finish GetSideFinish() const;

private:
    API_EdgeTrim edgeTrim_{};
    int32_t edgeType_ = 0;
    AttributeIndex sideSurface_;
};

// A closed contour read and written with the memo's per-edge arrays: edge trims (0x8), side surfaces
// (0x40000000) and, when the kind has them, roof edge types (0x20000000). Each array is reached by the
// coordinate's index, so the data stay with their vertex whichever vertex the read contour starts at.
class BorderedPolygonMemo : public PolygonMemo {
public:
    static constexpr uint32_t kMaskWithEdgeTypes = 0x60000009;
    static constexpr uint32_t kMaskWithoutEdgeTypes = 0x40000009;

    uint32_t GetMemoMask() const override;
    // A plain PolyPoint when the store has none of the three per-edge arrays; otherwise a BuiltPoint
    // with the entries of the coordinate's index (zeros where an array is missing or too short; the
    // edge type 0 unless the kind has edge types).
    std::unique_ptr<PolyPoint> CreateVertex(const MorPoint& coordinate, int32_t vertexIndex, uint32_t vertexId,
                                            double arcAngle, MemoStore& store, int32_t coordinateIndex) override;
    // False without a contour. Makes, in place of any there, every per-edge array of the kind: the
    // edge-trim and side-surface arrays, and for a kind with edge types the edge-type array, each one
    // entry per coordinate after the header entry, cleared, whatever the vertices carry; so that a
    // contour never leaves the host arrays of another contour or data the element cleared.
    bool AllocateVertexData(MemoStore& store, const API_Polygon& counts) override;
    // Into each per-edge array the store has: a BuiltPoint's data (its edge-trim record whole), zeros for
    // any other vertex.
    void WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex) override;

    // The contour carries roof edge types.
    virtual bool HasEdgeTypes() const = 0;

    // A new host memo with the contour written into it; mask names what was written: the polygon (0x1)
    // with every per-edge array of the kind, edge trims (0x8), side surfaces (0x40000000) and roof edge
    // types (0x20000000). Null, with mask 0, when the contour cannot be written.
    ElementMemoPtr CreateContourMemo(uint32_t& mask);
    // The memo bits of the contour's arrays the store holds.
    static uint32_t GetWrittenMask(const MemoStore& store);
};

}  // namespace morvaine
