/*
 * Computes with circular arcs in space, each held as a centre, a normal, a radius, a start angle
 * and a signed sweep. The angles are measured with the arc levelled: a Leveller made from the
 * normal lays the arc horizontal, plan formulas do the work, and after Invert the same leveller
 * carries the results back. Intersections go into the caller's list, where side 0 of a point is
 * coded against this arc and the other side against the line or arc it meets. End points and the
 * end angle are derived on request, so changing one field moves them all.
 */
#include "framework/geometry/MorArc.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace morvaine {

namespace {

constexpr double kQuarterTurn = kPi / 2.0;

// Takes the coordinates alone, so that an InterPoint or PolyPoint passed in comes back as a plain
// MorPoint.
MorPoint CopyOf(const MorPoint& point)
{
    return MorPoint(point.GetX(), point.GetY(), point.GetZ());
}

double SignOf(double value)
{
    return value > 0.0 ? 1.0 : value < 0.0 ? -1.0 : 0.0;
}

// Sets a filter of the list aside for the length of a scope and puts it back, also when the scope is
// left by an exception.
class FilterSetAside {
public:
    // filter_ is declared before saved_ and is therefore bound first; saved_ then copies the old
    // filter before the body overwrites it. The list must outlive this object, which keeps a
    // reference into it.
    FilterSetAside(List<InterPoint>& points, uint32_t side, const InterSide& replacement)
        : filter_(points.GetFilter(side)), saved_(filter_)
    {
        filter_ = replacement;
    }
    ~FilterSetAside() { filter_ = saved_; }
    // A copy would put the old filter back a second time, at the end of its own life.
    FilterSetAside(const FilterSetAside&) = delete;
    FilterSetAside& operator=(const FilterSetAside&) = delete;

private:
    InterSide& filter_;
    InterSide saved_;
};

// Where the vertical line through point meets the plane; none for a vertical plane.
std::unique_ptr<InterPoint> DropOnto(const Plane& plane, const MorPoint& point)
{
    const Line vertical(point, point + MorPoint(0.0, 0.0, 1.0));
    return plane.Intersect(vertical, kGeometryTolerance);
}

}  // namespace

MorArc::MorArc(const MorPoint& centre, double radius, double sweep, double startAngle, const Vector3& normal)
    : centre_(CopyOf(centre)), normal_(normal), radius_(radius), startAngle_(startAngle), sweep_(sweep)
{
}

MorArc::MorArc(const MorPoint& centre, const MorPoint& start, const MorPoint& end, bool clockwise)
    : centre_(CopyOf(centre))
{
    // The radius comes from the start alone; the end contributes only its direction from the
    // centre.
    radius_ = centre_.GetDistance2D(start);
    startAngle_ = centre_.GetAngle(start);
    // The difference takes the sign that the direction asks for. From 90 to 0 degrees it is -90:
    // clockwise keeps it, counter-clockwise makes it 270. Equal angles give a sweep of 0, not a
    // full circle.
    sweep_ = centre_.GetAngle(end) - startAngle_;
    if (!clockwise && sweep_ < 0.0)
        sweep_ += kTwoPi;
    else if (clockwise && sweep_ > 0.0)
        sweep_ -= kTwoPi;
}

MorArc::MorArc(const MorPoint& start, const PolyPoint& end)
{
    const double arcAngle = end.GetArcAngle();
    // A straight or closed segment has no arc, and the division by the sine below would have no
    // useful value; the members keep their initial values.
    if (std::fabs(arcAngle) <= kGeometryTolerance || start.IsEqual2D(end, kGeometryTolerance))
        return;
    sweep_ = arcAngle;
    const Line chord(start, end);
    const double half = std::fabs(arcAngle) / 2.0;
    // A chord is twice the radius times the sine of half the arc angle. From (1, 0) to (0, 1) with
    // a quarter turn, the chord is 1.414 and half is 45 degrees, so the radius is 1; the chord
    // runs at 135 degrees, and 45 more leads from the start to the centre (0, 0).
    radius_ = chord.GetLength2D() / (2.0 * std::sin(half));
    // The centre lies off the chord's start by the radius, turned from the chord towards the side the
    // arc bends away from: left of the chord for a counter-clockwise arc.
    centre_ = CopyOf(start);
    centre_.MovePolar(radius_, chord.GetAngle() + SignOf(arcAngle) * (kQuarterTurn - half));
    // Measured last, because the centre has only now reached its place.
    startAngle_ = centre_.GetAngle(start);
}

MorArc::MorArc(const MorPoint& start, const MorPoint& middle, const MorPoint& end)
{
    const std::unique_ptr<Plane> plane = Plane::Create(start, middle, end);
    if (!plane)
        return;
    Vector3 normal = plane->GetNormal();
    // An upward normal makes a positive sweep counter-clockwise when seen from above, whatever
    // order the three points came in.
    if (normal.GetZ() < 0.0)
        normal *= -1.0;
    normal_ = normal;
    Leveller leveller(normal, kNoTurn, kGeometryTolerance);
    Line first(start, middle);
    Line second(middle, end);
    // The lines are levelled in place; from here on their ends stand for the three given points in
    // the levelled frame.
    leveller.LevelLine(first);
    leveller.LevelLine(second);
    const std::unique_ptr<LinearEquation> firstEquation = LinearEquation::Create(first);
    const std::unique_ptr<LinearEquation> secondEquation = LinearEquation::Create(second);
    if (!firstEquation || !secondEquation)
        return;
    // The centre is where the perpendicular bisectors of the two chords cross. For (1, 0), (0, 1)
    // and (-1, 0) they are y = x and y = -x, which cross at (0, 0).
    const std::unique_ptr<InterPoint> crossing =
        firstEquation->GetPerpendicular(first.GetMidPoint())
            ->Intersect(*secondEquation->GetPerpendicular(second.GetMidPoint()), kGeometryTolerance);
    if (!crossing)
        return;
    const MorPoint& levelledStart = first.GetStart();
    const MorPoint& levelledMiddle = first.GetEnd();
    const MorPoint& levelledEnd = second.GetEnd();
    // The bisectors meet in plan; the centre lies at the height of the levelled plane, which all three
    // levelled points share, so that it comes back into the arc's plane.
    MorPoint centre(crossing->GetX(), crossing->GetY(), levelledStart.GetZ());
    radius_ = centre.GetDistance2D(levelledStart);
    startAngle_ = centre.GetAngle(levelledStart);
    // Adding a full turn first keeps the remainder from being negative: from 270 to 90 degrees,
    // -180 + 360 gives 180. This is the counter-clockwise run, which the side of the middle point
    // may still turn round: from (1, 0) through (0, -1) to (-1, 0), 180 becomes -180.
    sweep_ = std::fmod(centre.GetAngle(levelledEnd) - startAngle_ + kTwoPi, kTwoPi);
    // A middle point left of the chord means the arc runs the other way round: clockwise.
    const std::unique_ptr<LinearEquation> chord = LinearEquation::Create(levelledStart, levelledEnd);
    if (chord && chord->GetSide(levelledMiddle, kGeometryTolerance) == kSideLeft)
        sweep_ -= kTwoPi;
    // Radius and angles are meant for the levelled frame and stay as measured there; only the
    // centre has to go back.
    leveller.Invert();
    leveller.Level(centre);
    centre_ = centre;
}

// The copy is allocated with new and belongs to the caller.
MorArc* MorArc::Clone() const
{
    return new MorArc(*this);
}

MorPoint& MorArc::GetCentre() { return centre_; }
const MorPoint& MorArc::GetCentre() const { return centre_; }
const Vector3& MorArc::GetNormal() const { return normal_; }

MorPoint MorArc::GetStartPoint() const
{
    return GetPointAt(startAngle_);
}

PolyPoint MorArc::GetEndVertex() const
{
    // The sweep travels with the end point, so that start point and end vertex together describe
    // the arc as a polyline segment does.
    return PolyPoint(GetPointAt(GetEndAngle()), sweep_, 0);
}

double MorArc::GetRadius() const { return radius_; }
double MorArc::GetStartAngle() const { return startAngle_; }
double MorArc::GetSweepAngle() const { return sweep_; }
// Not reduced to one turn: a start of 270 degrees and a sweep of 180 give 450.
double MorArc::GetEndAngle() const { return startAngle_ + sweep_; }
double MorArc::ReturnZero() const { return 0.0; }

bool MorArc::IsValid(double tolerance) const
{
    // The sweep is tested by its size, so clockwise arcs pass, while a negative radius does not.
    // One tolerance serves as a length for the radius and as an angle for the sweep.
    return radius_ > tolerance && std::fabs(sweep_) > tolerance && !normal_.IsZero(kGeometryTolerance);
}

Plane MorArc::GetPlane() const
{
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    return plane ? *plane : Plane();
}

std::unique_ptr<Cube> MorArc::GetBounds() const
{
    // Only a horizontal arc gets a box; callers must expect null for a tilted one.
    if (!normal_.IsParallel(Vector3(0.0, 0.0, 1.0), kGeometryTolerance))
        return nullptr;
    // The two ends alone do not bound an arc that bulges past them, so the points at the quadrant
    // directions within the sweep are added below.
    auto box = std::make_unique<Cube>(GetStartPoint(), GetEndVertex());
    double from = startAngle_;
    double to = GetEndAngle();
    // A clockwise arc is walked from its end to its start, so that the angles below rise.
    if (sweep_ < 0.0)
        std::swap(from, to);
    if (to < from)
        to += kTwoPi;
    // The first quadrant direction at or after the start. Start angles are kept as given, so the
    // remainder is taken as a true modulo, never negative, whatever turn the start lies in.
    double offset = std::fmod(from + kTwoPi, kQuarterTurn);
    if (offset < 0.0)
        offset += kQuarterTurn;
    if (std::fabs(std::fabs(offset) - kQuarterTurn) <= kGeometryTolerance)
        offset = 0.0;
    // Moves on to the next quadrant: a start at 30 degrees becomes 90, and with an end at 200 the
    // loop adds the points at 90 and 180. A quadrant exactly at the end is left out there, as the
    // box already holds that point.
    if (std::fabs(offset) > kGeometryTolerance)
        from = from - offset + kQuarterTurn;
    // The quadrant points are taken through the arc's leveller, like its ends: for a downward normal
    // the levelled angles run mirrored in the plan.
    for (uint32_t quarter = 0; from + quarter * kQuarterTurn < to; ++quarter)
        box->Include(GetPointAt(from + quarter * kQuarterTurn));
    return box;
}

double MorArc::GetSegmentArea(bool segment, bool isSigned) const
{
    // The sector takes its sign from the sweep, so a clockwise arc has a negative area. With
    // radius 2 and a quarter turn the sector is 3.142; the triangle under the chord is 2, which
    // leaves 1.142 for the segment.
    double area = radius_ * radius_ * sweep_ / 2.0;
    if (segment) {
        const double chord = GetStartPoint().GetDistance2D(GetEndVertex());
        // The triangle between the chord and the centre; beyond a half circle its cosine is negative and
        // the triangle is added.
        area -= chord * radius_ * std::cos(sweep_ / 2.0) / 2.0 * SignOf(area);
    }
    return isSigned ? area : std::fabs(area);
}

void MorArc::SetNormal(const Vector3& normal) { normal_ = normal; }
void MorArc::SetRadius(double radius) { radius_ = radius; }
void MorArc::AddRadius(double delta) { radius_ += delta; }
// The sweep stays, so the end turns along with the start. To set both ends, set the start first
// and the end after it: from start 0 and sweep 90 degrees, a new start of 30 puts the end at 120,
// and SetEndAngle(90 degrees) then makes the sweep 60.
void MorArc::SetStartAngle(double angle) { startAngle_ = angle; }
void MorArc::SetSweepAngle(double sweep) { sweep_ = sweep; }
// The difference is taken as it stands: with a start of 270 degrees, an end of 90 gives a sweep of
// -180, a clockwise arc.
void MorArc::SetEndAngle(double angle) { sweep_ = angle - startAngle_; }
void MorArc::AddStartAngle(double delta) { startAngle_ += delta; }

bool MorArc::operator==(const MorArc& other) const
{
    return IsEqual(other, kGeometryTolerance);
}

bool MorArc::operator!=(const MorArc& other) const
{
    return !IsEqual(other, kGeometryTolerance);
}

MorArc MorArc::operator+(const MorPoint& offset) const
{
    MorArc result(*this);
    result += offset;
    return result;
}

MorArc& MorArc::operator+=(const MorPoint& offset)
{
    // Moving the centre is enough, as every other point of the arc is computed from it.
    centre_ += offset;
    return *this;
}

MorArc MorArc::operator-(const MorPoint& offset) const
{
    MorArc result(*this);
    result -= offset;
    return result;
}

MorArc& MorArc::operator-=(const MorPoint& offset)
{
    centre_ -= offset;
    return *this;
}

MorArc MorArc::operator*(const Matrix3x3& matrix) const
{
    MorArc result(*this);
    result *= matrix;
    return result;
}

MorArc MorArc::operator*(double factor) const
{
    MorArc result(*this);
    result *= factor;
    return result;
}

MorArc& MorArc::operator*=(const Matrix3x3& matrix)
{
    // The start point is derived from the centre and radius, so it must be taken before either
    // changes; the new radius is its distance from the moved centre.
    MorPoint start = GetStartPoint();
    start *= matrix;
    centre_ *= matrix;
    radius_ = centre_.GetDistance(start);
    return *this;
}

MorArc& MorArc::operator*=(double factor)
{
    // The centre is scaled too, so the arc grows about the origin: centre (3, 0, 0) and radius 1
    // times 2 give (6, 0, 0) and 2.
    centre_ *= factor;
    radius_ *= factor;
    return *this;
}

MorPoint MorArc::GetMidPoint() const
{
    return GetPointAt(startAngle_ + sweep_ / 2.0);
}

bool MorArc::IntersectPlane(const Plane& plane, List<InterPoint>& points) const
{
    const std::unique_ptr<Plane> ownPlane = Plane::Create(centre_, normal_);
    if (!ownPlane)
        return false;
    // The shared line lies in the arc's own plane, which turns the task into meeting a circle with
    // a line. Planes that share no line give no points.
    const std::unique_ptr<Line> meeting = plane.Intersect(*ownPlane);
    if (!meeting)
        return false;
    // The line has no ends of its own to be coded against: whatever filter the caller set for the other
    // side must not judge it.
    const FilterSetAside aside(points, points.GetStoredSide(1), InterSide());
    // The result is worked out before aside goes out of scope, so the caller's filter is back in
    // place on return.
    return Intersect(*meeting, points, kGeometryTolerance);
}

double MorArc::GetLength() const
{
    return std::fabs(sweep_) * radius_;
}

bool MorArc::IsEqual(const MorArc& other, double tolerance) const
{
    if (!centre_.IsEqual(other.centre_, tolerance))
        return false;
    // Adds nothing but the height of the centre to the plan comparison, which covers the rest.
    return IsEqual2D(other, tolerance);
}

MorPoint MorArc::ProjectPointToArc(const MorPoint& point) const
{
    if (!IsValid(kGeometryTolerance))
        return GetStartPoint();
    // Arc and probe have to pass through the same leveller before Invert; after it, the leveller
    // only leads back.
    Leveller leveller = GetLeveller(kGeometryTolerance);
    const MorArc levelled = GetLevelled(leveller);
    MorPoint probe = CopyOf(point);
    leveller.Level(probe);
    MorPoint nearest = levelled.ProjectPointToArcPlan(probe, kGeometryTolerance);
    leveller.Invert();
    leveller.Level(nearest);
    return nearest;
}

MorPoint MorArc::ProjectPoint(const MorPoint& point) const
{
    Leveller leveller = GetLeveller(kGeometryTolerance);
    MorPoint centre = CopyOf(centre_);
    MorPoint probe = CopyOf(point);
    leveller.Level(centre);
    leveller.Level(probe);
    const double angle = centre.GetAngle(probe);
    // The point lands on the full circle, whether or not the sweep reaches it, and at the centre's
    // height, so its distance from the plane drops out. For centre (0, 0, 0), radius 2 and an
    // upward normal, (3, 3, 5) goes to (1.414, 1.414, 0). ProjectPointToArc is the one that
    // respects the sweep.
    MorPoint result = centre + MorPoint(radius_ * std::cos(angle), radius_ * std::sin(angle), 0.0);
    leveller.Invert();
    leveller.Level(result);
    return result;
}

bool MorArc::Intersect(const MorArc& other, List<InterPoint>& points, double tolerance) const
{
    if (centre_.IsEqual(other.centre_, tolerance))
        return false;
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    const std::unique_ptr<Plane> otherPlane = Plane::Create(other.centre_, other.normal_);
    if (!plane || !otherPlane)
        return false;
    if (plane->IsParallel(*otherPlane, kGeometryTolerance)) {
        // One plane when the other's centre lies in this one, whichever way the normals point.
        if (std::fabs(plane->GetSignedDistance(other.centre_)) > tolerance)
            return false;
        return IntersectInPlane(other, points, tolerance) > 0;
    }
    const std::unique_ptr<Line> meeting = plane->Intersect(*otherPlane);
    if (!meeting)
        return false;
    // The points of this circle on the line the planes share are the candidates; the other arc codes
    // them afterwards, so its filter must not judge the line's codes meanwhile.
    const uint32_t otherSide = points.GetStoredSide(1);
    AddedPoints added;
    {
        // A copy of the caller's filter with only its code cleared, so whatever else the filter
        // holds stays in force.
        InterSide withoutCode = points.GetFilter(otherSide);
        withoutCode.SetCode(kPositionNone);
        const FilterSetAside aside(points, otherSide, withoutCode);
        IntersectCircleWithLine(*meeting, points, tolerance, added);
    }
    // Only the points added by this call are judged, now against the other arc; points already in
    // the list are left alone. The answer is true as soon as one of the new points stays.
    bool kept = false;
    for (const List<InterPoint>::iterator& position : added) {
        InterPoint& point = **position;
        const PositionCode code = other.GetPointPosition(point, kGeometryTolerance);
        point.GetSide(otherSide).SetCode(code);
        if (points.AcceptsCode(otherSide, code))
            kept = true;
        else
            points.erase(position);
    }
    return kept;
}

bool MorArc::Intersect(const Line& line, List<InterPoint>& points, double tolerance) const
{
    // Both directions as unit vectors, so that the test is one of angle, whatever the line's length.
    if (normal_.GetUnit().IsPerpendicular(Vector3(line).GetUnit(), tolerance))
        return IntersectInPlane(line, points, tolerance) > 0;
    // A line that is not parallel to the plane pierces it in one point at most, which must then be
    // placed against the circle.
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    if (!plane)
        return false;
    std::unique_ptr<InterPoint> pierce = plane->Intersect(line, kGeometryTolerance);
    if (!pierce)
        return false;
    const PositionCode code = GetPointPosition(*pierce, kGeometryTolerance);
    if (code == kPositionNone || code == kPositionBeyondEnd)
        return false;
    // Side 0 is coded for this arc; the line's code is worked out only if the list judges by it.
    pierce->GetSide(0).SetCode(code);
    if (points.IsJudged(1))
        pierce->GetSide(1).SetCode(line.GetPointPosition(*pierce, kGeometryTolerance));
    // release gives up ownership in favour of the list, so pierce must not be used after this.
    return points.Add(pierce.release());
}

PositionCode MorArc::GetPointPosition(const MorPoint& point, double tolerance) const
{
    if (!IsValid(tolerance))
        return kPositionNone;
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    // The plane has to be tested before levelling: the plan test ignores height and would accept a
    // point straight above the circle.
    if (!plane || plane->GetSide(point, tolerance) != kSideOn)
        return kPositionNone;
    // The plan test holds in the arc's own plane: level both into it first.
    const Leveller leveller = GetLeveller(kGeometryTolerance);
    const MorArc levelled = GetLevelled(leveller);
    MorPoint probe = CopyOf(point);
    leveller.Level(probe);
    return levelled.GetPointPositionPlan(probe, tolerance);
}

bool MorArc::IsConcentric(const MorArc& other, double tolerance) const
{
    return centre_.IsEqual(other.centre_, tolerance) && normal_.IsParallel(other.normal_, tolerance);
}

bool MorArc::IsInsideCircle(const MorPoint& point, double tolerance) const
{
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    if (!plane || plane->GetSide(point, tolerance) != kSideOn)
        return false;
    return centre_.GetDistance(point) <= radius_ + tolerance;
}

bool MorArc::IsSameCircle(const MorArc& other, double tolerance) const
{
    // Sweep and angles are left out, so two separate arcs of one circle pass.
    return centre_.IsEqual(other.centre_, tolerance) && std::fabs(radius_ - other.radius_) <= tolerance &&
           normal_.IsParallel(other.normal_, tolerance);
}

bool MorArc::IsEqual2D(const MorArc& other, double tolerance) const
{
    if (!centre_.IsEqual2D(other.centre_, tolerance) || !normal_.IsParallel(other.normal_, tolerance))
        return false;
    if (std::fabs(radius_ - other.radius_) > tolerance ||
        std::fabs(std::fabs(sweep_) - std::fabs(other.sweep_)) > tolerance)
        return false;
    // Both arcs are compared from their counter-clockwise start, so an arc equals its own reverse:
    // start 0 with sweep 90 degrees and start 90 with sweep -90 both begin at 0.
    const double start = sweep_ < 0.0 ? GetEndAngle() : startAngle_;
    const double otherStart = other.sweep_ < 0.0 ? other.GetEndAngle() : other.startAngle_;
    return IsEqualAngle(start, otherStart, tolerance);
}

double MorArc::GetLength2D() const
{
    return std::fabs(sweep_) * radius_;
}

MorPoint MorArc::ProjectPointPlan(const MorPoint& point) const
{
    return ProjectPoint(point);
}

MorPoint MorArc::ProjectPointToArcPlan(const MorPoint& point, double tolerance) const
{
    // A point at the centre is equally far from the whole circle and gives no direction for the
    // line below; the start stands in as the answer.
    if (!IsValid(tolerance) || point.IsEqual2D(centre_, tolerance))
        return GetStartPoint();
    // The arc's side accepts any code, because a crossing outside the sweep is still needed to
    // choose the nearer end.
    List<InterPoint> crossings{InterSide(kFilterAny, 0, 0), InterSide()};
    IntersectPlan(Line(centre_, point), crossings, tolerance);
    if (crossings.empty())
        return GetStartPoint();
    const InterPoint* nearest = crossings.front();
    // The line through the centre meets the circle on both sides: for centre (0, 0), radius 1 and
    // point (3, 0), at (1, 0) and (-1, 0). The distances 2 and 4 pick the first.
    for (const InterPoint* crossing : crossings)
        if (crossing->GetDistance2D(point) < nearest->GetDistance2D(point))
            nearest = crossing;
    if ((nearest->GetSide(0).GetCode() & kFilterOnSegment) != 0)
        return CopyOf(*nearest);
    // Off the sweep: the nearer end.
    const MorPoint start = GetStartPoint();
    const MorPoint end = GetEndVertex();
    return start.GetDistance2D(*nearest) < end.GetDistance2D(*nearest) ? start : end;
}

uint32_t MorArc::IntersectPlan(const MorArc& other, List<InterPoint>& points, double tolerance) const
{
    if (centre_.IsEqual2D(other.centre_, tolerance))
        return 0;
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    const std::unique_ptr<Plane> otherPlane = Plane::Create(other.centre_, other.normal_);
    if (!plane || !otherPlane || !plane->IsParallel(*otherPlane, kGeometryTolerance))
        return 0;
    // Arcs in separate parallel planes are met as seen from above: a copy of this arc is dropped
    // along the vertical into the other's plane, and the points come out there. Vertical planes
    // allow no such drop, and the copy stays where it is.
    MorArc moved(*this);
    if (std::fabs(otherPlane->GetSignedDistance(centre_)) > tolerance) {
        const std::unique_ptr<InterPoint> dropped = DropOnto(*otherPlane, centre_);
        if (dropped)
            moved.centre_ = CopyOf(*dropped);
    }
    return moved.IntersectInPlane(other, points, tolerance);
}

uint32_t MorArc::IntersectPlan(const Line& line, List<InterPoint>& points, double tolerance) const
{
    const std::unique_ptr<Plane> plane = Plane::Create(centre_, normal_);
    if (!plane)
        return 0;
    // Each end is dropped along the vertical, not square to the plane, so the line keeps its place
    // in plan. A vertical arc plane gives no such points and therefore no crossings.
    const std::unique_ptr<InterPoint> start = DropOnto(*plane, line.GetStart());
    const std::unique_ptr<InterPoint> end = DropOnto(*plane, line.GetEnd());
    if (!start || !end)
        return 0;
    return IntersectInPlane(Line(*start, *end), points, tolerance);
}

PositionCode MorArc::GetPointPositionPlan(const MorPoint& point, double tolerance) const
{
    if (!IsValid(tolerance))
        return kPositionNone;
    const double distance = centre_.GetDistance2D(point);
    // Away from the circle the codes tell outside from inside: kPositionBeyondEnd is outside,
    // kPositionBeforeStart inside. ContainsPlan depends on this.
    if (distance - radius_ > tolerance)
        return kPositionBeyondEnd;
    if (radius_ - distance > tolerance)
        return kPositionBeforeStart;
    // The ends are tested before the sweep, since the sweep test would accept them too and report
    // plain kPositionOn.
    if (point.IsEqual2D(GetStartPoint(), tolerance))
        return kPositionAtStart;
    if (point.IsEqual2D(GetEndVertex(), tolerance))
        return kPositionAtEnd;
    // The sweep as a counter-clockwise run from a start reduced into [0, 2 pi), so that start angles
    // outside that range (after Reverse or the setters) are tested like their reduced equals. The angle
    // is measured from the start less the angular tolerance, so that a point within the tolerance
    // before the start is within the sweep as one within it past the end is.
    const double start = ReduceAngle(sweep_ < 0.0 ? GetEndAngle() : startAngle_);
    const double sweep = std::fabs(sweep_);
    // Turns the tolerance from a length into an angle; IsValid has already made sure the radius is
    // above it. With start 0, sweep 90 degrees and a slack of 1, a point at -0.5 measures 0.5 and
    // one at 90.5 measures 91.5, both within 92.
    const double slack = tolerance / radius_;
    if (ReduceAngle(centre_.GetAngle(point) - (start - slack)) <= sweep + 2.0 * slack)
        return kPositionOn;
    return kPositionOffSweep;
}

bool MorArc::HasSameCentre2D(const MorArc& other, double tolerance) const
{
    return centre_.IsEqual2D(other.centre_, tolerance);
}

bool MorArc::ContainsPlan(const MorPoint& point, double tolerance) const
{
    const PositionCode code = GetPointPositionPlan(point, tolerance);
    // Inside counts in every direction from the centre, so this is the whole disc and not the
    // sector. On the circle itself, only points of the sweep count.
    return code == kPositionBeforeStart || (code & kFilterOnSegment) != 0;
}

bool MorArc::IsOnSameCircle(const MorArc& other, double tolerance) const
{
    return HasSameCentre2D(other, tolerance) && std::fabs(radius_ - other.radius_) <= kGeometryTolerance &&
           std::fmod(normal_.GetAngle(), kPi) == std::fmod(other.normal_.GetAngle(), kPi) &&
           std::fabs(normal_.GetElevationAngle()) == std::fabs(other.normal_.GetElevationAngle());
}

void MorArc::MovePolar(double length, double angle)
{
    centre_.MovePolar(length, angle);
}

void MorArc::MovePolar3D(double length, double angle, double elevation)
{
    centre_.MovePolar3D(length, angle, elevation);
}

void MorArc::Reverse()
{
    // The start must take in the old sweep before its sign changes: start 30 and sweep 90 degrees
    // become 120 and -90, the same points run the other way.
    startAngle_ += sweep_;
    sweep_ = -sweep_;
}

Leveller MorArc::GetLeveller(double turn) const
{
    return Leveller(normal_, turn, kGeometryTolerance);
}

// Point, arc and line must all be in the levelled frame, as the codes come from plan tests. A side
// the list does not judge gets kPositionNone without being worked out.
bool MorArc::AddInterPoints(const MorPoint& point, const MorArc& arc, const Line& line, List<InterPoint>& points,
                            double tolerance)
{
    const PositionCode code0 = points.IsJudged(0) ? arc.GetPointPositionPlan(point, tolerance) : kPositionNone;
    const PositionCode code1 = points.IsJudged(1) ? line.GetPointPositionPlan(point, tolerance) : kPositionNone;
    return points.Add(new InterPoint(point, code0, code1));
}

bool MorArc::AddInterPoints(const MorPoint& point, const MorArc& arc, const MorArc& other, List<InterPoint>& points,
                            double tolerance)
{
    // As with a line, but both arcs must have gone through the same leveller.
    const PositionCode code0 = points.IsJudged(0) ? arc.GetPointPositionPlan(point, tolerance) : kPositionNone;
    const PositionCode code1 = points.IsJudged(1) ? other.GetPointPositionPlan(point, tolerance) : kPositionNone;
    return points.Add(new InterPoint(point, code0, code1));
}

uint32_t MorArc::IntersectInPlane(const MorArc& other, List<InterPoint>& points, double tolerance) const
{
    // Callers here need just the count, so the positions gathered are dropped.
    AddedPoints added;
    return IntersectCircleWithCircle(other, points, tolerance, added);
}

uint32_t MorArc::IntersectInPlane(const Line& line, List<InterPoint>& points, double tolerance) const
{
    AddedPoints added;
    return IntersectCircleWithLine(line, points, tolerance, added);
}

MorPoint MorArc::GetPointAt(double angle) const
{
    Leveller leveller = GetLeveller(kGeometryTolerance);
    MorPoint point = CopyOf(centre_);
    // Moving by radius and angle happens in plan, so the centre is levelled first and the moved
    // point carried back; this is what gives the stored angles their meaning for a tilted arc.
    leveller.Level(point);
    point.MovePolar(radius_, angle);
    leveller.Invert();
    leveller.Level(point);
    return point;
}

MorArc MorArc::GetLevelled(const Leveller& leveller) const
{
    // Works on a copy, so the arc itself keeps its place.
    MorArc levelled(*this);
    leveller.LevelArc(levelled);
    return levelled;
}

uint32_t MorArc::IntersectCircleWithLine(const Line& line, List<InterPoint>& points, double tolerance,
                                         AddedPoints& added) const
{
    if (!IsValid(tolerance))
        return 0;
    Leveller leveller = GetLeveller(kGeometryTolerance);
    const MorArc arc = GetLevelled(leveller);
    Line levelledLine(line);
    leveller.LevelLine(levelledLine);
    const MorPoint& centre = arc.GetCentre();
    const double radius = arc.GetRadius();
    // The foot is found in plan; it belongs at the height of the levelled circle, like the points moved
    // off the centre below.
    MorPoint foot = levelledLine.ProjectPointPlan(centre, kGeometryTolerance);
    foot.Z() = centre.GetZ();
    const double distance = centre.GetDistance2D(foot);
    if (distance - radius > tolerance)
        return 0;
    std::vector<MorPoint> candidates;
    if (levelledLine.GetLength2D() <= kGeometryTolerance) {
        // A line seen end-on (a vertical line after levelling) meets the circle only where it stands.
        if (std::fabs(distance - radius) <= tolerance)
            candidates.push_back(foot);
    } else if (radius - distance > tolerance * kSecantShareOfTolerance) {
        // When the line runs through the centre, the foot coincides with it and shows no
        // direction. A quarter turn off the line's angle, plus and minus another quarter, then
        // points both ways along the line.
        double half = kQuarterTurn;
        double towardsFoot = levelledLine.GetAngle() + kQuarterTurn;
        if (distance > tolerance) {
            // The two points lie at equal angles either side of the foot. With radius 5 and a foot
            // 3 away, the cosine is 0.6 and the angle 53.13 degrees, which puts each point 4 from
            // the foot along the line.
            half = std::acos(distance / radius);
            towardsFoot = centre.GetAngle(foot);
        }
        candidates.push_back(CopyOf(centre).MovePolar(radius, towardsFoot + half));
        candidates.push_back(CopyOf(centre).MovePolar(radius, towardsFoot - half));
    } else {
        // A touch gives one point instead of two nearly equal ones. It may lie off the circle by
        // up to the tolerance.
        candidates.push_back(foot);
    }
    // Turned round only now that all candidates are found. Each is coded in the levelled frame
    // first and carried back once it is in the list.
    leveller.Invert();
    uint32_t count = 0;
    for (const MorPoint& candidate : candidates) {
        if (!AddInterPoints(candidate, arc, levelledLine, points, tolerance))
            continue;
        // The list has just put the point at its front.
        leveller.Level(*points.front());
        // The position is kept so that the arc overload of Intersect can judge the point again and
        // take it out.
        added.push_back(points.begin());
        ++count;
    }
    return count;
}

uint32_t MorArc::IntersectCircleWithCircle(const MorArc& other, List<InterPoint>& points, double tolerance,
                                           AddedPoints& added) const
{
    // A circle without radius has no direction to the other's points to offer.
    if (!IsValid(tolerance))
        return 0;
    Leveller leveller = GetLeveller(kGeometryTolerance);
    const MorArc arc = GetLevelled(leveller);
    // The other arc goes through this arc's leveller, not its own, so that both stand in one
    // frame. The plan formulas below need the two planes to be parallel, which the callers check.
    const MorArc otherArc = other.GetLevelled(leveller);
    const MorPoint& centre = arc.GetCentre();
    const double apart = centre.GetDistance2D(otherArc.GetCentre());
    const double radius = arc.GetRadius();
    const double otherRadius = otherArc.GetRadius();
    const double towardsOther = centre.GetAngle(otherArc.GetCentre());
    // Circles meet only while the distance between the centres lies between the difference and the
    // sum of the radii: for 5 and 2, from 3 to 7.
    if (apart <= tolerance || apart - (radius + otherRadius) > tolerance ||
        std::fabs(radius - otherRadius) - apart > tolerance)
        return 0;
    std::vector<MorPoint> candidates;
    const bool touchOutside = std::fabs(apart - (radius + otherRadius)) <= tolerance;
    const bool touchInside = std::fabs(apart - std::fabs(radius - otherRadius)) <= tolerance;
    if (touchOutside || touchInside) {
        // When the larger other circle encloses this one, they touch on the side away from its
        // centre. With radius 1 at (0, 0) and radius 3 at (2, 0), the point is (-1, 0).
        const bool away = !touchOutside && otherRadius > radius;
        candidates.push_back(CopyOf(centre).MovePolar(radius, away ? towardsOther + kPi : towardsOther));
    } else {
        // Rounding near a touch can carry the cosine just beyond 1, where acos has no value.
        const double cosine = (apart * apart - otherRadius * otherRadius + radius * radius) / (2.0 * apart) / radius;
        // The law of cosines gives the angle at this centre between the line of centres and each
        // point. Radii 5 and 5 at a distance of 6 give a cosine of 0.6 and 53.13 degrees, so the
        // points lie 3 along the line of centres and 4 to either side.
        const double spread = std::acos(std::clamp(cosine, -1.0, 1.0));
        candidates.push_back(CopyOf(centre).MovePolar(radius, towardsOther + spread));
        candidates.push_back(CopyOf(centre).MovePolar(radius, towardsOther - spread));
    }
    leveller.Invert();
    uint32_t count = 0;
    for (const MorPoint& candidate : candidates) {
        // The codes are taken while point and arcs are all levelled; a point the list refuses is
        // neither carried back nor counted.
        if (!AddInterPoints(candidate, arc, otherArc, points, tolerance))
            continue;
        leveller.Level(*points.front());
        added.push_back(points.begin());
        ++count;
    }
    return count;
}

}  // namespace morvaine
