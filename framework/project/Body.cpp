/*
 * Answers questions about one 3D body from either of two sources, asking the host body first and
 * the framework's own record second. The record is filled in one pass when Body::Data is
 * constructed: the Builder walks the polygons, each polygon pulls in its edges and each edge its
 * vertices, and a map from host index to stored place keeps shared parts single. A failed build
 * drops all three lists, so the readers test for null lists before they index them. The geometry
 * methods at the end go through the counts and getters alone, and so serve both sources alike.
 */
#include "framework/project/Body.h"

#include "framework/project/BodyLists.h"
#include "framework/project/FinishLookup.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/Leveller.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/PolyVector.h"
#include "framework/geometry/Tolerances.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/modeler/Body.h"
#include "host/modeler/Model.h"
#include "host/modeler/Primitives.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace morvaine {

namespace {

// The index an edge or vertex reference gives when its component could not be read.
constexpr int32_t kFailedComponent = 0x7FFFFFFF;

// Reads the component of the kind and index (from 1) of the current database's 3D data into the
// cleared record; false on a host error.
bool ReadBodyComponent(int32_t type, int32_t index, API_Component3D& component)
{
    // Clearing wipes whatever the caller's record held, so anything still needed from an earlier
    // read has to be copied out first.
    component = API_Component3D{};
    component.header.typeID = type;
    component.header.index = index;
    return ACAPI_3D_GetComponent(&component) == acapi::kNoError;
}

}  // namespace

// ---- The builder --------------------------------------------------------------------------------------

// Reads one body's polygons, edges and vertices from the host's 3D component data into a Body::Data. Each
// host edge and vertex is stored once, in the order the polygons first reach it; polygons refer to edges
// by numbers from 1 whose sign tells the direction of travel, and vertices are stored in model
// coordinates. Lives for one build.
class Body::Builder {
public:
    // (component kind, host index) to what the component became in the data.
    using IndexVuve = std::map<std::pair<int32_t, int32_t>, int32_t>;

    // The identity test is made once here, so that each vertex can skip the multiplication when
    // the matrix changes nothing. It reads transformation_, which therefore has to stay declared
    // before isIdentity_.
    Builder(const API_BodyType& body, Body::Data& data)
        : body_(body), data_(data), transformation_(body.tranmat), isIdentity_(transformation_ == Matrix4x4())
    {
    }

    // False, leaving the lists as far as they were filled, when the body has no polygon, edge or vertex,
    // or the host fails to give a component.
    bool BuildBody()
    {
        // Tested before the lists are made, so a body that lacks one of the three kinds leaves
        // them null.
        if (body_.nPgon <= 0 || body_.nEdge <= 0 || body_.nVert <= 0)
            return false;
        data_.faces_ = std::make_shared<Body::Data::FaceList>();
        data_.faces_->reserve(static_cast<size_t>(body_.nPgon));
        data_.edges_ = std::make_shared<Body::Data::EdgeList>();
        data_.edges_->reserve(static_cast<size_t>(body_.nEdge));
        data_.vertices_ = std::make_shared<Body::Data::VertList>();
        data_.vertices_->reserve(static_cast<size_t>(body_.nVert));
        // Host components count from 1, hence the inclusive end. Edges and vertices get no walk of
        // their own: one that no polygon leads to is not stored, and the lists can be shorter than
        // the host's counts.
        for (int32_t polygon = 1; polygon <= body_.nPgon; ++polygon)
            if (!AddPolygon(polygon))
                return false;
        return true;
    }

private:
    bool AddPolygon(int32_t number)
    {
        API_Component3D component;
        if (!ReadBodyComponent(acapi::kComponent3DPolygon, number, component))
            return false;
        // A copy, because component is read into again for the normal and for each edge reference,
        // while the polygon's range is needed to the end.
        const API_PgonType polygon = component.pgon;
        // An empty range of references is not a failure: the polygon is passed over and gets no
        // face. Faces after it then sit at a lower place than their host number less one.
        if (polygon.lpedg < polygon.fpedg)
            return true;
        // The sign of ivect tells which way the normal points: -3 reads vector 3 and turns it
        // round.
        if (!ReadBodyComponent(acapi::kComponent3DVector, std::abs(polygon.ivect), component))
            return false;
        Vector3 normal(component.vect.x, component.vect.y, component.vect.z);
        if (polygon.ivect < 0)
            normal *= -1.0;
        auto face = std::make_shared<Face::Data>(number, polygon, normal);
        // The face joins the list before its edges are known; the list shares the object, so the
        // edge numbers added below reach it. If an edge fails, the half-filled face stays behind
        // for the caller to drop.
        data_.faces_->push_back(face);
        for (int32_t reference = polygon.fpedg; reference <= polygon.lpedg; ++reference) {
            if (!ReadBodyComponent(acapi::kComponent3DPolygonEdge, reference, component))
                return false;
            const int32_t edge = component.pedg.pedg;
            // Edge 0 separates two contours. The break takes a place of its own among the face's
            // references, so these stay in step with the host's: with fpedg 10, host reference 14
            // is reference 4 of the face.
            if (edge == 0) {
                face->AddEdgeIndex(Face::kContourBreak);
                continue;
            }
            const int32_t stored = AddEdge(edge);
            if (stored == kFailedComponent)
                return false;
            face->AddEdgeIndex(stored);
        }
        return true;
    }

    // Answers the edge's place in the list plus one, negative when this polygon runs it backwards.
    // The map keeps the sign of the first visit, so a later visit strips it and puts on its own:
    // edge -7 reached first is stored as -1, and a neighbour that refers to 7 gets 1. Counting
    // from 1 is what lets the first edge carry a sign.
    int32_t AddEdge(int32_t edge)
    {
        const int32_t sign = edge < 0 ? -1 : 1;
        const int32_t index = std::abs(edge);
        const auto known = links_.find({acapi::kComponent3DEdge, index});
        if (known != links_.end())
            return std::abs(known->second) * sign;
        API_Component3D component;
        if (!ReadBodyComponent(acapi::kComponent3DEdge, index, component))
            return kFailedComponent;
        const API_EdgeType record = component.edge;
        // The ends go in first, so that an edge is stored only when both of its vertices are, and
        // its vertex indexes always point into the list.
        const int32_t first = AddVertex(record.vert1);
        const int32_t second = AddVertex(record.vert2);
        if (first == kFailedComponent || second == kFailedComponent)
            return kFailedComponent;
        const int32_t number = (static_cast<int32_t>(data_.edges_->size()) + 1) * sign;
        links_[{acapi::kComponent3DEdge, index}] = number;
        data_.edges_->push_back(std::make_shared<Edge::Data>(record, first, second));
        return number;
    }

    // Vertices have no direction, so their places count from 0 without a sign. The first vertex
    // reached gets 0, and each further edge that meets there gets the same 0 from the map.
    int32_t AddVertex(int32_t vertex)
    {
        const auto known = links_.find({acapi::kComponent3DVertex, vertex});
        if (known != links_.end())
            return known->second;
        API_Component3D component;
        if (!ReadBodyComponent(acapi::kComponent3DVertex, vertex, component))
            return kFailedComponent;
        const int32_t index = static_cast<int32_t>(data_.vertices_->size());
        links_[{acapi::kComponent3DVertex, vertex}] = index;
        MorPoint point(component.vert.x, component.vert.y, component.vert.z);
        if (!isIdentity_)
            point *= transformation_;
        data_.vertices_->push_back(std::make_shared<MorPoint>(point));
        return index;
    }

    API_BodyType body_;
    Body::Data& data_;
    IndexVuve links_;
    Matrix4x4 transformation_;
    bool isIdentity_;
};

// ---- Body::Data ---------------------------------------------------------------------------------------

Body::Data::Data(int32_t hostBodyIndex)
{
    API_Component3D component;
    if (!ReadBodyComponent(acapi::kComponent3DBody, hostBodyIndex, component))
        return;
    const API_BodyType body = component.body;
    Builder builder(body, *this);
    // The Builder may stop midway, and HasFaces looks at the face list alone, so all three lists
    // are dropped together. Status, pen, material and box then keep their defaults, as they are
    // set only after a full build.
    if (!builder.BuildBody()) {
        faces_.reset();
        edges_.reset();
        vertices_.reset();
        return;
    }
    status_ = body.status;
    pen_ = AttributeIndex(body.color);
    material_ = AttributeIndex(body.iumat);
    box_ = Cube(body.box[0], body.box[1], body.box[2], body.box[3], body.box[4], body.box[5]);
}

std::unique_ptr<Cube> Body::Data::GetBounds() const
{
    if (vertices_ == nullptr || vertices_->empty())
        return nullptr;
    // The box starts as a single vertex and grows from there, so it does not take in the origin by
    // accident: vertices at x 5 and 8 give 5 to 8, not 0 to 8.
    auto bounds = std::make_unique<Cube>(*vertices_->back(), *vertices_->back());
    for (const std::shared_ptr<MorPoint>& vertex : *vertices_)
        bounds->Include(*vertex);
    return bounds;
}

// ---- Body ---------------------------------------------------------------------------------------------

Body::Body(std::shared_ptr<const Data> data, FinishLookup* finishLookup)
    : data_(std::move(data)), finishLookup_(finishLookup)
{
}

Body::Body(const ModelerAPI::Element& element, int32_t index, FinishLookup* finishLookup)
    : finishLookup_(finishLookup)
{
    auto body = std::make_shared<ModelerAPI::Body>();
    // The host counts bodies from 1, so index 0 asks for body 1. The object is filled while it is
    // still mutable and kept as const afterwards.
    element.GetBody(index + 1, body.get());
    host_ = std::move(body);
}

Body::Body(const ModelerAPI::Body& body, FinishLookup* finishLookup)
    : host_(std::make_shared<const ModelerAPI::Body>(body)), finishLookup_(finishLookup)
{
}

uint32_t Body::GetFlags() const
{
    // A host body's answers are turned into the two bits here; a record's status goes out
    // unmasked, so it can hold other bits as well.
    if (host_ != nullptr)
        return (host_->IsSolidBody() ? kSolid : 0) | (host_->IsCurved() ? kCurved : 0);
    return data_ != nullptr ? data_->GetStatus() : 0;
}

Pen Body::GetPen() const { return PenOfBodyPart(host_.get(), data_.get()); }

Finish Body::GetMaterial() const
{
    if (finishLookup_ == nullptr)
        return Finish();
    if (host_ != nullptr)
        return finishLookup_->GetFinish(host_->GetMaterialIdx());
    // Without a record the lookup is still asked, with index 0; only a missing lookup gives the
    // default finish.
    return finishLookup_->GetFinish(static_cast<int32_t>(data_ != nullptr ? data_->GetMaterial().GetIndex() : 0));
}

int32_t Body::GetPolygonCount() const
{
    if (host_ != nullptr)
        return host_->GetPolygonCount();
    return data_ != nullptr && data_->GetFaces() != nullptr ? static_cast<int32_t>(data_->GetFaces()->size()) : 0;
}

int32_t Body::GetVertexCount(int32_t polygon) const
{
    // A corner belongs to each edge reference, so the edge count serves for vertices too. A square
    // with a square hole and one break between them gives 9.
    if (polygon != kWholeBody)
        return GetPolygon(polygon).GetEdgeCount();
    if (host_ != nullptr)
        return host_->GetVertexNum();
    return data_ != nullptr && data_->GetVertices() != nullptr ? static_cast<int32_t>(data_->GetVertices()->size())
                                                               : 0;
}

int32_t Body::GetEdgeCount(int32_t polygon) const
{
    if (polygon != kWholeBody)
        return GetPolygon(polygon).GetEdgeCount();
    if (host_ != nullptr)
        return host_->GetEdgeNum();
    return data_ != nullptr && data_->GetEdges() != nullptr ? static_cast<int32_t>(data_->GetEdges()->size()) : 0;
}

MorPoint Body::GetVertex(int32_t index) const
{
    if (host_ != nullptr) {
        // The host's vertices count from 1, the index here from 0.
        const ModelerAPI::Vertex vertex = host_->GetVertex(index + 1);
        return MorPoint(vertex.x, vertex.y, vertex.z);
    }
    // A missing list throws the same exception type as an index past the end, so callers have one
    // case to handle.
    if (data_ == nullptr || data_->GetVertices() == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return *CheckedBodyListEntry(*data_->GetVertices(), index);
}

Edge Body::GetEdge(int32_t index) const
{
    if (host_ != nullptr)
        return Edge(*host_, index);
    if (data_ == nullptr || data_->GetEdges() == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return Edge(CheckedBodyListEntry(*data_->GetEdges(), index));
}

Face Body::GetPolygon(int32_t index) const
{
    if (host_ != nullptr)
        return Face(*host_, index, finishLookup_);
    if (data_ == nullptr || data_->GetFaces() == nullptr)
        throw std::out_of_range(kBodyListSubscriptError);
    return Face(CheckedBodyListEntry(*data_->GetFaces(), index), finishLookup_);
}

Edge Body::GetPolygonEdge(int32_t polygon, int32_t reference) const
{
    // With false the face gives the place from 0 that GetEdge takes, without the direction;
    // GetPolygonOutline passes true to get the signed number.
    const int32_t edge = GetPolygon(polygon).GetEdgeIndex(reference, false);
    if (edge == Face::kContourBreak)
        return Edge();
    return GetEdge(edge);
}

MorPoint Body::GetPolygonVertex(int32_t polygon, int32_t reference) const
{
    const Edge edge = GetPolygonEdge(polygon, reference);
    // The direction of travel plays no part: where the polygon runs the edge backwards, this is
    // the corner at which it leaves the edge.
    return edge.IsEmpty() ? MorPoint() : GetVertex(edge.GetVertexIndex1());
}

Line Body::GetLine(const Edge& edge) const
{
    return Line(GetVertex(edge.GetVertexIndex1()), GetVertex(edge.GetVertexIndex2()));
}

Line Body::GetEdgeLine(int32_t index) const { return GetLine(GetEdge(index)); }

Line Body::GetPolygonEdgeLine(int32_t polygon, int32_t reference) const
{
    return GetLine(GetPolygonEdge(polygon, reference));
}

Vector3 Body::GetVector(int32_t index) const
{
    if (host_ == nullptr)
        return Vector3();
    // The index goes to the host as it is, without the shift by one that GetVertex makes.
    const ModelerAPI::Vector vector = host_->GetVector(index);
    return Vector3(vector.x, vector.y, vector.z);
}

std::unique_ptr<Cube> Body::GetBounds() const
{
    if (host_ != nullptr)
        return std::make_unique<Cube>(host_->GetBounds());
    return data_ != nullptr ? data_->GetBounds() : nullptr;
}

bool Body::IsEmpty() const
{
    if (host_ != nullptr)
        return host_->GetVertexNum() == 0;
    return data_ == nullptr || !data_->HasFaces();
}

// ---- Geometry -----------------------------------------------------------------------------------------

void Body::GetPolygonOutline(int32_t polygon, MorPolygon& outline) const
{
    outline.Clear(true, false);
    const Face face = GetPolygon(polygon);
    const int32_t references = face.GetEdgeCount();
    std::unique_ptr<MorPolygon> hole;
    MorPolygon* contour = &outline;
    // A finished hole joins the outline when it is a polygon at all.
    const auto finishHole = [&]() {
        // A valid hole is released to the outline, which leaves the reset below nothing to delete;
        // a hole that is not valid is deleted by it.
        if (hole != nullptr && hole->IsValid(false))
            outline.AddHole(hole.release());
        hole.reset();
    };
    for (int32_t reference = 0; reference < references; ++reference) {
        const int32_t number = face.GetEdgeIndex(reference, true);
        if (number == Face::kContourBreak) {
            finishHole();
            // The hole that contour pointed to is gone, so it has to point at the outline again. A
            // break that is the last reference only closes its contour and opens no new hole.
            contour = &outline;
            if (reference + 1 < references) {
                hole = std::make_unique<MorPolygon>(5, 0, true);
                hole->SetHole(true);
                contour = hole.get();
            }
            continue;
        }
        // The number counts from 1 and its sign picks the corner where travel enters the edge. For
        // -2 the edge at place 1 is read, and if it joins vertices 4 and 5 the corner added is 5.
        const Edge edge = GetEdge(std::abs(number) - 1);
        const MorPoint vertex = GetVertex(number < 0 ? edge.GetVertexIndex2() : edge.GetVertexIndex1());
        contour->push_back(new PolyPoint(vertex, 0.0, contour->GetNewVertexId()));
    }
    finishHole();
    outline.RemoveDuplicateVertices(kGeometryTolerance);
}

int32_t Body::CollectPlanePolygons(const Plane& plane, PolyVector& polygons, uint32_t flags, double tolerance) const
{
    int32_t appended = 0;
    for (int32_t polygon = GetPolygonCount() - 1; polygon >= 0; --polygon) {
        // A polygon without references has no corner 0 for the plane test below.
        if (GetVertexCount(polygon) < 1)
            continue;
        if (!GetPolygon(polygon).GetNormal().IsParallel(plane.GetNormal(), tolerance))
            continue;
        // One corner is enough: a flat polygon whose normal is parallel to the plane's lies in the
        // plane as a whole once a single point of it does.
        if (plane.GetSide(GetPolygonVertex(polygon, 0), tolerance) != kPositionOn)
            continue;
        auto outline = std::make_unique<MorPolygon>(5, 0, true);
        GetPolygonOutline(polygon, *outline);
        if (outline->GetSize() == 0)
            continue;
        // Levelling moves the points of this new outline only; the body's own vertices stay where
        // they are.
        if ((flags & kLevelPolygons) != 0)
            Leveller(plane.GetNormal(), 0.0, kGeometryTolerance).LevelPolygon(*outline);
        polygons.push_back(outline.release());
        ++appended;
    }
    return appended;
}

int32_t Body::IntersectPlane(const Plane& plane, List<InterPoint>& points, double tolerance) const
{
    int32_t taken = 0;
    for (int32_t edge = GetEdgeCount(kWholeBody) - 1; edge >= 0; --edge) {
        const Line line = GetEdgeLine(edge);
        std::unique_ptr<InterPoint> point = plane.Intersect(line, tolerance);
        if (point == nullptr)
            continue;
        // The position has to be on the point before it is offered, since the list filters by it.
        // It is worked out only for a list that has such a filter.
        if (points.HasPositionFilter(0))
            point->AddCode(0, line.GetPointPosition(*point, tolerance));
        // The point leaves this method's ownership whether or not the list takes it; only those
        // taken are counted.
        if (points.Add(point.release()))
            ++taken;
    }
    return taken;
}

}  // namespace morvaine
