/*
 * Keeps sixteen doubles in one array in row order and builds, combines and inverts them for column
 * vectors. Products, minors and the inverse read and write through the range-checked element
 * operator, while the host record and the comparison use the array directly. GetInverse rests on
 * GetDeterminant, and both reduce the work to 3 x 3 determinants taken from GetMinor.
 */
#include "framework/geometry/Matrix4x4.h"

#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <stdexcept>

namespace morvaine {

Matrix4x4::Matrix4x4() : elements_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix4x4::Matrix4x4(double m00, double m01, double m02, double m03, double m10, double m11, double m12, double m13,
                     double m20, double m21, double m22, double m23, double m30, double m31, double m32, double m33)
    : elements_{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33}
{
}

Matrix4x4::Matrix4x4(const API_Tranmat& transformation) : Matrix4x4()
{
    // The identity constructor has already run, so the elements from index 12 on hold (0, 0, 0, 1)
    // and stay untouched here.
    for (uint32_t i = 0; i < 12; ++i)
        elements_[i] = transformation.tmx[i];
}

Matrix4x4 Matrix4x4::Zero()
{
    return Matrix4x4(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

Matrix4x4 Matrix4x4::RotationX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With an angle of a quarter turn, (0, 0, 1) goes to (0, 1, 0).
    return Matrix4x4(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}

Matrix4x4 Matrix4x4::RotationY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With an angle of a quarter turn, (1, 0, 0) goes to (0, 0, 1).
    return Matrix4x4(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}

Matrix4x4 Matrix4x4::RotationZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With an angle of a quarter turn, (1, 0, 0) goes to (0, 1, 0).
    return Matrix4x4(c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

Matrix4x4 Matrix4x4::Scaling(double sx, double sy, double sz)
{
    return Matrix4x4(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
}

Matrix4x4 Matrix4x4::FromLastRow(double tx, double ty, double tz)
{
    return Matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, tz, 1);
}

double& Matrix4x4::operator()(uint32_t row, uint32_t column)
{
    if (row >= 4 || column >= 4)
        throw std::out_of_range("");
    // Row 1, column 3 is element 1 * 4 + 3 = 7.
    return elements_[row * 4 + column];
}

const double& Matrix4x4::operator()(uint32_t row, uint32_t column) const
{
    if (row >= 4 || column >= 4)
        throw std::out_of_range("");
    return elements_[row * 4 + column];
}

void Matrix4x4::GetTransformation(API_Tranmat& transformation) const
{
    // Row 3 has no place in the record, so values put there, as by FromLastRow, are not handed on.
    for (uint32_t i = 0; i < 12; ++i)
        transformation.tmx[i] = elements_[i];
}

bool Matrix4x4::operator==(const Matrix4x4& other) const
{
    for (uint32_t i = 0; i < 16; ++i)
        if (std::fabs(elements_[i] - other.elements_[i]) > kMatrixTolerance)
            return false;
    return true;
}

bool Matrix4x4::operator!=(const Matrix4x4& other) const
{
    return !(*this == other);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const
{
    // The result is gathered apart from both operands, so multiplying a matrix by itself still
    // reads unchanged elements.
    Matrix4x4 product = Zero();
    for (uint32_t row = 0; row < 4; ++row)
        for (uint32_t column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (uint32_t k = 0; k < 4; ++k)
                sum += (*this)(row, k) * other(k, column);
            product(row, column) = sum;
        }
    return product;
}

Matrix4x4& Matrix4x4::operator*=(const Matrix4x4& other)
{
    *this = *this * other;
    return *this;
}

Matrix3x3 Matrix4x4::GetMinor(uint32_t row, uint32_t column) const
{
    // With an index out of range the loops below would skip nothing and run past the 3 x 3 result.
    if (row >= 4 || column >= 4)
        throw std::out_of_range("");
    Matrix3x3 minor;
    uint32_t minorRow = 0;
    for (uint32_t r = 0; r < 4; ++r) {
        // The target index stands still on the skipped row: without row 1, source rows 0, 2 and 3
        // become 0, 1 and 2.
        if (r == row)
            continue;
        uint32_t minorColumn = 0;
        for (uint32_t c = 0; c < 4; ++c) {
            if (c == column)
                continue;
            minor(minorRow, minorColumn) = (*this)(r, c);
            ++minorColumn;
        }
        ++minorRow;
    }
    return minor;
}

double Matrix4x4::GetDeterminant() const
{
    double determinant = 0.0;
    double sign = 1.0;
    for (uint32_t column = 0; column < 4; ++column) {
        // Expansion along row 0, with the signs running +, -, +, -.
        determinant += sign * (*this)(0, column) * GetMinor(0, column).GetDeterminant();
        sign = -sign;
    }
    return determinant;
}

Matrix4x4 Matrix4x4::GetInverse() const
{
    const double determinant = GetDeterminant();
    // This keeps the division below away from 0; a caller that must tell a singular matrix from
    // the identity has to test the determinant itself.
    if (std::fabs(determinant) <= kGeometryTolerance)
        return Matrix4x4();
    Matrix4x4 inverse = Zero();
    for (uint32_t row = 0; row < 4; ++row)
        for (uint32_t column = 0; column < 4; ++column) {
            const double sign = (row + column) % 2 == 0 ? 1.0 : -1.0;
            // The indices are swapped on purpose: the inverse is the transposed matrix of
            // cofactors divided by the determinant.
            inverse(column, row) = sign * GetMinor(row, column).GetDeterminant() / determinant;
        }
    return inverse;
}

}  // namespace morvaine
