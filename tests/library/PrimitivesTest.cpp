// The drawing primitives: the GDL text each kind writes in 2D and 3D, with and without an
// attribute-to-parameter map; arcs, circles and ellipses; polygons with holes, arcs and open paths;
// hatches with pattern and gradient fills; the fill pen taken from a colour; deletion through the base.
#include "tests/library/GDLTesting.h"
#include "tests/library/LibraryTesting.h"
#include "tests/support/RecordElement.h"
#include "framework/library/AttributeParameter.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/library/PrimitiveArc.h"
#include "framework/library/PrimitiveDistortedHatch.h"
#include "framework/library/PrimitiveHatch.h"
#include "framework/library/PrimitiveLine.h"
#include "framework/library/PrimitivePoint.h"
#include "framework/library/PrimitivePolygon.h"
#include "framework/library/PrimitiveText.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/ParameterList.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/DataBufferOut.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/ShapePrims.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace primitivestest {
namespace {

using librarytest::Written;
using morvaine::AttributeIndex;
using morvaine::AttributeParameterMap;
using morvaine::DataBufferOut;
using morvaine::kPi;
using morvaine::kTwoPi;
using morvaine::MorArc;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using morvaine::Primitive;

// Deleting a derived object through a base without a virtual destructor is undefined behaviour, so
// this stops the build at once instead of leaving the fault to the deletion test below.
static_assert(std::has_virtual_destructor_v<Primitive>, "lists delete primitives through the base");

// The default angle lets a straight corner be written as {x, y}. A third value curves the edge
// that arrives at the vertex: in {{0, 0}, {2, 0, kPi}} the edge from (0, 0) to (2, 0) is a half
// circle about (1, 0).
struct Vertex {
    double x;
    double y;
    double arcAngle = 0.0;
};

// Builds a contour in the order of the list, without repeating the first vertex at the end: a
// closed polygon's closing edge is left for the primitive to write. Each vertex takes its id from
// the polygon it joins.
MorPolygon Contour(const std::vector<Vertex>& vertices, bool closed = true)
{
    MorPolygon polygon(5, 0, closed);
    for (const Vertex& vertex : vertices)
        polygon.push_back(new PolyPoint(MorPoint(vertex.x, vertex.y, 0.0), vertex.arcAngle, polygon.GetNewVertexId()));
    return polygon;
}

// Runs counter-clockwise from the origin, the order in which kSquarePutList expects the vertices
// of the side 1 square.
MorPolygon Square(double size = 1.0) { return Contour({{0, 0}, {size, 0}, {size, size}, {0, size}}); }

// The 2D (or 3D) text of the primitive, with the map when one is given; the primitive must answer true.
std::string Text2D(const Primitive& primitive, AttributeParameterMap* map = nullptr, const MorPoint& offset = {},
                   uint16_t indent = 0)
{
    // Starts false, so the check below also fails if the callback is not run.
    bool good = false;
    // The caller's map goes straight through, so what one call records in it is still there for
    // the next. Calls that share a map therefore behave like consecutive statements of one script.
    std::string text = Written([&](DataBufferOut& out) { good = primitive.Write2D(out, map, offset, indent); });
    EXPECT_TRUE(good);
    return text;
}

// Holds 3D to the same rule as 2D: a primitive whose 3D flag is off must still answer true and
// merely leave the text empty.
std::string Text3D(const Primitive& primitive, AttributeParameterMap* map = nullptr, const MorPoint& offset = {},
                   uint16_t indent = 0)
{
    bool good = false;
    std::string text = Written([&](DataBufferOut& out) { good = primitive.Write3D(out, map, offset, indent); });
    EXPECT_TRUE(good);
    return text;
}

// The closed square of side 1 as a value list at indentation 0: six triplets.
const char* const kSquarePutList = "put 0, 0, 1,\n\t1, 0, 1,\n\t1, 1, 1,\n\t0, 1, 1,\n\t0, 0, 1,\n\t0, 0, 700\n";

// Builds a host polygon record with line type 1, which a map writes as "line_type 1". The braces
// clear the remaining fields, so a test sets just what it needs, such as the fill colour.
API_PrimPoly PolygonRecord(int16_t pen, int16_t fillPen = 0, bool solid = false)
{
    API_PrimPoly record{};
    record.head.typeID = acapi::kPrimPolygon;
    record.head.pen = pen;
    record.ltypeInd = 1;
    record.fillPen = fillPen;
    record.solid = solid;
    return record;
}

// The fill pen 2 and background pen 3 differ on purpose: in "poly2_b 6, 3, 2, 3, get(18)" the last
// 2 and 3 are these pens in that order, so swapping them would show.
API_PrimHatchBorder HatchRecord(int16_t fillIndex, bool contour = true)
{
    API_PrimHatchBorder hatch{};
    hatch.fillPen = 2;
    hatch.backgroundPen = 3;
    hatch.fillIndex = fillIndex;
    hatch.hasContour = contour;
    return hatch;
}

// The fill index stays 0, so the gradient flag alone is what makes this hatch a filled one.
API_PrimHatchBorder GradientRecord(bool linear)
{
    API_PrimHatchBorder hatch = HatchRecord(0);
    hatch.isGradient = true;
    hatch.isLinearGradient = linear;
    return hatch;
}

// Counts matches that do not overlap, as each search resumes behind the last match. The part must
// not be empty, because its length is what moves the search on.
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Each case is written in 2D and in 3D from the same primitive, so one row shows both which
// statements appear and which attributes are left out of 3D.
TEST(DrawingPrimitives, PointsLinesAndTextsWriteTheirStatements)
{
    // Nothing here sets a line type, yet the text case below expects "line_type 1" before its
    // text2 statement.
    API_PrimText textRecord{};
    textRecord.head.pen = 2;
    textRecord.loc = {1.0, 1.0};
    struct Case {
        const char* name;
        std::shared_ptr<Primitive> primitive;
        bool withMap;
        const char* text2D;
        const char* text3D;
    };
    // Coordinates keep five decimals and drop trailing zeros: 1.000004 becomes 1 and 0.123456
    // becomes 0.12346. The text case relies on single quotes as delimiters, which lets the double
    // quotes inside stand unchanged.
    const std::vector<Case> cases = {
        {"a line without a map: coordinates rounded to the step",
         std::make_shared<morvaine::PrimitiveLine>(MorPoint(0, 0, 0), MorPoint(1.000004, 0.123456, 0), 0,
                                                   AttributeIndex(1), AttributeIndex(1), true, true),
         false, "line2 0, 0, 1, 0.12346\n", "lin_ 0, 0, 0, 1, 0.12346, 0\n"},
        {"a line with a map: its pen and line type first, in 2D only",
         std::make_shared<morvaine::PrimitiveLine>(MorPoint(0, 0, 1), MorPoint(2, 0, 1), 0, AttributeIndex(3),
                                                   AttributeIndex(2), true, true),
         true, "pen 3\nline_type 2\nline2 0, 0, 2, 0\n", "lin_ 0, 0, 1, 2, 0, 1\n"},
        {"a hotspot: its pen only",
         std::make_shared<morvaine::PrimitivePoint>(MorPoint(1, 2, 3), 0, AttributeIndex(4), true, true), true,
         "pen 4\nhotspot2 1, 2\n", "hotspot 1, 2, 3\n"},
        {"a primitive whose flags are off writes nothing",
         std::make_shared<morvaine::PrimitivePoint>(MorPoint(1, 2, 3), 0, AttributeIndex(4), false, false), true, "",
         ""},
        {"a text holding a double quote stays one literal",
         std::make_shared<morvaine::PrimitiveText>(textRecord, "say \"hi\"", true, false), true,
         "pen 2\nline_type 1\ntext2 1, 1, 'say \"hi\"'\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two fresh maps keep the calls apart. With a shared one, the 2D call would already have
        // recorded the pen, and a pen statement that slipped into the 3D text could go unnoticed.
        AttributeParameterMap map2D(nullptr);
        AttributeParameterMap map3D(nullptr);
        EXPECT_EQ(Text2D(*c.primitive, c.withMap ? &map2D : nullptr), c.text2D);
        EXPECT_EQ(Text3D(*c.primitive, c.withMap ? &map3D : nullptr), c.text3D);
    }
}

TEST(DrawingPrimitives, AttributesAreWrittenOnlyWhenTheyChange)
{
    // Both calls below must use this one map, since it is what remembers the current pen and line
    // type.
    AttributeParameterMap map(nullptr);
    const morvaine::PrimitiveLine line(MorPoint(0, 0, 0), MorPoint(1, 0, 0), 0, AttributeIndex(3), AttributeIndex(2),
                                       true, false);
    // The offset is added to both ends, so (0, 0) and (1, 0) become (1, 1) and (2, 1). Indentation
    // 1 puts one tab before each statement.
    EXPECT_EQ(Text2D(line, &map, MorPoint(1, 1, 0), 1), "\tpen 3\n\tline_type 2\n\tline2 1, 1, 2, 1\n");
    // Pen 3 and line type 2 are still current in the map, so the line statement stands alone. The
    // offset and indentation of the first call do not carry over.
    EXPECT_EQ(Text2D(line, &map), "line2 0, 0, 1, 0\n");
}

TEST(DrawingPrimitives, ALineOfAHatchPatternWritesItsPenForTheFillPensSlot)
{
    // The fill pen's slot is bound to write nothing: only a pattern line's pen goes there.
    auto mapWithoutFillPens = [] {
        // A new map for each use, so that neither call below starts with attributes recorded by
        // the other.
        AttributeParameterMap map(nullptr);
        map.SetPenBinding(Primitive::kFillPenSlot, "", "", morvaine::kAttributeNotWritten);
        return map;
    };
    morvaine::PrimitiveLine line(MorPoint(0, 0, 0), MorPoint(1, 0, 0), 0, AttributeIndex(3), AttributeIndex(1), true,
                                 false);
    AttributeParameterMap plain = mapWithoutFillPens();
    // An ordinary line takes its pen from another slot, so silencing the fill pen's slot does not
    // touch it.
    EXPECT_EQ(Text2D(line, &plain), "pen 3\nline_type 1\nline2 0, 0, 1, 0\n");
    line.isHatchLine = true;
    // A second map is needed here: the first already holds line type 1 and would leave "line_type
    // 1" out of the expected text.
    AttributeParameterMap hatching = mapWithoutFillPens();
    // Just the pen goes missing, which shows that the flag changes the pen's slot and leaves the
    // line type's handling alone.
    EXPECT_EQ(Text2D(line, &hatching), "line_type 1\nline2 0, 0, 1, 0\n");
}

TEST(DrawingPrimitives, ArcsAreWrittenCounterClockwiseAndFullTurnsAsCircles)
{
    // Makes an arc the way the host describes it, by begin and end angles in radians. The defaults
    // describe a plain circle; a ratio other than 1 makes an ellipse.
    auto hostArc = [](API_Coord centre, double begin, double end, bool whole, double ratio = 1.0,
                      double direction = 0.0) {
        API_PrimArc record{};
        record.head.typeID = acapi::kPrimArc;
        record.head.pen = 1;
        record.ltypeInd = 1;
        record.orig = centre;
        record.r = 1.0;
        record.begAng = begin;
        record.endAng = end;
        record.whole = whole;
        // The ratio scales the axis along the direction, so a ratio of 0 flattens the ellipse onto
        // its second axis. About (1, 1) with radius 1, the quarter from 0 to 90 degrees then runs
        // from (1, 1) to (1, 2). From 45 to 135 degrees it climbs from 0.70711 to 1 and comes
        // back, so the segment must reach the top and not just join the two ends.
        record.ratio = ratio;
        // The centre has to be given in the turned and scaled coordinates. For centre (1, 1),
        // direction 90 degrees and ratio 0.5, turning back gives (1, -1) and dividing x by 0.5
        // gives (2, -1), the centre the circle2 statement shows.
        record.angle = direction;
        return std::make_shared<morvaine::PrimitiveArc>(record, true, false);
    };
    // Takes the start before the sweep, while MorArc wants the sweep before the start, so the two
    // change places in the call. A negative sweep about the upward normal is clockwise.
    auto arc = [](MorPoint centre, double radius, double start, double sweep) {
        return std::make_shared<morvaine::PrimitiveArc>(MorArc(centre, radius, sweep, start, morvaine::Vector3(0, 0, 1)),
                                                        0, AttributeIndex(1), AttributeIndex(1), true, false);
    };
    struct Case {
        const char* name;
        std::shared_ptr<morvaine::PrimitiveArc> primitive;
        MorPoint offset;
        const char* text;
    };
    // Angles are written in degrees, from the lower to the higher. A start of 90 with a sweep of
    // -90 becomes 0 to 90, and a host arc from 270 to 90 has its end raised by a full turn to 450.
    // The ratio 0.000004 rounds to 0 and is drawn as a segment: with the offset the centre is (2,
    // 1), and the second axis, turned by a quarter, runs from x = 3 to x = 1.
    const std::vector<Case> cases = {
        {"a clockwise quarter is written from its end", arc(MorPoint(), 1.0, kPi / 2, -kPi / 2), {},
         "arc2 0, 0, 1, 0, 90\n"},
        {"a clockwise full turn is a circle", arc(MorPoint(1, 1, 0), 2.0, 0.0, -kTwoPi), {}, "circle2 1, 1, 2\n"},
        {"a host arc marked whole with equal angles", hostArc({0, 0}, 1.0, 1.0, true), {}, "circle2 0, 0, 1\n"},
        {"a host arc whose end angle is below its begin angle", hostArc({0, 0}, 1.5 * kPi, 0.5 * kPi, false), {},
         "arc2 0, 0, 1, 270, 450\n"},
        {"an ellipse about the origin: its direction in degrees", hostArc({0, 0}, 0.0, kPi / 2, false, 0.5, 0.3), {},
         "rot2 17.1887\nmulx 0.5\narc2 0, 0, 1, 0, 90\ndel 2\n"},
        {"an ellipse away from the origin: its centre undone from both transformations",
         hostArc({1, 1}, 0.0, 0.0, true, 0.5, kPi / 2), {}, "rot2 90\nmulx 0.5\ncircle2 2, -1, 1\ndel 2\n"},
        {"the offset moves an ellipse's centre before the transformations",
         hostArc({0, 0}, 0.0, 0.0, true, 0.5, kPi / 2), MorPoint(1, 1, 0), "rot2 90\nmulx 0.5\ncircle2 2, -1, 1\ndel 2\n"},
        {"an ellipse of ratio 0 away from the origin: the segment its quarter sweeps",
         hostArc({1, 1}, 0.0, kPi / 2, false, 0.0, 0.0), {}, "line2 1, 1, 1, 2\n"},
        {"a whole ellipse of ratio 0 turned by a quarter: its second axis whole",
         hostArc({1, 1}, 0.0, 0.0, true, 0.000004, kPi / 2), MorPoint(1, 0, 0), "line2 3, 1, 1, 1\n"},
        {"an ellipse of ratio 0 whose arc sweeps back to the same height: the segment it passes",
         hostArc({0, 0}, kPi / 4, 3 * kPi / 4, false, 0.0, 0.0), {}, "line2 0, 0.70711, 0, 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Text2D(*c.primitive, nullptr, c.offset);
        EXPECT_EQ(text, c.text);
        // Undoing the scaling divides by the ratio, so a flattened ellipse sent down the ordinary
        // path could put inf or nan into the script.
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        // Both helpers switch the 3D flag off, so nothing may appear here.
        EXPECT_EQ(Text3D(*c.primitive), "");
    }
    // A circle2 statement shows no direction, so the turn is checked on the object: equal angles
    // marked whole give a full clockwise sweep, not 0.
    EXPECT_DOUBLE_EQ(hostArc({0, 0}, 1.0, 1.0, true)->GetSweepAngle(), -kTwoPi);
}

TEST(DrawingPrimitives, PolygonsAreValueListsReadByTheirPolygonStatement)
{
    // The outer contour is 4 by 4, so the hole from (1, 1) to (2, 2) lies well inside it.
    MorPolygon holed = Contour({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    holed.AddHole(new MorPolygon(Contour({{1, 1}, {2, 1}, {2, 2}, {1, 2}})));
    auto polygon = [](const MorPolygon& shape, int16_t pen = 1) {
        return morvaine::PrimitivePolygon(shape, 0, AttributeIndex(pen), AttributeIndex(1), true, false);
    };
    struct Case {
        const char* name;
        morvaine::PrimitivePolygon primitive;
        const char* text;
    };
    // The first number of the statement counts triplets and get() takes three values for each. A
    // square has four corners, a closing vertex and an end triplet: 6 and get(18). With the hole
    // another six follow: 12 and get(36). The open path has just its three vertices: 3 and get(9).
    // The curved edge also makes three: the start, the centre (1, 0) and the angle 180.
    const std::vector<Case> cases = {
        {"a closed square: its closing edge, then the end of the polygon", polygon(Square()),
         "put 0, 0, 1,\n\t1, 0, 1,\n\t1, 1, 1,\n\t0, 1, 1,\n\t0, 0, 1,\n\t0, 0, 700\npoly2_a 6, 1, 1, get(18)\n"},
        {"a square with a hole: each contour ends with its first vertex",
         polygon(holed),
         "put 0, 0, 1,\n\t4, 0, 1,\n\t4, 4, 1,\n\t0, 4, 1,\n\t0, 0, 1,\n\t0, 0, -1,\n"
         "\t1, 1, 1,\n\t2, 1, 1,\n\t2, 2, 1,\n\t1, 2, 1,\n\t1, 1, 1,\n\t1, 1, -1\npoly2_a 12, 1, 1, get(36)\n"},
        {"an open path: no closing edge, no end, no comma after the last",
         polygon(Contour({{0, 0}, {1, 0}, {1, 1}}, false), 2),
         "put 0, 0, 1,\n\t1, 0, 1,\n\t1, 1, 1\npoly2_a 3, 1, 2, get(9)\n"},
        {"a curved edge: its centre and its angle", polygon(Contour({{0, 0}, {2, 0, kPi}}, false)),
         "put 0, 0, 1,\n\t1, 0, 901,\n\t0, 180, 4001\npoly2_a 3, 1, 1, get(9)\n"},
        {"a closed polygon of two straight edges is not valid: nothing", polygon(Contour({{0, 0}, {1, 0}})), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text2D(c.primitive), c.text);
    }
}

// An empty hole draws nothing: the polygon, hatch or distorted hatch that has one is written as though
// it had none.
TEST(DrawingPrimitives, AnEmptyHoleIsPassedOver)
{
    MorPolygon holed = Square();
    // Built like the contours of the helper but given no vertices, so there is not even a first
    // vertex to close the hole with.
    holed.AddHole(new MorPolygon(5, 0, true));
    const API_PrimPoly record = PolygonRecord(1);
    API_PrimHatchBorder distortion = HatchRecord(5);
    // The orientation type makes the third case a distorted hatch. Without a map it still ends in
    // the plain poly2_b statement.
    distortion.orientation.type = 1;
    struct Case {
        const char* name;
        std::shared_ptr<Primitive> primitive;
        const char* statement;
    };
    const std::vector<Case> cases = {
        {"a polygon", std::make_shared<morvaine::PrimitivePolygon>(holed, 0, AttributeIndex(1), AttributeIndex(1), true, false),
         "poly2_a 6, 1, 1, get(18)\n"},
        {"a hatch", std::make_shared<morvaine::PrimitiveHatch>(record, HatchRecord(5), holed, true, false),
         "poly2_b 6, 3, 2, 3, get(18)\n"},
        {"a distorted hatch", std::make_shared<morvaine::PrimitiveDistortedHatch>(record, distortion, holed, true, false),
         "poly2_b 6, 3, 2, 3, get(18)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // The assignment sits inside the check and the string outside it, so the text survives for
        // the comparison. After an exception it is still empty and the comparison fails too.
        EXPECT_NO_THROW(text = Text2D(*c.primitive));
        // The list must end in 700, the ending of a square without holes. An outer contour that
        // ends in -1 would mean the empty hole had been counted.
        EXPECT_EQ(text, std::string(kSquarePutList) + c.statement);
    }
    // A hole after it keeps its place as the last contour.
    holed.AddHole(new MorPolygon(Contour({{0.25, 0.25}, {0.5, 0.25}, {0.5, 0.5}})));
    // The outer contour now ends in -1 because a real hole follows. Its six triplets and the
    // triangle's five, three corners with a closing vertex and an end, make 11 and get(33).
    const morvaine::PrimitivePolygon twoHoles(holed, 0, AttributeIndex(1), AttributeIndex(1), true, false);
    EXPECT_EQ(Text2D(twoHoles), "put 0, 0, 1,\n\t1, 0, 1,\n\t1, 1, 1,\n\t0, 1, 1,\n\t0, 0, 1,\n\t0, 0, -1,\n"
                                "\t0.25, 0.25, 1,\n\t0.5, 0.25, 1,\n\t0.5, 0.5, 1,\n\t0.25, 0.25, 1,\n\t0.25, 0.25, -1\n"
                                "poly2_a 11, 1, 1, get(33)\n");
}

// A pen inside a polygon statement is no pen statement: it leaves the map's pens as they were, so the
// pen statement of the line after it is written whatever the map's set-up.
TEST(DrawingPrimitives, AFillPenInsideAPolygonIsNoPenOfTheScript)
{
    // The pens are chosen to expose a mix-up: the script's pen is 5, the polygon fills with 7 and
    // the last line draws with 7. If the fill left 7 recorded as current, the last line would lose
    // its pen statement and be drawn with pen 5.
    const morvaine::PrimitiveLine first(MorPoint(0, 0, 0), MorPoint(1, 0, 0), 0, AttributeIndex(5), AttributeIndex(1),
                                        true, false);
    const morvaine::PrimitivePolygon filled(PolygonRecord(5, 7, true), Square(), AttributeIndex(0), true, false);
    const morvaine::PrimitiveLine last(MorPoint(0, 2, 0), MorPoint(1, 2, 0), 0, AttributeIndex(7), AttributeIndex(1),
                                       true, false);
    struct Case {
        const char* name;
        std::function<void(AttributeParameterMap&)> setUp;
    };
    const Case cases[] = {
        {"every slot literal",
         [](AttributeParameterMap& map) {
             for (int32_t slot = 0; slot < AttributeParameterMap::kPenSlots; ++slot)
                 map.SetPenBinding(slot, "", "", morvaine::kAttributeLiteral);
         }},
        {"slot 0 literal, the fill's pens bound to arrays",
         [](AttributeParameterMap& map) {
             map.SetPenBinding(0, "", "", morvaine::kAttributeLiteral);
             map.SetPenBinding(Primitive::kFillPenSlot, "fillPens", "", morvaine::kAttributeArray);
             map.SetPenBinding(Primitive::kBackgroundPenSlot, "backgroundPens", "", morvaine::kAttributeArray);
         }},
        {"the default map", [](AttributeParameterMap&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the map that is given its address, so it is destroyed after the map.
        morvaine::ParameterList parameters;
        AttributeParameterMap map(&parameters);
        c.setUp(map);
        // The three texts are made one after another with the same map, as in one script; the last
        // line's pen statement depends on what the first two left in it.
        std::string text = Text2D(first, &map);
        text += Text2D(filled, &map);
        text += Text2D(last, &map);
        // The search runs from the end because the first primitive writes a line2 statement as
        // well.
        const size_t line = text.rfind("line2 ");
        ASSERT_NE(line, std::string::npos);
        // "pen 7\n" is six characters long. It stands directly before the statement because line
        // type 1 is still current and is not written again.
        EXPECT_EQ(text.substr(line - 6, 6), "pen 7\n") << text;
    }
}

TEST(DrawingPrimitives, AFilledPolygonsFrameCodeFollowsItsPen)
{
    for (const int16_t pen : {0, 5}) {
        SCOPED_TRACE(pen);
        const morvaine::PrimitivePolygon filled(PolygonRecord(pen, 4, true), Square(), AttributeIndex(0), true, false);
        // Code 3 goes with a contour pen, code 2 with pen 0, where the fill has no outline to
        // draw.
        const std::string code = pen > 0 ? "3" : "2";
        EXPECT_EQ(Text2D(filled), std::string(kSquarePutList) + "poly2_b 6, " + code + ", 4, 4, get(18)\n");
    }
    // With a map the two pens are attribute values, each after the statement's indentation.
    const morvaine::PrimitivePolygon filled(PolygonRecord(5, 4, true), Square(), AttributeIndex(0), true, false);
    AttributeParameterMap map(nullptr);
    const std::string text = Text2D(filled, &map, {}, 1);
    // The comparison starts at the first indented pen statement, which skips the value list: at
    // indentation 1 it need not match kSquarePutList, which is for indentation 0.
    EXPECT_EQ(text.substr(text.find("\tpen")), "\tpen 5\n\tline_type 1\n\tpoly2_b 6, 3, \t4, \t4, get(18)\n");
}

TEST(DrawingPrimitives, HatchesWriteTheirFillBeforeThePolygon)
{
    const API_PrimPoly record = PolygonRecord(1);
    AttributeParameterMap map(nullptr);
    const morvaine::PrimitiveHatch pattern(record, HatchRecord(5), Square(), true, false);
    // The value list comes first, then pen, line type and fill, and the polygon statement last,
    // since get(18) reads the values already put.
    EXPECT_EQ(Text2D(pattern, &map),
              std::string(kSquarePutList) + "pen 1\nline_type 1\nfill 5\npoly2_b 6, 3, 2, 3, get(18)\n");
    // Without a map the attribute statements vanish, but the fill pen 2 and background pen 3 stay,
    // as they are arguments of the polygon statement itself.
    EXPECT_EQ(Text2D(pattern), std::string(kSquarePutList) + "poly2_b 6, 3, 2, 3, get(18)\n");

    // Without a fill index or a gradient a hatch is its outline, contour flag or not.
    const morvaine::PrimitiveHatch empty(record, HatchRecord(0, true), Square(), true, false);
    // The outline is a poly2_a statement in the contour pen 1; the record's fill pen 2 does not
    // appear in it.
    EXPECT_EQ(Text2D(empty), std::string(kSquarePutList) + "poly2_a 6, 1, 1, get(18)\n");
    // The record names 3 as its background pen, but a hatch without a fill answers 2.
    EXPECT_EQ(empty.GetBackgroundPen(), AttributeIndex(2)) << "the fill pen stands in for the background";
}

TEST(DrawingPrimitives, AGradientIsDeclaredOnceAndSelectedAgainOnlyAfterAnotherFill)
{
    const API_PrimPoly record = PolygonRecord(1);
    const morvaine::PrimitiveHatch linear(record, GradientRecord(true), Square(), true, false);
    const morvaine::PrimitiveHatch radial(record, GradientRecord(false), Square(), true, false);
    const morvaine::PrimitiveHatch pattern(record, HatchRecord(5), Square(), true, false);

    AttributeParameterMap map(nullptr);
    // The second hatch finds its gradient declared and still selected, so it adds just its value
    // list and polygon statement. That is why the polygon count is 2 while the other two counts
    // are 1.
    std::string twice = Text2D(linear, &map) + Text2D(linear, &map);
    EXPECT_EQ(Occurrences(twice, "define linear_gradient_fill morvaineLinearGradient\n"), 1u);
    EXPECT_EQ(Occurrences(twice, "set fill morvaineLinearGradient\n"), 1u);
    EXPECT_EQ(Occurrences(twice, "poly2_b 6, 3, 2, 3, get(18)\n"), 2u);

    const std::string later = Text2D(pattern, &map) + Text2D(linear, &map) + Text2D(radial, &map);
    EXPECT_EQ(Occurrences(later, "fill 5\n"), 1u);
    // A declaration lasts for the whole script, so another fill in between calls for a new
    // selection but no new declaration.
    EXPECT_EQ(Occurrences(later, "define linear_gradient_fill"), 0u);
    EXPECT_EQ(Occurrences(later, "set fill morvaineLinearGradient\n"), 1u) << "selected again after the pattern";
    // The radial gradient is new to this map. Searching for both statements as one string also
    // checks that the selection directly follows the declaration.
    EXPECT_EQ(Occurrences(later, "define radial_gradient_fill morvaineRadialGradient\nset fill morvaineRadialGradient\n"),
              1u);

    // A map reset starts a new script, which declares its gradient again before it selects it.
    AttributeParameterMap script(nullptr);
    const std::string first = Text2D(linear, &script);
    // Without the reset the second text would hold neither statement, because the map would still
    // list the gradient as declared and selected.
    script.Reset(nullptr);
    const std::string second = Text2D(linear, &script);
    for (const std::string& text : {first, second}) {
        EXPECT_EQ(Occurrences(text, "define linear_gradient_fill morvaineLinearGradient\n"), 1u);
        EXPECT_EQ(Occurrences(text, "set fill morvaineLinearGradient\n"), 1u);
    }
}

TEST(DrawingPrimitives, ADistortedHatchWritesItsOrientationWithAMapOnly)
{
    // The origin, axes and radius have values that can be told apart in the long statement, where
    // they appear in this same order except that the radius comes last.
    API_PrimHatchBorder hatch = HatchRecord(5);
    hatch.orientation.type = 1;
    hatch.orientation.origo = {1.0, 2.0};
    hatch.orientation.innerRadius = 0.5;
    hatch.orientation.xAxis = {1.0, 0.0};
    hatch.orientation.yAxis = {0.0, 2.0};
    const morvaine::PrimitiveDistortedHatch distorted(PolygonRecord(1), hatch, Square(), true, false);
    AttributeParameterMap map(nullptr);
    // The offset moves positions but not directions: the vertices gain 10 in x and the origin (1,
    // 2) becomes (11, 2), while the axes stay (1, 0) and (0, 2) and the radius 0.5.
    EXPECT_EQ(Text2D(distorted, &map, MorPoint(10, 0, 0)),
              "put 10, 0, 1,\n\t11, 0, 1,\n\t11, 1, 1,\n\t10, 1, 1,\n\t10, 0, 1,\n\t0, 0, 700\n"
              "pen 1\nline_type 1\nfill 5\npoly2_b{5} 6, 3, 1, 8,\n\t2, 3,\n\t11, 2,\n\t1, 0, 0, 2,\n\t0.5,\n\tget(18)\n");
    EXPECT_EQ(Text2D(distorted), std::string(kSquarePutList) + "poly2_b 6, 3, 2, 3, get(18)\n");
}

TEST(DrawingPrimitives, APrimitiveIsDeletedWholeThroughItsBase)
{
    // The polygon's vertices and hole belong to the geometry base: deleting through Primitive must reach
    // them (the sanitizer reports a leak or a mismatched delete otherwise).
    MorPolygon holed = Square(4.0);
    holed.AddHole(new MorPolygon(Contour({{1, 1}, {2, 1}, {2, 2}})));
    // Converting to a pointer to the base is the point of the test: the reset below then deletes
    // through Primitive, not through the polygon's own type.
    std::unique_ptr<Primitive> owned =
        std::make_unique<morvaine::PrimitivePolygon>(holed, 0, AttributeIndex(1), AttributeIndex(1), true, false);
    // The primitive goes here and the source polygon at the end of the test, so a vertex or hole
    // that both tried to delete would be freed twice.
    owned.reset();
    // There is no value to compare; getting here without a crash or a sanitizer report is the
    // result.
    SUCCEED();
}

// An element that answers a pen, a line type and a reference point of its own for the main part only,
// so that a primitive taking another part's would show it.
class PlacedElement : public testsupport::RecordElement {
public:
    PlacedElement() : RecordElement(morvaine::ElementVuve()) {}
    morvaine::Pen GetPen(int32_t part) override
    {
        // Pen 7 for the main part and 1 for the others, so a primitive that asked for the wrong
        // part would show pen 1.
        return morvaine::Pen(morvaine::AttributeVuve(part == 0 ? 7 : 1, morvaine::Pen::kTypeCode, nullptr));
    }
    morvaine::LineStyle GetLineStyle(int32_t part) override
    {
        return morvaine::LineStyle(AttributeIndex(part == 0 ? 3 : 1));
    }
    MorPoint GetReferencePoint() override { return MorPoint(2, 5, 0); }
};

TEST(DrawingPrimitives, AHotspotOfAnElementIsItsReferencePointInItsAttributes)
{
    PlacedElement element;
    // A draw index other than 0 shows that the primitive takes it from the element.
    element.SetDrawIndex(4);
    const morvaine::PrimitivePoint point(element, true, true);
    EXPECT_EQ(point, MorPoint(2, 5, 0));
    EXPECT_EQ(point.pen.GetIndex(), 7);
    // The line type is taken over although the hotspot's text below writes the pen alone.
    EXPECT_EQ(point.lineType.GetIndex(), 3);
    EXPECT_EQ(point.drawIndex, 4);
    AttributeParameterMap map(nullptr);
    EXPECT_EQ(Text2D(point, &map), "pen 7\nhotspot2 2, 5\n");
    EXPECT_EQ(Text3D(point, nullptr), "hotspot 2, 5, 0\n");
}

class DrawingPrimitivesOfTheProject : public librarytest::LibraryFixture {
protected:
    // Adds a pen to the host's attributes under a given index. The index, colour and width are set
    // by hand, as they are what the nearest-pen test depends on.
    void PutPen(int16_t index, API_RGBColor colour, double width)
    {
        API_Attribute pen = sim::Attributes::MakeRecord(acapi::kAttrPen, "Pen " + std::to_string(index));
        pen.header.index = index;
        pen.pen.rgb = colour;
        pen.pen.width = width;
        host_.Attributes().Put(pen);
    }
};

TEST_F(DrawingPrimitivesOfTheProject, AFillGivenAsAColourTakesTheNearestPen)
{
    // Pens 2 and 3 share one colour, so the width has to decide between them.
    PutPen(1, {0.0, 0.0, 0.0}, 0.25);
    PutPen(2, {1.0, 0.0, 0.0}, 0.13);
    PutPen(3, {1.0, 0.0, 0.0}, 0.5);
    API_PrimPoly record = PolygonRecord(1, 1, true);
    record.fillRGBGiven = true;
    record.fillRGB = {0.9, 0.0, 0.0};
    record.penWidth = 0.4;
    // The index 0 leaves the fill pen open. Red 0.9 is 0.1 away from pens 2 and 3 but 0.9 from
    // black. Of the two red pens, width 0.5 is 0.1 away from 0.4 and width 0.13 is 0.27 away, so
    // pen 3 wins.
    EXPECT_EQ(morvaine::PrimitivePolygon(record, Square(), AttributeIndex(0), true, false).GetFillPen(),
              AttributeIndex(3));
    // A fill pen given by the caller, or one the host gives as a pen, is kept.
    EXPECT_EQ(morvaine::PrimitivePolygon(record, Square(), AttributeIndex(7), true, false).GetFillPen(),
              AttributeIndex(7));
    // The colour stays in the record, but with the flag off it is ignored and the record's own
    // fill pen 1 is the answer.
    record.fillRGBGiven = false;
    EXPECT_EQ(morvaine::PrimitivePolygon(record, Square(), AttributeIndex(0), true, false).GetFillPen(),
              AttributeIndex(1));
}

}  // namespace
}  // namespace primitivestest
