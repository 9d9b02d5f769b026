// A 3 x 3 matrix applied to points and vectors as column vectors: the linear part of a transformation.
#pragma once

#include "framework/geometry/Forward.h"

#include <cstdint>

namespace morvaine {

class Matrix3x3 {
public:
    // All nine elements 0.
    Matrix3x3() = default;
    // In row order.
    Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
              double m22);
    Matrix3x3(const Matrix3x3& other) = default;
    virtual ~Matrix3x3() = default;
    Matrix3x3& operator=(const Matrix3x3& other) = default;

    static Matrix3x3 Identity();
    // Right-handed turns by angle about the positive axis.
    static Matrix3x3 RotationX(double angle);
    static Matrix3x3 RotationY(double angle);
    static Matrix3x3 RotationZ(double angle);
    static Matrix3x3 Scaling(double a, double b, double c);
    // The identity with (a, b, c) as its last row: the plan form of a move for row vectors (x, y, 1).
    // Applied to the column vectors this framework multiplies, it does not move a point.
    static Matrix3x3 FromLastRow(double a, double b, double c);

    // A row or column of 3 or more throws std::out_of_range.
    double& operator()(uint32_t row, uint32_t column);
    const double& operator()(uint32_t row, uint32_t column) const;

    // Every element pair within the geometry tolerance.
    bool operator==(const Matrix3x3& other) const;
    bool operator!=(const Matrix3x3& other) const;

    // This times other.
    Matrix3x3 operator*(const Matrix3x3& other) const;
    Matrix3x3& operator*=(const Matrix3x3& other);

    double GetDeterminant() const;
    // (-1)^(row + column) times the determinant of what is left without that row and column.
    double GetCofactor(uint32_t row, uint32_t column) const;
    // The identity when the matrix is singular: when the largest element of column 0 (the pivot) or
    // the pivot times the determinant is within the geometry tolerance of 0.
    Matrix3x3 GetInverse() const;

private:
    double elements_[9] = {};
};

}  // namespace morvaine
