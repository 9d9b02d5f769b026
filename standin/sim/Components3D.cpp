// The 3D data of the view databases: ACAPI_Element_Get3DInfo and the kinds 1 to 6 of ACAPI_3D_GetComponent.
//
// The host's rules: each database keeps the bodies of the elements it holds (the 3D window's are the floor
// plan's); an element names a run of bodies by their indexes, from 1. Reading a body makes it the body
// whose polygons, edge references, edges, vertices and vectors are read next, each numbered from 1 within
// it. A polygon's edge references run from its first to its last number (none when the last is below the
// first); a reference's edge index is negative when the polygon runs along the edge backwards and 0
// between contours. A vertex is kept in the body's own coordinates, which the body's transformation
// carries into the model; the body's box is in model coordinates. Every request needs an open project and
// reads the current database.

#include "standin/sim/Components3D.h"

#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

// Applies the 12 numbers as three rows of four: three factors and then the shift, so t[3], t[7]
// and t[11] move x, y and z. With the identity and t[3] set to 5, the point (1, 0, 0) becomes (6,
// 0, 0). SetBodies uses it for the boxes and ModelBody for the vertices, so both place a body the
// same way.
API_Coord3D Transform(const API_Tranmat& matrix, double x, double y, double z)
{
    const double* t = matrix.tmx;
    return API_Coord3D{t[0] * x + t[1] * y + t[2] * z + t[3], t[4] * x + t[5] * y + t[6] * z + t[7],
                       t[8] * x + t[9] * y + t[10] * z + t[11]};
}

// The box of the points; none without a point.
std::optional<API_Box3D> BoxAroundPoints(const std::vector<API_Coord3D>& points)
{
    if (points.empty())
        return std::nullopt;
    // Starting from the first point instead of zeros keeps the origin out of the box. The points
    // (2, 3, 4) and (5, 1, 4) give x 2 to 5, y 1 to 3 and z 4 to 4.
    API_Box3D box{points[0].x, points[0].y, points[0].z, points[0].x, points[0].y, points[0].z};
    for (const API_Coord3D& point : points) {
        box.xMin = std::min(box.xMin, point.x);
        box.yMin = std::min(box.yMin, point.y);
        box.zMin = std::min(box.zMin, point.z);
        box.xMax = std::max(box.xMax, point.x);
        box.yMax = std::max(box.yMax, point.y);
        box.zMax = std::max(box.zMax, point.z);
    }
    return box;
}

// Zeroes the rest of the head, so a stored record carries only its kind and its number from 1.
API_3DComponentHead ComponentHead(int32_t type, int32_t index)
{
    API_3DComponentHead head{};
    head.typeID = type;
    head.index = index;
    return head;
}

// Whether every number the shape uses names one of its parts.
bool IsWhole(const BodyShape& shape)
{
    // The sign gives only a direction, so the absolute value is compared: with 3 normals, -3
    // passes, while 0 and -4 fail.
    const auto names = [](int32_t number, size_t count) {
        return number != 0 && static_cast<size_t>(std::abs(number)) <= count;
    };
    // An edge's ends have no direction sign, so negative vertex numbers are refused here although
    // the lambda alone would let them through.
    for (const BodyShape::Edge& edge : shape.edges)
        if (edge.vertex1 < 1 || edge.vertex2 < 1 || !names(edge.vertex1, shape.vertices.size()) ||
            !names(edge.vertex2, shape.vertices.size()))
            return false;
    for (const BodyShape::Polygon& polygon : shape.polygons) {
        // A normal is required even for a polygon without edges, since 0 names none; among the
        // edge numbers, 0 is allowed as the break between contours.
        if (!names(polygon.normal, shape.normals.size()))
            return false;
        for (int32_t edge : polygon.edges)
            if (edge != 0 && !names(edge, shape.edges.size()))
                return false;
    }
    return true;
}

BodyShape::Polygon Face(std::vector<int32_t> edges, int32_t normal)
{
    BodyShape::Polygon polygon;
    polygon.edges = std::move(edges);
    polygon.normal = normal;
    return polygon;
}

// Sets only the two ends; status and pen keep the defaults of BodyShape::Edge, so these edges are
// visible and straight.
BodyShape::Edge EdgeOf(int32_t first, int32_t second)
{
    BodyShape::Edge edge;
    edge.vertex1 = first;
    edge.vertex2 = second;
    return edge;
}

// Gives each edge of the body its polygons: the last polygon that runs along it, then the one before
// that.
void SetEdgeSides(ModelerAPI::BodyData& body)
{
    // Counting down with the test before the decrement visits size - 1 to 0 and ends there without
    // trouble from the unsigned index; an empty list runs no pass.
    for (size_t polygon = body.polygons.size(); polygon-- > 0;) {
        const std::vector<int32_t>& edges = body.polygons[polygon].edges;
        for (size_t reference = edges.size(); reference-- > 0;) {
            if (edges[reference] == 0)
                continue;
            ModelerAPI::EdgeData& edge = body.edges[static_cast<size_t>(std::abs(edges[reference])) - 1];
            const int32_t number = static_cast<int32_t>(polygon) + 1;
            if (edge.polygon1 == 0)
                edge.polygon1 = number;
            else if (edge.polygon2 == 0)
                edge.polygon2 = number;
        }
    }
}

}  // namespace

// The ones stand at 0, 5 and 10 because a row has four numbers, the fourth being its shift; this
// is the layout Transform reads.
API_Tranmat BodyShape::IdentityTransformation()
{
    API_Tranmat matrix{};
    matrix.tmx[0] = matrix.tmx[5] = matrix.tmx[10] = 1.0;
    return matrix;
}

BodyShape UnitCube()
{
    BodyShape cube;
    // Vertices 1 to 4 go round the bottom and 5 to 8 lie straight above them, so vertex n + 4 is
    // over vertex n. The edge and face numbers below depend on this order.
    cube.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Bottom 1 to 4, top 5 to 8, then the uprights from the bottom corners.
    cube.edges = {EdgeOf(1, 2), EdgeOf(2, 3), EdgeOf(3, 4), EdgeOf(4, 1), EdgeOf(5, 6), EdgeOf(6, 7),
                  EdgeOf(7, 8), EdgeOf(8, 5), EdgeOf(1, 5), EdgeOf(2, 6), EdgeOf(3, 7), EdgeOf(4, 8)};
    cube.normals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    // Each face lists its edges in walking order with a sign for the direction. The front, {1, 10,
    // -5, -9}, goes from vertex 1 to 2, up to 6, back to 5 and down to 1; its normal -2 is the
    // second normal reversed, (0, -1, 0). Changing an edge's ends means changing the signs in both
    // faces that share it.
    cube.polygons = {
        Face({-4, -3, -2, -1}, -1),  // bottom
        Face({5, 6, 7, 8}, 1),  // top
        Face({1, 10, -5, -9}, -2),  // front
        Face({3, 12, -7, -11}, 2),  // back
        Face({2, 11, -6, -10}, 3),  // right
        Face({4, 9, -8, -12}, -3),  // left
    };
    return cube;
}

BodyShape PlateWithHole()
{
    BodyShape plate;
    // Replaces the default solid status, since a flat sheet encloses no volume.
    plate.status = 0;
    plate.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    // Both contours are stored counter-clockwise. The references -8, -7, -6, -5 walk the hole
    // through vertices 5, 8, 7, 6, which is clockwise, while the outline walks 1, 2, 3, 4.
    plate.edges = {EdgeOf(1, 2), EdgeOf(2, 3), EdgeOf(3, 4), EdgeOf(4, 1),
                   EdgeOf(5, 6), EdgeOf(6, 7), EdgeOf(7, 8), EdgeOf(8, 5)};
    plate.normals = {{0, 0, 1}};
    // The hole runs the other way round.
    plate.polygons = {Face({1, 2, 3, 4, 0, -8, -7, -6, -5}, 1)};
    return plate;
}

Components3D::Components3D(Host& host) : host_(host) { SetHandlers(host); }

// Works in two passes: every shape is checked first, and only then is the database's entry created
// and filled, so a refusal leaves no half-added run. An empty list is refused because it would
// give a run whose last body comes before its first.
bool Components3D::SetBodies(const GS::Guid& elementGuid, const std::vector<BodyShape>& shapes)
{
    Element* element = host_.Elements().Find(elementGuid);
    if (element == nullptr || shapes.empty())
        return false;
    for (const BodyShape& shape : shapes)
        if (!IsWhole(shape))
            return false;
    Data& data = databases_[element->database];
    // Taken before anything is appended. If the database holds 2 bodies and 3 are added, the
    // element's run is 3 to 5, both ends included.
    const int32_t first = static_cast<int32_t>(data.bodies.size()) + 1;
    std::vector<API_Coord3D> placed;  // every body's vertices in model coordinates
    for (const BodyShape& shape : shapes) {
        BodyRecords records{};
        // The body's index counts through the whole database, while the indexes of its parts below
        // restart at 1, because they are taken from the sizes of this body's own lists.
        records.body.head = ComponentHead(acapi::kComponent3DBody, static_cast<int32_t>(data.bodies.size()) + 1);
        records.body.status = shape.status;
        records.body.nPgon = static_cast<int32_t>(shape.polygons.size());
        records.body.nEdge = static_cast<int32_t>(shape.edges.size());
        records.body.nVert = static_cast<int32_t>(shape.vertices.size());
        records.body.color = shape.pen;
        records.body.iumat = shape.material;
        records.body.tranmat = shape.transformation;
        std::vector<API_Coord3D> bodyPlaced;
        for (const API_Coord3D& vertex : shape.vertices) {
            API_VertType record{};
            record.head = ComponentHead(acapi::kComponent3DVertex, static_cast<int32_t>(records.vertices.size()) + 1);
            record.x = vertex.x;
            record.y = vertex.y;
            record.z = vertex.z;
            records.vertices.push_back(record);
            bodyPlaced.push_back(Transform(shape.transformation, vertex.x, vertex.y, vertex.z));
        }
        // A body without vertices keeps the zero box it was initialised with. Otherwise the
        // corners are stored as minimum x, y, z and then maximum x, y, z, narrowed from double to
        // float.
        if (const std::optional<API_Box3D> box = BoxAroundPoints(bodyPlaced)) {
            const double corners[6] = {box->xMin, box->yMin, box->zMin, box->xMax, box->yMax, box->zMax};
            for (int corner = 0; corner < 6; ++corner)
                records.body.box[corner] = static_cast<float>(corners[corner]);
        }
        placed.insert(placed.end(), bodyPlaced.begin(), bodyPlaced.end());
        for (const BodyShape::Edge& edge : shape.edges) {
            API_EdgeType record{};
            record.head = ComponentHead(acapi::kComponent3DEdge, static_cast<int32_t>(records.edges.size()) + 1);
            record.vert1 = edge.vertex1;
            record.vert2 = edge.vertex2;
            record.status = edge.status;
            record.color = edge.pen;
            records.edges.push_back(record);
        }
        for (const API_Coord3D& normal : shape.normals) {
            API_VectType record{};
            record.head = ComponentHead(acapi::kComponent3DVector, static_cast<int32_t>(records.vectors.size()) + 1);
            record.x = normal.x;
            record.y = normal.y;
            record.z = normal.z;
            records.vectors.push_back(record);
        }
        for (const BodyShape::Polygon& polygon : shape.polygons) {
            API_PgonType record{};
            record.head = ComponentHead(acapi::kComponent3DPolygon, static_cast<int32_t>(records.polygons.size()) + 1);
            // Both ends are computed before this polygon's references are appended. UnitCube's
            // first two faces get 1 to 4 and 5 to 8; a polygon without edges after 8 references
            // gets 9 to 8, the empty range that ModelBody skips.
            record.fpedg = static_cast<int32_t>(records.polygonEdges.size()) + 1;
            record.lpedg = static_cast<int32_t>(records.polygonEdges.size() + polygon.edges.size());
            record.status = polygon.status;
            record.iumat = polygon.material;
            record.ivect = polygon.normal;
            records.polygons.push_back(record);
            for (int32_t edge : polygon.edges) {
                API_PedgType reference{};
                const int32_t number = static_cast<int32_t>(records.polygonEdges.size()) + 1;
                reference.head = ComponentHead(acapi::kComponent3DPolygonEdge, number);
                reference.pedg = edge;
                records.polygonEdges.push_back(reference);
            }
        }
        data.bodies.push_back(std::move(records));
    }
    // Replaces any earlier run of the element. Its old bodies are left in place because removing
    // them would shift the indexes that other elements' runs and the body read last rely on.
    data.elements[elementGuid] = {first, static_cast<int32_t>(data.bodies.size())};
    // A box the element already has is kept. A new one encloses all the bodies given in this call,
    // and stays unset if they have no vertices.
    if (!element->box)
        element->box = BoxAroundPoints(placed);
    return true;
}

bool Components3D::Get(const GS::Guid& database, int32_t type, int32_t index, API_Component3D& component)
{
    const auto found = databases_.find(database);
    if (found == databases_.end() || index < 1)
        return false;
    Data& data = found->second;
    const size_t at = static_cast<size_t>(index) - 1;
    // Saved before any record is copied, since the stored records carry heads of their own; it is
    // written back after the copy, which is why that order matters.
    const API_3DComponentHead head = component.header;
    if (type == acapi::kComponent3DBody) {
        if (at >= data.bodies.size())
            return false;
        // Set only once the index is known to exist, so a failed body read leaves the earlier body
        // current. Reading a part does not change it.
        data.current = index;
        component.body = data.bodies[at].body;
        component.header = head;
        return true;
    }
    if (data.current < 1)
        return false;
    // The remembered index stays valid because bodies are only appended, and Clear drops it
    // together with them.
    const BodyRecords& body = data.bodies[static_cast<size_t>(data.current) - 1];
    // Shared by the five kinds of parts: checks the position against that part's list and copies
    // the record. On failure the component is left untouched.
    const auto take = [&](const auto& list, auto& record) {
        if (at >= list.size())
            return false;
        record = list[at];
        component.header = head;
        return true;
    };
    switch (type) {
    case acapi::kComponent3DPolygon:
        return take(body.polygons, component.pgon);
    case acapi::kComponent3DPolygonEdge:
        return take(body.polygonEdges, component.pedg);
    case acapi::kComponent3DEdge:
        return take(body.edges, component.edge);
    case acapi::kComponent3DVertex:
        return take(body.vertices, component.vert);
    case acapi::kComponent3DVector:
        return take(body.vectors, component.vect);
    default:
        return false;
    }
}

// Uses the database that holds the element, whichever is current, and does not move the body that
// Get reads parts from. An unknown element or one without bodies gives an empty list.
std::vector<ModelerAPI::BodyData> Components3D::GetModelBodies(const GS::Guid& elementGuid) const
{
    std::vector<ModelerAPI::BodyData> bodies;
    const Element* element = host_.Elements().Find(elementGuid);
    if (element == nullptr)
        return bodies;
    const auto database = databases_.find(element->database);
    if (database == databases_.end())
        return bodies;
    const auto range = database->second.elements.find(elementGuid);
    if (range == database->second.elements.end())
        return bodies;
    for (int32_t body = range->second.first; body <= range->second.second; ++body)
        bodies.push_back(ModelBody(database->second.bodies[static_cast<size_t>(body) - 1]));
    return bodies;
}

// Renumbers the parts as the polygons reach them, so edges and vertices that no polygon uses are
// left out. UnitCube's bottom starts with edge -4, so component edge 4 becomes model edge 1, and
// its ends, vertices 4 and 1, become model vertices 1 and 2.
ModelerAPI::BodyData Components3D::ModelBody(const BodyRecords& records)
{
    ModelerAPI::BodyData body;
    body.solid = (records.body.status & acapi::kBodySolid) != 0;
    body.curved = (records.body.status & acapi::kBodyCurved) != 0;
    body.colorIndex = records.body.color;
    body.materialIndex = records.body.iumat;
    std::map<int32_t, int32_t> vertexNumbers;  // component index to the model's, both from 1
    std::map<int32_t, int32_t> edgeNumbers;
    // Adds the vertex on first use and returns the number it got then on later uses, so edges that
    // meet share one vertex.
    const auto vertexNumber = [&](int32_t index) {
        const auto found = vertexNumbers.find(index);
        if (found != vertexNumbers.end())
            return found->second;
        const API_VertType& vertex = records.vertices[static_cast<size_t>(index) - 1];
        const API_Coord3D model = Transform(records.body.tranmat, vertex.x, vertex.y, vertex.z);
        body.vertices.push_back(ModelerAPI::Vertex{model.x, model.y, model.z});
        return vertexNumbers[index] = static_cast<int32_t>(body.vertices.size());
    };
    const auto edgeNumber = [&](int32_t index) {
        const auto found = edgeNumbers.find(index);
        if (found != edgeNumbers.end())
            return found->second;
        const API_EdgeType& edge = records.edges[static_cast<size_t>(index) - 1];
        ModelerAPI::EdgeData data;
        data.invisible = (edge.status & acapi::kEdgeInvisible) != 0;
        data.curved = (edge.status & acapi::kEdgeCurved) != 0;
        // The edge's stored first end is numbered before its second, whichever way the polygon
        // runs along it; the direction is kept only in the sign of the polygon's reference.
        data.vertex1 = vertexNumber(edge.vert1);
        data.vertex2 = vertexNumber(edge.vert2);
        data.colorIndex = edge.color;
        body.edges.push_back(data);
        return edgeNumbers[index] = static_cast<int32_t>(body.edges.size());
    };
    for (const API_PgonType& record : records.polygons) {
        // Skipped polygons take no number in the model, so later ones move up, and the sides set
        // by SetEdgeSides count only the polygons kept.
        if (record.lpedg < record.fpedg)
            continue;
        ModelerAPI::PolygonData polygon;
        polygon.invisible = (record.status & acapi::kPolygonInvisible) != 0;
        polygon.curved = (record.status & acapi::kPolygonCurved) != 0;
        polygon.complex = (record.status & acapi::kPolygonComplex) != 0;
        polygon.materialIndex = record.iumat;
        const API_VectType& vector = records.vectors[static_cast<size_t>(std::abs(record.ivect)) - 1];
        // The model's normal index carries no sign, so a reversed normal is stored as a vector of
        // its own. UnitCube's three normals become six vectors, because equality is tested on the
        // signed values.
        const double sign = record.ivect < 0 ? -1.0 : 1.0;
        const ModelerAPI::Vector normal{vector.x * sign, vector.y * sign, vector.z * sign};
        const auto same = std::find_if(body.vectors.begin(), body.vectors.end(), [&](const ModelerAPI::Vector& v) {
            return v.x == normal.x && v.y == normal.y && v.z == normal.z;
        });
        // Computed before the push, which may invalidate the iterator. When nothing matched, the
        // distance to the end plus 1 is exactly the number the new vector will get.
        polygon.normalIndex = static_cast<int32_t>(same - body.vectors.begin()) + 1;
        if (same == body.vectors.end())
            body.vectors.push_back(normal);
        ModelerAPI::ConvexPolygonData outline;
        bool inOutline = true;
        for (int32_t reference = record.fpedg; reference <= record.lpedg; ++reference) {
            const int32_t edge = records.polygonEdges[static_cast<size_t>(reference) - 1].pedg;
            // The break is kept as 0 in the edge list. From the first one on, nothing more is
            // added to the outline, so a hole's edges are listed but its vertices are not.
            if (edge == 0) {
                polygon.edges.push_back(0);
                inOutline = false;
                continue;
            }
            const int32_t number = edgeNumber(std::abs(edge));
            polygon.edges.push_back(edge < 0 ? -number : number);
            if (inOutline) {
                const ModelerAPI::EdgeData& data = body.edges[static_cast<size_t>(number) - 1];
                // Takes the vertex where the polygon enters the edge: the second end when it runs
                // backwards. Each edge thus adds one vertex, and UnitCube's bottom gives the model
                // vertices 2, 1, 3, 4.
                outline.vertices.push_back(edge < 0 ? data.vertex2 : data.vertex1);
                outline.normals.push_back(normal);
            }
        }
        // A polygon with a break is marked complex even if its status lacks the flag, as happens
        // with PlateWithHole, whose single outline holds only the four outer vertices.
        polygon.complex = polygon.complex || !inOutline;
        polygon.convexPolygons.push_back(std::move(outline));
        body.polygons.push_back(std::move(polygon));
    }
    // Runs last because it walks back from the final polygon and needs the whole list.
    SetEdgeSides(body);
    return body;
}

// Also forgets which body was read last in each database, so a body must be read again before its
// parts.
void Components3D::Clear() { databases_.clear(); }

void Components3D::SetHandlers(Host& host)
{
    host.On(Family::Element, acapi::kGet3DInfo, *this, &Components3D::Get3DInfo);
}

GSErrCode Components3D::Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D& info)
{
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    const Element* element = host_.Elements().Find(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    // Logged before the database checks, so the element is described even when the request is then
    // refused.
    if (host_.IsLogging())
        host_.LogDetail(Elements::Describe(*element));
    // The current database is first mapped to the one that holds its elements, so a request from
    // the 3D window finds the floor plan's bodies. An element of another database is refused even
    // if it has bodies there.
    const GS::Guid current = host_.Databases().GetElementDatabase(host_.Databases().GetCurrent()).guid;
    const auto database = databases_.find(current);
    if (element->database != current || database == databases_.end())
        return acapi::kErrBadParameter;
    const auto range = database->second.elements.find(head.guid);
    if (range == database->second.elements.end())
        return acapi::kErrBadParameter;
    info.fbody = range->second.first;
    info.lbody = range->second.second;
    return acapi::kNoError;
}

}  // namespace sim
