/*
 * Breaks every shape down to single rubber lines: DrawPolygon goes edge by edge through DrawEdge,
 * which picks DrawLine or DrawArc, and DrawArc calls DrawLine for its chords. A refusal by the
 * host travels back up as false, and lines already sent are not taken back.
 */
#include "framework/runtime/RubberBander.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Tolerances.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Input.h"

#include <cmath>

namespace morvaine {

void RubberBander::Reset() {}

void RubberBander::Draw(const PolyPoint&, const UserPoint&, bool, bool) {}

bool RubberBander::DrawLine(const Line& line, bool thick)
{
    acapi::RubberLineRecord record{};
    record.start = line.GetStart().GetCoord3D();
    record.end = line.GetEnd().GetCoord3D();
    record.lineKind = thick ? acapi::kThickRubberLine : acapi::kThinRubberLine;
    return ACAPI_Interface(acapi::kDrawRubberLine, &record) == acapi::kNoError;
}

bool RubberBander::DrawArc(const MorArc& arc, bool thick)
{
    const MorPoint& centre = arc.GetCentre();
    const double radius = arc.GetRadius();
    // Radians for one segment: a quarter turn gives steps of 2.5 degrees, a full turn 10.
    const double step = arc.GetSweepAngle() / kArcSegments;
    auto pointAt = [&](int32_t k) {
        // Computed from the start angle each time, so rounding errors do not add up along the arc.
        const double angle = arc.GetStartAngle() + k * step;
        return MorPoint(centre.GetX() + radius * std::cos(angle), centre.GetY() + radius * std::sin(angle),
                        centre.GetZ());
    };
    MorPoint from = pointAt(0);
    for (int32_t k = 1; k <= kArcSegments; ++k) {
        const MorPoint to = pointAt(k);
        if (!DrawLine(Line(from, to), thick))
            return false;
        from = to;
    }
    return true;
}

bool RubberBander::DrawEdge(const PolyPoint& from, const PolyPoint& to, bool thick)
{
    // The arc angle is signed, hence the absolute value; that of from plays no part in this
    // choice.
    if (std::fabs(to.GetArcAngle()) <= kGeometryTolerance)
        return DrawLine(Line(from, to), thick);
    return DrawArc(MorArc(from, to), thick);
}

bool RubberBander::DrawPolygon(const MorPolygon& polygon, bool thick)
{
    // Four vertices make three edges when open, so i runs 3, 2, 1; when closed it starts at 4. An
    // empty open polygon gives -1, draws nothing and answers true.
    const int32_t edges = polygon.GetSize() - (polygon.IsClosed() ? 0 : 1);
    for (int32_t i = edges; i >= 1; --i) {
        const PolyPoint* from = polygon[i - 1];
        const PolyPoint* to = polygon[i];
        // An edge with a missing end is skipped and does not count as a failure.
        if (from != nullptr && to != nullptr && !DrawEdge(*from, *to, thick))
            return false;
    }
    return true;
}

}  // namespace morvaine
