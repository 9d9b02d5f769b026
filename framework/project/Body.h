// One 3D body of an element: vertices, edges and polygons with their flags, pens and surfaces. A Body is a
// cheap handle over one of two sources: a body of the host's 3D model (the 3D window's, asked through
// the host on every call), or the framework's own Body::Data, which the Builder fills once from the host's
// 3D component data of the current database. Polygons and edges come out as the Face and Edge values of
// Face.h and Edge.h; every index counts from 0.
#pragma once

#include "framework/project/Edge.h"
#include "framework/project/Face.h"
#include "framework/project/Finish.h"
#include "framework/project/Forward.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModelerAPI {
class Body;
class Element;
}  // namespace ModelerAPI

namespace morvaine {

class Body {
public:
    // As a polygon index of the counts: the whole body.
    static constexpr int32_t kWholeBody = 0x7FFFFFFF;
    // The flag bits.
    static constexpr uint32_t kSolid = 0x1;
    static constexpr uint32_t kCurved = 0x2;
    // The flag of CollectPlanePolygons that levels the polygons into the plane's own frame.
    static constexpr uint32_t kLevelPolygons = 0x1;

    class Builder;

    // The framework's own record of a body, read from the host's 3D component data. A copy shares the
    // three lists and copies the rest.
    class Data {
    public:
        using FaceList = std::vector<std::shared_ptr<Face::Data>>;
        using EdgeList = std::vector<std::shared_ptr<Edge::Data>>;
        using VertList = std::vector<std::shared_ptr<MorPoint>>;

        // Builds the body of the host index (from 1) of the current database's 3D data. When the host
        // fails to give any of its components the data stay without lists (HasFaces false): such a body
        // is left out of its element.
        explicit Data(int32_t hostBodyIndex);
        Data(const Data& other) = default;

        bool HasFaces() const { return faces_ != nullptr; }
        // The lists; null when the build failed.
        const std::shared_ptr<FaceList>& GetFaces() const { return faces_; }
        const std::shared_ptr<EdgeList>& GetEdges() const { return edges_; }
        const std::shared_ptr<VertList>& GetVertices() const { return vertices_; }
        // The box the host gave the body.
        const Cube& GetBox() const { return box_; }
        // A new box of the vertices, owned by the caller; null without vertices.
        std::unique_ptr<Cube> GetBounds() const;
        uint32_t GetStatus() const { return status_; }
        AttributeIndex GetPen() const { return pen_; }
        AttributeIndex GetMaterial() const { return material_; }

    private:
        friend class Builder;

        Cube box_;
        std::shared_ptr<FaceList> faces_;
        std::shared_ptr<EdgeList> edges_;
        std::shared_ptr<VertList> vertices_;
        uint32_t status_ = 0;
        AttributeIndex pen_;
        AttributeIndex material_;
    };

    // The finish lookup turns material indexes into surfaces; it is not owned.
    Body(std::shared_ptr<const Data> data, FinishLookup* finishLookup);
    // The host element's body of the index (from 0).
    Body(const ModelerAPI::Element& element, int32_t index, FinishLookup* finishLookup);
    Body(const ModelerAPI::Body& body, FinishLookup* finishLookup);

    // kSolid and kCurved of a host body; the stored status bits of a record.
    uint32_t GetFlags() const;
    Pen GetPen() const;
    Finish GetMaterial() const;
    int32_t GetPolygonCount() const;
    // With kWholeBody the body's counts; for a polygon the number of its edge references (which is the
    // number of its corners, contour breaks counted).
    int32_t GetVertexCount(int32_t polygon) const;
    int32_t GetEdgeCount(int32_t polygon) const;
    // A record throws std::out_of_range past the end of its lists.
    MorPoint GetVertex(int32_t index) const;
    Edge GetEdge(int32_t index) const;
    Face GetPolygon(int32_t index) const;
    // The edge of the polygon's reference; the empty edge for a break between contours.
    Edge GetPolygonEdge(int32_t polygon, int32_t reference) const;
    // The first vertex of that edge; the origin for a break between contours.
    MorPoint GetPolygonVertex(int32_t polygon, int32_t reference) const;
    // The line from the edge's first vertex to its second.
    Line GetLine(const Edge& edge) const;
    Line GetEdgeLine(int32_t index) const;
    Line GetPolygonEdgeLine(int32_t polygon, int32_t reference) const;
    // The host body's normal vector of the index, as a polygon names it; the zero vector for a record.
    Vector3 GetVector(int32_t index) const;
    // A new box owned by the caller: the host's bounds of a host body, those of the record's vertices
    // (null without vertices).
    std::unique_ptr<Cube> GetBounds() const;
    // A host body without vertices, a record without lists.
    bool IsEmpty() const;

    // ---- Geometry ----
    // Fills the polygon (cleared first, not a hole) with the outline of the body's polygon: each contour's
    // corners in the order of travel, the contours after the first as holes (a hole that is not valid is
    // left out), vertices that repeat within 0.00001 removed.
    void GetPolygonOutline(int32_t polygon, MorPolygon& outline) const;
    // Appends, for each of the body's polygons from the last to the first that faces along the plane's
    // normal (parallel within tolerance) and lies in the plane, its outline; with kLevelPolygons levelled
    // into the plane's own frame. The list owns what it is given. Answers how many were appended.
    int32_t CollectPlanePolygons(const Plane& plane, PolyVector& polygons, uint32_t flags, double tolerance) const;
    // Offers the list, for each edge from the last to the first, the point where the edge's carrying line
    // pierces the plane (with the point's position on the edge when the list filters by position).
    // Answers how many points the list took.
    int32_t IntersectPlane(const Plane& plane, List<InterPoint>& points, double tolerance) const;

private:
    std::shared_ptr<const ModelerAPI::Body> host_;
    std::shared_ptr<const Data> data_;
    FinishLookup* finishLookup_;
};

}  // namespace morvaine
