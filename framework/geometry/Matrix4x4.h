// A 4 x 4 matrix applied to points as the column vectors (x, y, z, 1): a transformation with its
// translation in the last column, exchanged with the host as its 3 x 4 record.
#pragma once

#include "framework/geometry/Forward.h"
#include "host/acapi/Geometry.h"

#include <cstdint>

namespace morvaine {

class Matrix4x4 {
public:
    // The identity.
    Matrix4x4();
    // In row order.
    Matrix4x4(double m00, double m01, double m02, double m03, double m10, double m11, double m12, double m13,
              double m20, double m21, double m22, double m23, double m30, double m31, double m32, double m33);
    // Rows 0 to 2 from the record, row 3 (0, 0, 0, 1).
    explicit Matrix4x4(const API_Tranmat& transformation);
    Matrix4x4(const Matrix4x4& other) = default;
    virtual ~Matrix4x4() = default;
    Matrix4x4& operator=(const Matrix4x4& other) = default;

    // All sixteen elements 0.
    static Matrix4x4 Zero();
    // Turns by minus angle about x and y (y' = cos a y + sin a z), by plus angle about z (counter-clockwise
    // in plan): the senses in which the host's view transformations are built.
    static Matrix4x4 RotationX(double angle);
    static Matrix4x4 RotationY(double angle);
    static Matrix4x4 RotationZ(double angle);
    static Matrix4x4 Scaling(double sx, double sy, double sz);
    // The identity with (tx, ty, tz) in the first three elements of the last row: a move for row vectors.
    // Applied to the column vectors this framework multiplies, it does not move a point.
    static Matrix4x4 FromLastRow(double tx, double ty, double tz);

    // A row or column of 4 or more throws std::out_of_range.
    double& operator()(uint32_t row, uint32_t column);
    const double& operator()(uint32_t row, uint32_t column) const;

    // Writes rows 0 to 2.
    void GetTransformation(API_Tranmat& transformation) const;

    // Every element pair within the matrix tolerance.
    bool operator==(const Matrix4x4& other) const;
    bool operator!=(const Matrix4x4& other) const;

    // This times other: applied to a point, other acts first.
    Matrix4x4 operator*(const Matrix4x4& other) const;
    Matrix4x4& operator*=(const Matrix4x4& other);

    // What is left when that row and that column are removed.
    Matrix3x3 GetMinor(uint32_t row, uint32_t column) const;
    double GetDeterminant() const;
    // The identity when the determinant is within the geometry tolerance of 0.
    Matrix4x4 GetInverse() const;

private:
    double elements_[16] = {};
};

}  // namespace morvaine
