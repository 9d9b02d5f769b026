// The statements of GDL scripts: each writer's text with its values, indentation and offset, and the
// pen arguments of the polygon statements with and without an attribute-to-parameter map.
#include "framework/library/GDLStatements.h"

#include "tests/library/GDLTesting.h"
#include "tests/library/LibraryTesting.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/library/GDLWriter.h"
#include "framework/runtime/ParameterList.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/DataBufferOut.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using librarytest::Written;
using morvaine::AttributeIndex;
using morvaine::AttributeParameterMap;
using morvaine::DataBufferOut;
using morvaine::MorPoint;
using morvaine::String;

// Checks the exact text, tabs and line ends included, that the statement writers leave in a
// buffer. Tables of lambdas go through ExpectTexts, which has Written run each one over a fresh
// String and compares the result. The tests that bind pens run on the fixture instead: they set up
// a ParameterList, a map over it and the bindings, in that order, and then write a polygon, whose
// pen arguments come out as array rows or plain indices according to the bindings.
class GDLStatements : public librarytest::LibraryFixture {};

struct StatementCase {
    const char* name;
    std::function<void(DataBufferOut&)> write;
    const char* text;
};

void ExpectTexts(const std::vector<StatementCase>& cases)
{
    for (const StatementCase& c : cases) {
        // The cases share the one comparison below, so the trace is what tells which of them
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.text);
    }
}

// The points have a z that must not show up: a at (1, 2, 3) moved by (10, 20, 30) gives "11, 22".
// The arc's angles arrive in radians, so M_PI becomes 180, while the rotation's 0.3 is passed on
// unconverted.
TEST(GDLStatementTexts, Are2DStatementsAtTheIndentationWithTheOffsetAdded)
{
    const MorPoint a(1.0, 2.0, 3.0);
    const MorPoint b(4.0, 5.0, 6.0);
    const MorPoint offset(10.0, 20.0, 30.0);
    const MorPoint none;
    ExpectTexts({
        {"hotspot", [&](DataBufferOut& out) { morvaine::WriteGDLHotspot2D(out, a, offset, 1); }, "\thotspot2 11, 22\n"},
        {"line", [&](DataBufferOut& out) { morvaine::WriteGDLLine2D(out, a, b, offset, 0); }, "line2 11, 22, 14, 25\n"},
        {"circle", [&](DataBufferOut& out) { morvaine::WriteGDLCircle2D(out, a, 0.5, none, 0); },
         "circle2 1, 2, 0.5\n"},
        {"arc, angles in degrees",
         [&](DataBufferOut& out) { morvaine::WriteGDLArc2D(out, a, 2.0, 0.0, M_PI, none, 2); },
         "\t\tarc2 1, 2, 2, 0, 180\n"},
        {"rotation, as given", [](DataBufferOut& out) { morvaine::WriteGDLRotation2D(out, 0.3, 0); }, "rot2 0.3\n"},
        {"stretch", [](DataBufferOut& out) { morvaine::WriteGDLStretchX(out, 0.5, 1); }, "\tmulx 0.5\n"},
        {"text", [&](DataBufferOut& out) { morvaine::WriteGDLText2D(out, a, "Clause 4.2", offset, 0); },
         "text2 11, 22, \"Clause 4.2\"\n"},
        {"text with a double quote and a line break",
         [&](DataBufferOut& out) { morvaine::WriteGDLText2D(out, a, "12\" board\r\nend", none, 0); },
         "text2 1, 2, '12\" board end'\n"},
        {"value list", [&](DataBufferOut& out) {
             // The head leaves its line open, so the first vertex has indentation 0 to continue it
             // and the later ones bring their own two tabs. The last argument decides on a comma
             // after the third number: "1, 2, 1," with true, "4, 5, -1" with false.
             morvaine::WriteGDLPutHead(out, 1);
             morvaine::WriteGDLVertexData(out, a, none, 0, 1, true);
             morvaine::WriteGDLVertexData(out, b, none, 2, -1, false);
             morvaine::WriteGDLVertexData(out, none, none, 2, 700, false);
         },
         "\tput 1, 2, 1,\n\t\t4, 5, -1\n\t\t0, 0, 700\n"},
        {"outline polygon", [](DataBufferOut& out) { morvaine::WriteGDLOutlinePolygon(out, 6, AttributeIndex(4), 1); },
         "\tpoly2_a 6, 1, 4, get(18)\n"},
        {"filled polygon without a map",
         [](DataBufferOut& out) {
             // Without a map the pens are written by index, 0 included. The closing get counts
             // three values for each of the 5 triplets, hence get(15).
             morvaine::WriteGDLFilledPolygon(out, 5, 3, AttributeIndex(0), AttributeIndex(7), nullptr, 1);
         },
         "\tpoly2_b 5, 3, 0, 7, get(15)\n"},
        {"linear gradient", [](DataBufferOut& out) {
             morvaine::WriteGDLGradientDeclaration(out, true, morvaine::kGDLLinearGradientName, 0);
         },
         "define linear_gradient_fill morvaineLinearGradient\n"},
        {"radial gradient", [](DataBufferOut& out) {
             morvaine::WriteGDLGradientDeclaration(out, false, morvaine::kGDLRadialGradientName, 1);
         },
         "\tdefine radial_gradient_fill morvaineRadialGradient\n"},
        {"fill selection", [](DataBufferOut& out) { morvaine::WriteGDLSetFill(out, "morvaineLinearGradient", 0); },
         "set fill morvaineLinearGradient\n"},
    });
}

// Here z counts too: 3 + 30 gives the 33 of the hotspot. The polygon writes the length of its edge
// list first and puts four edges on a line, so five edges take two lines; with none, the comma
// after 262210 goes as well. The normal's 0.000004 is rounded to 0.
TEST(GDLStatementTexts, Are3DStatementsWithTheirNumbers)
{
    const MorPoint a(1.0, 2.0, 3.0);
    const MorPoint b(4.0, 5.0, 6.0);
    const MorPoint offset(10.0, 20.0, 30.0);
    ExpectTexts({
        {"hotspot", [&](DataBufferOut& out) { morvaine::WriteGDLHotspot3D(out, a, offset, 0); },
         "hotspot 11, 22, 33\n"},
        {"line", [&](DataBufferOut& out) { morvaine::WriteGDLLine3D(out, a, b, MorPoint(), 1); },
         "\tlin_ 1, 2, 3, 4, 5, 6\n"},
        {"vertex", [&](DataBufferOut& out) { morvaine::WriteGDLVertex(out, b, offset, 0); }, "vert 14, 25, 36\n"},
        {"edge", [](DataBufferOut& out) { morvaine::WriteGDLEdge(out, 1, 2, 0, 3, 262144, 0); },
         "edge 1, 2, 0, 3, 262144\n"},
        {"normal", [](DataBufferOut& out) { morvaine::WriteGDLNormal(out, morvaine::Vector3(0.0, -1.0, 0.000004), 0); },
         "vect 0, -1, 0\n"},
        {"polygon of five edges, four to a line",
         [](DataBufferOut& out) { morvaine::WriteGDLPolygon3D(out, -2, 262210, {1, 2, -3, 4, 5}, 1); },
         "\tpgon 5, -2, 262210, \n\t\t\t1, 2, -3, 4, \n\t\t\t5\n"},
        {"polygon without edges", [](DataBufferOut& out) { morvaine::WriteGDLPolygon3D(out, 1, 262210, {}, 0); },
         "pgon 0, 1, 262210\n"},
        {"body", [](DataBufferOut& out) { morvaine::WriteGDLBody(out, 262176, 0); }, "body 262176\n"},
    });
}

// With a map, the pens of a polygon are the map's values of pen slots 2 and 3, each after the statement's
// indentation; a pen of index 0 is written as 0, never left out.
TEST_F(GDLStatements, PolygonPensGoThroughTheMap)
{
    morvaine::ParameterList list;
    AttributeParameterMap map(&list);
    EXPECT_EQ(Written([&](DataBufferOut& out) {
                  morvaine::WriteGDLFilledPolygon(out, 6, 3, AttributeIndex(0), AttributeIndex(0), &map, 0);
              }),
              "poly2_b 6, 3, 0, 0, get(18)\n");

    // Mode 0 binds slot 2 to the array, where pen 5 takes the first row, fillPens[1], as rows
    // count from 1. Mode -4 on slot 3 keeps the name out of the text, so pen 7 appears by its
    // index.
    map.SetPenBinding(2, "fillPens", String(), 0);
    map.SetPenBinding(3, "backgroundPens", String(), -4);
    EXPECT_EQ(Written([&](DataBufferOut& out) {
                  morvaine::WriteGDLFilledPolygon(out, 6, 3, AttributeIndex(5), AttributeIndex(7), &map, 1);
              }),
              "\tpoly2_b 6, 3, \tfillPens[1], \t7, get(18)\n");
    // One parameter, fillPens: the binding of mode -4 made none.
    EXPECT_EQ(list.GetCount(), 1u);
}

TEST_F(GDLStatements, ADistortedPolygonTakesSixLines)
{
    morvaine::ParameterList list;
    AttributeParameterMap map(&list);
    map.SetPenBinding(2, "fillPens", String(), 0);
    const std::array<double, 4> axes{0.5, 0.0, 0.0, 0.5};
    EXPECT_EQ(Written([&](DataBufferOut& out) {
                  // The offset moves the point (1, 2) to 11, 22. The line of pens starts two tabs
                  // in, and each pen adds the statement's own indentation of one: three tabs
                  // before fillPens[1], one before the unbound 0.
                  morvaine::WriteGDLDistortedPolygon(out, 6, 3, 8, AttributeIndex(5), AttributeIndex(0), &map,
                                                     MorPoint(1.0, 2.0, 0.0), axes, 0.1, MorPoint(10.0, 20.0, 0.0), 1);
              }),
              "\tpoly2_b{5} 6, 3, 1, 8,\n"
              "\t\t\tfillPens[1], \t0,\n"
              "\t\t11, 22,\n"
              "\t\t0.5, 0, 0, 0.5,\n"
              "\t\t0.1,\n"
              "\t\tget(18)\n");
}

}  // namespace
