// The homogeneous form of a vector: the carrier through which a 4 x 4 matrix acts on a point.
#pragma once

#include "framework/geometry/Forward.h"
#include "host/acapi/Geometry.h"

namespace morvaine {

class Vector4 {
public:
    // All four components 0.
    Vector4() = default;
    // The constructors from a direction or a point set w to 1.
    Vector4(double x, double y, double z);
    Vector4(double x, double y, double z, double w);
    explicit Vector4(const MorPoint& point);
    // End minus start.
    explicit Vector4(const Line& line);
    explicit Vector4(const API_Coord3D& coord);
    explicit Vector4(const Vector3& vector);
    Vector4(const Vector4& other) = default;
    virtual ~Vector4() = default;

    Vector4& operator=(const Vector4& other) = default;
    // Each with w = 1.
    Vector4& operator=(const MorPoint& point);
    Vector4& operator=(const Line& line);
    Vector4& operator=(const API_Coord3D& coord);
    Vector4& operator=(const Vector3& vector);

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }
    double GetW() const { return w_; }

    // x, y and z combined; w keeps this vector's value.
    Vector4 operator+(const Vector4& other) const;
    Vector4& operator+=(const Vector4& other);
    Vector4 operator-(const Vector4& other) const;
    Vector4& operator-=(const Vector4& other);
    // All four components scaled.
    Vector4 operator*(double factor) const;
    Vector4& operator*=(double factor);
    // All four components through the matrix.
    Vector4 operator*(const Matrix4x4& matrix) const;
    Vector4& operator*=(const Matrix4x4& matrix);

    // (x, y, z); w is dropped without division.
    MorPoint GetPoint() const;
    // The operations below work on x, y and z only, except IsSameSense.
    double GetDotProduct(const Vector4& other) const;
    // A direction, so w = 1.
    Vector4 GetCrossProduct(const Vector4& other) const;
    // In [0, pi]; 0 when either length is within the geometry tolerance of 0.
    double GetAngleBetween(const Vector4& other) const;
    // All four components divided by the length of (x, y, z); unchanged when that length is 0.
    Vector4 GetUnit() const;
    bool IsZero(double tolerance) const;
    // Unlike Vector3, no test for zero vectors.
    bool IsParallel(const Vector4& other, double tolerance) const;
    bool IsPerpendicular(const Vector4& other, double tolerance) const;
    // Over all four components.
    bool IsSameSense(const Vector4& other, double tolerance) const;

private:
    Vector3 GetVector3() const;

    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
    double w_ = 0.0;
};

}  // namespace morvaine
