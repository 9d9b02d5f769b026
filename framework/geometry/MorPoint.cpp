/*
 * Implements the point's arithmetic, transforms, distances and directions on three stored doubles.
 * The value-returning operators copy the point and apply the matching compound operator to the
 * copy, so the arithmetic itself lives in the compound forms. Tolerant equality runs through the
 * 3D distance, and the plan direction between two points through the static angle function on
 * their offset. Other points are read through their virtual getters, while a point's own
 * coordinates are changed directly in its fields.
 */
#include "framework/geometry/MorPoint.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>

namespace morvaine {

MorPoint::MorPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}

MorPoint::MorPoint(const double (&coordinates)[3]) : x_(coordinates[0]), y_(coordinates[1]), z_(coordinates[2]) {}

MorPoint::MorPoint(const API_Coord& coord, double z) : x_(coord.x), y_(coord.y), z_(z) {}

MorPoint::MorPoint(const API_Coord3D& coord) : x_(coord.x), y_(coord.y), z_(coord.z) {}

MorPoint::MorPoint(const API_HeadedCoord3D& record) : x_(record.x), y_(record.y), z_(record.z) {}

MorPoint& MorPoint::operator=(const API_Coord& coord)
{
    x_ = coord.x;
    y_ = coord.y;
    z_ = 0.0;
    return *this;
}

MorPoint& MorPoint::operator=(const Geometry::Coord& coord)
{
    x_ = coord.x;
    y_ = coord.y;
    z_ = 0.0;
    return *this;
}

MorPoint& MorPoint::operator=(const API_Coord3D& coord)
{
    x_ = coord.x;
    y_ = coord.y;
    z_ = coord.z;
    return *this;
}

MorPoint& MorPoint::operator=(const API_HeadedCoord3D& record)
{
    x_ = record.x;
    y_ = record.y;
    z_ = record.z;
    return *this;
}

MorPoint* MorPoint::Clone() const
{
    return new MorPoint(*this);
}

bool MorPoint::operator==(const MorPoint& other) const
{
    return IsEqual(other, kGeometryTolerance);
}

// Asks IsEqual just as operator== does, so a derived kind that overrides IsEqual changes both
// operators together.
bool MorPoint::operator!=(const MorPoint& other) const
{
    return !IsEqual(other, kGeometryTolerance);
}

// The result is a plain MorPoint even when this point is of a derived kind: the copy keeps the
// coordinates only.
MorPoint MorPoint::operator+(const MorPoint& other) const
{
    MorPoint result(*this);
    result += other;
    return result;
}

MorPoint& MorPoint::operator+=(const MorPoint& other)
{
    // Each coordinate is read before it is written and no axis depends on another, so adding a
    // point to itself doubles it correctly.
    x_ += other.GetX();
    y_ += other.GetY();
    z_ += other.GetZ();
    return *this;
}

MorPoint MorPoint::operator-(const MorPoint& other) const
{
    MorPoint result(*this);
    result -= other;
    return result;
}

MorPoint& MorPoint::operator-=(const MorPoint& other)
{
    x_ -= other.GetX();
    y_ -= other.GetY();
    z_ -= other.GetZ();
    return *this;
}

MorPoint MorPoint::operator*(const Matrix4x4& matrix) const
{
    MorPoint result(*this);
    result *= matrix;
    return result;
}

MorPoint MorPoint::operator*(const Matrix3x3& matrix) const
{
    MorPoint result(*this);
    result *= matrix;
    return result;
}

MorPoint MorPoint::operator*(double factor) const
{
    MorPoint result(*this);
    result *= factor;
    return result;
}

MorPoint& MorPoint::operator*=(const Matrix4x4& matrix)
{
    // The trailing 1 makes the fourth column a translation: with x = 2, an identity matrix and 5
    // in its first row's fourth column, the new x is 2 + 5 = 7. The fields are written only after
    // the last row, because each row needs all the old coordinates.
    const double v[4] = {x_, y_, z_, 1.0};
    double result[3];
    for (uint32_t row = 0; row < 3; ++row) {
        result[row] = 0.0;
        for (uint32_t column = 0; column < 4; ++column)
            result[row] += matrix(row, column) * v[column];
    }
    x_ = result[0];
    y_ = result[1];
    z_ = result[2];
    return *this;
}

MorPoint& MorPoint::operator*=(const Matrix3x3& matrix)
{
    // Without a fourth component there is no translation, so the origin stays where it is.
    const double v[3] = {x_, y_, z_};
    double result[3];
    for (uint32_t row = 0; row < 3; ++row) {
        result[row] = 0.0;
        for (uint32_t column = 0; column < 3; ++column)
            result[row] += matrix(row, column) * v[column];
    }
    x_ = result[0];
    y_ = result[1];
    z_ = result[2];
    return *this;
}

MorPoint& MorPoint::operator*=(double factor)
{
    x_ *= factor;
    y_ *= factor;
    z_ *= factor;
    return *this;
}

MorPoint MorPoint::operator/(double divisor) const
{
    MorPoint result(*this);
    result /= divisor;
    return result;
}

MorPoint& MorPoint::operator/=(double divisor)
{
    x_ /= divisor;
    y_ /= divisor;
    z_ /= divisor;
    return *this;
}

const double& MorPoint::operator[](uint32_t axis) const
{
    return axis == 0 ? x_ : axis == 1 ? y_ : z_;
}

double& MorPoint::operator[](uint32_t axis)
{
    return axis == 0 ? x_ : axis == 1 ? y_ : z_;
}

API_Coord MorPoint::GetCoord() const
{
    return API_Coord{GetX(), GetY()};
}

API_Coord3D MorPoint::GetCoord3D() const
{
    return API_Coord3D{GetX(), GetY(), GetZ()};
}

ModelerAPI::Vertex& MorPoint::GetCoord3D(ModelerAPI::Vertex& vertex) const
{
    vertex = ModelerAPI::Vertex{GetX(), GetY(), GetZ()};
    return vertex;
}

double MorPoint::GetX() const { return x_; }
double& MorPoint::X() { return x_; }
double MorPoint::GetY() const { return y_; }
double& MorPoint::Y() { return y_; }
double MorPoint::GetZ() const { return z_; }
double& MorPoint::Z() { return z_; }

bool MorPoint::IsEqual2D(const MorPoint& other, double tolerance) const
{
    // With tolerance 1, an offset of (0.8, 0.8) passes here although its distance is about 1.13.
    return std::fabs(GetX() - other.GetX()) <= tolerance && std::fabs(GetY() - other.GetY()) <= tolerance;
}

double MorPoint::GetDistance2D(const MorPoint& other) const
{
    const double dx = GetX() - other.GetX();
    const double dy = GetY() - other.GetY();
    return std::sqrt(dx * dx + dy * dy);
}

bool MorPoint::IsEqual(const MorPoint& other, double tolerance) const
{
    // Such equality does not chain: with tolerance 1, x = 0 equals 0.8 and 0.8 equals 1.6, but 0
    // does not equal 1.6.
    return GetDistance(other) <= tolerance;
}

double MorPoint::GetDistance(const MorPoint& other) const
{
    const double dx = GetX() - other.GetX();
    const double dy = GetY() - other.GetY();
    const double dz = GetZ() - other.GetZ();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double MorPoint::GetAngle(const MorPoint& other) const
{
    return GetPlanAngle(other.GetX() - GetX(), other.GetY() - GetY());
}

double MorPoint::GetPlanAngle(double dx, double dy)
{
    // A nearly vertical direction is decided on dx alone, so that a tiny dx cannot swing the angle.
    if (std::fabs(dx) <= kGeometryTolerance) {
        if (std::fabs(dy) <= kGeometryTolerance)
            return 0.0;
        return dy > kGeometryTolerance ? kPi / 2.0 : 3.0 * kPi / 2.0;
    }
    // The arctangent covers only the right half-plane, so the left half needs a half turn: (-1, 1)
    // gives -pi/4 + pi = 3 pi/4.
    const double angle = std::atan(dy / dx);
    if (dx < 0.0)
        return angle + kPi;
    // To the right and downwards the angle is negative, as -pi/4 for (1, -1), and must be wrapped
    // to 7 pi/4 to stay in the promised range.
    return WrapAngle(angle);
}

double MorPoint::GetElevationAngle(const MorPoint& other) const
{
    const double horizontal = GetDistance2D(other);
    const double dz = other.GetZ() - GetZ();
    // The horizontal distance is never negative, so the arctangent needs no quadrant correction: 3
    // across and 3 down gives -pi/4.
    if (horizontal > kGeometryTolerance)
        return std::atan(dz / horizontal);
    if (std::fabs(dz) <= kGeometryTolerance)
        return 0.0;
    return dz > kGeometryTolerance ? kPi / 2.0 : -kPi / 2.0;
}

MorPoint& MorPoint::MovePolar3D(double length, double angle, double elevation)
{
    // For length 2 and elevation 2 pi/3 the cosine is -0.5, yet the plan move is +1 along angle
    // while z rises by about 1.73. A negative length still moves backwards.
    const double planLength = length * std::fabs(std::cos(elevation));
    x_ += planLength * std::cos(angle);
    y_ += planLength * std::sin(angle);
    z_ += length * std::sin(elevation);
    return *this;
}

MorPoint& MorPoint::MovePolar(double length, double angle)
{
    x_ += length * std::cos(angle);
    y_ += length * std::sin(angle);
    return *this;
}

uint32_t NextAxis(uint32_t axis)
{
    // Values above 2 also give 0, so the result is a valid axis index whatever is passed.
    return axis >= 2 ? 0 : axis + 1;
}

uint32_t& StepAxis(uint32_t& axis)
{
    axis = NextAxis(axis);
    return axis;
}

}  // namespace morvaine
