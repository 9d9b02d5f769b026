/*
 * Builds, multiplies and inverts 3 x 3 matrices held in row order in one flat array. Products,
 * determinants and cofactors read the elements through the range-checked call operator, and the
 * inverse is assembled from cofactors divided by the determinant. A bad index throws, while a
 * singular matrix is answered with the identity.
 */
#include "framework/geometry/Matrix3x3.h"

#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <stdexcept>

namespace morvaine {

Matrix3x3::Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                     double m22)
    : elements_{m00, m01, m02, m10, m11, m12, m20, m21, m22}
{
}

Matrix3x3 Matrix3x3::Identity()
{
    return Matrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1);
}

Matrix3x3 Matrix3x3::RotationX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix3x3(1, 0, 0, 0, c, -s, 0, s, c);
}

Matrix3x3 Matrix3x3::RotationY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The minus sits below the diagonal, unlike in the other two rotations, because a right-handed
    // turn about y carries z towards x: a quarter turn takes (0, 0, 1) to (1, 0, 0).
    return Matrix3x3(c, 0, s, 0, 1, 0, -s, 0, c);
}

Matrix3x3 Matrix3x3::RotationZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix3x3(c, -s, 0, s, c, 0, 0, 0, 1);
}

Matrix3x3 Matrix3x3::Scaling(double a, double b, double c)
{
    return Matrix3x3(a, 0, 0, 0, b, 0, 0, 0, c);
}

Matrix3x3 Matrix3x3::FromLastRow(double a, double b, double c)
{
    return Matrix3x3(1, 0, 0, 0, 1, 0, a, b, c);
}

double& Matrix3x3::operator()(uint32_t row, uint32_t column)
{
    // Each index needs its own test: (0, 3) would otherwise land on the element of (1, 0). A
    // negative argument converts to a huge unsigned value and throws too.
    if (row >= 3 || column >= 3)
        throw std::out_of_range("");
    return elements_[row * 3 + column];
}

const double& Matrix3x3::operator()(uint32_t row, uint32_t column) const
{
    if (row >= 3 || column >= 3)
        throw std::out_of_range("");
    return elements_[row * 3 + column];
}

bool Matrix3x3::operator==(const Matrix3x3& other) const
{
    for (uint32_t i = 0; i < 9; ++i)
        if (std::fabs(elements_[i] - other.elements_[i]) > kGeometryTolerance)
            return false;
    return true;
}

bool Matrix3x3::operator!=(const Matrix3x3& other) const
{
    return !(*this == other);
}

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& other) const
{
    // The result grows in its own matrix, so operator*= works even when both operands are the same
    // object. On a column vector the product applies other first, then this one.
    Matrix3x3 product;
    for (uint32_t row = 0; row < 3; ++row)
        for (uint32_t column = 0; column < 3; ++column) {
            double sum = 0.0;
            for (uint32_t k = 0; k < 3; ++k)
                sum += (*this)(row, k) * other(k, column);
            product(row, column) = sum;
        }
    return product;
}

Matrix3x3& Matrix3x3::operator*=(const Matrix3x3& other)
{
    *this = *this * other;
    return *this;
}

double Matrix3x3::GetDeterminant() const
{
    const Matrix3x3& m = *this;
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

double Matrix3x3::GetCofactor(uint32_t row, uint32_t column) const
{
    // The modulo below would fold row 3 onto row 0, so the range is tested first.
    if (row >= 3 || column >= 3)
        throw std::out_of_range("");
    // The remaining rows and columns in cyclic order give the sign of the cofactor by themselves.
    const uint32_t r1 = (row + 1) % 3;
    const uint32_t r2 = (row + 2) % 3;
    const uint32_t c1 = (column + 1) % 3;
    const uint32_t c2 = (column + 2) % 3;
    const Matrix3x3& m = *this;
    // For (0, 1) this is m12 m20 - m10 m22, the minor already negated.
    return m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
}

Matrix3x3 Matrix3x3::GetInverse() const
{
    const Matrix3x3& m = *this;
    // The pivot is the element of column 0 with the largest absolute value; row 2 wins ties with it.
    uint32_t pivotRow = 2;
    if (std::fabs(m(0, 0)) >= std::fabs(m(1, 0)) && std::fabs(m(0, 0)) > std::fabs(m(2, 0)))
        pivotRow = 0;
    else if (std::fabs(m(1, 0)) > std::fabs(m(0, 0)) && std::fabs(m(1, 0)) > std::fabs(m(2, 0)))
        pivotRow = 1;
    const double pivot = m(pivotRow, 0);
    // The determinant expanded along column 0, starting at the pivot row.
    double determinant = 0.0;
    // The cofactors carry their own signs, so starting at a row other than 0 leaves the sum the
    // same apart from rounding.
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t row = (pivotRow + i) % 3;
        determinant += m(row, 0) * GetCofactor(row, 0);
    }
    const double pivotDeterminant = pivot * determinant;
    // The test is on pivot times determinant: a matrix whose pivot and determinant are both small counts
    // as singular even when its determinant alone passes.
    if (std::fabs(pivotDeterminant) <= kGeometryTolerance || std::fabs(pivot) <= kGeometryTolerance)
        return Identity();
    // This equals 1 / determinant. Scaling(2, 4, 5) has pivot 2, determinant 40 and scale 2 / 80 =
    // 0.025, so its first element becomes 0.025 * 20 = 0.5.
    const double scale = pivot / pivotDeterminant;
    Matrix3x3 inverse;
    // Row and column are swapped in the cofactor call; without the swap the result would be the
    // transpose of the inverse.
    for (uint32_t row = 0; row < 3; ++row)
        for (uint32_t column = 0; column < 3; ++column)
            inverse(row, column) = scale * GetCofactor(column, row);
    return inverse;
}

}  // namespace morvaine
