/*
 * Checks the 3x3 and 4x4 matrices by the points they move, their products, minors, determinants
 * and inverses. Points are written to the left of a matrix, yet they act as column vectors:
 * translation sits in the fourth column, and a product applies its right factor first. The product
 * and inverse tests draw the same four sample transformations by index. MatrixNear compares
 * elements at a tolerance the test chooses, much finer than the one built into the matrices' own
 * equality.
 */
#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/MorPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace morvaine {
namespace {

::testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, double tolerance)
{
    // The scan stops at the first element out of tolerance, in row order, so a failure names one
    // element and both its values.
    for (uint32_t row = 0; row < 4; ++row)
        for (uint32_t column = 0; column < 4; ++column)
            if (std::fabs(actual(row, column) - expected(row, column)) > tolerance)
                return ::testing::AssertionFailure() << "element (" << row << ", " << column << ") is "
                                                     << actual(row, column) << ", expected "
                                                     << expected(row, column);
    return ::testing::AssertionSuccess();
}

// Well-conditioned transformations of every kind the framework builds, with translation.
Matrix4x4 SampleTransformation(int which)
{
    // The tests loop over 0 to 3; a larger number would repeat the default sample.
    switch (which) {
    case 0:
        return Matrix4x4::RotationX(0.3) * Matrix4x4::RotationZ(-1.2);
    // Scales first, then translates: (1, 1, 1) becomes (2, 0.5, -3) and then (7, 6.5, 4). The
    // determinant is 2 * 0.5 * -3 = -3, so this sample also mirrors.
    case 1:
        return Matrix4x4(API_Tranmat{{1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7}}) * Matrix4x4::Scaling(2, 0.5, -3);
    // A general matrix with a zero in its first diagonal element. Its determinant is 5, so it
    // still has an inverse.
    case 2:
        return Matrix4x4(0, 2, 1, 4, 3, 0, 1, -2, 1, 1, 0, 3, 0, 0, 0, 1);
    default:
        return Matrix4x4::RotationY(2.5) * Matrix4x4(API_Tranmat{{1, 0.2, 0, -1, 0, 1, 0.3, 2, 0, 0, 1, 0.5}});
    }
}

TEST(MatrixTest, ElementAccessOutOfRangeThrows)
{
    Matrix4x4 big;
    EXPECT_THROW(big(4, 0), std::out_of_range);
    EXPECT_THROW(big(0, 4), std::out_of_range);
    EXPECT_THROW(big.GetMinor(4, 0), std::out_of_range);
    // A const matrix can be reached only through the reading access, while big above goes through
    // the writable one, so both bounds checks are exercised.
    const Matrix3x3 small;
    EXPECT_THROW(small(3, 0), std::out_of_range);
    EXPECT_THROW(small(0, 3), std::out_of_range);
    try {
        big(7, 7);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "");
    }
}

TEST(MatrixTest, HostTransformationRecord)
{
    const API_Tranmat record{{1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7}};
    // The twelve values fill the first three rows in row order, so 5, 6 and 7 land in the fourth
    // column. The last row is not in the record and becomes 0, 0, 0, 1.
    const Matrix4x4 matrix(record);
    EXPECT_TRUE(PointNear(MorPoint() * matrix, MorPoint(5, 6, 7)));
    EXPECT_EQ(matrix(3, 3), 1.0);
    EXPECT_EQ(matrix(3, 0), 0.0);

    API_Tranmat back{};
    // The round trip can restore the whole matrix because this sample's last row is 0, 0, 0, 1,
    // the part a record cannot carry.
    SampleTransformation(2).GetTransformation(back);
    EXPECT_EQ(Matrix4x4(back), SampleTransformation(2));
}

TEST(MatrixTest, EqualityTolerances)
{
    // The default 4x4 matrix is the identity. Its equality limit is bracketed between 5e-7 and
    // 2e-6; the 3x3 limit below is coarser, between 5e-6 and 2e-5.
    Matrix4x4 nearly;
    nearly(1, 2) += 5e-7;
    EXPECT_TRUE(nearly == Matrix4x4());
    EXPECT_TRUE(Matrix4x4() == nearly);
    Matrix4x4 apart;
    apart(1, 2) += 2e-6;
    EXPECT_FALSE(apart == Matrix4x4());
    EXPECT_TRUE(Matrix4x4() != apart);

    Matrix3x3 small = Matrix3x3::Identity();
    small(2, 0) = 5e-6;
    EXPECT_TRUE(small == Matrix3x3::Identity());
    small(2, 0) = 2e-5;
    EXPECT_TRUE(small != Matrix3x3::Identity());
}

TEST(MatrixTest, RotationSensesOfTheTwoKinds)
{
    struct Case {
        const char* name;
        MorPoint image;
        MorPoint expected;
    };
    const MorPoint ex(1, 0, 0);
    const MorPoint ey(0, 1, 0);
    const MorPoint ez(0, 0, 1);
    const double quarter = kPi / 2.0;
    // The images are computed while the table is built. In the 3x3 last-row case the third
    // coordinate becomes 5 * 1 + 6 * 2 + 1 * 1 = 18; in the 4x4 case the row feeds only the fourth
    // coordinate, so the point stays.
    const Case cases[] = {
        {"3x3 about x", ey * Matrix3x3::RotationX(quarter), ez},
        {"3x3 about y", ez * Matrix3x3::RotationY(quarter), ex},
        {"3x3 about z", ex * Matrix3x3::RotationZ(quarter), ey},
        {"4x4 about x turns the other way", ey * Matrix4x4::RotationX(quarter), ez * -1.0},
        {"4x4 about y turns the other way", ez * Matrix4x4::RotationY(quarter), ex * -1.0},
        {"4x4 about z", ex * Matrix4x4::RotationZ(quarter), ey},
        {"4x4 scaling", MorPoint(1, 1, 1) * Matrix4x4::Scaling(2, 3, 4), MorPoint(2, 3, 4)},
        {"3x3 scaling", MorPoint(1, 1, 1) * Matrix3x3::Scaling(2, 3, 4), MorPoint(2, 3, 4)},
        // The last-row forms move row vectors; a column vector stays where it is.
        {"4x4 last row", MorPoint(1, 2, 3) * Matrix4x4::FromLastRow(5, 6, 7), MorPoint(1, 2, 3)},
        {"3x3 last row", MorPoint(1, 2, 1) * Matrix3x3::FromLastRow(5, 6, 1), MorPoint(1, 2, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PointNear(c.image, c.expected, 1e-12));
    }
}

TEST(MatrixTest, ProductAppliesTheRightFactorFirst)
{
    const MorPoint point(1, -2, 0.5);
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(::testing::Message() << a << " times " << b);
            const Matrix4x4 product = SampleTransformation(a) * SampleTransformation(b);
            // With the order of the two steps swapped this would fail for most pairs, since
            // rotations, scalings and translations do not commute in general.
            EXPECT_TRUE(PointNear(point * product, (point * SampleTransformation(b)) * SampleTransformation(a), 1e-9));
            Matrix4x4 inPlace = SampleTransformation(a);
            inPlace *= SampleTransformation(b);
            EXPECT_EQ(inPlace, product);
            // Determinants multiply, so samples 1 and 2 give -3 * 5 = -15.
            EXPECT_NEAR(product.GetDeterminant(),
                        SampleTransformation(a).GetDeterminant() * SampleTransformation(b).GetDeterminant(), 1e-9);
        }
    const Matrix3x3 first = Matrix3x3::RotationX(0.4) * Matrix3x3::Scaling(1, 2, 3);
    const Matrix3x3 second = Matrix3x3::RotationZ(-0.7);
    EXPECT_TRUE(PointNear(point * (first * second), (point * second) * first, 1e-12));
}

TEST(MatrixTest, FourByFourInverse)
{
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        const Matrix4x4 matrix = SampleTransformation(which);
        const Matrix4x4 inverse = matrix.GetInverse();
        // Both orders are checked, so an inverse that is right on one side only cannot pass.
        EXPECT_TRUE(MatrixNear(matrix * inverse, Matrix4x4(), 1e-12));
        EXPECT_TRUE(MatrixNear(inverse * matrix, Matrix4x4(), 1e-12));
    }
    EXPECT_TRUE(MatrixNear(Matrix4x4::RotationX(0.9).GetInverse(), Matrix4x4::RotationX(-0.9), 1e-12));
    // A determinant of 1e-6 counts as singular.
    const Matrix4x4 tiny = Matrix4x4::Scaling(0.01, 0.01, 0.01);
    EXPECT_NEAR(tiny.GetDeterminant(), 1e-6, 1e-18);
    // A singular matrix yields the identity and no exception, so a caller cannot tell this result
    // from a true inverse of the identity.
    EXPECT_EQ(tiny.GetInverse(), Matrix4x4());
}

TEST(MatrixTest, MinorAndDeterminant)
{
    const Matrix4x4 matrix(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // Row 1 and column 2 are struck out, counted from zero: 5 to 8 and 3, 7, 11, 15 disappear.
    const Matrix3x3 minor = matrix.GetMinor(1, 2);
    EXPECT_EQ(minor, Matrix3x3(1, 2, 4, 9, 10, 12, 13, 14, 16));
    // The first and third rows add up to twice the second, so the rows are dependent and the
    // determinant is 0.
    EXPECT_NEAR(matrix.GetDeterminant(), 0.0, 1e-9);
    EXPECT_NEAR(Matrix4x4::Scaling(2, 3, 4).GetDeterminant(), 24.0, 1e-12);
    EXPECT_NEAR(Matrix3x3(2, 0, 1, 1, 3, 0, 0, 1, 4).GetDeterminant(), 25.0, 1e-12);
}

TEST(MatrixTest, ThreeByThreeInverse)
{
    // In the first three cases the largest element of the first column is 4, 5 and 6, standing in
    // rows 0, 1 and 2.
    struct Case {
        const char* name;
        Matrix3x3 matrix;
    };
    // The pivot is taken from each row in turn.
    const Case cases[] = {
        {"pivot in row 0", Matrix3x3(4, 1, 0, 1, 3, 1, 0, 1, 2)},
        {"pivot in row 1", Matrix3x3(1, 2, 0, 5, 1, 1, 2, 0, 3)},
        {"pivot in row 2", Matrix3x3(0, 1, 2, 1, 3, 0, 6, 1, 1)},
        {"rotation", Matrix3x3::RotationY(1.1) * Matrix3x3::RotationX(-0.4)},
        {"mirror", Matrix3x3::Scaling(-1, 2, 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix3x3 inverse = c.matrix.GetInverse();
        EXPECT_EQ(c.matrix * inverse, Matrix3x3::Identity());
        EXPECT_EQ(inverse * c.matrix, Matrix3x3::Identity());
    }
    EXPECT_EQ(Matrix3x3::Scaling(2, 4, 8).GetInverse(), Matrix3x3::Scaling(0.5, 0.25, 0.125));
    // Pivot times determinant is 1e-6: singular, although the determinant alone is 1e-3.
    EXPECT_EQ(Matrix3x3::Scaling(1e-3, 1, 1).GetInverse(), Matrix3x3::Identity());
    // The second row is twice the first, so the determinant is 0 and the identity comes back.
    EXPECT_EQ(Matrix3x3(1, 2, 3, 2, 4, 6, 0, 1, 1).GetInverse(), Matrix3x3::Identity());
}

}  // namespace
}  // namespace morvaine
