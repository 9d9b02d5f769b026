/*
 * Stores an axis-aligned box as two corner points and answers questions about its sizes, position,
 * containment and overlap. The corners stay as given, so most code that needs them ordered
 * normalises a copy or the box itself, or takes the smaller and larger value axis by axis; the
 * height test in Contains reads them as they stand. Moving and scaling go through the compound
 * operators, which change both corners alike. The point tests in plan and in space share Locate,
 * and the plan containment test builds on them.
 */
#include "framework/geometry/Cube.h"

#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace morvaine {

Cube::Cube(const MorPoint& min, const MorPoint& max)
    : min_(min.GetX(), min.GetY(), min.GetZ()), max_(max.GetX(), max.GetY(), max.GetZ())
{
}

Cube::Cube(double minX, double minY, double minZ, double maxX, double maxY, double maxZ)
    : min_(minX, minY, minZ), max_(maxX, maxY, maxZ)
{
}

// A negative width or depth is accepted and gives an inverted box: Cube(-4, 3) spans x from -4 to
// 0 and still reports a width of 4.
Cube::Cube(double width, double depth) : max_(width, depth, 0.0) {}

Cube::Cube(const Geometry::Box2DData& box) : min_(box.xMin, box.yMin, 0.0), max_(box.xMax, box.yMax, 0.0) {}

Cube::Cube(const API_Box3D& box) : min_(box.xMin, box.yMin, box.zMin), max_(box.xMax, box.yMax, box.zMax) {}

Cube::Cube(const ModelerAPI::Bounds& bounds)
    : min_(bounds.xMin, bounds.yMin, bounds.zMin), max_(bounds.xMax, bounds.yMax, bounds.zMax)
{
}

bool Cube::operator==(const Cube& other) const
{
    return IsEqual(other);
}

bool Cube::operator!=(const Cube& other) const
{
    return !IsEqual(other);
}

Cube Cube::operator+(const MorPoint& offset) const
{
    Cube result(*this);
    result += offset;
    return result;
}

Cube& Cube::operator+=(const MorPoint& offset)
{
    // The offset may be one of the box's own corners: it is read once, before anything moves.
    const MorPoint by = offset;
    min_ += by;
    max_ += by;
    return *this;
}

Cube Cube::operator-(const MorPoint& offset) const
{
    Cube result(*this);
    result -= offset;
    return result;
}

Cube& Cube::operator-=(const MorPoint& offset)
{
    // Copied for the same reason as in operator+=. Subtracting the box's own minimum from an axis
    // running from 2 to 5 must give 0 to 3; read through the reference, the offset would be 0 by
    // the time max_ is moved, leaving 0 to 5.
    const MorPoint by = offset;
    min_ -= by;
    max_ -= by;
    return *this;
}

Cube Cube::operator*(double factor) const
{
    Cube result(*this);
    result *= factor;
    return result;
}

Cube& Cube::operator*=(double factor)
{
    min_ *= factor;
    max_ *= factor;
    return *this;
}

Geometry::Box2DData Cube::GetBox2D() const
{
    // Ordering a copy leaves the corners of this const box as they are.
    Cube ordered(*this);
    ordered.Normalise();
    return Geometry::Box2DData{ordered.min_.GetX(), ordered.min_.GetY(), ordered.max_.GetX(), ordered.max_.GetY()};
}

const MorPoint& Cube::GetMin() const { return min_; }
// A writable reference to the corner itself: a caller can invert the box through it, and nothing
// here notices.
MorPoint& Cube::GetMin() { return min_; }
const MorPoint& Cube::GetMax() const { return max_; }
MorPoint& Cube::GetMax() { return max_; }

MorPoint Cube::GetCentre() const
{
    // The sum is the same whichever corner is the larger, so an inverted box needs no ordering
    // here.
    return (min_ + max_) / 2.0;
}

MorPoint Cube::GetAnchorPoint(uint32_t index) const
{
    Cube ordered(*this);
    ordered.Normalise();
    // Column and row count half sizes along x and y. Index 5 on a box 4 wide and 6 deep gives
    // column 2 and row 1, so the offset is (4, 3, 0), the middle of the maximum-x side. Index 9
    // wraps to column 0 and row 0, the same anchor as 0.
    const uint32_t column = index % 3;
    const uint32_t row = (index / 3) % 3;
    return ordered.min_ + MorPoint(ordered.GetWidth() * column / 2.0, ordered.GetDepth() * row / 2.0, 0.0);
}

double Cube::GetSize(uint32_t axis) const
{
    switch (axis) {
    case 0:
        return GetWidth();
    case 1:
        return GetDepth();
    case 2:
        return GetHeight();
    default:
        throw std::out_of_range("");
    }
}

double Cube::GetWidth() const
{
    // The absolute value keeps the sizes of an inverted box positive, and with them the area and
    // volume computed from them.
    return std::fabs(max_.GetX() - min_.GetX());
}

double Cube::GetDepth() const
{
    return std::fabs(max_.GetY() - min_.GetY());
}

double Cube::GetHeight() const
{
    return std::fabs(max_.GetZ() - min_.GetZ());
}

double Cube::GetLargestSize() const
{
    return std::max({GetWidth(), GetDepth(), GetHeight()});
}

MorPoint& Cube::SetMin(const MorPoint& point)
{
    min_ = MorPoint(point.GetX(), point.GetY(), point.GetZ());
    return min_;
}

void Cube::MoveMinTo(const MorPoint& point)
{
    *this += point - GetAnchorPoint(0);
}

MorPoint& Cube::SetMax(const MorPoint& point)
{
    max_ = MorPoint(point.GetX(), point.GetY(), point.GetZ());
    return max_;
}

void Cube::MoveCentreTo(const MorPoint& point)
{
    *this += point - GetCentre();
}

void Cube::Include(const Cube& other)
{
    // The other box may be inverted: its two corners still hold both extremes of every axis.
    Include(other.GetMin());
    Include(other.GetMax());
}

void Cube::Include(const MorPoint& point)
{
    // With the corners ordered, a value cannot lie below min_ and above max_ at once, so the loop
    // needs to move one side at most. There is no empty state: a default box counts as the origin,
    // and including (5, 5, 5) makes it run from 0 to 5.
    Normalise();
    for (uint32_t axis = 0; axis < 3; ++axis) {
        const double value = point[axis];
        if (value < min_[axis])
            min_[axis] = value;
        else if (value > max_[axis])
            max_[axis] = value;
    }
}

void Cube::Normalise()
{
    for (uint32_t axis = 0; axis < 3; ++axis)
        if (min_[axis] > max_[axis])
            std::swap(min_[axis], max_[axis]);
}

void Cube::Scale(double factor)
{
    // The multiplication works about the origin and shifts the centre, so the centre is saved
    // first. An axis from 2 to 4 scaled by 2 becomes 4 to 8, and moving its centre from 6 back to
    // 3 gives 1 to 5.
    const MorPoint centre = GetCentre();
    *this *= factor;
    MoveCentreTo(centre);
}

void Cube::Inflate(double distance)
{
    // On an inverted axis the margin would narrow the box. Shrinking by more than half a size
    // crosses the corners again: 0 to 4 with distance -3 ends with a minimum of 3 and a maximum of
    // 1.
    Normalise();
    const MorPoint margin(distance, distance, distance);
    min_ -= margin;
    max_ += margin;
}

bool Cube::IsEqual(const Cube& other) const
{
    // Corners are compared in their places, so an inverted box does not equal its normalised twin.
    return min_.IsEqual(other.GetMin(), kGeometryTolerance) && max_.IsEqual(other.GetMax(), kGeometryTolerance);
}

PositionCode Cube::Locate(const MorPoint& point, double tolerance, uint32_t axes) const
{
    bool awayFromBothSides = false;
    for (uint32_t axis = 0; axis < axes; ++axis) {
        const double low = std::min(min_[axis], max_[axis]);
        const double high = std::max(min_[axis], max_[axis]);
        const double value = point[axis];
        if (value < low - tolerance || value > high + tolerance)
            return kPositionBeyondEnd;
        // One such axis settles inside against corner, but a later axis may still put the point
        // outside, so the loop goes on. In a box from 0 to 10, (5, 0, 0) counts as inside and (0,
        // 10, 0) as on a corner.
        if (std::fabs(value - low) > tolerance && std::fabs(value - high) > tolerance)
            awayFromBothSides = true;
    }
    return awayFromBothSides ? kPositionBeforeStart : kPositionOn;
}

PositionCode Cube::GetPointPosition(const MorPoint& point, double tolerance) const
{
    return Locate(point, tolerance, 3);
}

bool Cube::Contains(const Cube& other, double tolerance) const
{
    // The tolerance given applies to the heights; the plan part uses the geometry tolerance.
    return ContainsPlan(other) && other.GetMin().GetZ() >= min_.GetZ() - tolerance &&
           other.GetMax().GetZ() <= max_.GetZ() + tolerance;
}

bool Cube::IsEqual2D(const Cube& other) const
{
    return min_.IsEqual2D(other.GetMin(), kGeometryTolerance) && max_.IsEqual2D(other.GetMax(), kGeometryTolerance);
}

PositionCode Cube::GetPointPosition2D(const MorPoint& point, double tolerance) const
{
    return Locate(point, tolerance, 2);
}

bool Cube::ContainsPlan(const Cube& other) const
{
    const MorPoint& low = other.GetMin();
    const MorPoint& high = other.GetMax();
    const MorPoint corners[4] = {MorPoint(low.GetX(), low.GetY(), 0.0), MorPoint(high.GetX(), high.GetY(), 0.0),
                                 MorPoint(low.GetX(), high.GetY(), 0.0), MorPoint(high.GetX(), low.GetY(), 0.0)};
    return std::none_of(std::begin(corners), std::end(corners), [this](const MorPoint& corner) {
        return GetPointPosition2D(corner, kGeometryTolerance) == kPositionBeyondEnd;
    });
}

bool Cube::OverlapsPlan(const Cube& other) const
{
    for (uint32_t axis = 0; axis < 2; ++axis) {
        const double low1 = std::min(min_[axis], max_[axis]);
        const double high1 = std::max(min_[axis], max_[axis]);
        const double low2 = std::min(other.GetMin()[axis], other.GetMax()[axis]);
        const double high2 = std::max(other.GetMin()[axis], other.GetMax()[axis]);
        // A gap on one axis is enough to separate the boxes. Spans 0 to 5 and 5 to 9 only touch,
        // and 5 >= 5 minus the tolerance rejects them.
        if (low1 >= high2 - kGeometryTolerance || low2 >= high1 - kGeometryTolerance)
            return false;
    }
    return true;
}

double Cube::GetArea() const
{
    return GetWidth() * GetDepth();
}

double Cube::GetVolume() const
{
    return GetWidth() * GetDepth() * GetHeight();
}

}  // namespace morvaine
