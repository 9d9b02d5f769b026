// MorPolygon: conversion to and from the host's polygon record, and the operations the host's Geometry
// library carries out on it: edge offset, contour resize and union.
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/geometry/Polygon2DData.h"
#include "host/gs/Memory.h"
#include "host/gs/VAArray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace morvaine {

namespace {

// The status bits the conversion sets on top of the host's: contours described, box set, oriented.
constexpr uint32_t kConvertedStatus = 7;
// The per-polygon data block the record carries: one 32-bit value, 0.
constexpr GSSize kPolyDataSize = 4;

// A record given back to the host when the scope ends, whatever it holds then, and the host's result
// array, every record of which is given back.
using PolygonRecord = HostRecord<Geometry::Polygon2DData, &Geometry::FreePolygon2DData>;
using PolygonResults = HostRecords<Geometry::Polygon2DData, &Geometry::FreePolygon2DData>;

// A zero-filled handle of count + 1 entries, stored in the record at once so that freeing the record
// frees it. BadAllocation when the host has no memory.
template <typename T>
T* AllocateEntries(T**& slot, int32_t count)
{
    GSHandle handle = BMAllocateHandle((count + 1) * static_cast<GSSize>(sizeof(T)), kBMClear, 0);
    if (handle == nullptr)
        throw BadAllocation();
    slot = reinterpret_cast<T**>(handle);
    return *slot;
}

bool IsCurved(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) > kGeometryTolerance;
}

// The contours written, in order: the polygon's own, then its holes as stored.
std::vector<const MorPolygon*> GetContoursToWrite(const MorPolygon& polygon)
{
    std::vector<const MorPolygon*> contours;
    // A contour without vertices has no vertex 0 to close it with.
    if (polygon.GetSize() == 0)
        return contours;
    contours.push_back(&polygon);
    for (int32_t hole = 0; hole < polygon.GetHoleCount(); ++hole)
        if (polygon.GetHole(hole)->GetSize() > 0)
            contours.push_back(polygon.GetHole(hole));
    return contours;
}

// The record holds as many entries as its counts say, and its contour ends run forwards within its
// coordinates.
bool IsWellFormed(const Geometry::Polygon2DData& record)
{
    const auto holds = [](auto** handle, int32_t count, size_t entrySize) {
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        return handle != nullptr && *handle != nullptr &&
               static_cast<int64_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle))) >=
                   (static_cast<int64_t>(count) + 1) * static_cast<int64_t>(entrySize);
    };
    if (!holds(record.vertices, record.nVertices, sizeof(Geometry::Coord)) ||
        !holds(record.vertexIds, record.nVertices, sizeof(uint32_t)) ||
        !holds(record.arcs, record.nArcs, sizeof(Geometry::PolyArcRec)) ||
        !holds(record.contourEnds, record.nContours, sizeof(uint32_t)))
        return false;
    for (int32_t contour = 1; contour <= record.nContours; ++contour) {
        const uint32_t previous = (*record.contourEnds)[contour - 1];
        const uint32_t end = (*record.contourEnds)[contour];
        if (end <= previous || end > static_cast<uint32_t>(record.nVertices))
            return false;
    }
    return true;
}

// Turns each result record into a polygon and appends the valid ones; answers how many.
int32_t CollectResults(PolygonResults& results, PolyList& result)
{
    int32_t added = 0;
    GS::VAArray<Geometry::Polygon2DData>& records = results.Get();
    for (int32_t index = 1; index <= records.GetSize(); ++index) {
        // Built where it is kept, rather than copied there.
        auto converted = std::make_unique<MorPolygon>(5, 0, true);
        if (MorPolygon::FromPolygon2DData(records[index], *converted) && converted->IsValid(false)) {
            result.push_back(converted.get());
            converted.release();
            ++added;
        }
    }
    return added;
}

// Without vertices, or an outline of straight edges whose vertices all lie on one line (within the
// geometry tolerance): the polygon is there but holds no area. A contour that crosses itself may also
// sum to an area of 0, yet it encloses some; it is not taken for empty.
bool EnclosesNoArea(const MorPolygon& polygon, double signedArea)
{
    const int32_t count = polygon.GetSize();
    if (count == 0)
        return true;
    // GetArea(false, false) is the magnitude of the signed area: 0 just when the signed one is.
    if (signedArea != 0.0)
        return false;
    const PolyPoint& first = *polygon.GetVertex(0);
    const PolyPoint* farthest = &first;
    for (int32_t index = 0; index < count; ++index) {
        const PolyPoint& vertex = *polygon.GetVertex(index);
        if (IsCurved(vertex))
            return false;
        if (first.GetDistance2D(vertex) > first.GetDistance2D(*farthest))
            farthest = &vertex;
    }
    const std::unique_ptr<LinearEquation> line = LinearEquation::Create(first, *farthest);
    if (!line)
        return true;
    for (int32_t index = 0; index < count; ++index)
        if (line->GetDistance(*polygon.GetVertex(index)) > kGeometryTolerance)
            return false;
    return true;
}

}  // namespace

bool MorPolygon::ToPolygon2DData(const MorPolygon& polygon, Geometry::Polygon2DData& record)
{
    return ToPolygon2DData(polygon, polygon.GetArea(false, true), record);
}

bool MorPolygon::ToPolygon2DData(const MorPolygon& polygon, double signedArea, Geometry::Polygon2DData& record)
{
    // An empty record first, so that whatever happens the caller holds something it can free. The record
    // is built aside and handed over only when it is complete: on every other path it goes back.
    record = Geometry::Polygon2DData{};
    PolygonRecord building;
    Geometry::Polygon2DData& made = building.Get();
    if (Geometry::InitPolygon2DData(&made, 0, 0, 0) != 0) {
        building.Release();
        return false;
    }
    const std::vector<const MorPolygon*> contours = GetContoursToWrite(polygon);
    // The outer contour goes counter-clockwise: where it turns the other way it is written backwards,
    // as Reverse would leave it, from its last vertex to its vertex 0, each arc angle negated and moved
    // to the vertex that then ends its edge.
    const bool backwards = polygon.TurnsFor(Orientation::kCounterClockwise, signedArea);

    int32_t coordinates = 0;
    int32_t arcs = 0;
    for (const MorPolygon* contour : contours) {
        coordinates += contour->GetSize() + 1;
        arcs += contour->CountArcs(true);
    }
    const int32_t contourCount = static_cast<int32_t>(contours.size());
    Geometry::Coord* coords = AllocateEntries(made.vertices, coordinates);
    uint32_t* ids = AllocateEntries(made.vertexIds, coordinates);
    Geometry::PolyArcRec* arcEntries = AllocateEntries(made.arcs, arcs);
    uint32_t* ends = AllocateEntries(made.contourEnds, contourCount);
    made.polyData = BMAllocateHandle(kPolyDataSize, kBMClear, 0);
    if (made.polyData == nullptr)
        throw BadAllocation();
    made.sizeOfPolyData = kPolyDataSize;

    int32_t coordinate = 0;
    int32_t arc = 0;
    for (int32_t number = 0; number < contourCount; ++number) {
        const MorPolygon& contour = *contours[static_cast<size_t>(number)];
        const int32_t count = contour.GetSize();
        const bool reversed = number == 0 && backwards;
        for (int32_t index = 0; index <= count; ++index) {
            const int32_t at = index == count ? 0 : index;
            const PolyPoint& vertex = *contour.GetVertex(reversed ? count - 1 - at : at);
            ++coordinate;
            coords[coordinate] = Geometry::Coord{vertex.GetX(), vertex.GetY()};
            ids[coordinate] = vertex.GetId();
            if (index == 0)
                continue;
            const PolyPoint& arcEnd = reversed ? *contour.GetVertex(count - at == count ? 0 : count - at) : vertex;
            if (IsCurved(arcEnd))
                arcEntries[++arc] =
                    Geometry::PolyArcRec{coordinate - 1, coordinate, reversed ? -arcEnd.GetArcAngle() : arcEnd.GetArcAngle()};
        }
        ends[number + 1] = static_cast<uint32_t>(coordinate);
    }
    made.nVertices = coordinates;
    made.nArcs = arcs;
    made.nContours = contourCount;

    Geometry::Box2DData box{};
    if (Geometry::GetPolygon2DDataBoundBox(&made, &box) != 0 ||
        Geometry::OrientPolygon2DData(&made, nullptr, nullptr, nullptr) != 0)
        return false;
    made.status |= kConvertedStatus;
    made.boundBox = box;
    record = building.Release();
    return true;
}

bool MorPolygon::FromPolygon2DData(const Geometry::Polygon2DData& record, MorPolygon& polygon)
{
    polygon.DeleteAll();
    if (record.nContours == 0 || !IsWellFormed(record))
        return false;
    // The arc angle of the edge that ends at each coordinate; of several entries the last one counts.
    // A record without arcs needs no table of them.
    std::vector<double> arcAngles(record.nArcs > 0 ? static_cast<size_t>(record.nVertices) + 1 : 0, 0.0);
    for (int32_t entry = 1; entry <= record.nArcs; ++entry) {
        const Geometry::PolyArcRec& arc = (*record.arcs)[entry];
        if (arc.endIndex >= 1 && arc.endIndex <= record.nVertices)
            arcAngles[static_cast<size_t>(arc.endIndex)] = arc.arcAngle;
    }
    const Geometry::Coord* coords = *record.vertices;
    const uint32_t* ids = *record.vertexIds;
    for (int32_t contour = 1; contour <= record.nContours; ++contour) {
        MorPolygon* target = contour == 1 ? &polygon : polygon.AddHole(nullptr);
        const uint32_t end = (*record.contourEnds)[contour];
        for (uint32_t index = (*record.contourEnds)[contour - 1] + 2; index <= end; ++index)
            target->push_back(new PolyPoint(MorPoint(coords[index].x, coords[index].y, 0.0),
                                            arcAngles.empty() ? 0.0 : arcAngles[index], ids[index]));
        target->SetClosed(true);
    }
    // The vertices keep the record's ids, so the ids handed out from now on must lie above the largest
    // of them, or a vertex added later would share its id with one already there.
    const uint32_t lastId = std::max(polygon.GetLastVertexId(), polygon.GetMaxVertexId());
    polygon.SetLastVertexId(lastId);
    for (int32_t hole = 0; hole < polygon.GetHoleCount(); ++hole)
        polygon.GetHole(hole)->SetLastVertexId(lastId);
    return polygon.IsValid(false);
}

bool MorPolygon::OffsetEdge(const MorPolygon& polygon, PolyList& result, uint32_t edge, double distance,
                            int32_t contour)
{
    const MorPolygon* selected = contour == 0 ? &polygon : polygon.GetHole(contour - 1);
    if (selected == nullptr || selected->GetSize() == 0)
        return false;
    const PolyEdge wanted = selected->GetEdge(static_cast<int32_t>(edge));
    PolygonRecord record;
    if (!ToPolygon2DData(polygon, record.Get()))
        return false;
    const Geometry::Polygon2DData& data = record.Get();
    // The host may have reversed the edge's contour, so either direction is the edge. A closing
    // coordinate begins no edge: the pair it makes with the next contour's first is skipped.
    int32_t found = 0;
    uint32_t contourNumber = 1;
    for (int32_t index = 1; index < data.nVertices && found == 0; ++index) {
        if (contourNumber <= static_cast<uint32_t>(data.nContours) &&
            static_cast<uint32_t>(index) == (*data.contourEnds)[contourNumber]) {
            ++contourNumber;
            continue;
        }
        const MorPoint from((*data.vertices)[index].x, (*data.vertices)[index].y, 0.0);
        const MorPoint to((*data.vertices)[index + 1].x, (*data.vertices)[index + 1].y, 0.0);
        if ((wanted.GetStart().IsEqual2D(from, kGeometryTolerance) && wanted.GetEnd().IsEqual2D(to, kGeometryTolerance)) ||
            (wanted.GetEnd().IsEqual2D(from, kGeometryTolerance) && wanted.GetStart().IsEqual2D(to, kGeometryTolerance)))
            found = index;
    }
    if (found == 0)
        return false;
    PolygonResults results;
    if (Geometry::OffsetPolygon2DDataEdge(&data, found, distance, &results.Get()) != 0)
        return false;
    return CollectResults(results, result) > 0;
}

bool MorPolygon::ResizeContour(const MorPolygon& polygon, PolyList& result, double distance)
{
    PolygonRecord record;
    if (!ToPolygon2DData(polygon, record.Get()))
        return false;
    PolygonResults results;
    if (Geometry::ResizePolygon2DDataContour(&record.Get(), 1, distance, &results.Get()) != 0)
        return false;
    return CollectResults(results, result) > 0;
}

bool MorPolygon::Unify(const MorPolygon& polygon, const MorPolygon& other, PolyList& result)
{
    // An operand that encloses no area adds nothing to the union. The host is not asked: it has no
    // answer for a contour without area and would lose the other polygon as well.
    // Each polygon's area is worked out once, for both questions asked of it.
    const double area = polygon.GetArea(false, true);
    if (EnclosesNoArea(polygon, area)) {
        result.push_back(other.Clone());
        return true;
    }
    const double otherArea = other.GetArea(false, true);
    if (EnclosesNoArea(other, otherArea)) {
        result.push_back(polygon.Clone());
        return true;
    }
    PolygonRecord record;
    PolygonRecord otherRecord;
    if (!ToPolygon2DData(polygon, area, record.Get()) || !ToPolygon2DData(other, otherArea, otherRecord.Get()))
        return false;
    PolygonResults results;
    if (Geometry::UnifyPolygon2DData(&record.Get(), &otherRecord.Get(), &results.Get()) != 0)
        return false;
    return CollectResults(results, result) > 0;
}

}  // namespace morvaine
