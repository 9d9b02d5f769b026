// The host Geometry library's two-dimensional polygon record and the operations on it: an outer
// contour and its holes, with straight and circular edges, in host memory handles.
//
// Every array of the record is indexed from 1; entry 0 is a placeholder. The coordinates run contour
// after contour (the outer contour first); each contour repeats its first coordinate as its last (the
// closing coordinate). The contour-end array holds, at entry c, the index of contour c's closing
// coordinate, so contour c runs from contourEnds[c - 1] + 1 to contourEnds[c] (entry 0 is 0). An arc
// entry names a curved edge by the indexes of its two coordinates (end = begin + 1) and its signed
// central angle, positive counter-clockwise; an edge without an entry is straight. Each coordinate has
// a vertex id, copied along by every operation and 0 for a vertex an operation made.
//
// The arrays are handles of the host memory manager (BMAllocateHandle); a record owns them and gives
// them back with FreePolygon2DData. Every operation answers 0 on success, kErrPolygonData for a record
// that does not hold what the layout above says, kErrPolygonOperation when the operation has no result
// (a contour or edge index out of range, a region that vanished), and the memory manager's code when
// memory runs out.
#pragma once

#include "host/geometry/Primitives.h"
#include "host/gs/Types.h"
#include "host/gs/VAArray.h"

#include <cstddef>
#include <cstdint>

namespace Geometry {

constexpr GSErrCode kErrPolygonData = static_cast<GSErrCode>(0x81070001);
constexpr GSErrCode kErrPolygonOperation = static_cast<GSErrCode>(0x81070002);

// One curved edge: from coordinate begIndex to coordinate endIndex, turning by arcAngle.
struct PolyArcRec {
    int32_t begIndex;
    int32_t endIndex;
    double arcAngle;
};
static_assert(sizeof(PolyArcRec) == 16);
static_assert(offsetof(PolyArcRec, endIndex) == 4 && offsetof(PolyArcRec, arcAngle) == 8);

// The status word's bits. The library sets the ones it establishes; a caller that filled a record
// itself may set them to say so.
constexpr uint32_t kPolygon2DHasContours = 1;  // the contour-end array describes the coordinates
constexpr uint32_t kPolygon2DHasBoundBox = 2;  // boundBox is the box of the coordinates and the arcs
constexpr uint32_t kPolygon2DOriented = 4;  // outer contour counter-clockwise, holes clockwise

struct Polygon2DData {
    uint32_t status;
    Box2DData boundBox;
    int32_t nVertices;  // coordinates after the placeholder, closing coordinates included
    Coord** vertices;  // nVertices + 1 entries
    uint32_t** vertexIds;  // nVertices + 1 entries
    int32_t nArcs;
    PolyArcRec** arcs;  // nArcs + 1 entries
    int32_t nContours;
    uint32_t** contourEnds;  // nContours + 1 entries
    int32_t sizeOfPolyData;  // the size of the caller's block below
    GSHandle polyData;  // a block the caller keeps with the polygon; copied into every result
};

// An empty record (counts 0, handles null, status 0) when every count is 0. Otherwise the arrays are
// allocated zero-filled with room for the counts (each one entry longer) and the counts set; the
// caller fills them.
GSErrCode InitPolygon2DData(Polygon2DData* polygon, int32_t nVertices, int32_t nArcs, int32_t nContours);

// Releases every handle of the record and leaves it empty, as InitPolygon2DData with counts 0 does. A
// null record answers kErrPolygonData.
GSErrCode FreePolygon2DData(Polygon2DData* polygon);

// The box of the coordinates, widened by the bulge of every arc beyond its two ends.
GSErrCode GetPolygon2DDataBoundBox(const Polygon2DData* polygon, Box2DData* box);

// Turns the outer contour counter-clockwise and every hole clockwise, by the signed area that the
// arcs' segments are part of. A reversed contour keeps its closing coordinate, every vertex keeps its
// id, and each arc entry follows its edge with its angle negated. Each of the three results may be
// null: how many contours were reversed, whether the outer one was, whether any hole was.
GSErrCode OrientPolygon2DData(Polygon2DData* polygon, int32_t* reversedContours, bool* outerReversed,
                              bool* holeReversed);

// The operations below leave their input unchanged and push one new record per resulting polygon onto
// results (each the outer contour and its holes, oriented as OrientPolygon2DData does); the caller
// frees each. Arcs are followed within 2 mm by straight segments, so results have straight edges only.
// A vertex of a result that lies where a vertex of an input lay carries that vertex's id.

// Moves edge `edgeIndex` (the edge from coordinate edgeIndex to coordinate edgeIndex + 1 of the
// record; a closing coordinate begins no edge) parallel to itself by distance. A positive distance
// moves it away from the polygon's area, which grows; a negative one moves it into the area, which
// shrinks: the sign means the same for an edge of a hole, whose hole then shrinks or grows. The
// neighbouring straight edges keep their directions and are lengthened or shortened to meet the moved
// edge; where a neighbour is an arc or runs along the edge, the moved edge is joined to it square. An
// arc edge moves to the concentric arc whose radius differs by the distance.
GSErrCode OffsetPolygon2DDataEdge(const Polygon2DData* polygon, int32_t edgeIndex, double distance,
                                  GS::VAArray<Polygon2DData>* results);

// Moves every edge of contour `contourIndex` (1 the outer contour, c the hole c - 1) parallel to
// itself by distance, corners extended to meet (mitred, within four times the distance). As for an
// edge, a positive distance grows the polygon's area: the outer contour grows, a hole shrinks. The
// other contours stay as they are and are cut by the moved one; a contour shrunk to nothing leaves no
// result.
GSErrCode ResizePolygon2DDataContour(const Polygon2DData* polygon, int32_t contourIndex, double distance,
                                     GS::VAArray<Polygon2DData>* results);

// The union of the two polygons' areas: one result where they overlap or touch along an edge, two
// where they stay apart.
GSErrCode UnifyPolygon2DData(const Polygon2DData* polygon1, const Polygon2DData* polygon2,
                             GS::VAArray<Polygon2DData>* results);

}  // namespace Geometry
