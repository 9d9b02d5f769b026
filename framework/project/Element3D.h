// The 3D geometry of one element: its bodies (Body.h), each with vertices, edges and polygons. It is made
// either from the host's 3D model of the 3D window (an element of the model, reached through the model's
// element iteration or Model::GetElement3D), or, for an element of a plan or view database, from the
// host's 3D component data of that database, which the body builder reads into the framework's own
// records. Everything is reached by a body index and an index within the body, both from 0.
//
// Made in one go and read afterwards; copies share the host element and the records. One made from the
// 3D window's model must not outlive the model's next ClearCache.
#pragma once

#include "framework/project/Body.h"
#include "framework/project/Edge.h"
#include "framework/project/Face.h"
#include "framework/project/Forward.h"
#include "framework/runtime/Element3DVuve.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ModelerAPI {
class Element;
class Model;
}  // namespace ModelerAPI

namespace morvaine {

class Element3D {
public:
    // As a body index of the counts: every body.
    static constexpr int32_t kAllBodies = 0x7FFFFFFF;

    using BodyDataList = std::vector<std::shared_ptr<Body::Data>>;
    using BodyList = std::vector<Body>;

    // The model's element at the link's index (from 0); the link takes the element's Guid.
    Element3D(const Element3DVuve& link, const ModelerAPI::Model& model);
    // The element's bodies from the 3D component data of the drawing (the floor plan when null), which
    // is made the host's current database first. Bodies the host fails to give are left out; an
    // element the host knows no bodies of has none.
    Element3D(const ElementVuve& link, Drawing* drawing);
    // The bodies given, with a link that came from no model.
    explicit Element3D(std::shared_ptr<BodyList> bodies);
    Element3D(const Element3D& other) = default;
    Element3D& operator=(const Element3D& other) = default;
    ~Element3D();

    // A heap copy sharing the bodies; the caller owns it.
    Element3D* Clone() const { return new Element3D(*this); }

    const Element3DVuve& GetVuve() const { return link_; }

    // Where the bodies' materials are looked up, first that applies: the one set here; the 3D window of
    // the model the link came from; when it came from none, the 3D window of the project of the link's
    // drawing; the 3D window of the current project. Null when none is found.
    FinishLookup* GetFinishLookup() const;
    void SetFinishLookup(FinishLookup* finishLookup) { finishLookup_ = finishLookup; }

    int32_t GetBodyCount() const;
    bool IsEmpty() const { return GetBodyCount() == 0; }
    // The body of the index; an own list throws std::out_of_range past its end.
    Body GetBody(int32_t body) const;
    // A new box of every body's bounds, owned by the caller; null without a body.
    std::unique_ptr<Cube> GetBounds() const;

    // The body's counts, or with kAllBodies the sum over every body.
    int32_t GetVertexCount(int32_t body) const;
    int32_t GetEdgeCount(int32_t body) const;
    int32_t GetPolygonCount(int32_t body) const;
    MorPoint GetVertex(int32_t body, int32_t index) const;
    Edge GetEdge(int32_t body, int32_t index) const;
    Face GetPolygon(int32_t body, int32_t index) const;
    Line GetEdgeLine(int32_t body, int32_t index) const;
    // The line between the two vertices of the body's edge.
    Line GetLine(int32_t body, const Edge& edge) const;

    // Each body's Body::IntersectPlane, from the last body to the first, with the body's index stamped
    // (value 1) on the list's side of the bodies; answers how many points were added.
    int32_t IntersectPlane(const Plane& plane, List<InterPoint>& points, double tolerance) const;
    // The sum of each body's Body::CollectPlanePolygons, from the last body to the first.
    int32_t CollectPlanePolygons(const Plane& plane, PolyVector& polygons, uint32_t flags, double tolerance) const;

private:
    // Reads the element's bodies of the current database's 3D data.
    void BuildBodies();
    // Fills in the polygons on the two sides of every edge of the own records.
    void LinkEdgesToPolygons();
    // What count answers for the body, or with kAllBodies the sum over every body.
    template <typename Count>
    int32_t CountOf(int32_t body, Count count) const;

    Element3DVuve link_;
    FinishLookup* finishLookup_ = nullptr;  // not owned
    // The one source of bodies, asked in this order: the host element, the bodies, the records.
    std::shared_ptr<const ModelerAPI::Element> host_;
    std::shared_ptr<BodyDataList> bodyData_;
    std::shared_ptr<BodyList> bodies_;
};

}  // namespace morvaine
