/*
 * Answers questions about an edge from one of two sources. Each getter tries the host edge first,
 * then the record, and falls back to no flags or kNone when both are null. Host indexes count from
 * 1 and are shifted on each read, while a record's are returned as stored.
 */
#include "framework/project/Edge.h"

#include "framework/project/BodyLists.h"
#include "host/acapi/Model3D.h"
#include "host/modeler/Body.h"

#include <cstdint>
#include <memory>

namespace morvaine {

namespace {

// A host index, counted from 1 with 0 for none, as the framework counts: from 0, with kNone for none.
int32_t FromHostPolygon(int32_t index) { return index > 0 ? index - 1 : Edge::kNone; }

}  // namespace

Edge::Data::Data(const API_EdgeType& edge, int32_t vertexIndex1, int32_t vertexIndex2)
    : Data(edge.status, vertexIndex1, vertexIndex2, AttributeIndex(edge.color))
{
}

Edge::Data::Data(uint32_t status, int32_t vertexIndex1, int32_t vertexIndex2, AttributeIndex pen)
    : status_(status), vertex1_(vertexIndex1), vertex2_(vertexIndex2), pen_(pen)
{
}

Edge::Edge() = default;

Edge::Edge(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

// Index 0 here asks the body for its edge 1. The host edge is filled while still mutable, then
// kept as const.
Edge::Edge(const ModelerAPI::Body& body, int32_t index)
{
    auto edge = std::make_shared<ModelerAPI::Edge>();
    body.GetEdge(index + 1, edge.get());
    host_ = std::move(edge);
}

uint32_t Edge::GetFlags() const
{
    // Rebuilt from two host queries: an invisible curved edge gives 0x1 | 0x2 = 3. A record
    // returns its whole status word instead.
    if (host_ != nullptr)
        return (host_->IsInvisible() ? kInvisible : 0) | (host_->IsCurved() ? kCurved : 0);
    return data_ != nullptr ? data_->GetStatus() : 0;
}

int32_t Edge::GetVertexIndex1() const
{
    if (host_ != nullptr)
        return host_->GetVertexIndex1() - 1;
    return data_ != nullptr ? data_->GetVertexIndex1() : kNone;
}

int32_t Edge::GetVertexIndex2() const
{
    if (host_ != nullptr)
        return host_->GetVertexIndex2() - 1;
    return data_ != nullptr ? data_->GetVertexIndex2() : kNone;
}

int32_t Edge::GetPolygonIndex1() const
{
    // Host polygon 3 becomes 2, and 0, meaning no polygon on this side, becomes kNone rather than
    // -1.
    if (host_ != nullptr)
        return FromHostPolygon(host_->GetPolygonIndex1());
    return data_ != nullptr ? data_->GetPolygonIndex1() : kNone;
}

int32_t Edge::GetPolygonIndex2() const
{
    if (host_ != nullptr)
        return FromHostPolygon(host_->GetPolygonIndex2());
    return data_ != nullptr ? data_->GetPolygonIndex2() : kNone;
}

Pen Edge::GetPen() const { return PenOfBodyPart(host_.get(), data_.get()); }

}  // namespace morvaine
