// An edge of a 3D body, handed out by Body (Body.h): either an edge of the host's 3D model, asked through
// the host on every call, or the framework's own record that the body builder filled from the host's 3D
// component data. Both answer alike: vertex and polygon indexes count from 0, and the flags use the same
// bits. A value, cheap to copy; it keeps the host edge or the record it was made from alive.
#pragma once

#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"

#include <cstdint>
#include <memory>

struct API_EdgeType;

namespace ModelerAPI {
class Body;
class Edge;
}  // namespace ModelerAPI

namespace morvaine {

class Edge {
public:
    // A polygon index that names no polygon.
    static constexpr int32_t kNone = 0x7FFFFFFF;
    // The flag bits.
    static constexpr uint32_t kInvisible = 0x1;
    static constexpr uint32_t kCurved = 0x2;

    // The framework's own record of an edge.
    class Data {
    public:
        // From the host's edge component and the indexes (from 0) its two vertices got in the body's
        // vertex list; no polygon on either side yet.
        Data(const API_EdgeType& edge, int32_t vertexIndex1, int32_t vertexIndex2);
        Data(uint32_t status, int32_t vertexIndex1, int32_t vertexIndex2, AttributeIndex pen);

        uint32_t GetStatus() const { return status_; }
        int32_t GetVertexIndex1() const { return vertex1_; }
        int32_t GetVertexIndex2() const { return vertex2_; }
        int32_t GetPolygonIndex1() const { return polygon1_; }
        int32_t GetPolygonIndex2() const { return polygon2_; }
        void SetPolygonIndex1(int32_t index) { polygon1_ = index; }
        void SetPolygonIndex2(int32_t index) { polygon2_ = index; }
        AttributeIndex GetPen() const { return pen_; }

    private:
        uint32_t status_;
        int32_t vertex1_;
        int32_t vertex2_;
        int32_t polygon1_ = kNone;
        int32_t polygon2_ = kNone;
        AttributeIndex pen_;
    };

    // The empty edge: what a break between the contours of a polygon names.
    Edge();
    explicit Edge(std::shared_ptr<const Data> data);
    // The host body's edge of the index (from 0).
    Edge(const ModelerAPI::Body& body, int32_t index);

    bool IsEmpty() const { return host_ == nullptr && data_ == nullptr; }
    // kInvisible and kCurved for a host edge; the stored status bits for a record. 0 for the empty edge.
    uint32_t GetFlags() const;
    int32_t GetVertexIndex1() const;
    int32_t GetVertexIndex2() const;
    // kNone for a side without a polygon.
    int32_t GetPolygonIndex1() const;
    int32_t GetPolygonIndex2() const;
    Pen GetPen() const;
    // The record, null for a host edge.
    const Data* GetData() const { return data_.get(); }

private:
    std::shared_ptr<const ModelerAPI::Edge> host_;
    std::shared_ptr<const Data> data_;
};

}  // namespace morvaine
