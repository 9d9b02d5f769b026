/*
 * Implements the arithmetic, measures and tolerance tests of a 3D vector. The assignments from
 * other types go through the matching constructor, and the compound operators go through the
 * binary ones, so each formula stands in one place. Matrix products and the two plan and elevation
 * angles are handed to MorPoint. The tests share one absolute tolerance supplied by the caller, so
 * their answers depend on the lengths of the vectors as well as on their directions.
 */
#include "framework/geometry/Vector3.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>

namespace morvaine {

Vector3::Vector3(double x, double y, double z) : x_(x), y_(y), z_(z) {}

Vector3::Vector3(const double (&components)[3]) : x_(components[0]), y_(components[1]), z_(components[2]) {}

Vector3::Vector3(const MorPoint& point) : x_(point.GetX()), y_(point.GetY()), z_(point.GetZ()) {}

Vector3::Vector3(const Line& line) : Vector3(line.GetEnd() - line.GetStart()) {}

Vector3::Vector3(const API_Coord3D& coord) : x_(coord.x), y_(coord.y), z_(coord.z) {}

Vector3::Vector3(const ModelerAPI::Vertex& vertex) : x_(vertex.x), y_(vertex.y), z_(vertex.z) {}

Vector3& Vector3::operator=(const MorPoint& point)
{
    // The right side is already a Vector3, so this picks the defaulted copy assignment and does
    // not call itself again.
    return *this = Vector3(point);
}

Vector3& Vector3::operator=(const Line& line)
{
    return *this = Vector3(line);
}

Vector3& Vector3::operator=(const API_Coord3D& coord)
{
    return *this = Vector3(coord);
}

Vector3& Vector3::operator=(const ModelerAPI::Vertex& vertex)
{
    return *this = Vector3(vertex);
}

Vector3 Vector3::operator+(const Vector3& other) const
{
    return Vector3(x_ + other.x_, y_ + other.y_, z_ + other.z_);
}

Vector3& Vector3::operator+=(const Vector3& other)
{
    // The sum is complete before it is assigned, so v += v doubles every component correctly.
    return *this = *this + other;
}

Vector3 Vector3::operator-(const Vector3& other) const
{
    return Vector3(x_ - other.x_, y_ - other.y_, z_ - other.z_);
}

Vector3& Vector3::operator-=(const Vector3& other)
{
    return *this = *this - other;
}

Vector3 Vector3::operator*(double factor) const
{
    return Vector3(x_ * factor, y_ * factor, z_ * factor);
}

Vector3& Vector3::operator*=(double factor)
{
    return *this = *this * factor;
}

Vector3 Vector3::operator*(const Matrix3x3& matrix) const
{
    return Vector3(GetPoint() * matrix);
}

Vector3& Vector3::operator*=(const Matrix3x3& matrix)
{
    return *this = *this * matrix;
}

Vector3 Vector3::operator*(const Matrix4x4& matrix) const
{
    return Vector3(GetPoint() * matrix);
}

Vector3& Vector3::operator*=(const Matrix4x4& matrix)
{
    return *this = *this * matrix;
}

MorPoint Vector3::GetPoint() const
{
    return MorPoint(x_, y_, z_);
}

API_Coord3D Vector3::GetCoord3D() const
{
    return API_Coord3D{x_, y_, z_};
}

double Vector3::GetLength() const
{
    return std::sqrt(x_ * x_ + y_ * y_ + z_ * z_);
}

double Vector3::GetDotProduct(const Vector3& other) const
{
    return x_ * other.x_ + y_ * other.y_ + z_ * other.z_;
}

Vector3 Vector3::GetCrossProduct(const Vector3& other) const
{
    // The order matters: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1), and swapping the two gives (0,
    // 0, -1).
    return Vector3(y_ * other.z_ - z_ * other.y_, z_ * other.x_ - x_ * other.z_, x_ * other.y_ - y_ * other.x_);
}

double Vector3::GetAngle() const
{
    return MorPoint().GetAngle(GetPoint());
}

double Vector3::GetElevationAngle() const
{
    return MorPoint().GetElevationAngle(GetPoint());
}

double Vector3::GetAngleBetween(const Vector3& other) const
{
    const double lengths = GetLength() * other.GetLength();
    // Past this test the product of the lengths is above 0 and can divide. The 0 answered here
    // looks the same as that of two vectors in the same direction.
    if (GetLength() <= kGeometryTolerance || other.GetLength() <= kGeometryTolerance)
        return 0.0;
    // Rounding can carry the cosine of (anti)parallel vectors just beyond 1, where acos has no value.
    return std::acos(std::clamp(GetDotProduct(other) / lengths, -1.0, 1.0));
}

Vector3 Vector3::GetUnit() const
{
    const double length = GetLength();
    // Written as a negation so that a NaN length also returns the copy. The test is for exactly 0,
    // not a tolerance: a vector of length 1e-9 is still stretched to length 1.
    if (!(length > 0.0))
        return *this;
    return Vector3(x_ / length, y_ / length, z_ / length);
}

bool Vector3::IsZero(double tolerance) const
{
    // Each axis is tested alone, so (t, t, t) passes at tolerance t although its length is about
    // 1.73 t.
    return std::fabs(x_) <= tolerance && std::fabs(y_) <= tolerance && std::fabs(z_) <= tolerance;
}

bool Vector3::IsParallel(const Vector3& other, double tolerance) const
{
    // A zero vector has a zero cross product with any finite vector and would otherwise count as
    // parallel to it.
    if (IsZero(tolerance) || other.IsZero(tolerance))
        return false;
    // The cross product grows with both lengths. At tolerance 0.001, (1, 0, 0) and (1, 0.0001, 0)
    // pass with 0.0001, while (100, 0, 0) and (100, 0.01, 0), the same directions, fail with 1.
    return GetCrossProduct(other).IsZero(tolerance);
}

bool Vector3::IsPerpendicular(const Vector3& other, double tolerance) const
{
    if (IsZero(tolerance) || other.IsZero(tolerance))
        return false;
    return std::fabs(GetDotProduct(other)) <= tolerance;
}

bool Vector3::IsSameSense(const Vector3& other, double tolerance) const
{
    // This is not the sign of the dot product: at tolerance 0.1, (1, 1, 0) and (1, -0.5, 0) fail
    // on y though their dot product is 0.5, and perpendicular axes pass.
    return !(-(x_ * other.x_) > tolerance || -(y_ * other.y_) > tolerance || -(z_ * other.z_) > tolerance);
}

}  // namespace morvaine
