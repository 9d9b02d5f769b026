// The indexes of the cutting algorithms against the plain operations they stand in for: a polygon's
// index must give the answers of the polygon's own point position, nearest point and vertex searches,
// and the insertion of many vertices at once the contour that single insertions make.
#include "tests/geometry/PolygonTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/MorPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace morvaine {
namespace {

// count vertices round (cx, cy), every second one pulled in by tooth, each edge turned by arcAngle.
MorPolygon Gear(int32_t count, double cx, double cy, double phase, double tooth, double arcAngle = 0.0)
{
    MorPolygon polygon(count, 0, true);
    for (int32_t index = 0; index < count; ++index) {
        const double angle = kTwoPi * (index + phase) / count;
        const double radius = 10.0 - (index % 2 == 1 ? tooth : 0.0);
        polygon.push_back(new PolyPoint(MorPoint(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0),
                                        index % 3 == 0 ? arcAngle : 0.0, static_cast<uint32_t>(index + 1)));
    }
    return polygon;
}

// A comb on the unit grid: teeth of height 2 standing on a bar, so that rays and points meet many
// vertices and edges exactly.
MorPolygon Comb(int32_t teeth)
{
    MorPolygon polygon(4 * teeth + 2, 0, true);
    polygon.push_back(new PolyPoint(MorPoint(0.0, 0.0, 0.0), 0.0, 0));
    polygon.push_back(new PolyPoint(MorPoint(2.0 * teeth, 0.0, 0.0), 0.0, 0));
    for (int32_t tooth = teeth - 1; tooth >= 0; --tooth) {
        polygon.push_back(new PolyPoint(MorPoint(2.0 * tooth + 1.0, 1.0, 0.0), 0.0, 0));
        polygon.push_back(new PolyPoint(MorPoint(2.0 * tooth + 1.0, 3.0, 0.0), 0.0, 0));
        polygon.push_back(new PolyPoint(MorPoint(2.0 * tooth, 3.0, 0.0), 0.0, 0));
        if (tooth > 0)
            polygon.push_back(new PolyPoint(MorPoint(2.0 * tooth, 1.0, 0.0), 0.0, 0));
    }
    polygon.RenumberVertices(true);
    return polygon;
}

// A regular polygon with a spike out of every fourth vertex: out to the tip and back to the vertex,
// along one line, so that rays cross the spikes' two edges at one place.
MorPolygon Spiked(int32_t count)
{
    MorPolygon polygon(count + count / 2, 0, true);
    for (int32_t index = 0; index < count; ++index) {
        const double angle = kTwoPi * index / count;
        const MorPoint vertex(10.0 * std::cos(angle), 10.0 * std::sin(angle), 0.0);
        polygon.push_back(new PolyPoint(vertex, 0.0, 0));
        if (index % 4 != 0)
            continue;
        polygon.push_back(new PolyPoint(MorPoint(13.0 * std::cos(angle), 13.0 * std::sin(angle), 0.0), 0.0, 0));
        polygon.push_back(new PolyPoint(vertex, 0.0, 0));
    }
    polygon.RenumberVertices(true);
    return polygon;
}

struct IndexCase {
    std::string name;
    MorPolygon polygon;
};

std::vector<IndexCase> IndexCases()
{
    std::vector<IndexCase> cases;
    cases.push_back({"gear", Gear(200, 0.0, 0.0, 0.0, 0.5)});
    cases.push_back({"gear with arcs", Gear(120, 0.0, 0.0, 0.0, 0.5, 0.3)});
    cases.push_back({"comb", Comb(30)});
    cases.push_back({"spikes", Spiked(64)});
    MorPolygon holed = Gear(100, 0.0, 0.0, 0.0, 0.2);
    holed.AddHole(Gear(60, 1.0, 0.0, 0.5, 0.3).Clone());
    for (const PolyPoint* vertex : *holed.GetHole(0))
        const_cast<PolyPoint*>(vertex)->X() = vertex->GetX() * 0.4;
    holed.GetHole(0)->SetOrientation(Orientation::kClockwise, false, false);
    holed.RenumberVertices(true);
    cases.push_back({"gear with a hole", holed});
    return cases;
}

// The points worth asking about: vertices and edge middles, and points beside those by fractions
// and multiples of the tolerance, where the answers turn.
std::vector<MorPoint> ProbePoints(const MorPolygon& polygon, double tolerance)
{
    std::vector<MorPoint> points;
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number) {
        const MorPolygon& contour = *polygon.GetContour(number);
        for (int32_t index = 0; index < contour.GetSize(); index += 9) {
            const MorPoint vertex = *contour.GetVertex(index);
            const MorPoint middle = MorPolygon::GetEdgeMidPoint(contour, index, 1);
            for (const MorPoint& base : {vertex, middle})
                for (const double offset : {0.0, 0.5, 1.5, 3.0, 1e3})
                    for (const double angle : {0.3, 4.1}) {
                        MorPoint point = base;
                        point.MovePolar(offset * tolerance, angle);
                        points.push_back(point);
                    }
        }
    }
    for (int32_t step = 0; step < 50; ++step)
        points.emplace_back(-12.0 + 0.52 * step, -11.0 + 0.468 * step, 0.0);
    return points;
}

TEST(PolygonIndexTest, AnswersAsThePolygonDoes)
{
    constexpr double kTolerance = 1e-5;
    for (const IndexCase& c : IndexCases()) {
        SCOPED_TRACE(c.name);
        const MorPolygon::Index index(c.polygon, kTolerance);
        int32_t mismatches = 0;
        for (const MorPoint& point : ProbePoints(c.polygon, kTolerance)) {
            for (const double tolerance : {kTolerance, kTolerance / 10.0, 1e-3}) {
                if (index.GetPointPosition(point, tolerance) != c.polygon.GetPointPosition(point, tolerance))
                    ++mismatches;
                const InterPoint fast = index.GetNearestPoint2D(point, true, tolerance);
                const InterPoint plain = c.polygon.GetNearestPoint2D(point, true, tolerance);
                if (fast.GetX() != plain.GetX() || fast.GetY() != plain.GetY() ||
                    fast.GetSide(0).GetCode() != plain.GetSide(0).GetCode() ||
                    fast.GetSide(0).GetValue1() != plain.GetSide(0).GetValue1() ||
                    fast.GetSide(0).GetValue2() != plain.GetSide(0).GetValue2())
                    ++mismatches;
            }
            const InterPoint ownOnly = index.GetNearestPoint2D(point, false, kTolerance);
            if (ownOnly.GetX() != c.polygon.GetNearestPoint2D(point, false, kTolerance).GetX())
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0);
        for (int32_t number = 0; number <= c.polygon.GetHoleCount(); ++number) {
            const MorPolygon& contour = *c.polygon.GetContour(number);
            for (uint32_t id = 0; id <= c.polygon.GetMaxVertexId() + 1; ++id)
                ASSERT_EQ(index.FindVertexById(number, id), contour.FindVertexById(id, nullptr)) << id;
            for (const PolyPoint* vertex : contour)
                ASSERT_EQ(index.FindVertex(number, *vertex), contour.FindVertex(*vertex, nullptr));
        }
    }
}

// Polygons of many edges are met through the index of the other's edges, which visits only the edges
// that come near: with filters that take points off the edges as well, every pair of edges gives its
// point, near or not, and the polygon meets them all as for few edges.
TEST(PolygonIndexTest, IntersectsAsEdgeByEdgeWhateverTheFilters)
{
    struct Filters {
        const char* name;
        PositionCode own;
        PositionCode other;
    };
    const Filters filterCases[] = {
        {"on both edges", kFilterOnSegment, kFilterOnSegment},
        {"anywhere", kPositionNone, kPositionNone},
        {"on this polygon's edges only", kFilterOnSegment, kPositionNone},
    };
    for (const Filters& filters : filterCases)
        for (int32_t count : {20, 40})
            for (double apart : {3.0, 30.0}) {
                SCOPED_TRACE(::testing::Message() << filters.name << ", " << count << " edges, " << apart << " apart");
                const MorPolygon a = Gear(count, 0.0, 0.0, 0.0, 0.5);
                const MorPolygon b = Gear(count, apart, 1.0, 0.5, 0.5);
                List<InterPoint> met(InterSide(filters.own, 0, 0), InterSide(filters.other, 0, 0));
                a.Intersect(b, met, 1e-5);
                List<InterPoint> plain(InterSide(filters.own, 0, 0), InterSide(filters.other, 0, 0));
                IntersectEdgeByEdge(a, b, plain, 1e-5);
                EXPECT_TRUE(SamePoints(met, plain));
                // Only polygons that lie apart, met on both edges, have no point in common.
                EXPECT_EQ(met.empty(), filters.other == kFilterOnSegment && apart > 20.0);
                if (filters.own == kPositionNone) {
                    EXPECT_GT(met.size(), static_cast<size_t>(count * count / 2));
                }
            }
}

TEST(PolygonIndexTest, InsertsManyVerticesAsOneByOne)
{
    struct Case {
        const char* name;
        MorPolygon contour;
        MorPolygon other;
    };
    const Case cases[] = {
        {"crossing gears", Gear(1000, 0.0, 0.0, 0.0, 0.5), Gear(1000, 3.0, 0.0, 0.5, 0.5)},
        {"gears on one another", Gear(200, 0.0, 0.0, 0.0, 0.5), Gear(200, 0.0, 0.0, 0.0, 0.5)},
        {"arcs", Gear(600, 0.0, 0.0, 0.0, 0.4, 0.4), Gear(600, 2.0, 1.0, 0.25, 0.4)},
        {"comb and bar", Comb(40), Rectangle(-1.0, 1.0, 90.0, 2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorPolygon one = c.contour;
        one.RenumberVertices(false);
        List<InterPoint> points(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
        one.Intersect(c.other, points, 1e-5);
        // Enough points for the insertion to go through the ring of the many-vertex insertion.
        ASSERT_GE(points.size(), 32u);
        std::vector<MorPolygon::VertexRequest> requests;
        for (const InterPoint* point : points)
            requests.push_back({one.GetVertex(static_cast<int32_t>(point->GetSide(0).GetValue1()))->GetId(), point});
        // Some points twice, and some looked for from vertex 0 or from an id the contour does not hold.
        requests.push_back(requests.front());
        requests.push_back({0, requests[requests.size() / 2].point});
        requests.push_back({one.GetLastVertexId() + 7, requests[requests.size() / 3].point});
        MorPolygon many = one;
        std::vector<uint32_t> ids;
        many.InsertVerticesAtPoints(requests, ids, 1e-5);
        ASSERT_EQ(ids.size(), requests.size());
        for (size_t request = 0; request < requests.size(); ++request)
            EXPECT_EQ(ids[request], one.InsertVertexAtPoint(requests[request].startId, *requests[request].point, 1e-5))
                << request;
        ASSERT_EQ(many.GetSize(), one.GetSize());
        EXPECT_EQ(many.GetLastVertexId(), one.GetLastVertexId());
        for (int32_t index = 0; index < one.GetSize(); ++index) {
            const PolyPoint& expected = *one.GetVertex(index);
            const PolyPoint& actual = *many.GetVertex(index);
            ASSERT_EQ(actual.GetId(), expected.GetId()) << index;
            ASSERT_EQ(actual.GetX(), expected.GetX()) << index;
            ASSERT_EQ(actual.GetY(), expected.GetY()) << index;
            ASSERT_EQ(actual.GetArcAngle(), expected.GetArcAngle()) << index;
        }
    }
}

}  // namespace
}  // namespace morvaine
