// A direction or offset in 3D: plane and arc normals, line directions, the axes of levelling.
#pragma once

#include "framework/geometry/Forward.h"
#include "host/acapi/Geometry.h"
#include "host/modeler/Primitives.h"

namespace morvaine {

class Vector3 {
public:
    Vector3() = default;
    Vector3(double x, double y, double z);
    // x, y and z in that order.
    explicit Vector3(const double (&components)[3]);
    // The point's coordinates, read through its accessors.
    explicit Vector3(const MorPoint& point);
    // End minus start.
    explicit Vector3(const Line& line);
    explicit Vector3(const API_Coord3D& coord);
    explicit Vector3(const ModelerAPI::Vertex& vertex);
    Vector3(const Vector3& other) = default;
    virtual ~Vector3() = default;

    Vector3& operator=(const Vector3& other) = default;
    Vector3& operator=(const MorPoint& point);
    Vector3& operator=(const Line& line);
    Vector3& operator=(const API_Coord3D& coord);
    Vector3& operator=(const ModelerAPI::Vertex& vertex);

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }

    Vector3 operator+(const Vector3& other) const;
    Vector3& operator+=(const Vector3& other);
    Vector3 operator-(const Vector3& other) const;
    Vector3& operator-=(const Vector3& other);
    Vector3 operator*(double factor) const;
    Vector3& operator*=(double factor);
    Vector3 operator*(const Matrix3x3& matrix) const;
    Vector3& operator*=(const Matrix3x3& matrix);
    // The vector is taken as the point (x, y, z, 1): the matrix's translation applies.
    Vector3 operator*(const Matrix4x4& matrix) const;
    Vector3& operator*=(const Matrix4x4& matrix);

    MorPoint GetPoint() const;
    API_Coord3D GetCoord3D() const;
    double GetLength() const;
    double GetDotProduct(const Vector3& other) const;
    // This cross other.
    Vector3 GetCrossProduct(const Vector3& other) const;
    // The plan angle of the vector, in [0, 2 pi).
    double GetAngle() const;
    // The elevation of the vector, in [-pi/2, pi/2].
    double GetElevationAngle() const;
    // In [0, pi]; 0 when either length is within the geometry tolerance of 0.
    double GetAngleBetween(const Vector3& other) const;
    // This divided by its length; an unchanged copy for a zero vector.
    Vector3 GetUnit() const;
    // The tests below compare raw components against an absolute tolerance, without normalising.
    bool IsZero(double tolerance) const;
    // False when either vector is zero; otherwise every component of the cross product is within
    // tolerance of 0, whatever the senses.
    bool IsParallel(const Vector3& other, double tolerance) const;
    // False when either vector is zero; otherwise the dot product is within tolerance of 0.
    bool IsPerpendicular(const Vector3& other, double tolerance) const;
    // False when the two point against each other on some axis by more than tolerance.
    bool IsSameSense(const Vector3& other, double tolerance) const;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

}  // namespace morvaine
