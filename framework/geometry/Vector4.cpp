/*
 * Implements a vector with a fourth component w, which decides how much of a matrix's translation
 * reaches it. The matrix product and the scalings carry w along, while sums and differences keep
 * the left operand's. Measures and most tests drop w and run on the Vector3 made of x, y and z, so
 * they take over its rounding guard and tolerance rules.
 */
#include "framework/geometry/Vector4.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"

#include <cmath>

namespace morvaine {

Vector4::Vector4(double x, double y, double z) : x_(x), y_(y), z_(z), w_(1.0) {}

Vector4::Vector4(double x, double y, double z, double w) : x_(x), y_(y), z_(z), w_(w) {}

Vector4::Vector4(const MorPoint& point) : Vector4(point.GetX(), point.GetY(), point.GetZ()) {}

Vector4::Vector4(const Line& line) : Vector4(line.GetEnd() - line.GetStart()) {}

Vector4::Vector4(const API_Coord3D& coord) : Vector4(coord.x, coord.y, coord.z) {}

Vector4::Vector4(const Vector3& vector) : Vector4(vector.GetX(), vector.GetY(), vector.GetZ()) {}

Vector4& Vector4::operator=(const MorPoint& point)
{
    return *this = Vector4(point);
}

Vector4& Vector4::operator=(const Line& line)
{
    return *this = Vector4(line);
}

Vector4& Vector4::operator=(const API_Coord3D& coord)
{
    return *this = Vector4(coord);
}

Vector4& Vector4::operator=(const Vector3& vector)
{
    return *this = Vector4(vector);
}

Vector4 Vector4::operator+(const Vector4& other) const
{
    // Only the left w survives, so a + b and b + a differ in w when the operands do.
    return Vector4(x_ + other.x_, y_ + other.y_, z_ + other.z_, w_);
}

Vector4& Vector4::operator+=(const Vector4& other)
{
    return *this = *this + other;
}

Vector4 Vector4::operator-(const Vector4& other) const
{
    return Vector4(x_ - other.x_, y_ - other.y_, z_ - other.z_, w_);
}

Vector4& Vector4::operator-=(const Vector4& other)
{
    return *this = *this - other;
}

Vector4 Vector4::operator*(double factor) const
{
    // Scaling a point with w = 1 by 2 leaves w = 2, so a later matrix adds its translation twice.
    return Vector4(x_ * factor, y_ * factor, z_ * factor, w_ * factor);
}

Vector4& Vector4::operator*=(double factor)
{
    return *this = *this * factor;
}

Vector4 Vector4::operator*(const Matrix4x4& matrix) const
{
    // The components are taken as a column: each result is one matrix row times the vector. Column
    // 3 is weighted by w, so with an identity matrix holding 5 at (0, 3), (2, 0, 0, 1) gets x = 7,
    // and with w = 0 it keeps x = 2.
    const double v[4] = {x_, y_, z_, w_};
    double result[4];
    for (uint32_t row = 0; row < 4; ++row) {
        result[row] = 0.0;
        for (uint32_t column = 0; column < 4; ++column)
            result[row] += matrix(row, column) * v[column];
    }
    return Vector4(result[0], result[1], result[2], result[3]);
}

Vector4& Vector4::operator*=(const Matrix4x4& matrix)
{
    return *this = *this * matrix;
}

MorPoint Vector4::GetPoint() const
{
    return MorPoint(x_, y_, z_);
}

Vector3 Vector4::GetVector3() const
{
    return Vector3(x_, y_, z_);
}

double Vector4::GetDotProduct(const Vector4& other) const
{
    return GetVector3().GetDotProduct(other.GetVector3());
}

Vector4 Vector4::GetCrossProduct(const Vector4& other) const
{
    return Vector4(GetVector3().GetCrossProduct(other.GetVector3()));
}

double Vector4::GetAngleBetween(const Vector4& other) const
{
    return GetVector3().GetAngleBetween(other.GetVector3());
}

Vector4 Vector4::GetUnit() const
{
    const double length = GetVector3().GetLength();
    // A NaN length also ends here, since the comparison is negated.
    if (!(length > 0.0))
        return *this;
    // w shrinks too: (3, 0, 4, 1) becomes (0.6, 0, 0.8, 0.2), so w is no longer 1 afterwards.
    return Vector4(x_ / length, y_ / length, z_ / length, w_ / length);
}

bool Vector4::IsZero(double tolerance) const
{
    return GetVector3().IsZero(tolerance);
}

bool Vector4::IsParallel(const Vector4& other, double tolerance) const
{
    // Calling Vector3::IsParallel instead would change the answer for a zero vector, which here
    // counts as parallel to any finite vector, and by the test below as perpendicular too.
    return GetVector3().GetCrossProduct(other.GetVector3()).IsZero(tolerance);
}

bool Vector4::IsPerpendicular(const Vector4& other, double tolerance) const
{
    return std::fabs(GetDotProduct(other)) <= tolerance;
}

bool Vector4::IsSameSense(const Vector4& other, double tolerance) const
{
    // Two vectors with w = 1 cannot fail on w at a tolerance of 0 or more; opposite signs of w
    // can.
    return GetVector3().IsSameSense(other.GetVector3(), tolerance) && !(-(w_ * other.w_) > tolerance);
}

}  // namespace morvaine
