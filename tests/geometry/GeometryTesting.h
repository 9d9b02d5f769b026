// Comparisons of points, vectors and planes for the geometry tests, with readable failure messages.
#pragma once

#include "framework/geometry/InterPointList.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace morvaine {

inline std::ostream& operator<<(std::ostream& out, const MorPoint& point)
{
    return out << "(" << point.GetX() << ", " << point.GetY() << ", " << point.GetZ() << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Vector3& vector)
{
    return out << "<" << vector.GetX() << ", " << vector.GetY() << ", " << vector.GetZ() << ">";
}

// Every coordinate within tolerance.
inline ::testing::AssertionResult PointNear(const MorPoint& actual, const MorPoint& expected,
                                            double tolerance = 1e-9)
{
    if (std::fabs(actual.GetX() - expected.GetX()) <= tolerance &&
        std::fabs(actual.GetY() - expected.GetY()) <= tolerance &&
        std::fabs(actual.GetZ() - expected.GetZ()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// A side of an intersection list's filter: the codes it accepts, and the contour number a polygon stamps.
inline InterSide Filter(PositionCode code, uint32_t contour = 0) { return InterSide(code, 0, contour); }

// The points of an intersection list in the order they were added: the list holds them newest first.
inline std::vector<const InterPoint*> InAdditionOrder(const List<InterPoint>& points)
{
    return std::vector<const InterPoint*>(points.rbegin(), points.rend());
}

// Moving a shape by one of its own points, with += and with -=, moves it as moving it by a copy of
// that point does: for each of the points that the accessors give, all of them compared afterwards.
template <typename Shape>
void ExpectMovesByItsOwnPointsAsByCopies(const Shape& shape,
                                         const std::vector<std::function<const MorPoint&(const Shape&)>>& points)
{
    for (size_t chosen = 0; chosen < points.size(); ++chosen)
        for (const bool forward : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "point " << chosen << (forward ? ", +=" : ", -="));
            Shape moved(shape);
            Shape expected(shape);
            const MorPoint& own = points[chosen](moved);
            const MorPoint copy = own;
            if (forward) {
                moved += own;
                expected += copy;
            } else {
                moved -= own;
                expected -= copy;
            }
            for (const auto& point : points)
                EXPECT_TRUE(PointNear(point(moved), point(expected), 0.0));
        }
}

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-9)
{
    return PointNear(actual.GetPoint(), expected.GetPoint(), tolerance);
}

}  // namespace morvaine
