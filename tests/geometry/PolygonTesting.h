// Polygons for the geometry tests: built from corner lists, compared with readable failure messages.
#pragma once

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <vector>

namespace morvaine {

// How closely areas of pieces are compared with the area they were cut from.
constexpr double kAreaTolerance = 1e-6;

// One vertex: its place, the arc angle of the edge that ends at it, its id.
struct Corner {
    double x;
    double y;
    double arcAngle = 0.0;
    uint32_t id = 0;
    double z = 0.0;
};

// The area of all the pieces together.
inline double AreaOf(const PolyList& pieces)
{
    double area = 0.0;
    for (const MorPolygon* piece : pieces)
        area += piece->GetArea(true, false);
    return area;
}

inline MorPolygon MakePolygon(std::initializer_list<Corner> corners, bool closed = true)
{
    MorPolygon polygon(5, 0, closed);
    for (const Corner& corner : corners)
        polygon.push_back(new PolyPoint(MorPoint(corner.x, corner.y, corner.z), corner.arcAngle, corner.id));
    return polygon;
}

// The axis-aligned rectangle, counter-clockwise from its minimum corner.
inline MorPolygon Rectangle(double minX, double minY, double maxX, double maxY)
{
    return MakePolygon({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}});
}

inline MorPolygon WithHole(MorPolygon outer, const MorPolygon& hole)
{
    outer.AddHole(hole.Clone());
    return outer;
}

inline std::ostream& operator<<(std::ostream& out, const MorPolygon& polygon)
{
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour) {
        out << (contour == 0 ? "[" : " hole [");
        const MorPolygon& shown = *polygon.GetContour(contour);
        for (int32_t index = 0; index < shown.GetSize(); ++index) {
            const PolyPoint& vertex = *shown.GetVertex(index);
            out << (index == 0 ? "" : ", ") << static_cast<const MorPoint&>(vertex);
            if (vertex.GetArcAngle() != 0.0)
                out << " arc " << vertex.GetArcAngle();
        }
        out << "]";
    }
    return out;
}

// The contour's vertices, in order, at the corners' places and with their arc angles (ids not compared).
inline ::testing::AssertionResult ContourIs(const MorPolygon& contour, std::initializer_list<Corner> corners,
                                            double tolerance = 1e-9)
{
    std::ostringstream expected;
    for (const Corner& corner : corners)
        expected << "(" << corner.x << ", " << corner.y << ", " << corner.z << " arc " << corner.arcAngle << ") ";
    if (static_cast<size_t>(contour.GetSize()) != corners.size())
        return ::testing::AssertionFailure() << contour << " is not " << expected.str();
    int32_t index = 0;
    for (const Corner& corner : corners) {
        const PolyPoint& vertex = *contour.GetVertex(index++);
        if (!PointNear(vertex, MorPoint(corner.x, corner.y, corner.z), tolerance) ||
            std::fabs(vertex.GetArcAngle() - corner.arcAngle) > tolerance)
            return ::testing::AssertionFailure() << contour << " is not " << expected.str();
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<uint32_t> IdsOf(const MorPolygon& contour)
{
    std::vector<uint32_t> ids;
    for (const PolyPoint* vertex : contour)
        ids.push_back(vertex->GetId());
    return ids;
}

}  // namespace morvaine
