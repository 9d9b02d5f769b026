// The polygon record's life cycle, its box and its orientation.

#include "host/geometry/Polygon2DData.h"

#include "standin/libs/GeometryControl.h"
#include "standin/libs/geometry/Shapes.h"
#include "host/gs/Memory.h"

namespace Geometry {

namespace {

// Creates, empties, measures and orients polygon records whose arrays live in memory handles.
// Every way of emptying a record ends in MakeEmpty, so a freed record and a new empty one look
// alike. Measuring and orienting first try to read the record in place as straight edges, and
// build a Shape when that fails or a contour must turn. Orienting then writes a whole new record
// and swaps it in.
template <typename T>
void Kill(T**& handle)
{
    if (handle == nullptr)
        return;
    // BMKillHandle gets the address of an untyped copy, so the caller's own handle has to be
    // cleared separately below.
    GSHandle bytes = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&bytes);
    handle = nullptr;
}

// Entries count from 1, so one more than count is allocated and entry 0 stays unused: a square of
// 4 corners plus its closing coordinate has count 5 and gets 6 entries. The memory starts zeroed.
template <typename T>
GSErrCode Allocate(T**& handle, int32_t count)
{
    handle = reinterpret_cast<T**>(BMAllocateHandle((count + 1) * static_cast<GSSize>(sizeof(T)), kBMClear, 0));
    return handle == nullptr ? BMError() : 0;
}

void MakeEmpty(Polygon2DData& polygon)
{
    polygon.status = 0;
    polygon.boundBox = Box2DData{0.0, 0.0, 0.0, 0.0};
    polygon.nVertices = 0;
    polygon.vertices = nullptr;
    polygon.vertexIds = nullptr;
    polygon.nArcs = 0;
    polygon.arcs = nullptr;
    polygon.nContours = 0;
    polygon.contourEnds = nullptr;
    polygon.sizeOfPolyData = 0;
    polygon.polyData = nullptr;
}

}  // namespace

// Handles already in the record are overwritten, not freed, so pass a new record or one that has
// been through FreePolygon2DData. If any count is above zero, all four arrays are allocated, even
// those with a count of zero.
GSErrCode InitPolygon2DData(Polygon2DData* polygon, int32_t nVertices, int32_t nArcs, int32_t nContours)
{
    if (GSErrCode fault = 0; standin::TakeGeometryFault(standin::GeometryCall::InitPolygon2DData, &fault))
        return fault;
    if (polygon == nullptr || nVertices < 0 || nArcs < 0 || nContours < 0)
        return kErrPolygonData;
    MakeEmpty(*polygon);
    if (nVertices == 0 && nArcs == 0 && nContours == 0)
        return 0;
    GSErrCode error = Allocate(polygon->vertices, nVertices);
    if (error == 0)
        error = Allocate(polygon->vertexIds, nVertices);
    if (error == 0)
        error = Allocate(polygon->arcs, nArcs);
    if (error == 0)
        error = Allocate(polygon->contourEnds, nContours);
    // The handles not yet allocated are still null from MakeEmpty, so freeing a half-built record
    // works and leaves it empty.
    if (error != 0) {
        FreePolygon2DData(polygon);
        return error;
    }
    polygon->nVertices = nVertices;
    polygon->nArcs = nArcs;
    polygon->nContours = nContours;
    return 0;
}

// Freeing the same record twice does no harm, because the first call leaves its handles null.
GSErrCode FreePolygon2DData(Polygon2DData* polygon)
{
    if (polygon == nullptr)
        return kErrPolygonData;
    Kill(polygon->vertices);
    Kill(polygon->vertexIds);
    Kill(polygon->arcs);
    Kill(polygon->contourEnds);
    if (polygon->polyData != nullptr)
        BMKillHandle(&polygon->polyData);
    MakeEmpty(*polygon);
    return 0;
}

// The box is computed from the contours; the record's stored boundBox is not consulted. A record
// without contours gives a box of zeros.
GSErrCode GetPolygon2DDataBoundBox(const Polygon2DData* polygon, Box2DData* box)
{
    if (GSErrCode fault = 0; standin::TakeGeometryFault(standin::GeometryCall::GetPolygon2DDataBoundBox, &fault))
        return fault;
    if (polygon == nullptr || box == nullptr)
        return kErrPolygonData;
    // Shared by all contours, so that the first point replaces the zeros instead of being merged
    // with them: corners from (2, 3) to (5, 7) give a minimum of (2, 3), not (0, 0).
    bool empty = true;
    // A record of straight edges is measured where it lies.
    if (standin::geometry::StraightRecord straight; straight.Read(*polygon)) {
        *box = Box2DData{0.0, 0.0, 0.0, 0.0};
        for (int32_t c = 0; c < straight.GetContourCount(); ++c)
            standin::geometry::IncludeInBox(straight, c, *box, empty);
        return 0;
    }
    standin::geometry::Shape shape;
    if (!standin::geometry::ReadShape(*polygon, shape))
        return kErrPolygonData;
    *box = Box2DData{0.0, 0.0, 0.0, 0.0};
    for (const standin::geometry::Contour& contour : shape)
        standin::geometry::IncludeInBox(contour, *box, empty);
    return 0;
}

GSErrCode OrientPolygon2DData(Polygon2DData* polygon, int32_t* reversedContours, bool* outerReversed,
                              bool* holeReversed)
{
    if (GSErrCode fault = 0; standin::TakeGeometryFault(standin::GeometryCall::OrientPolygon2DData, &fault))
        return fault;
    if (polygon == nullptr)
        return kErrPolygonData;
    // A record of straight edges that is oriented already stays as it is: it is looked at where it lies.
    if (standin::geometry::StraightRecord straight; straight.Read(*polygon)) {
        bool turns = false;
        for (int32_t c = 0; c < straight.GetContourCount() && !turns; ++c) {
            const double area = standin::geometry::GetSignedArea(straight, c);
            // The outer contour must have positive area and holes negative. A hole with +8 gives
            // true != false and must turn; an outer contour with +8 gives true != true and stays.
            turns = area != 0.0 && (area > 0.0) != (c == 0);
        }
        if (!turns) {
            polygon->status |= kPolygon2DOriented;
            if (reversedContours != nullptr)
                *reversedContours = 0;
            if (outerReversed != nullptr)
                *outerReversed = false;
            if (holeReversed != nullptr)
                *holeReversed = false;
            return 0;
        }
    }
    standin::geometry::Shape shape;
    if (!standin::geometry::ReadShape(*polygon, shape))
        return kErrPolygonData;
    int32_t reversed = 0;
    bool outer = false;
    bool hole = false;
    for (size_t c = 0; c < shape.size(); ++c) {
        const double area = standin::geometry::GetSignedArea(shape[c]);
        // A contour without area has no sense to turn.
        if (area == 0.0 || (area > 0.0) == (c == 0))
            continue;
        standin::geometry::ReverseContour(shape[c]);
        ++reversed;
        (c == 0 ? outer : hole) = true;
    }
    if (reversed > 0) {
        // The new arrays are written before the old ones go, so that a failure leaves the record as it
        // was.
        Polygon2DData turned;
        const GSErrCode error = standin::geometry::WriteShape(shape, true, turned);
        if (error != 0)
            return error;
        // WriteShape has set the contour, box and oriented flags; the old record's other flags are
        // carried over.
        turned.status |= polygon->status;
        turned.sizeOfPolyData = polygon->sizeOfPolyData;
        turned.polyData = polygon->polyData;
        // The new record now owns this handle; left here, it would be killed by the call below.
        polygon->polyData = nullptr;
        FreePolygon2DData(polygon);
        *polygon = turned;
    } else {
        polygon->status |= kPolygon2DOriented;
    }
    if (reversedContours != nullptr)
        *reversedContours = reversed;
    if (outerReversed != nullptr)
        *outerReversed = outer;
    if (holeReversed != nullptr)
        *holeReversed = hole;
    return 0;
}

}  // namespace Geometry
