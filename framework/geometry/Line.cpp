/*
 * Handles a straight line given by two end points, both in space and in plan. The spatial
 * operations work with planes across or through the line, the plan operations with line equations,
 * and both kinds of helper can be absent for a degenerate line, in which case a fallback is
 * returned. Projections and crossings are first found on the endless carrying line; position codes
 * then tell where a point lies relative to the two ends. Intersect ties the two halves together:
 * it levels both lines, lets IntersectPlan add the crossing to the list, and turns that point back
 * into space.
 */
#include "framework/geometry/Line.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Leveller.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/Vector3.h"

#include <cmath>
#include <memory>
#include <utility>

namespace morvaine {

Line::Line(const MorPoint& start, const MorPoint& end)
    : start_(start.GetX(), start.GetY(), start.GetZ()), end_(end.GetX(), end.GetY(), end.GetZ())
{
}

// The end is initialised from start_, so start_ has to stay declared before end_ in the class.
Line::Line(const MorPoint& start, double length, double angle)
    : start_(start.GetX(), start.GetY(), start.GetZ()), end_(start_)
{
    end_.MovePolar(length, angle);
}

Line::Line(const API_Sector& sector, double z) : start_(sector.c1, z), end_(sector.c2, z) {}

Line& Line::operator=(const API_Sector& sector)
{
    start_ = MorPoint(sector.c1);
    end_ = MorPoint(sector.c2);
    return *this;
}

const MorPoint& Line::GetStart() const { return start_; }
MorPoint& Line::GetStart() { return start_; }
const MorPoint& Line::GetEnd() const { return end_; }
MorPoint& Line::GetEnd() { return end_; }

bool Line::operator==(const Line& other) const
{
    return IsEqual(other, kGeometryTolerance);
}

bool Line::operator!=(const Line& other) const
{
    return !IsEqual(other, kGeometryTolerance);
}

Line Line::operator+(const MorPoint& offset) const
{
    Line result(*this);
    result += offset;
    return result;
}

Line& Line::operator+=(const MorPoint& offset)
{
    // The offset may be one of the line's own ends: it is read once, before anything moves.
    const MorPoint by = offset;
    start_ += by;
    end_ += by;
    return *this;
}

Line Line::operator-(const MorPoint& offset) const
{
    Line result(*this);
    result -= offset;
    return result;
}

Line& Line::operator-=(const MorPoint& offset)
{
    // Copied because the offset may be this line's own start: that start would be 0 after the
    // first subtraction, and the end would then not move.
    const MorPoint by = offset;
    start_ -= by;
    end_ -= by;
    return *this;
}

Line Line::operator*(const Matrix3x3& matrix) const
{
    Line result(*this);
    result *= matrix;
    return result;
}

Line Line::operator*(double factor) const
{
    Line result(*this);
    result *= factor;
    return result;
}

Line& Line::operator*=(const Matrix3x3& matrix)
{
    start_ *= matrix;
    end_ *= matrix;
    return *this;
}

// Scales about the origin, so the line moves as well as changing its length: x from 2 to 4 times 3
// becomes 6 to 12.
Line& Line::operator*=(double factor)
{
    start_ *= factor;
    end_ *= factor;
    return *this;
}

API_Sector Line::GetSector() const
{
    // The heights are lost here; a line rebuilt from the sector needs its z supplied again.
    return API_Sector{GetStart().GetCoord(), GetEnd().GetCoord()};
}

double Line::GetAngle() const
{
    return GetStart().GetAngle(GetEnd());
}

double Line::GetElevationAngle() const
{
    return GetStart().GetElevationAngle(GetEnd());
}

double Line::GetAngleBetween(const Line& other) const
{
    return Vector3(*this).GetAngleBetween(Vector3(other));
}

MorPoint Line::GetMidPoint() const
{
    return (GetStart() + GetEnd()) / 2.0;
}

double Line::GetZAt(const MorPoint& point) const
{
    const MorPoint& start = GetStart();
    const MorPoint& end = GetEnd();
    // A level line has one height everywhere, so no plane is needed.
    if (std::fabs(end.GetZ() - start.GetZ()) <= kGeometryTolerance)
        return start.GetZ();
    // The vertical plane through point across the line.
    const std::unique_ptr<Plane> across =
        Plane::Create(point, Vector3(end.GetX() - start.GetX(), end.GetY() - start.GetY(), 0.0));
    if (!across)
        return start.GetZ();
    // On a line from (0, 0, 0) to (10, 0, 5), the point (4, 3, 0) gives the plane x = 4, which the
    // line pierces at (4, 0, 2), so the answer is 2. The point's own height plays no part, as the
    // plane is vertical.
    const std::unique_ptr<InterPoint> pierce = across->Intersect(*this, kGeometryTolerance);
    return pierce ? pierce->GetZ() : start.GetZ();
}

bool Line::IsEqual(const Line& other, double /*tolerance*/) const
{
    // The ends may match in either order, so a line equals its own reverse.
    return (GetStart().IsEqual(other.GetStart(), kGeometryTolerance) &&
            GetEnd().IsEqual(other.GetEnd(), kGeometryTolerance)) ||
           (GetEnd().IsEqual(other.GetStart(), kGeometryTolerance) &&
            GetStart().IsEqual(other.GetEnd(), kGeometryTolerance));
}

double Line::GetLength() const
{
    return GetStart().GetDistance(GetEnd());
}

MorPoint Line::ProjectPoint(const MorPoint& point) const
{
    // The plane through the point at right angles to the line meets it at the foot of the
    // perpendicular. For a line along x from 0 to 10 and the point (4, 3, 2) this is the plane x =
    // 4 and the foot (4, 0, 0).
    const std::unique_ptr<Plane> across = Plane::Create(point, Vector3(*this));
    if (!across)
        return GetStart();
    const std::unique_ptr<InterPoint> foot = across->Intersect(*this, kGeometryTolerance);
    if (!foot)
        return GetStart();
    return MorPoint(foot->GetX(), foot->GetY(), foot->GetZ());
}

MorPoint Line::ProjectPointToSegment(const MorPoint& point) const
{
    // The foot may lie past an end of the segment, and is then replaced by that end; at x = 14 on
    // a line from 0 to 10, the end at 10 is returned.
    const MorPoint foot = ProjectPoint(point);
    switch (GetPointPosition(foot, kGeometryTolerance)) {
    case kPositionBeforeStart:
        return GetStart();
    case kPositionBeyondEnd:
        return GetEnd();
    default:
        return foot;
    }
}

bool Line::Intersect(const Line& other, List<InterPoint>& points, double tolerance) const
{
    // The plane of this line and the other's direction; none when the lines are parallel or this one is
    // degenerate.
    const MorPoint across = GetStart() + (other.GetEnd() - other.GetStart());
    const std::unique_ptr<Plane> plane = Plane::Create(GetStart(), GetEnd(), across);
    if (!plane)
        return false;
    // Levelled into that plane both lines are horizontal; at different heights they are skew.
    Leveller leveller(plane->GetNormal(), kNoTurn, kGeometryTolerance);
    // Copies are levelled, since both lines are const and the caller's coordinates must stay.
    Line levelled(*this);
    Line otherLevelled(other);
    leveller.LevelLine(levelled);
    leveller.LevelLine(otherLevelled);
    const double height = levelled.GetStart().GetZ();
    const double otherHeight = otherLevelled.GetStart().GetZ();
    if (std::fabs(height - otherHeight) > tolerance)
        return false;
    // False also when the list's filters turned the point down. The list has deleted it by then,
    // so its front must not be touched on this path.
    if (!levelled.IntersectPlan(otherLevelled, points, tolerance))
        return false;
    // The point just added stands at the front of the list.
    InterPoint& added = *points.front();
    // The two heights may differ by up to the tolerance, so the point is put halfway: 2.0 and 2.5
    // under a tolerance of 1 give 2.25. This has to happen before the turn back, while z is still
    // the distance along the plane's normal.
    added.Z() = (height + otherHeight) / 2.0;
    // Inverting changes the leveller itself, so it comes after both lines are levelled. The codes
    // found in plan stay valid, as rotation keeps distances.
    leveller.Invert();
    leveller.Level(added);
    return true;
}

PositionCode Line::GetPointPosition(const MorPoint& point, double tolerance) const
{
    const Vector3 direction(*this);
    // Turned so that the line runs along +z, a point on its carrying line lies above its start in plan.
    const Leveller leveller(direction, 0.0, kGeometryTolerance);
    MorPoint start = GetStart();
    MorPoint probe(point.GetX(), point.GetY(), point.GetZ());
    leveller.Level(start);
    leveller.Level(probe);
    // The distance from the carrying line is held to the geometry tolerance; the tolerance passed
    // in decides only how close to an end counts as being at it.
    if (start.GetDistance2D(probe) > kGeometryTolerance)
        return kPositionNone;
    // Two planes across the line, one at each end, cut it into before, on and beyond. On a line
    // from x = 0 to 10, -2 is left of the first plane, 6 is past the first but left of the second,
    // and 12 is past both.
    const std::unique_ptr<Plane> atStart = Plane::Create(GetStart(), direction);
    if (!atStart)
        return kPositionNone;
    switch (atStart->GetSide(point, tolerance)) {
    case kSideOn:
        return kPositionAtStart;
    case kSideLeft:
        return kPositionBeforeStart;
    default:
        break;
    }
    const std::unique_ptr<Plane> atEnd = Plane::Create(GetEnd(), direction);
    if (!atEnd)
        return kPositionNone;
    switch (atEnd->GetSide(point, tolerance)) {
    case kSideLeft:
        return kPositionOn;
    case kSideOn:
        return kPositionAtEnd;
    default:
        return kPositionBeyondEnd;
    }
}

bool Line::IsParallel(const Line& other) const
{
    return Vector3(*this).IsParallel(Vector3(other), kGeometryTolerance);
}

bool Line::Contains(const MorPoint& point, double tolerance) const
{
    // The mask settles which codes count as lying on the line, so a change to that set belongs in
    // the mask and not here.
    return (GetPointPosition(point, tolerance) & kFilterOnSegment) != 0;
}

bool Line::IsCollinear(const Line& other, double tolerance) const
{
    // Once the directions agree, one point of the other line on this carrying line proves the
    // rest, so testing its start is enough.
    return IsParallel(other) && other.GetStart().IsEqual(ProjectPoint(other.GetStart()), tolerance);
}

bool Line::IsEqual2D(const Line& other, double /*tolerance*/) const
{
    return (GetStart().IsEqual2D(other.GetStart(), kGeometryTolerance) &&
            GetEnd().IsEqual2D(other.GetEnd(), kGeometryTolerance)) ||
           (GetEnd().IsEqual2D(other.GetStart(), kGeometryTolerance) &&
            GetStart().IsEqual2D(other.GetEnd(), kGeometryTolerance));
}

double Line::GetLength2D() const
{
    return GetStart().GetDistance2D(GetEnd());
}

double Line::GetAngleTo(const Line& other) const
{
    // The difference is directed: exchanging the two lines reverses its sign before it is wrapped.
    return WrapAngle(other.GetAngle() - GetAngle());
}

MorPoint Line::ProjectPointPlan(const MorPoint& point, double tolerance) const
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(*this);
    if (!equation)
        return GetStart();
    // The foot is where the perpendicular through the point crosses this line. Only x and y of the
    // result are meaningful to a caller: a foot has height 0, while a start returned in its place
    // keeps its own height.
    const std::unique_ptr<InterPoint> foot = equation->GetPerpendicular(point)->Intersect(*equation, tolerance);
    if (!foot)
        return GetStart();
    return MorPoint(foot->GetX(), foot->GetY(), 0.0);
}

MorPoint Line::ProjectPointToSegmentPlan(const MorPoint& point, double tolerance) const
{
    // As in space, a foot outside the segment is drawn back to the nearer end: for (0, 0) to (10,
    // 0) and the point (14, 3), the foot (14, 0) gives way to (10, 0).
    const MorPoint foot = ProjectPointPlan(point, tolerance);
    switch (GetPointPositionPlan(foot, kGeometryTolerance)) {
    case kPositionBeforeStart:
        return GetStart();
    case kPositionBeyondEnd:
        return GetEnd();
    default:
        return MorPoint(foot.GetX(), foot.GetY(), 0.0);
    }
}

bool Line::IntersectPlan(const Line& other, List<InterPoint>& points, double tolerance) const
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(*this);
    const std::unique_ptr<LinearEquation> otherEquation = LinearEquation::Create(other);
    if (!equation || !otherEquation)
        return false;
    std::unique_ptr<InterPoint> crossing = equation->Intersect(*otherEquation, tolerance);
    if (!crossing)
        return false;
    // The carrying lines meet; whether the point lies on the segments is for the list's filters, each
    // judging the code of the line that ends up on its side.
    if (points.IsJudged(0))
        crossing->GetSide(0).SetCode(GetPointPositionPlan(*crossing, tolerance));
    // The codes are stored by object, not by filter: while the swap flag is set, IsJudged consults
    // the opposite filter and Add exchanges the codes afterwards, so nothing must be swapped here.
    if (points.IsJudged(1))
        crossing->GetSide(1).SetCode(other.GetPointPositionPlan(*crossing, tolerance));
    // Ownership goes to the list whether or not it accepts the point, hence the release; crossing
    // is empty afterwards.
    return points.Add(crossing.release());
}

PositionCode Line::GetPointPositionPlan(const MorPoint& point, double tolerance) const
{
    // The ends are tested before the equation is built, so a line too short to have one can still
    // report a point at its ends. Where both ends are within the tolerance, the start wins.
    if (point.IsEqual2D(GetStart(), tolerance))
        return kPositionAtStart;
    if (point.IsEqual2D(GetEnd(), tolerance))
        return kPositionAtEnd;
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(*this);
    if (!equation)
        return kPositionNone;
    if (point.GetDistance2D(equation->Project(point)) > tolerance)
        return kPositionNone;
    // The perpendicular through the point serves as a divider: ends on different sides of it mean
    // that the point is between them.
    const std::unique_ptr<LinearEquation> across = equation->GetPerpendicular(point);
    const PositionCode startSide = across->GetSide(GetStart(), tolerance);
    if (startSide == kSideOn)
        return kPositionAtStart;
    const PositionCode endSide = across->GetSide(GetEnd(), tolerance);
    if (endSide == kSideOn)
        return kPositionAtEnd;
    if (startSide != endSide)
        return kPositionOn;
    // Both ends on one side of the perpendicular: the point lies beyond the nearer one.
    return across->GetDistance(GetEnd()) > across->GetDistance(GetStart()) ? kPositionBeforeStart
                                                                            : kPositionBeyondEnd;
}

bool Line::IsParallelPlan(const Line& other, double tolerance) const
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(*this);
    const std::unique_ptr<LinearEquation> otherEquation = LinearEquation::Create(other);
    // A line without an equation is parallel to nothing, not even to itself.
    return equation && otherEquation && equation->IsParallel(*otherEquation, tolerance);
}

bool Line::ContainsPlan(const MorPoint& point, double tolerance) const
{
    return (GetPointPositionPlan(point, tolerance) & kFilterOnSegment) != 0;
}

bool Line::IsCollinearPlan(const Line& other, double tolerance) const
{
    // The start of the other line stands for all of it, as in IsCollinear, but heights are
    // ignored.
    return IsParallelPlan(other, tolerance) &&
           other.GetStart().GetDistance2D(ProjectPointPlan(other.GetStart(), tolerance)) <= tolerance;
}

Line& Line::MovePolar(double length, double angle)
{
    GetStart().MovePolar(length, angle);
    GetEnd().MovePolar(length, angle);
    return *this;
}

Line& Line::MovePolar3D(double length, double angle, double elevation)
{
    GetStart().MovePolar3D(length, angle, elevation);
    GetEnd().MovePolar3D(length, angle, elevation);
    return *this;
}

Line& Line::Reverse()
{
    // The line still equals its former self, but its angle turns round and the codes for start and
    // end change places.
    std::swap(start_, end_);
    return *this;
}

void Line::ExtendBy(double length)
{
    // Both angles are taken from the present ends before the end moves; the start stays fixed, so
    // the line grows at one side only.
    const double angle = GetAngle();
    const double elevation = GetElevationAngle();
    GetEnd().MovePolar3D(length, angle, elevation);
}

bool Line::IntersectLinesPlan(const Line& other, MorPoint& intersection, double tolerance) const
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(*this);
    const std::unique_ptr<LinearEquation> otherEquation = LinearEquation::Create(other);
    if (!equation || !otherEquation)
        return false;
    // The carrying lines are crossed without any check against the segments: (0, 0) to (1, 0) and
    // (5, -1) to (5, 1) give (5, 0). When there is no crossing, the caller's point is left
    // unchanged.
    const std::unique_ptr<InterPoint> crossing = equation->Intersect(*otherEquation, tolerance);
    if (!crossing)
        return false;
    intersection = MorPoint(crossing->GetX(), crossing->GetY(), 0.0);
    return true;
}

}  // namespace morvaine
