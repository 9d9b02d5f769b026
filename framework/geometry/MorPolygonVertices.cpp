// MorPolygon: vertices inserted at points of the outline, and arcs replaced by chains of chords.
#include "framework/geometry/MorPolygon.h"

#include "framework/geometry/ArcStepper.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <memory>

namespace morvaine {

namespace {

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

}  // namespace

uint32_t MorPolygon::InsertVertexAtPoint(uint32_t startId, const MorPoint& point, double tolerance)
{
    int32_t start = 0;
    if (startId != 0) {
        start = FindVertexById(startId, nullptr);
        // An id the contour does not hold names no edge to start from; every edge is still visited.
        if (start == kNotFound)
            start = 0;
    }
    const int32_t count = GetSize();
    if (count == 0)
        return 0;
    int32_t vertexAtPoint = kNotFound;
    for (int32_t end = start + count; end > start; --end) {
        const int32_t endIndex = WrapIndex(end);
        if (!closed_ && endIndex == 0)
            continue;
        const PolyPoint& from = At(endIndex - 1);
        const PolyPoint& to = At(endIndex);
        const bool straight = IsStraight(to);
        const PositionCode code = straight ? Line(from, to).GetPointPositionPlan(point, tolerance)
                                           : MorArc(from, to).GetPointPositionPlan(point, tolerance);
        if (code == kPositionOn) {
            std::unique_ptr<PolyPoint> inserted(CloneOwned(&to));
            inserted->SetId(GetNewVertexId());
            inserted->X() = point.GetX();
            inserted->Y() = point.GetY();
            inserted->Z() = point.GetZ();
            if (!straight) {
                // The arc is cut at the point: the new vertex ends the part from the arc's start, the
                // old end vertex keeps the rest of the sweep.
                const MorArc arc(from, to);
                const MorArc part(arc.GetCentre(), arc.GetStartPoint(), point, arc.GetSweepAngle() < 0.0);
                inserted->SetArcAngle(part.GetSweepAngle());
                At(endIndex).SetArcAngle(to.GetArcAngle() - part.GetSweepAngle());
            }
            const uint32_t id = inserted->GetId();
            insert(begin() + endIndex, inserted.release());
            return id;
        }
        if (vertexAtPoint == kNotFound && (code == kPositionAtStart || code == kPositionAtEnd))
            vertexAtPoint = code == kPositionAtStart ? endIndex - 1 : endIndex;
    }
    return vertexAtPoint == kNotFound ? 0 : At(vertexAtPoint).GetId();
}

void MorPolygon::InsertInterPoint(InterPoint& point, uint32_t side, double tolerance)
{
    InterSide& record = point.GetSide(side);
    if (record.GetCode() != kPositionOn)
        return;
    const uint32_t id = InsertVertexAtPoint(record.GetValue1(), point, tolerance);
    if (id != 0)
        record.SetValue1(id);
}

void MorPolygon::ConvertArcsToSegments()
{
    // Backwards, so that the vertices inserted for one edge do not move the edges still to come; the
    // closing edge counts as ending at index count, so its vertices go after the last vertex.
    for (int32_t end = GetSize(); end >= 1; --end) {
        PolyPoint& to = At(end);
        if (IsStraight(to))
            continue;
        const PolyPoint& from = At(end - 1);
        ArcStepper stepper(from, to, true, false, kArcChordDeviation);
        to.SetArcAngle(0.0);
        // Only the grid points strictly inside the arc become vertices. An arc that holds none (too
        // small, or too short for a step) becomes its chord; a vertex on one of its ends would repeat
        // that end, and one beyond it would leave the arc.
        int32_t position = end;
        while (!stepper.IsAtLast()) {
            stepper.Advance();
            const MorPoint point = stepper.GetPoint();
            if (point.IsEqual2D(from, kGeometryTolerance) || point.IsEqual2D(to, kGeometryTolerance))
                continue;
            insert(begin() + position, new PolyPoint(point, 0.0, 0));
            ++position;
        }
    }
}

}  // namespace morvaine
