// The bodies of the 3D model and their parts: values over the model's shared, unchanging record. A part
// handed out shares its body's record rather than copying its own.

#include "host/modeler/Body.h"

#include "standin/libs/Modeler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ModelerAPI {

namespace {

// The entry at index - 1, or the value given for an index outside the list.
template <typename Entry>
Entry ListEntry(const std::vector<Entry>& list, int32_t index, Entry outside)
{
    // Indexes count from 1: in a list of three, 1 and 3 give entries, while 0 and 4 give the
    // outside value. Without the first test an index of 0 would pass the second and wrap round in
    // the subtraction below.
    if (index < 1 || static_cast<size_t>(index) > list.size())
        return outside;
    return list[static_cast<size_t>(index) - 1];
}

}  // namespace

// ---- ConvexPolygon ------------------------------------------------------------------------------------

ConvexPolygon::ConvexPolygon() = default;
// Takes over one reference to the record. A null pointer is allowed, since Data stands in for it.
ConvexPolygon::ConvexPolygon(std::shared_ptr<const ConvexPolygonData> data) : data_(std::move(data)) {}
// A copy refers to the same record, so copying costs a reference count and not the lists.
ConvexPolygon::ConvexPolygon(const ConvexPolygon& other) = default;
ConvexPolygon& ConvexPolygon::operator=(const ConvexPolygon& other) = default;
ConvexPolygon::~ConvexPolygon() = default;

// The getters read through here, so a polygon without a record answers like an empty one instead
// of dereferencing null. The empty record is built once, on first use, and being const can serve
// all such objects. The reference stays valid only as long as something holds the record.
const ConvexPolygonData& ConvexPolygon::Data() const
{
    static const ConvexPolygonData empty;
    return data_ != nullptr ? *data_ : empty;
}

int32_t ConvexPolygon::GetVertexCount() const { return static_cast<int32_t>(Data().vertices.size()); }

// Corners count from 1. A corner outside the list gives 0, which is no vertex either, as
// Body::GetVertex also counts from 1.
int32_t ConvexPolygon::GetVertexIndex(int32_t corner) const { return ListEntry(Data().vertices, corner, 0); }

// A corner without a stored normal gives the zero vector, which has no direction, so check the
// length before dividing by it.
Vector ConvexPolygon::GetNormalVectorByVertex(int32_t corner) const
{
    return ListEntry(Data().normals, corner, Vector{0.0, 0.0, 0.0});
}

// ---- Polygon ------------------------------------------------------------------------------------------

Polygon::Polygon() = default;
Polygon::Polygon(std::shared_ptr<const PolygonData> data) : data_(std::move(data)) {}
Polygon::Polygon(const Polygon& other) = default;
Polygon& Polygon::operator=(const Polygon& other) = default;
Polygon::~Polygon() = default;

// Without a record the polygon reads as a default PolygonData, with the lists empty and the flags
// at their default values.
const PolygonData& Polygon::Data() const
{
    static const PolygonData empty;
    return data_ != nullptr ? *data_ : empty;
}

bool Polygon::IsInvisible() const { return Data().invisible; }
bool Polygon::IsCurved() const { return Data().curved; }
bool Polygon::IsComplex() const { return Data().complex; }
int32_t Polygon::GetMaterialIndex() const { return Data().materialIndex; }
int32_t Polygon::GetNormalVectorIndex() const { return Data().normalIndex; }
int32_t Polygon::GetEdgeNum() const { return static_cast<int32_t>(Data().edges.size()); }
// Takes a position in the polygon's own edge list, from 1 to GetEdgeNum(), and returns the number
// stored there; 0 means the position is outside the list.
int32_t Polygon::GetEdgeIndex(int32_t reference) const { return ListEntry(Data().edges, reference, 0); }

// Drops z and takes x and y unchanged, whatever the polygon: the point (2, 3, 5) gives (2, 3).
TextureCoordinate Polygon::GetTextureCoordinate(const Vertex& point) const
{
    return TextureCoordinate{point.x, point.y};
}

int32_t Polygon::GetConvexPolygonNum() const { return static_cast<int32_t>(Data().convexPolygons.size()); }

// A null target is ignored. SharedEntry receives data_ beside the list, so that the convex polygon
// can share ownership of this record and outlive the Polygon it came from. Reading the list
// through Data() keeps the call valid when data_ is null.
void Polygon::GetConvexPolygon(int32_t index, ConvexPolygon* convex) const
{
    if (convex != nullptr)
        *convex = ConvexPolygon(SharedEntry(data_, Data().convexPolygons, index));
}

// ---- Edge ---------------------------------------------------------------------------------------------

Edge::Edge() = default;
Edge::Edge(std::shared_ptr<const EdgeData> data) : data_(std::move(data)) {}
Edge::Edge(const Edge& other) = default;
Edge& Edge::operator=(const Edge& other) = default;
Edge::~Edge() = default;

// Follows the same pattern as the polygons: a missing record reads as a default EdgeData.
const EdgeData& Edge::Data() const
{
    static const EdgeData empty;
    return data_ != nullptr ? *data_ : empty;
}

bool Edge::IsInvisible() const { return Data().invisible; }
bool Edge::IsCurved() const { return Data().curved; }
// The vertex and polygon numbers are returned as stored, with no check against the body, which an
// Edge does not know.
int32_t Edge::GetVertexIndex1() const { return Data().vertex1; }
int32_t Edge::GetVertexIndex2() const { return Data().vertex2; }
int32_t Edge::GetPolygonIndex1() const { return Data().polygon1; }
int32_t Edge::GetPolygonIndex2() const { return Data().polygon2; }
int32_t Edge::GetColorIndex() const { return Data().colorIndex; }

// ---- Body ---------------------------------------------------------------------------------------------

Body::Body() = default;
Body::Body(std::shared_ptr<const BodyData> data) : data_(std::move(data)) {}
Body::Body(const Body& other) = default;
Body& Body::operator=(const Body& other) = default;
Body::~Body() = default;

// A body without a record has no vertices, edges or polygons, so loops over its counts simply do
// not run.
const BodyData& Body::Data() const
{
    static const BodyData empty;
    return data_ != nullptr ? *data_ : empty;
}

bool Body::IsSolidBody() const { return Data().solid; }
bool Body::IsCurved() const { return Data().curved; }
int32_t Body::GetColorIndex() const { return Data().colorIndex; }
int32_t Body::GetMaterialIdx() const { return Data().materialIndex; }
int32_t Body::GetVertexNum() const { return static_cast<int32_t>(Data().vertices.size()); }
int32_t Body::GetEdgeNum() const { return static_cast<int32_t>(Data().edges.size()); }
int32_t Body::GetPolygonCount() const { return static_cast<int32_t>(Data().polygons.size()); }

// An index outside 1 to GetVertexNum() gives the origin, which may also be a real vertex; the
// result alone does not show a bad index.
Vertex Body::GetVertex(int32_t index) const { return ListEntry(Data().vertices, index, Vertex{0.0, 0.0, 0.0}); }

// Whatever the target held before is replaced. The edge shares this body's record, so it stays
// usable after the Body is destroyed.
void Body::GetEdge(int32_t index, Edge* edge) const
{
    if (edge != nullptr)
        *edge = Edge(SharedEntry(data_, Data().edges, index));
}

void Body::GetPolygon(int32_t index, Polygon* polygon) const
{
    if (polygon != nullptr)
        *polygon = Polygon(SharedEntry(data_, Data().polygons, index));
}

// The zero vector marks an index outside the list.
Vector Body::GetVector(int32_t index) const { return ListEntry(Data().vectors, index, Vector{0.0, 0.0, 0.0}); }

// Nothing is cached: each call goes over all vertices, including those that no edge uses. The
// vertices (1, 5, 0) and (3, 2, 4) give x from 1 to 3, y from 2 to 5 and z from 0 to 4.
Bounds Body::GetBounds() const
{
    const std::vector<Vertex>& vertices = Data().vertices;
    // Must come before the read of vertices[0], which an empty list does not have.
    if (vertices.empty())
        return Bounds{};
    // Starting from the first vertex instead of zeros keeps the box from stretching to the origin.
    // The values are matched to the fields by position, with both z values last, so their order
    // must follow the declaration of Bounds.
    Bounds bounds{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y, vertices[0].z, vertices[0].z};
    for (const Vertex& vertex : vertices) {
        bounds.xMin = std::min(bounds.xMin, vertex.x);
        bounds.yMin = std::min(bounds.yMin, vertex.y);
        bounds.zMin = std::min(bounds.zMin, vertex.z);
        bounds.xMax = std::max(bounds.xMax, vertex.x);
        bounds.yMax = std::max(bounds.yMax, vertex.y);
        bounds.zMax = std::max(bounds.zMax, vertex.z);
    }
    return bounds;
}

}  // namespace ModelerAPI
