/*
 * Measures and edits one polygon edge, held as a start point and an end vertex whose arc angle
 * decides the shape. IsStraight picks the branch, and the question goes to a Line or MorArc built
 * on the spot by GetLine or GetArc. Those are separate objects, so an edit of an arc has to bring
 * its result back, through SetFromArc or by assigning the arc's end vertex. Points to extend, trim
 * or split at are projected onto the edge in plan before they are classified by a position code.
 * Extending the end reuses the code for the start by reversing the edge twice.
 */
#include "framework/geometry/PolyEdge.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/PolygonEngine.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <utility>

namespace morvaine {

namespace {

using polygon_engine::SwapToggle;

constexpr double kQuarterTurn = kPi / 2.0;

// Moves target to where source is; what else target carries (an arc angle, an id) stays.
void SetCoordinates(MorPoint& target, const MorPoint& source)
{
    target.X() = source.GetX();
    target.Y() = source.GetY();
    target.Z() = source.GetZ();
}

}  // namespace

PolyEdge::PolyEdge(const MorPoint& start, const PolyPoint& end)
    : start_(start.GetX(), start.GetY(), start.GetZ()), end_(end, end.GetArcAngle(), end.GetId())
{
}

PolyEdge::PolyEdge(const MorPoint& start, const MorPoint& end, double radius)
    : start_(start.GetX(), start.GetY(), start.GetZ()), end_(end, 0.0, 0)
{
    // The arc angle is still 0 here, which the unspecified sense answers with a clockwise arc.
    if (std::fabs(radius) > kGeometryTolerance)
        SetArcFromRadius(radius, ArcSense::kUnspecified, kGeometryTolerance);
}

void PolyEdge::swap(PolyEdge& other) noexcept
{
    std::swap(start_, other.start_);
    std::swap(end_, other.end_);
}

MorPoint& PolyEdge::GetStart() { return start_; }
const MorPoint& PolyEdge::GetStart() const { return start_; }
PolyPoint& PolyEdge::GetEnd() { return end_; }
const PolyPoint& PolyEdge::GetEnd() const { return end_; }

void PolyEdge::ExtendStartTo(const MorPoint& point, bool limited, double /*unused*/)
{
    const MorPoint target = ProjectPointPlan(point, kGeometryTolerance);
    const PositionCode code = GetPointPositionPlan(target, kGeometryTolerance);
    if (IsStraight()) {
        if (!limited) {
            SetCoordinates(start_, target);
        } else if (code == kPositionBeyondEnd) {
            // The start must take the old end before the end is overwritten: an edge from 0 to 10
            // with the target at 15 becomes 10 to 15.
            SetCoordinates(start_, end_);
            SetCoordinates(end_, target);
        } else if (code == kPositionOn || code == kPositionBeforeStart) {
            SetCoordinates(start_, target);
        }
        return;
    }
    if (code == kPositionOn) {
        // The arc from the end round through the start to the target covers the whole circle but the
        // part to keep; the point opposite its midpoint lies in the middle of that part.
        const MorArc rest(end_, start_, target);
        // For a counter-clockwise arc from 0 to 180 degrees trimmed to 60, the rest runs from 180
        // through 360 to 420 with its middle at 300. One diameter across the centre lies 120, the
        // middle of the kept part from 60 to 180.
        const MorPoint restMiddle = rest.GetMidPoint();
        MorPoint keptMiddle = restMiddle;
        keptMiddle.MovePolar(2.0 * restMiddle.GetDistance2D(rest.GetCentre()), restMiddle.GetAngle(rest.GetCentre()));
        SetFromArc(MorArc(target, keptMiddle, end_));
    } else if (code == kPositionOffSweep) {
        // The old start becomes the point the new arc passes through: an arc from 0 to 90 degrees
        // extended back to 300 turns by 150.
        SetFromArc(MorArc(target, start_, end_));
    }
}

void PolyEdge::ExtendEndTo(const MorPoint& point, double unused)
{
    // Reversing puts the end in the start's place, and the second call restores the direction and
    // the sign of the arc angle. The vertex id survives for a straight edge, but an arc that is
    // rebuilt in between comes back with id 0.
    Reverse();
    ExtendStartTo(point, false, unused);
    Reverse();
}

void PolyEdge::SetZ(double z)
{
    start_.Z() = z;
    end_.Z() = z;
}

void PolyEdge::SetArcFromRadius(double radius, ArcSense sense, double tolerance)
{
    if (std::fabs(radius) <= tolerance) {
        end_.SetArcAngle(0.0);
        return;
    }
    bool clockwise = false;
    switch (sense) {
    case ArcSense::kClockwise:
        clockwise = true;
        break;
    case ArcSense::kCounterClockwise:
        clockwise = false;
        break;
    default:
        // An arc angle of 0 falls on the clockwise side of this test. Repeated calls with the
        // unspecified sense alternate, because each one reads the sign the last one left.
        clockwise = end_.GetArcAngle() >= -kGeometryTolerance;
        break;
    }
    const double chord = start_.GetDistance2D(end_);
    const double diameter = std::fabs(2.0 * radius);
    if (chord > diameter + kGeometryTolerance) {
        end_.SetArcAngle(0.0);
        return;
    }
    // Settled before the square root below: with the chord as long as the diameter, rounding could
    // make the radicand negative. Radius 5 with chord 10 gives a half turn straight away.
    if (std::fabs(chord - diameter) <= kGeometryTolerance) {
        end_.SetArcAngle(clockwise ? -kPi : kPi);
        return;
    }
    // In a frame where the chord runs along +x from the origin, the centre stands over the chord's
    // middle, on its left for a positive radius.
    const double halfChord = chord / 2.0;
    // For chord 6 and radius 5 the rise is sqrt(25 - 9) = 4 and the centre (3, 4).
    // Counter-clockwise that is the short arc of about 1.29, clockwise the long one of about
    // -5.00; radius -5 exchanges the two lengths.
    const double rise = std::sqrt(radius * radius - halfChord * halfChord);
    const MorPoint centre(halfChord, radius > 0.0 ? rise : -rise, 0.0);
    const MorArc arc(centre, MorPoint(0.0, 0.0, 0.0), MorPoint(chord, 0.0, 0.0), clockwise);
    // Only the sweep is taken from the local frame, as turning or moving an arc does not change
    // it; the ends stay where they are.
    end_.SetArcAngle(arc.GetSweepAngle());
}

double PolyEdge::GetArcAngle() const
{
    return end_.GetArcAngle();
}

double PolyEdge::GetRadius() const
{
    return GetArc().GetRadius();
}

bool PolyEdge::operator==(const PolyEdge& other) const
{
    return IsEqual(other, kGeometryTolerance);
}

bool PolyEdge::operator!=(const PolyEdge& other) const
{
    return !IsEqual(other, kGeometryTolerance);
}

PolyEdge PolyEdge::operator+(const MorPoint& offset) const
{
    PolyEdge result(*this);
    result += offset;
    return result;
}

PolyEdge& PolyEdge::operator+=(const MorPoint& offset)
{
    // The offset may be one of the edge's own ends: it is read once, before anything moves.
    const MorPoint by = offset;
    start_ += by;
    end_ += by;
    return *this;
}

PolyEdge PolyEdge::operator-(const MorPoint& offset) const
{
    PolyEdge result(*this);
    result -= offset;
    return result;
}

PolyEdge& PolyEdge::operator-=(const MorPoint& offset)
{
    // Copied for the same reason as in operator+=: subtracting the edge's own start would first
    // set it to 0 and then leave the end unmoved.
    const MorPoint by = offset;
    start_ -= by;
    end_ -= by;
    return *this;
}

PolyEdge PolyEdge::operator*(const Matrix3x3& matrix) const
{
    PolyEdge result(*this);
    result *= matrix;
    return result;
}

PolyEdge& PolyEdge::operator*=(const Matrix3x3& matrix)
{
    start_ *= matrix;
    end_ *= matrix;
    return *this;
}

PolyEdge PolyEdge::operator*(double factor) const
{
    PolyEdge result(*this);
    result *= factor;
    return result;
}

PolyEdge& PolyEdge::operator*=(double factor)
{
    start_ *= factor;
    end_ *= factor;
    return *this;
}

void PolyEdge::Offset(double distance)
{
    if (IsStraight()) {
        MovePolar(distance, GetAngle() + kQuarterTurn);
        return;
    }
    // A counter-clockwise arc has its centre on its left: moving left shrinks it.
    MorArc arc = GetArc();
    // With distance 2 and radius 5, a counter-clockwise arc goes to radius 3 and a clockwise one
    // to 7.
    arc.AddRadius(GetArcAngle() > kGeometryTolerance ? -distance : distance);
    SetFromArc(arc);
}

void PolyEdge::MoveEndOnto(const MorPoint& point, bool atEnd)
{
    const MorPoint target = ProjectPointPlan(point, kGeometryTolerance);
    if (IsStraight()) {
        SetCoordinates(atEnd ? static_cast<MorPoint&>(end_) : start_, target);
        return;
    }
    const MorArc arc = GetArc();
    // Centre and two ends still allow two arcs, one each way round, so the old sense is read
    // before an end changes.
    const bool clockwise = arc.GetSweepAngle() < 0.0;
    if (atEnd) {
        end_ = MorArc(arc.GetCentre(), start_, target, clockwise).GetEndVertex();
    } else {
        SetFromArc(MorArc(arc.GetCentre(), target, end_, clockwise));
    }
}

void PolyEdge::ExtendBy(double length)
{
    if (std::fabs(length) <= kGeometryTolerance)
        return;
    if (IsStraight()) {
        // Angle and elevation are both read before the end moves, so a sloping edge grows along
        // its slope and not just in plan.
        const double angle = GetAngle();
        const double elevation = GetElevationAngle();
        end_.MovePolar3D(length, angle, elevation);
        return;
    }
    MorArc arc = GetArc();
    double sweep = arc.GetSweepAngle();
    const double sign = std::fabs(sweep) <= kGeometryTolerance ? 0.0 : sweep > 0.0 ? 1.0 : -1.0;
    // Arc length over radius is the added angle, given the sign of the turn: radius 10 and length
    // 5 take a sweep of 1.57 to 2.07, and one of -1.57 to -2.07. A negative length longer than the
    // arc carries the sweep through 0 and the edge then turns the other way.
    sweep += sign * length / arc.GetRadius();
    // The sweep stops at a whole turn.
    if (std::fabs(sweep) >= kTwoPi - kGeometryTolerance)
        sweep = std::copysign(kTwoPi, sweep);
    arc.SetSweepAngle(sweep);
    end_ = arc.GetEndVertex();
}

void PolyEdge::ExtendEndBy(double distance)
{
    ExtendBy(distance);
}

void PolyEdge::SplitAt(const MorPoint& point, PolyEdge& out, bool keepStart)
{
    // Copying the whole edge first gives out the original end with its id, so only its start and
    // arc angle need changing below.
    out = *this;
    // The end this edge keeps: the part that still holds it afterwards stays this edge.
    const MorPoint anchor = keepStart ? start_ : end_;
    PolyPoint split(ProjectPointToSegmentPlan(point, kGeometryTolerance), 0.0, 0);
    const PositionCode code = GetPointPositionPlan(split, kGeometryTolerance);
    // Here this edge is unchanged and out remains a full copy of it.
    if (code == kPositionNone)
        return;
    if (code == kPositionAtStart) {
        SetCoordinates(end_, start_);
    } else if (code == kPositionAtEnd) {
        SetCoordinates(out.start_, end_);
    } else {
        if (!IsStraight()) {
            // The first part turns from the start to the split point about the same centre, the second
            // part by the rest of the sweep.
            const MorArc arc = GetArc();
            const MorArc first(arc.GetCentre(), start_, split, arc.GetSweepAngle() < 0.0);
            split.SetArcAngle(first.GetSweepAngle());
            // Taken as the difference so that the two sweeps add up to the old one: a quarter turn
            // split at 30 degrees gives 30 and 60.
            out.end_.SetArcAngle(arc.GetSweepAngle() - first.GetSweepAngle());
        }
        end_ = split;
        SetCoordinates(out.start_, split);
    }
    // This edge now runs from the start to the split point and out on to the end. Where the split point
    // is an end, one of them is empty and the other whole: this edge keeps the anchor either way, so
    // that a split at the very end it keeps leaves it whole.
    if (!(keepStart ? start_ : end_).IsEqual2D(anchor, kGeometryTolerance))
        swap(out);
}

double PolyEdge::GetAngle() const
{
    return start_.GetAngle(end_);
}

double PolyEdge::GetElevationAngle() const
{
    return start_.GetElevationAngle(end_);
}

double PolyEdge::GetDirectionAtStart() const
{
    return GetDirectionAt(start_);
}

double PolyEdge::GetDirectionAtEnd() const
{
    return GetDirectionAt(end_);
}

double PolyEdge::GetDirectionAt(const MorPoint& point) const
{
    if (IsStraight())
        return GetAngle();
    const MorArc arc = GetArc();
    const double radial = arc.GetCentre().GetAngle(point);
    // The tangent stands square to the radius: at the rightmost point of a circle the radial angle
    // is 0, so a counter-clockwise arc heads for +pi/2 and a clockwise one for -pi/2.
    return arc.GetSweepAngle() >= 0.0 ? radial + kQuarterTurn : radial - kQuarterTurn;
}

MorPoint PolyEdge::GetCentre() const
{
    return IsStraight() ? GetLine().GetMidPoint() : GetArc().GetCentre();
}

MorPoint PolyEdge::GetMidPoint() const
{
    return IsStraight() ? GetLine().GetMidPoint() : GetArc().GetMidPoint();
}

double PolyEdge::GetSegmentArea(bool isSigned) const
{
    return IsStraight() ? 0.0 : GetArc().GetSegmentArea(true, isSigned);
}

// The tolerance passed in bears only on the arc angles of edges running opposite ways; the ends
// are compared with the geometry tolerance whatever the caller asks for. IsEqual2D follows the
// same rule without the heights.
bool PolyEdge::IsEqual(const PolyEdge& other, double tolerance) const
{
    if (start_.IsEqual(other.start_, kGeometryTolerance) && end_.IsEqual(other.end_, kGeometryTolerance))
        return true;
    return end_.IsEqual(other.start_, kGeometryTolerance) && start_.IsEqual(other.end_, kGeometryTolerance) &&
           std::fabs(GetArcAngle() - other.GetArcAngle()) <= tolerance;
}

double PolyEdge::GetLength() const
{
    return IsStraight() ? start_.GetDistance(end_) : GetArc().GetLength();
}

MorPoint PolyEdge::ProjectPoint(const MorPoint& point) const
{
    return IsStraight() ? GetLine().ProjectPoint(point) : GetArc().ProjectPoint(point);
}

MorPoint PolyEdge::ProjectPointToSegment(const MorPoint& point) const
{
    return IsStraight() ? GetLine().ProjectPointToSegment(point) : GetArc().ProjectPointToArc(point);
}

bool PolyEdge::Intersect(const PolyEdge& other, List<InterPoint>& points, double tolerance) const
{
    if (IsStraight()) {
        if (other.IsStraight())
            return GetLine().Intersect(other.GetLine(), points, tolerance);
        // The arc does the work with the line as its argument, so the two sides of the codes would
        // come out exchanged; the toggle corrects that for this call. It has to be a named object,
        // as a temporary would be destroyed before the return expression runs.
        const SwapToggle toggle(points);
        return other.GetArc().Intersect(GetLine(), points, tolerance);
    }
    if (other.IsStraight())
        return GetArc().Intersect(other.GetLine(), points, tolerance);
    return GetArc().Intersect(other.GetArc(), points, tolerance);
}

PositionCode PolyEdge::GetPointPosition(const MorPoint& point, double tolerance) const
{
    return IsStraight() ? GetLine().GetPointPosition(point, tolerance) : GetArc().GetPointPosition(point, tolerance);
}

bool PolyEdge::IsParallel(const PolyEdge& other, double tolerance) const
{
    if (IsStraight() != other.IsStraight())
        return false;
    if (IsStraight())
        return GetLine().IsParallel(other.GetLine());
    return GetArc().IsConcentric(other.GetArc(), tolerance);
}

// The position code is tested as bits against a mask, unlike in Overlaps, which accepts
// kPositionOn alone.
bool PolyEdge::Contains(const MorPoint& point, double tolerance) const
{
    return (GetPointPosition(point, tolerance) & kFilterOnSegment) != 0;
}

// Projection leaves the other's start in place only if it already lies on this line or circle. A
// start on a concentric circle of radius 7 moves by 2 to reach radius 5, so those arcs fail.
bool PolyEdge::IsCollinear(const PolyEdge& other, double tolerance) const
{
    return IsParallel(other, tolerance) && other.start_.IsEqual(ProjectPoint(other.start_), tolerance);
}

bool PolyEdge::IsEqual2D(const PolyEdge& other, double tolerance) const
{
    if (start_.IsEqual2D(other.start_, kGeometryTolerance) && end_.IsEqual2D(other.end_, kGeometryTolerance))
        return true;
    return end_.IsEqual2D(other.start_, kGeometryTolerance) && start_.IsEqual2D(other.end_, kGeometryTolerance) &&
           std::fabs(GetArcAngle() - other.GetArcAngle()) <= tolerance;
}

double PolyEdge::GetLength2D() const
{
    return IsStraight() ? start_.GetDistance2D(end_) : GetArc().GetLength2D();
}

MorPoint PolyEdge::ProjectPointPlan(const MorPoint& point, double tolerance) const
{
    return IsStraight() ? GetLine().ProjectPointPlan(point, tolerance) : GetArc().ProjectPointPlan(point);
}

MorPoint PolyEdge::ProjectPointToSegmentPlan(const MorPoint& point, double tolerance) const
{
    return IsStraight() ? GetLine().ProjectPointToSegmentPlan(point, tolerance)
                        : GetArc().ProjectPointToArcPlan(point, tolerance);
}

bool PolyEdge::IntersectPlan(const PolyEdge& other, List<InterPoint>& points, double tolerance) const
{
    if (IsStraight()) {
        if (other.IsStraight())
            return GetLine().IntersectPlan(other.GetLine(), points, tolerance);
        const SwapToggle toggle(points);
        // Exchanges the code sides for the duration of the call, as in Intersect.
        return other.GetArc().IntersectPlan(GetLine(), points, tolerance) > 0;
    }
    if (other.IsStraight())
        return GetArc().IntersectPlan(other.GetLine(), points, tolerance) > 0;
    return GetArc().IntersectPlan(other.GetArc(), points, tolerance) > 0;
}

PositionCode PolyEdge::GetPointPositionPlan(const MorPoint& point, double tolerance) const
{
    return IsStraight() ? GetLine().GetPointPositionPlan(point, tolerance)
                        : GetArc().GetPointPositionPlan(point, tolerance);
}

bool PolyEdge::IsParallelPlan(const PolyEdge& other, double tolerance) const
{
    if (IsStraight() != other.IsStraight())
        return false;
    if (IsStraight())
        return GetLine().IsParallelPlan(other.GetLine(), tolerance);
    return GetArc().HasSameCentre2D(other.GetArc(), tolerance);
}

bool PolyEdge::ContainsPlan(const MorPoint& point, double tolerance) const
{
    return (GetPointPositionPlan(point, tolerance) & kFilterOnSegment) != 0;
}

bool PolyEdge::Overlaps(const PolyEdge& other) const
{
    if (IsStraight() != other.IsStraight())
        return false;
    // The shorter edge's points are tested against the longer because the reverse can miss: of 0
    // to 10 against 1 to 3, neither the ends nor the middle 5 lie within 1 to 3. The midpoint is
    // needed for identical edges, whose ends only touch ends. An edge from 10 to 14 gives 12, 10
    // and 14, none inside 0 to 10, so there is no overlap.
    const bool otherLonger = other.GetLength2D() > GetLength2D();
    const PolyEdge& longer = otherLonger ? other : *this;
    const PolyEdge& shorter = otherLonger ? *this : other;
    auto isInside = [&longer](const MorPoint& point) {
        return longer.GetPointPositionPlan(point, kGeometryTolerance) == kPositionOn;
    };
    return isInside(shorter.GetMidPoint()) || isInside(shorter.start_) || isInside(shorter.end_);
}

bool PolyEdge::IsCollinearPlan(const PolyEdge& other, double tolerance) const
{
    return IsParallelPlan(other, tolerance) &&
           other.start_.GetDistance2D(ProjectPointPlan(other.start_, tolerance)) <= tolerance;
}

bool PolyEdge::IsContinuousWith(const PolyEdge& other, double /*unused*/, double tolerance) const
{
    if (!start_.IsEqual2D(other.end_, kGeometryTolerance))
        return false;
    // Angles such as -pi/2 and 3 pi/2 are one direction, and GetDirectionAt can return either
    // form, so a plain difference would not do here.
    return IsEqualAngle(other.GetDirectionAtEnd(), GetDirectionAtStart(), tolerance);
}

void PolyEdge::MovePolar(double length, double angle)
{
    start_.MovePolar(length, angle);
    end_.MovePolar(length, angle);
}

void PolyEdge::MovePolar3D(double length, double angle, double elevation)
{
    start_.MovePolar3D(length, angle, elevation);
    end_.MovePolar3D(length, angle, elevation);
}

void PolyEdge::Reverse()
{
    // Kept aside because the next line overwrites the start. The arc angle changes sign since a
    // counter-clockwise arc walked backwards turns clockwise.
    const MorPoint oldStart(start_.GetX(), start_.GetY(), start_.GetZ());
    SetCoordinates(start_, end_);
    SetCoordinates(end_, oldStart);
    end_.SetArcAngle(-end_.GetArcAngle());
}

// Besides choosing the shape, this keeps nearly flat arcs away from the arc formulas: a chord of
// 10 with a sweep of 0.0001 would already have a radius of about 100000.
bool PolyEdge::IsStraight() const
{
    return std::fabs(GetArcAngle()) <= kGeometryTolerance;
}

Line PolyEdge::GetLine() const
{
    return Line(start_, end_);
}

MorArc PolyEdge::GetArc() const
{
    return MorArc(start_, end_);
}

// Replaces the whole end vertex, so an edit that must keep the vertex id has to save it
// beforehand.
void PolyEdge::SetFromArc(const MorArc& arc)
{
    start_ = arc.GetStartPoint();
    end_ = arc.GetEndVertex();
}

}  // namespace morvaine
