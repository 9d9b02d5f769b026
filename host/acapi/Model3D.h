// The host's 3D data as the add-on interface hands them out: the bodies of an element in the current
// database's 3D data (ACAPI_Element_Get3DInfo), a component of the 3D data read by its kind and index
// (ACAPI_3D_GetComponent), and the sight of the 3D window from which the window's model is
// exported (ACAPI_3D_GetCurrentWindowSight with EXPGetModel, host/modeler/Sight.h).
#pragma once

#include "host/acapi/Attributes.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"
#include "host/modeler/Sight.h"

#include <cstddef>
#include <cstdint>

struct API_Elem_Head;

namespace acapi {

// The kinds of 3D component (API_3DComponentHead::typeID). Each database keeps its own 3D data: a list of
// bodies, and within each body lists of its polygons, edge references, edges, vertices and normal
// vectors. Every index counts from 1: bodies within the database, the other kinds within the body whose
// component was read last. A polygon names a run of edge references and its normal vector, an edge
// reference an edge (or a break between contours), an edge two vertices.
constexpr int32_t kComponent3DBody = 1;
constexpr int32_t kComponent3DPolygon = 2;
constexpr int32_t kComponent3DPolygonEdge = 3;
constexpr int32_t kComponent3DEdge = 4;
constexpr int32_t kComponent3DVertex = 5;
constexpr int32_t kComponent3DVector = 6;
// A material: the surface of that index, as the surface attribute's record has it.
constexpr int32_t kComponent3DMaterial = 7;

// The status bits of bodies, polygons and edges the host sets; other bits are kept as they are.
constexpr uint32_t kBodySolid = 0x1;
constexpr uint32_t kBodyCurved = 0x2;
constexpr uint32_t kPolygonInvisible = 0x1;
constexpr uint32_t kPolygonCurved = 0x2;
constexpr uint32_t kPolygonComplex = 0x30;
constexpr uint32_t kEdgeInvisible = 0x1;
constexpr uint32_t kEdgeCurved = 0x2;

}  // namespace acapi

// Which component a record is: its kind and its index, from 1.
struct API_3DComponentHead {
    int32_t typeID;  // acapi::kComponent3DMaterial ...
    int32_t index;
    uint8_t filler[8];
};
static_assert(sizeof(API_3DComponentHead) == 16);
static_assert(offsetof(API_3DComponentHead, index) == 4);

// A material component: the surface record. Its texture's file location belongs to the record: the host
// makes a new one for every surface that names a file, and the receiver deletes it.
struct API_3DMaterialComponent {
    API_3DComponentHead head;
    API_MaterialType mater;
};
static_assert(offsetof(API_3DMaterialComponent, mater) == 16);

// A body: its status bits, the counts of its polygons, edges and vertices, its pen and surface, its box in
// model coordinates (single precision: minimum x, y, z, then maximum x, y, z) and the transformation
// that carries its vertices into the model. Reading it makes it the body whose parts are read next.
struct API_BodyType {
    API_3DComponentHead head;
    uint32_t status;
    int32_t nPgon;
    int32_t nEdge;
    int32_t nVert;
    int16_t color;  // pen index
    int16_t iumat;  // surface attribute index
    float box[6];
    API_Tranmat tranmat;
};
static_assert(offsetof(API_BodyType, status) == 16 && offsetof(API_BodyType, nPgon) == 20 &&
              offsetof(API_BodyType, nEdge) == 24 && offsetof(API_BodyType, nVert) == 28 &&
              offsetof(API_BodyType, color) == 32 && offsetof(API_BodyType, iumat) == 34 &&
              offsetof(API_BodyType, box) == 36 && offsetof(API_BodyType, tranmat) == 64);

// A polygon: its edge references from fpedg to lpedg (none when lpedg is below fpedg), its status bits,
// its surface, and its normal vector: the vector of the index, reversed when the index is negative.
struct API_PgonType {
    API_3DComponentHead head;
    int32_t fpedg;
    int32_t lpedg;
    uint32_t status;
    int16_t iumat;
    int16_t filler;
    int32_t ivect;
};
static_assert(offsetof(API_PgonType, fpedg) == 16 && offsetof(API_PgonType, lpedg) == 20 &&
              offsetof(API_PgonType, status) == 24 && offsetof(API_PgonType, iumat) == 28 &&
              offsetof(API_PgonType, ivect) == 32);

// An edge reference of a polygon: the edge's index, negative when the polygon runs along the edge from
// its second vertex to its first; 0 ends a contour, and the references after it outline a hole.
struct API_PedgType {
    API_3DComponentHead head;
    int32_t pedg;
};
static_assert(offsetof(API_PedgType, pedg) == 16);

// An edge: its two vertices, its status bits and its pen.
struct API_EdgeType {
    API_3DComponentHead head;
    int32_t vert1;
    int32_t vert2;
    uint32_t status;
    int16_t color;
};
static_assert(offsetof(API_EdgeType, vert1) == 16 && offsetof(API_EdgeType, vert2) == 20 &&
              offsetof(API_EdgeType, status) == 24 && offsetof(API_EdgeType, color) == 28);

// A vertex in the body's own coordinates (its body's transformation carries it into the model).
struct API_VertType {
    API_3DComponentHead head;
    double x;
    double y;
    double z;
};
static_assert(offsetof(API_VertType, x) == 16 && offsetof(API_VertType, z) == 32);

// A normal vector.
struct API_VectType {
    API_3DComponentHead head;
    double x;
    double y;
    double z;
};
static_assert(offsetof(API_VectType, x) == 16 && offsetof(API_VectType, z) == 32);

// Where an element's bodies stand in its database's 3D data: bodies fbody to lbody.
struct API_ElemInfo3D {
    int32_t fbody;
    int32_t lbody;
    uint8_t filler[24];
};
static_assert(sizeof(API_ElemInfo3D) == 32 && offsetof(API_ElemInfo3D, lbody) == 4);

// A component record: the header, then the part of the component's kind. Every record has the same
// size; the bytes a kind does not use stay zero.
union API_Component3D {
    static constexpr size_t kSize = 1024;

    API_3DComponentHead header;
    API_BodyType body;
    API_PgonType pgon;
    API_PedgType pedg;
    API_EdgeType edge;
    API_VertType vert;
    API_VectType vect;
    API_3DMaterialComponent material;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_Component3D) == API_Component3D::kSize);

namespace acapi {

// ---- The 3D functions, in the element family (FunctionTable::element) -------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kGet3DComponent = FourCC("3DCP");
constexpr uint32_t kGetCurrentWindowSight = FourCC("3DSI");
constexpr uint32_t kGet3DInfo = FourCC("3DIN");

}  // namespace acapi

// Fills *info with the first and last index of the element's bodies in the current database's 3D data.
// The header names the element by its Guid. kErrBadParameter for a null record, an element the current
// database does not hold, or one without bodies; kErrNoProject when no project is open.
GSErrCode ACAPI_Element_Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D* info);

// Fills the component that header.typeID and header.index name; the caller clears the record and sets
// those two first. Kinds 1 to 6 are read from the current database's 3D data, kinds 2 to 6 within the
// body read last there; a material (type 7) is the surface attribute of that index. kErrBadParameter for
// a null record, a kind the host does not give, an index it has no component of, or a part read before
// any body; kErrNoProject when no project is open.
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component);
// Gives *sight a shared reference to the sight of the 3D window, which the receiver drops when done.
// Only while the 3D window is the front window: otherwise kErrGeneral, and *sight is left alone.
// kErrBadParameter for a null pointer; kErrNoProject when no project is open.
GSErrCode ACAPI_3D_GetCurrentWindowSight(Modeler::SightPtr* sight);
