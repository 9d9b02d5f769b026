// The 3D data of the view databases: for each database the lists of bodies, polygons, edge references,
// edges, vertices and normal vectors of the elements it holds, and which bodies are whose. The requests
// ACAPI_Element_Get3DInfo and ACAPI_3D_GetComponent (kinds 1 to 6) of host/acapi/Model3D.h read them, and
// the 3D window's model shows the floor plan's bodies.
//
// The host builds these data from the elements; here a test gives an element its bodies. The project file
// does not keep them: they go when the project closes.
#pragma once

#include "standin/libs/Modeler.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Model3D.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace sim {

class Host;

// One body as a test gives it: its parts are numbered from 1 within the body, as the component records
// number them within their database.
struct BodyShape {
    struct Edge {
        int32_t vertex1 = 0;
        int32_t vertex2 = 0;
        uint32_t status = 0;  // acapi::kEdge...
        int16_t pen = 1;
    };
    struct Polygon {
        // Signed edge numbers, negative where the polygon runs along the edge backwards; 0 ends a
        // contour, and the references after it outline a hole.
        std::vector<int32_t> edges;
        int32_t normal = 0;  // a normal of the body, negative for the reversed one
        uint32_t status = 0;  // acapi::kPolygon...
        int16_t material = 0;
    };

    std::vector<API_Coord3D> vertices;
    std::vector<Edge> edges;
    std::vector<Polygon> polygons;
    std::vector<API_Coord3D> normals;
    uint32_t status = acapi::kBodySolid;
    int16_t pen = 1;
    int16_t material = 0;
    // Carries the vertices into the model; the identity unless set.
    API_Tranmat transformation = IdentityTransformation();

    static API_Tranmat IdentityTransformation();
};

// The closed cube from (0, 0, 0) to (1, 1, 1), polygons outward and counter-clockwise seen from outside:
// 1 bottom, 2 top, 3 front (y = 0), 4 back, 5 right (x = 1), 6 left, with three normals (up, back,
// right) that opposite sides share with opposite signs. Front and right share the edge from (1, 0, 0) to
// (1, 0, 1).
BodyShape UnitCube();
// A square plate of side 4 at z = 0 with a square hole of side 2 in its middle: one polygon facing up
// whose edge references hold the outline, a break, and the hole.
BodyShape PlateWithHole();

class Components3D {
public:
    explicit Components3D(Host& host);
    Components3D(const Components3D&) = delete;
    Components3D& operator=(const Components3D&) = delete;

    // Gives the element the bodies, appended to the 3D data of the database that holds it; bodies it
    // had before stay in the data but are no longer its own. An element without a box gets the box of
    // its bodies' vertices. False, with nothing changed, when the open project has no such element or
    // a shape names a part it does not have.
    bool SetBodies(const GS::Guid& element, const std::vector<BodyShape>& bodies);

    // The component of kind 1 to 6 and index of the database's 3D data into the record (its header
    // kept): a body makes itself the body whose parts are read next, the other kinds are that body's.
    // False when the data have no such component, or no body was read before a part.
    bool Get(const GS::Guid& database, int32_t type, int32_t index, API_Component3D& component);

    // The element's bodies as the 3D window's model shows them, read from its database's 3D data: each
    // body's edges and vertices in the order its polygons reach them first, vertices in model
    // coordinates; an edge's first polygon is the last of the body's polygons that runs along it, its
    // second the one before that. Polygons without edge references are left out; each polygon's normal
    // is a vector of the body that points its way.
    std::vector<ModelerAPI::BodyData> GetModelBodies(const GS::Guid& element) const;

    // The project closed.
    void Clear();

private:
    // One body's components; entry i - 1 of a list is the component of index i.
    struct BodyRecords {
        API_BodyType body;
        std::vector<API_PgonType> polygons;
        std::vector<API_PedgType> polygonEdges;
        std::vector<API_EdgeType> edges;
        std::vector<API_VertType> vertices;
        std::vector<API_VectType> vectors;
    };
    // One database's 3D data.
    struct Data {
        std::vector<BodyRecords> bodies;
        // Each element's first and last body.
        std::map<GS::Guid, std::pair<int32_t, int32_t>> elements;
        // The body read last (from 1; 0 before any).
        int32_t current = 0;
    };

    void SetHandlers(Host& host);
    // The run of bodies of the element the header names, in the current database (ACAPI_Element_Get3DInfo).
    GSErrCode Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D& info);
    static ModelerAPI::BodyData ModelBody(const BodyRecords& records);

    Host& host_;
    std::map<GS::Guid, Data> databases_;  // by the database's Guid, null for the floor plan
};

}  // namespace sim
