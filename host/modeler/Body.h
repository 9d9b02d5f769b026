// The bodies of the host's 3D model and their parts: a body's vertices, edges, polygons and normal
// vectors, and the convex pieces a polygon is split into for drawing. Like the model, each is a value
// over the model's own, unchanging records; one made otherwise (default constructed) is empty and
// answers zero, false or nothing.
//
// Every index counts from 1, within its body: vertex 1 is a body's first vertex, edge 1 its first edge.
// A polygon names its edges by signed numbers, negative when the polygon runs along the edge from its
// second vertex to its first, as the 3D component data do; an edge names the polygons on its two sides
// (0 for none).
#pragma once

#include "host/modeler/Primitives.h"

#include <cstdint>
#include <memory>

namespace ModelerAPI {

// The model's own records, filled by whatever fills the model.
struct BodyData;
struct PolygonData;
struct EdgeData;
struct ConvexPolygonData;

class ConvexPolygon {
public:
    ConvexPolygon();
    explicit ConvexPolygon(std::shared_ptr<const ConvexPolygonData> data);
    ConvexPolygon(const ConvexPolygon& other);
    ConvexPolygon& operator=(const ConvexPolygon& other);
    ~ConvexPolygon();

    int32_t GetVertexCount() const;
    // The body's vertex at the corner (1 to GetVertexCount); 0 outside that range.
    int32_t GetVertexIndex(int32_t corner) const;
    // The surface normal at the corner, for smooth shading; the zero vector outside that range.
    Vector GetNormalVectorByVertex(int32_t corner) const;

private:
    const ConvexPolygonData& Data() const;

    std::shared_ptr<const ConvexPolygonData> data_;
};

class Polygon {
public:
    Polygon();
    explicit Polygon(std::shared_ptr<const PolygonData> data);
    Polygon(const Polygon& other);
    Polygon& operator=(const Polygon& other);
    ~Polygon();

    bool IsInvisible() const;
    bool IsCurved() const;
    // Not convex, or with holes: drawn through its convex pieces.
    bool IsComplex() const;
    // The model's material of the polygon (from 1; 0 for none).
    int32_t GetMaterialIndex() const;
    // The body's vector (Body::GetVector) that is the polygon's outward normal.
    int32_t GetNormalVectorIndex() const;
    // The number of edge references, the breaks between contours included.
    int32_t GetEdgeNum() const;
    // The signed edge number of the reference (1 to GetEdgeNum); 0 for a break between contours and for
    // an index outside that range.
    int32_t GetEdgeIndex(int32_t reference) const;
    // Where the point lies on the polygon's texture. The model lays every texture from above: the
    // coordinate is the point's x and y.
    TextureCoordinate GetTextureCoordinate(const Vertex& point) const;
    int32_t GetConvexPolygonNum() const;
    // Fills *convex with the piece of the index (1 to GetConvexPolygonNum); outside that range the empty
    // piece. A null pointer is left alone.
    void GetConvexPolygon(int32_t index, ConvexPolygon* convex) const;

private:
    const PolygonData& Data() const;

    std::shared_ptr<const PolygonData> data_;
};

class Edge {
public:
    Edge();
    explicit Edge(std::shared_ptr<const EdgeData> data);
    Edge(const Edge& other);
    Edge& operator=(const Edge& other);
    ~Edge();

    bool IsInvisible() const;
    bool IsCurved() const;
    int32_t GetVertexIndex1() const;
    int32_t GetVertexIndex2() const;
    // The polygons on the two sides; 0 for a side without one.
    int32_t GetPolygonIndex1() const;
    int32_t GetPolygonIndex2() const;
    // The pen the edge is drawn with.
    int32_t GetColorIndex() const;

private:
    const EdgeData& Data() const;

    std::shared_ptr<const EdgeData> data_;
};

class Body {
public:
    Body();
    explicit Body(std::shared_ptr<const BodyData> data);
    Body(const Body& other);
    Body& operator=(const Body& other);
    ~Body();

    // A closed body, as opposed to a set of surfaces.
    bool IsSolidBody() const;
    bool IsCurved() const;
    // The pen of the body and its model material (from 1; 0 for none).
    int32_t GetColorIndex() const;
    int32_t GetMaterialIdx() const;

    int32_t GetVertexNum() const;
    int32_t GetEdgeNum() const;
    int32_t GetPolygonCount() const;
    // The vertex of the index (1 to GetVertexNum), in model coordinates; the origin outside that range.
    Vertex GetVertex(int32_t index) const;
    // Fill *edge or *polygon with the part of the index (from 1); outside the range the empty part. A
    // null pointer is left alone.
    void GetEdge(int32_t index, Edge* edge) const;
    void GetPolygon(int32_t index, Polygon* polygon) const;
    // The normal vector of the index, as a polygon names it (from 1); the zero vector outside the range.
    Vector GetVector(int32_t index) const;
    // The box of the body's vertices.
    Bounds GetBounds() const;

private:
    const BodyData& Data() const;

    std::shared_ptr<const BodyData> data_;
};

}  // namespace ModelerAPI
