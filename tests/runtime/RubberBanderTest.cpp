// The feedback the rubber band draws: lines, arcs as 36 segments, edges and polygons from the last edge
// to the first, and a drawing that stops at the first line the host refuses.
#include "framework/runtime/RubberBander.h"

#include "tests/support/RuntimeTesting.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Vector3.h"
#include "standin/sim/Input.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using morvaine::Line;
using morvaine::MorArc;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using morvaine::RubberBander;
using sim::Family;

constexpr double kPi = std::numbers::pi;

class Drawing : public testsupport::RuntimeFixture {
protected:
    // Returns the simulated host's own list by reference, so it reflects later drawing and
    // clearing without being fetched again.
    const std::vector<sim::RubberLine>& Lines() { return host_.Input().GetRubberLines(); }

    // Compares both end points within 1e-12, which leaves room for rounding in the sines and
    // cosines. The assertion on the index leaves just this helper when the line is missing, so the
    // calling test goes on.
    void ExpectLine(size_t index, const MorPoint& start, const MorPoint& end)
    {
        SCOPED_TRACE("line " + std::to_string(index));
        ASSERT_LT(index, Lines().size());
        const sim::RubberLine& line = Lines()[index];
        EXPECT_NEAR(line.start.x, start.GetX(), 1e-12);
        EXPECT_NEAR(line.start.y, start.GetY(), 1e-12);
        EXPECT_NEAR(line.start.z, start.GetZ(), 1e-12);
        EXPECT_NEAR(line.end.x, end.GetX(), 1e-12);
        EXPECT_NEAR(line.end.y, end.GetY(), 1e-12);
        EXPECT_NEAR(line.end.z, end.GetZ(), 1e-12);
    }
};

TEST_F(Drawing, AQuarterArcIsThirtySixSegmentsJoinedOnTheCircle)
{
    // The arguments after the centre are radius, sweep and start angle. A sweep of 90 degrees in
    // 36 segments makes 2.5 degrees each.
    const MorArc arc(MorPoint(0.0, 0.0, 0.0), 1.0, kPi / 2.0, 0.0, morvaine::Vector3(0.0, 0.0, 1.0));
    ASSERT_TRUE(RubberBander::DrawArc(arc, false));
    ASSERT_EQ(Lines().size(), 36u);
    // These are the cosine and sine of 2.5 degrees written out, so the first point is also checked
    // against numbers that the test does not compute itself.
    EXPECT_NEAR(Lines()[0].end.x, 0.9990482216, 1e-10);
    EXPECT_NEAR(Lines()[0].end.y, 0.0436193874, 1e-10);
    EXPECT_EQ(Lines()[0].end.z, 0.0);
    // Each segment must end at the angle where the next one begins, so the arc has no gaps.
    for (size_t k = 0; k < 36; ++k) {
        const double from = (2.5 * static_cast<double>(k)) * kPi / 180.0;
        const double to = (2.5 * static_cast<double>(k + 1)) * kPi / 180.0;
        ExpectLine(k, MorPoint(std::cos(from), std::sin(from), 0.0), MorPoint(std::cos(to), std::sin(to), 0.0));
        EXPECT_EQ(Lines()[k].kind, acapi::kThinRubberLine);
    }
}

TEST_F(Drawing, AnArcTurnsFromItsStartAngleAtItsCentresHeightAndClockwiseForANegativeSweep)
{
    // The sweep of -180 degrees starts at 90 degrees and goes down by 5 degrees a segment. With
    // radius 2 around (2, 3) it runs from (2, 5) to (2, 1), and the height 1.5 comes from the
    // centre.
    const MorArc arc(MorPoint(2.0, 3.0, 1.5), 2.0, -kPi, kPi / 2.0, morvaine::Vector3(0.0, 0.0, 1.0));
    ASSERT_TRUE(RubberBander::DrawArc(arc, true));
    ASSERT_EQ(Lines().size(), 36u);
    ExpectLine(0, MorPoint(2.0, 5.0, 1.5), MorPoint(2.0 + 2.0 * std::cos(kPi / 2.0 - kPi / 36.0),
                                                     3.0 + 2.0 * std::sin(kPi / 2.0 - kPi / 36.0), 1.5));
    EXPECT_NEAR(Lines()[35].end.x, 2.0, 1e-12);
    EXPECT_NEAR(Lines()[35].end.y, 1.0, 1e-12);
    EXPECT_EQ(Lines()[0].kind, acapi::kThickRubberLine);
}

TEST_F(Drawing, AnEdgeIsALineOrItsArc)
{
    // The angle of an edge is carried by its end point. One of 0.00001 is small enough to be drawn
    // as a single straight line.
    ASSERT_TRUE(RubberBander::DrawEdge(PolyPoint(MorPoint(1, 0, 0), 0.0, 0),
                                       PolyPoint(MorPoint(0, 1, 0), 0.00001, 0), false));
    ASSERT_EQ(Lines().size(), 1u);
    ExpectLine(0, MorPoint(1, 0, 0), MorPoint(0, 1, 0));

    host_.Input().Clear();
    // A quarter turn from (1, 0) to (0, 1) has its centre at the origin, so the first of the 36
    // segments ends at 2.5 degrees, which is pi / 72.
    ASSERT_TRUE(RubberBander::DrawEdge(PolyPoint(MorPoint(1, 0, 0), 0.0, 0),
                                       PolyPoint(MorPoint(0, 1, 0), kPi / 2.0, 0), false));
    ASSERT_EQ(Lines().size(), 36u);
    ExpectLine(0, MorPoint(1, 0, 0), MorPoint(std::cos(kPi / 72.0), std::sin(kPi / 72.0), 0));
    EXPECT_NEAR(Lines()[35].end.x, 0.0, 1e-12);
    EXPECT_NEAR(Lines()[35].end.y, 1.0, 1e-12);
}

TEST_F(Drawing, APolygonIsDrawnFromItsLastEdgeAndOnlyAClosedOneHasAClosingEdge)
{
    const MorPoint a(0, 0, 0);
    const MorPoint b(4, 0, 0);
    const MorPoint c(0, 3, 0);
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        // The host keeps earlier lines, so they are cleared before each shape; otherwise the
        // counts would include the previous one.
        host_.Input().Clear();
        MorPolygon triangle(5, 0, closed);
        for (const MorPoint& vertex : {a, b, c})
            triangle.push_back(new PolyPoint(vertex, 0.0, 0));
        ASSERT_TRUE(RubberBander::DrawPolygon(triangle, true));
        if (closed) {
            ASSERT_EQ(Lines().size(), 3u);
            // The closing edge from the last vertex back to the first counts as the last edge and
            // is therefore drawn first. The edges come in reverse order, but each still runs from
            // its earlier vertex to its later one.
            ExpectLine(0, c, a);
            ExpectLine(1, b, c);
            ExpectLine(2, a, b);
        } else {
            // Without the closing edge, three vertices give two lines.
            ASSERT_EQ(Lines().size(), 2u);
            ExpectLine(0, b, c);
            ExpectLine(1, a, b);
        }
        for (const sim::RubberLine& line : Lines())
            EXPECT_EQ(line.kind, acapi::kThickRubberLine);
    }
    host_.Input().Clear();
    // A polygon without vertices has nothing to draw, and that counts as success.
    EXPECT_TRUE(RubberBander::DrawPolygon(MorPolygon(5, 0, false), false));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(Drawing, TheFirstRefusedLineEndsTheDrawing)
{
    host_.FailCall(Family::Interface, acapi::kDrawRubberLine, acapi::kErrGeneral);
    const MorArc arc(MorPoint(0.0, 0.0, 0.0), 1.0, kPi, 0.0, morvaine::Vector3(0.0, 0.0, 1.0));
    EXPECT_FALSE(RubberBander::DrawArc(arc, false));
    // One call out of a possible 36 shows that the arc gave up at the first refusal. Going on
    // would have raised the count, since the failure applies to a single call.
    EXPECT_EQ(host_.CountCalls(Family::Interface, acapi::kDrawRubberLine), 1u);

    // The arc used up the first failure, so it is set again for the single line.
    host_.FailCall(Family::Interface, acapi::kDrawRubberLine, acapi::kErrGeneral);
    EXPECT_FALSE(RubberBander::DrawLine(Line(MorPoint(0, 0, 0), MorPoint(1, 1, 0)), false));
    // Refused lines are not recorded by the host, so neither the arc nor the line has left
    // anything.
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
