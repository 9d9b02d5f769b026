/*
 * Does plan geometry on infinite directed lines held as the coefficients of a x + b y + c = 0. The
 * factories refuse points that coincide and leave the scaling of the coefficients to the
 * point-and-direction constructor. Projection and distance drop a perpendicular and intersect it
 * with the line; the side test combines that distance with the sign of the equation. Degenerate
 * cases come back as null, false or a fallback value.
 */
#include "framework/geometry/LinearEquation.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>

namespace morvaine {

LinearEquation::LinearEquation() = default;

LinearEquation::LinearEquation(double a, double b, double c) : a_(a), b_(b), c_(c) {}

LinearEquation::LinearEquation(double angle, const MorPoint& point)
    : LinearEquation(point, std::cos(angle), std::sin(angle))
{
}

LinearEquation::LinearEquation(const MorPoint& point, double dx, double dy)
{
    const double x0 = point.GetX();
    const double y0 = point.GetY();
    if (std::fabs(dx) <= kGeometryTolerance) {
        a_ = dy > 0.0 ? 1.0 : -1.0;
        b_ = 0.0;
        c_ = -a_ * x0;
    } else if (std::fabs(dy) <= kGeometryTolerance) {
        a_ = 0.0;
        b_ = dx > 0.0 ? -1.0 : 1.0;
        c_ = -b_ * y0;
    } else {
        // The larger reciprocal belongs to the smaller component, which is thereby scaled to 1:
        // direction (2, 4) gives k = 0.5, a = 2, b = -1.
        const double kx = std::fabs(1.0 / dx);
        const double ky = std::fabs(1.0 / dy);
        const double k = kx > ky ? kx : ky;
        a_ = k * dy;
        b_ = -k * dx;
        c_ = -a_ * x0 - b_ * y0;
    }
}

std::unique_ptr<LinearEquation> LinearEquation::Create(const MorPoint& p1, const MorPoint& p2)
{
    const double dx = p2.GetX() - p1.GetX();
    const double dy = p2.GetY() - p1.GetY();
    if (std::fabs(dx) <= kGeometryTolerance && std::fabs(dy) <= kGeometryTolerance)
        return nullptr;
    return std::make_unique<LinearEquation>(p1, dx, dy);
}

std::unique_ptr<LinearEquation> LinearEquation::Create(const Line& line)
{
    return Create(line.GetStart(), line.GetEnd());
}

std::unique_ptr<LinearEquation> LinearEquation::Create(const MorPoint& point)
{
    return Create(MorPoint(), point);
}

bool LinearEquation::operator==(const LinearEquation& other) const
{
    return std::fabs(a_ - other.a_) <= kGeometryTolerance && std::fabs(b_ - other.b_) <= kGeometryTolerance &&
           std::fabs(c_ - other.c_) <= kGeometryTolerance;
}

bool LinearEquation::operator!=(const LinearEquation& other) const
{
    return !(*this == other);
}

// Lines with the same direction rank as equivalent here even where operator== tells them apart, so
// a set ordered by this keeps one line per direction.
bool LinearEquation::operator<(const LinearEquation& other) const
{
    return other.GetAngle() > GetAngle();
}

double LinearEquation::GetAngle() const
{
    if (std::fabs(b_) <= kGeometryTolerance)
        return a_ > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    if (std::fabs(a_) <= kGeometryTolerance)
        return b_ < 0.0 ? 0.0 : kPi;
    // The direction is (-b, a), and atan covers just the right half plane. A positive b means the
    // line runs towards -x, hence the half turn; with a = -1, b = -1 the angle is -pi/4 and wraps
    // to 7 pi/4.
    const double angle = std::atan(-a_ / b_);
    if (b_ > 0.0)
        return angle + kPi;
    return WrapAngle(angle);
}

double LinearEquation::GetAngleTo(const LinearEquation& other) const
{
    return WrapAngle(other.GetAngle() - GetAngle());
}

bool LinearEquation::GetX(double y, double& x) const
{
    if (std::fabs(a_) <= kGeometryTolerance)
        return false;
    x = (-b_ * y - c_) / a_;
    return true;
}

bool LinearEquation::GetY(double x, double& y) const
{
    if (std::fabs(b_) <= kGeometryTolerance)
        return false;
    y = (-a_ * x - c_) / b_;
    return true;
}

bool LinearEquation::Contains(const MorPoint& point) const
{
    // The gap is measured along x, or along y for a horizontal line, so on a slanted line it
    // exceeds the perpendicular distance.
    if (std::fabs(a_) <= kGeometryTolerance) {
        if (std::fabs(b_) <= kGeometryTolerance)
            return false;
        return std::fabs(point.GetY() - (-a_ * point.GetX() - c_) / b_) <= kGeometryTolerance;
    }
    return std::fabs(point.GetX() - (-b_ * point.GetY() - c_) / a_) <= kGeometryTolerance;
}

bool LinearEquation::IsParallel(const LinearEquation& other, double tolerance) const
{
    const bool vertical = std::fabs(b_) <= tolerance;
    const bool otherVertical = std::fabs(other.b_) <= tolerance;
    if (vertical || otherVertical)
        return vertical && otherVertical;
    return std::fabs(-a_ / b_ - -other.a_ / other.b_) <= tolerance;
}

bool LinearEquation::IsPerpendicular(const LinearEquation& other, double tolerance) const
{
    return (std::fabs(a_ - other.b_) <= tolerance && std::fabs(b_ + other.a_) <= tolerance) ||
           (std::fabs(a_ + other.b_) <= tolerance && std::fabs(b_ - other.a_) <= tolerance);
}

std::unique_ptr<LinearEquation> LinearEquation::GetReversed() const
{
    // The coefficient constructor is private and out of reach of make_unique, hence the plain new.
    // Flipping all three signs keeps the points and swaps left and right.
    return std::unique_ptr<LinearEquation>(new LinearEquation(-a_, -b_, -c_));
}

std::unique_ptr<LinearEquation> LinearEquation::GetPerpendicular(const MorPoint& point) const
{
    return std::unique_ptr<LinearEquation>(new LinearEquation(b_, -a_, -(b_ * point.GetX()) + a_ * point.GetY()));
}

std::unique_ptr<LinearEquation> LinearEquation::GetParallel(const MorPoint& point) const
{
    return std::make_unique<LinearEquation>(GetAngle(), point);
}

std::unique_ptr<InterPoint> LinearEquation::Intersect(const LinearEquation& other, double tolerance) const
{
    if (IsParallel(other, tolerance))
        return nullptr;
    // Eliminating x leaves y alone; parallel lines, which would make the divisor 0, have returned
    // already. For x = 3 as (1, 0, -3) and y = 2 as (0, -1, 2), y = 2 / 1 and x = 3 / 1.
    const double y = (a_ * other.c_ - c_ * other.a_) / (b_ * other.a_ - other.b_ * a_);
    // A horizontal line has no usable a_ to divide by, so x then comes from the other line's
    // equation.
    const double x = std::fabs(a_) <= kGeometryTolerance ? (-other.b_ * y - other.c_) / other.a_ : (-b_ * y - c_) / a_;
    return std::make_unique<InterPoint>(MorPoint(x, y, 0.0), kPositionNone, kPositionNone);
}

MorPoint LinearEquation::Project(const MorPoint& point) const
{
    const std::unique_ptr<InterPoint> foot = GetPerpendicular(point)->Intersect(*this, kGeometryTolerance);
    if (!foot)
        return point;
    return MorPoint(foot->GetX(), foot->GetY(), 0.0);
}

double LinearEquation::GetDistance(const MorPoint& point) const
{
    const std::unique_ptr<InterPoint> foot = GetPerpendicular(point)->Intersect(*this, kGeometryTolerance);
    if (!foot)
        return 0.0;
    return foot->GetDistance2D(point);
}

PositionCode LinearEquation::GetSide(const MorPoint& point, double tolerance) const
{
    // This has to precede the distance test: an equation that is no line has distance 0 and would
    // read as on.
    if (std::fabs(a_) <= tolerance && std::fabs(b_) <= tolerance)
        return kPositionNone;
    if (GetDistance(point) <= tolerance)
        return kSideOn;
    // Just the sign counts, because (a, b) is not of unit length: with (2, -1, 0) the point (1, 0)
    // gives 2, so right, though it lies about 0.89 away.
    return a_ * point.GetX() + b_ * point.GetY() + c_ < 0.0 ? kSideLeft : kSideRight;
}

}  // namespace morvaine
