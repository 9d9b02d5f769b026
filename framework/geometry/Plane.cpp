/*
 * Keeps an infinite plane as a normal n and a distance d with n . p = d, and answers side,
 * projection and intersection questions from those two values. They belong together: d scales with
 * the length of n, and SetNormal and the one-vector constructor may leave n at a length other than
 * 1. Moves and matrix transforms therefore carry a point of the plane along, make n a unit vector
 * and take d afresh from the two. The height query runs through the line intersection, and the box
 * test through GetSide.
 */
#include "framework/geometry/Plane.h"

#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>

namespace morvaine {

Plane::Plane() = default;

Plane::Plane(const Vector3& normal) : normal_(normal)
{
    if (normal_.GetLength() <= kGeometryTolerance)
        normal_ = Vector3(0.0, 0.0, 1.0);
}

Plane::Plane(double distance, const Vector3& normal) : distance_(distance), normal_(normal.GetUnit()) {}

Plane::Plane(const MorPoint& point, const Vector3& normal) : normal_(normal.GetUnit())
{
    // Set in the body because distance_ is declared before normal_: an initialiser for it would
    // read the normal before it has a value.
    distance_ = normal_.GetDotProduct(Vector3(point));
}

std::unique_ptr<Plane> Plane::Create(double distance, const Vector3& normal)
{
    if (normal.IsZero(kGeometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(distance, normal);
}

std::unique_ptr<Plane> Plane::Create(const MorPoint& point, const Vector3& normal)
{
    if (normal.IsZero(kGeometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(point, normal);
}

std::unique_ptr<Plane> Plane::Create(const MorPoint& p1, const MorPoint& p2, const MorPoint& p3)
{
    // The order of the points picks the side: (1, 0, 0), (0, 0, 0), (0, 1, 0) give the normal (0,
    // 0, 1), and exchanging p1 and p3 turns it round.
    const Vector3 cross = Vector3(p1 - p2).GetCrossProduct(Vector3(p3 - p2));
    if (cross.IsZero(kGeometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(p1, cross);
}

MorPoint Plane::GetNearestPoint() const
{
    // n d / |n|^2: for a unit normal simply n d, and still on the plane when a normal was set that is
    // not of unit length.
    const double lengthSquared = normal_.GetDotProduct(normal_);
    return (normal_ * (distance_ / lengthSquared)).GetPoint();
}

Plane Plane::operator+(const MorPoint& offset) const
{
    Plane result(*this);
    result += offset;
    return result;
}

Plane& Plane::operator+=(const MorPoint& offset)
{
    // Taken while d still fits the old normal: normal (0, 0, 2) with d = 6, moved by (0, 0, 1),
    // takes (0, 0, 3) to (0, 0, 4), so d becomes 4.
    const MorPoint moved = GetNearestPoint() + offset;
    normal_ = normal_.GetUnit();
    distance_ = normal_.GetDotProduct(Vector3(moved));
    return *this;
}

Plane Plane::operator*(const Matrix4x4& matrix) const
{
    Plane result(*this);
    result *= matrix;
    return result;
}

Plane Plane::operator*(const Matrix3x3& matrix) const
{
    Plane result(*this);
    result *= matrix;
    return result;
}

Plane Plane::operator*(double factor) const
{
    Plane result(*this);
    result *= factor;
    return result;
}

template <typename Transform>
void Plane::TransformBy(const Transform& transform, const Matrix3x3& linear)
{
    const MorPoint image = GetNearestPoint() * transform;
    // The cofactor matrix is the inverse transpose times the determinant; the sign of the determinant
    // keeps the normal on the side of the points that were above the plane. It needs no inverse, so a
    // nearly singular matrix gives its normal as well.
    const double sign = linear.GetDeterminant() < 0.0 ? -1.0 : 1.0;
    auto component = [&](uint32_t row) {
        return sign * (linear.GetCofactor(row, 0) * normal_.GetX() + linear.GetCofactor(row, 1) * normal_.GetY() +
                       linear.GetCofactor(row, 2) * normal_.GetZ());
    };
    // Mirroring z = 2 in the plane z = 0 has determinant -1 and gives the normal (0, 0, -1). The
    // image point (0, 0, -2) then gives d = 2, and a point from above, now at z = -3, has n . p =
    // 3 and is still above.
    const Vector3 normal(component(0), component(1), component(2));
    // A matrix that flattens the plane leaves it no normal of its own: the old direction is kept.
    if (normal.GetLength() > 0.0)
        normal_ = normal.GetUnit();
    else
        normal_ = normal_.GetUnit();
    distance_ = normal_.GetDotProduct(Vector3(image));
}

Plane& Plane::operator*=(const Matrix4x4& matrix)
{
    TransformBy(matrix, matrix.GetMinor(3, 3));
    return *this;
}

Plane& Plane::operator*=(const Matrix3x3& matrix)
{
    TransformBy(matrix, matrix);
    return *this;
}

// A negative factor exchanges the sides: with -1 a point above the plane lands below it, whereas
// the matrix forms turn the normal to keep it above.
Plane& Plane::operator*=(double factor)
{
    // n . (f p) = f d for every point p of the plane: the normal stays, whatever the sign of f.
    distance_ *= factor;
    return *this;
}

void Plane::SetNormal(const Vector3& normal)
{
    if (normal.IsZero(kGeometryTolerance))
        return;
    // The distance stays as it was, so the length counts: with d = 6, going from (0, 0, 1) to (0,
    // 0, 2) moves the plane from z = 6 to z = 3.
    normal_ = normal;
}

PositionCode Plane::GetSide(const MorPoint& point, double tolerance) const
{
    // Not divided by the normal's length, so for a normal of length 2 a tolerance of 0.01 means
    // 0.005 in space.
    const double height = normal_.GetDotProduct(Vector3(point));
    if (distance_ - height > tolerance)
        return kSideLeft;
    if (height - distance_ > tolerance)
        return kSideRight;
    return kSideOn;
}

double Plane::GetSignedDistance(const MorPoint& point) const
{
    return (normal_.GetDotProduct(Vector3(point)) - distance_) / normal_.GetLength();
}

MorPoint Plane::ProjectPoint(const MorPoint& point) const
{
    const double shift = (distance_ - normal_.GetDotProduct(Vector3(point))) / normal_.GetDotProduct(normal_);
    return point + (normal_ * shift).GetPoint();
}

bool Plane::IsParallel(const Plane& other, double tolerance) const
{
    return normal_.IsParallel(other.normal_, tolerance);
}

std::unique_ptr<InterPoint> Plane::Intersect(const Line& line, double tolerance) const
{
    const Vector3 direction = Vector3(line).GetUnit();
    const double approach = normal_.GetDotProduct(direction);
    if (std::fabs(approach) <= tolerance || direction.IsZero(0.0))
        return nullptr;
    // A signed length from the line's start, since direction is a unit vector: from z = 5 straight
    // down to the plane z = 3 it is (3 - 5) / -1 = 2.
    const double along = (distance_ - normal_.GetDotProduct(Vector3(line.GetStart()))) / approach;
    return std::make_unique<InterPoint>(line.GetStart() + (direction * along).GetPoint(), kPositionNone,
                                        kPositionNone);
}

std::unique_ptr<Line> Plane::Intersect(const Plane& other) const
{
    const Vector3 direction = normal_.GetCrossProduct(other.normal_);
    if (direction.IsZero(kGeometryTolerance))
        return nullptr;
    const Vector3& n = normal_;
    const Vector3& m = other.normal_;
    const double d = distance_;
    const double e = other.distance_;
    const double ux = std::fabs(direction.GetX());
    const double uy = std::fabs(direction.GetY());
    const double uz = std::fabs(direction.GetZ());
    // The point of both planes whose coordinate along the axis of the largest component is 0, by
    // Cramer's rule on the other two coordinates; that component is the system's determinant.
    MorPoint point;
    // Dividing by the largest component keeps the divisor well away from 0. The planes x = 2 and y
    // = 3 have direction (0, 0, 1), take the last branch and give the point (2, 3, 0).
    if (ux > uy && ux > uz) {
        const double det = direction.GetX();
        point = MorPoint(0.0, (d * m.GetZ() - n.GetZ() * e) / det, (n.GetY() * e - d * m.GetY()) / det);
    } else if (uy > uz) {
        // The determinant for x and z is n.x m.z - n.z m.x, which is the cross product's y with
        // its sign changed.
        const double det = -direction.GetY();
        point = MorPoint((d * m.GetZ() - n.GetZ() * e) / det, 0.0, (n.GetX() * e - d * m.GetX()) / det);
    } else {
        const double det = direction.GetZ();
        point = MorPoint((d * m.GetY() - n.GetY() * e) / det, (n.GetX() * e - d * m.GetX()) / det, 0.0);
    }
    return std::make_unique<Line>(point, point + direction.GetPoint());
}

double Plane::GetZAt(const MorPoint& point, double tolerance) const
{
    if (std::fabs(normal_.GetZ()) <= tolerance)
        return point.GetZ();
    const Line vertical(point, point + MorPoint(0.0, 0.0, 1.0));
    const std::unique_ptr<InterPoint> pierce = Intersect(vertical, tolerance);
    return pierce ? pierce->GetZ() : point.GetZ();
}

// Comparing each corner with the first is enough, as two corners that differ cannot both match it.
// For the plane z = 0, a box from z = 0 to 2 counts as intersecting because its lower corners are
// on the plane and its upper ones above; a flat box lying wholly in the plane does not, since its
// corners all have the same code.
bool Plane::Intersects(const Cube& box) const
{
    Cube ordered(box);
    ordered.Normalise();
    const MorPoint& low = ordered.GetMin();
    const MorPoint& high = ordered.GetMax();
    bool first = true;
    PositionCode firstSide = kPositionNone;
    for (uint32_t k = 0; k < 2; ++k)
        for (uint32_t j = 0; j < 2; ++j)
            for (uint32_t i = 0; i < 2; ++i) {
                const MorPoint corner(i == 0 ? low.GetX() : high.GetX(), j == 0 ? low.GetY() : high.GetY(),
                                      k == 0 ? low.GetZ() : high.GetZ());
                const PositionCode side = GetSide(corner, kGeometryTolerance);
                if (first) {
                    firstSide = side;
                    first = false;
                } else if (side != firstSide) {
                    return true;
                }
            }
    return false;
}

}  // namespace morvaine
