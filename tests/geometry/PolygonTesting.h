// Polygons for the geometry tests: built from corner lists, compared with readable failure messages.
#pragma once

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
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

// What a.Intersect(b, points, tolerance) adds, found the plain way: each edge of each contour of a (its
// own, then its holes from the last) met with the whole of b, in a's visiting order, with a's edge and
// contour stamped on a's side of the list.
inline void IntersectEdgeByEdge(const MorPolygon& a, const MorPolygon& b, List<InterPoint>& points, double tolerance)
{
    if (a.GetSize() < 2 || b.GetSize() < 2)
        return;
    InterSide& record = points.GetFilter(points.IsSwapped() ? 1 : 0);
    const uint32_t entryContour = record.GetValue2();
    const auto visit = [&](const MorPolygon& contour, uint32_t number) {
        record.SetValue2(entryContour + number);
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end) {
            record.SetValue1(static_cast<uint32_t>(contour.WrapIndex(end)));
            const PolyEdge edge = contour.GetEdge(end);
            points.ToggleSwap();
            if (edge.IsStraight())
                b.Intersect(edge.GetLine(), points, tolerance);
            else
                b.Intersect(edge.GetArc(), points, tolerance);
            points.ToggleSwap();
        }
    };
    visit(a, 0);
    for (int32_t hole = a.GetHoleCount() - 1; hole >= 0; --hole)
        if (a.GetHole(hole)->GetSize() >= 2)
            visit(*a.GetHole(hole), static_cast<uint32_t>(hole) + 1);
    record.SetValue2(entryContour);
}

// The two lists hold the same points in the same order: the same places exactly, and on both sides the
// same codes and values.
inline ::testing::AssertionResult SamePoints(const List<InterPoint>& actual, const List<InterPoint>& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, not " << expected.size();
    size_t index = 0;
    auto other = expected.begin();
    for (const InterPoint* point : actual) {
        const InterPoint& wanted = **other++;
        if (!PointNear(*point, wanted, 0.0))
            return ::testing::AssertionFailure() << "point " << index << ": " << PointNear(*point, wanted, 0.0).message();
        for (uint32_t side : {0u, 1u}) {
            const InterSide& got = point->GetSide(side);
            const InterSide& want = wanted.GetSide(side);
            if (got.GetCode() != want.GetCode() || got.GetValue1() != want.GetValue1() ||
                got.GetValue2() != want.GetValue2())
                return ::testing::AssertionFailure()
                       << "point " << index << ", side " << side << ": code " << got.GetCode() << ", values "
                       << got.GetValue1() << " and " << got.GetValue2() << ", not code " << want.GetCode()
                       << ", values " << want.GetValue1() << " and " << want.GetValue2();
        }
        ++index;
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
