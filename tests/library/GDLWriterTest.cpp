// The GDL writer: numbers, coordinates, polygon edges as vertex data, text literals and attribute values
// as the attribute-to-parameter map binds them.
#include "framework/library/GDLWriter.h"

#include "tests/library/GDLTesting.h"
#include "tests/library/LibraryTesting.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/library/PenParameter.h"
#include "framework/library/PrimitiveHatch.h"
#include "framework/library/PrimitivePolygon.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ParameterList.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/DataBufferOut.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/ShapePrims.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using librarytest::PenOf;
using librarytest::Written;
using morvaine::AttributeIndex;
using morvaine::AttributeParameterMap;
using morvaine::AttributeVuve;
using morvaine::DataBufferOut;
using morvaine::MorPoint;
using morvaine::ParameterList;
using morvaine::Pen;
using morvaine::PolyEdge;
using morvaine::PolyPoint;
using morvaine::String;

// Checks how single values become script text: numbers, coordinates, polygon edges, text literals
// and attributes. The plain tests compare what one writer call leaves in a buffer, while the
// fixture's tests mostly go through Statement, which writes an attribute through an
// AttributeParameterMap. The map carries state from call to call, namely the rows given to
// attributes and the value last written, so the order of the writes in a test matters, and a case
// that must start afresh makes its own map.
class GDLWriter : public librarytest::LibraryFixture {
protected:
    // A filled host polygon of pen 0 with the fill pen.
    static API_PrimPoly PolygonOfFillPen(int16_t fillPen)
    {
        API_PrimPoly record{};
        record.head.typeID = acapi::kPrimPolygon;
        record.ltypeInd = 1;
        record.fillPen = fillPen;
        record.solid = true;
        return record;
    }
    // The closed unit square.
    static morvaine::MorPolygon Square()
    {
        morvaine::MorPolygon square(4, 0, true);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
            square.push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, square.GetNewVertexId()));
        return square;
    }
    // A surface of the host's table at the index.
    void PutSurface(int16_t index, const std::string& name)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrSurface, name);
        // MakeRecord is given no index, and a Finish names its surface by index, so it is set
        // before the record is put.
        record.header.index = index;
        host_.Attributes().Put(record);
    }
};

// The attribute written as a statement through the map, with skipIfUnchanged.
std::string Statement(morvaine::Attribute& attribute, AttributeParameterMap& map, int32_t penSlot = 0,
                      bool skipIfUnchanged = true)
{
    return Written([&](DataBufferOut& out) {
        // The last argument asks for the whole statement, keyword and line end; false leaves the
        // bare value for use inside another statement. An attribute that is skipped or has no
        // value to write gives an empty string.
        morvaine::WriteGDLAttribute(attribute, out, map, 0, penSlot, skipIfUnchanged, true);
    });
}

// Rounding to 0.00001 comes first: 0.123456 becomes 0.12346 although six digits would hold it, and
// -0.000004 becomes 0 without a sign. Six significant digits come second, so 1.234567 ends as
// 1.23457, and 1234567 as 1.23457e+006 with a three-digit exponent.
TEST(GDLNumbers, AreRoundedToTheStepThenWrittenWithSixDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},          {1.234567, "1.23457"},     {0.000004, "0"},      {0.0001, "0.0001"},
        {0.00001, "1e-005"},   {1234567.0, "1.23457e+006"}, {1.000004, "1"},      {0.123456, "0.12346"},
        {-2.5, "-2.5"},        {-0.000004, "0"},          {100.0, "100"},       {0.999996, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLNumber(out, c.value); }), c.text);
    }
    EXPECT_EQ(Written([](DataBufferOut& out) { morvaine::WriteGDLAngle(out, M_PI / 2); }), "90");
    EXPECT_EQ(Written([](DataBufferOut& out) { morvaine::WriteGDLAngle(out, -M_PI); }), "-180");
}

// 1.5 + 10 gives 11.5 and -2 + 20 gives 18; the 2D form drops the z. No space or line end follows
// the closing comma.
TEST(GDLCoordinates, AddTheOffsetAndMayEndInAComma)
{
    const MorPoint point(1.5, -2.0, 3.0);
    const MorPoint offset(10.0, 20.0, 30.0);
    EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLCoordinate2D(out, point, offset, false); }),
              "11.5, 18");
    EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLCoordinate2D(out, point, MorPoint(), true); }),
              "1.5, -2,");
    EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLCoordinate3D(out, point, offset, true); }),
              "11.5, 18, 33,");
}

// A straight edge writes its end point, (0, 1) here. A curved one writes the centre of its arc,
// then 0 and the angle in degrees. From (1, 0) to (0, 1) a counter-clockwise quarter turn has its
// centre at (0, 0) and a clockwise one at (1, 1), so the sign of the angle changes both lines. An
// angle of 0.000005 still counts as straight.
TEST(GDLPolyEdges, AreWrittenAsOneTripletWhenStraightAndTwoWhenCurved)
{
    const struct {
        const char* name;
        double arcAngle;
        MorPoint offset;
        uint16_t indent;
        bool trailingComma;
        const char* text;
        int32_t triplets;
    } cases[] = {
        {"quarter arc", M_PI / 2, MorPoint(), 0, false, "0, 0, 901,\n0, 90, 4001\n", 2},
        {"quarter arc, indented, continued", M_PI / 2, MorPoint(), 1, true, "\t0, 0, 901,\n\t0, 90, 4001,\n", 2},
        {"clockwise quarter arc", -M_PI / 2, MorPoint(), 0, false, "1, 1, 901,\n0, -90, 4001\n", 2},
        {"straight", 0.0, MorPoint(), 0, false, "0, 1, 1\n", 1},
        {"straight within the tolerance", 0.000005, MorPoint(), 0, false, "0, 1, 1\n", 1},
        {"straight, moved, indented, continued", 0.0, MorPoint(10.0, 20.0, 0.0), 2, true, "\t\t10, 21, 1,\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolyEdge edge(MorPoint(1.0, 0.0, 0.0), PolyPoint(MorPoint(0.0, 1.0, 0.0), c.arcAngle, 0));
        int32_t triplets = 0;
        EXPECT_EQ(Written([&](DataBufferOut& out) {
                      triplets = morvaine::WriteGDLPolyEdge(out, edge, c.offset, c.indent, c.trailingComma);
                  }),
                  c.text);
        // The returned count has to match the triplets in the text, because a polygon statement
        // declares how many values it takes, as in get(18) for 6 triplets.
        EXPECT_EQ(triplets, c.triplets);
    }
}

// A text literal must end where the text ends: a delimiter or a line break inside it would end it early
// and make the rest of the text script statements.
TEST(GDLTextLiterals, AlwaysEndWhereTheTextEnds)
{
    // A piece runs on until it would hold both kinds of quote, and is delimited by a kind it does
    // not hold, double quotes by preference. So a'b"c'd is cut before the double quote and before
    // the second apostrophe, giving three pieces joined by +. A carriage return and a line feed
    // side by side, in either order, make one space; two line feeds make two.
    const struct {
        const char* name;
        const char* text;
        const char* literal;
    } cases[] = {
        {"plain", "Clause 4.2", "\"Clause 4.2\""},
        {"empty", "", "\"\""},
        {"an apostrophe alone", "it's", "\"it's\""},
        {"a double quote", "a 12\" board", "'a 12\" board'"},
        {"both", "12\" isn't", "'12\" isn' + \"'t\""},
        {"both, apostrophe first", "it's 12\"", "\"it's 12\" + '\"'"},
        {"both, several pieces", "a'b\"c'd", "\"a'b\" + '\"c' + \"'d\""},
        {"line breaks of every kind", "a\r\nb\nc\rd\n\re", "\"a b c d e\""},
        {"two breaks in a row", "a\n\nb", "\"a  b\""},
        {"a break and a double quote", "x\ny\"", "'x y\"'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLTextLiteral(out, c.text); }), c.literal);
    }
}

TEST_F(GDLWriter, APenBoundToAnArrayIsWrittenByItsRowAndOnlyWhenItChanges)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    // Mode 0 with a name binds slot 0 to an array parameter: pen 3 takes the first row and the
    // script reads pens[1].
    map.SetPenBinding(0, "pens", String(), 0);
    Pen pen = PenOf(3);
    EXPECT_EQ(Statement(pen, map), "pen pens[1]\n");
    // The map remembers the pen last written, so the same pen again writes nothing.
    EXPECT_EQ(Statement(pen, map), "");
    morvaine::LineStyle lineType(AttributeIndex(1));
    EXPECT_EQ(Statement(lineType, map), "line_type 1\n");

    ASSERT_EQ(list.GetCount(), 1u);
    auto* pens = dynamic_cast<morvaine::PenParameter*>(list.GetAt(0));
    ASSERT_NE(pens, nullptr);
    EXPECT_STREQ(pens->GetName().GetCString(), "pens");
    EXPECT_TRUE(pens->IsArray());
    EXPECT_EQ(pens->GetValues(), std::vector<int16_t>{3});

    Pen other = PenOf(5);
    EXPECT_EQ(Statement(other, map), "pen pens[2]\n");
    // Pen 3 goes back to the row it already has. It is written again because pen 5 came between.
    EXPECT_EQ(Statement(pen, map), "pen pens[1]\n");
}

TEST_F(GDLWriter, SkippingUnchangedPensLeavesOutOnlyRepeats)
{
    // A pen is compared with the one written just before it, not with all earlier ones, so 3 after
    // 4 is written again.
    const struct {
        const char* name;
        std::vector<int16_t> pens;
        const char* text;
    } cases[] = {
        {"3, 3", {3, 3}, "pen 3\n"},
        {"3, 4, 3", {3, 4, 3}, "pen 3\npen 4\npen 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new map for each case, because it remembers the last pen: with a shared one the first
        // "pen 3" of the second case would be left out as a repeat.
        AttributeParameterMap map(nullptr);
        std::string text;
        for (int16_t index : c.pens) {
            Pen pen = PenOf(index);
            text += Statement(pen, map);
        }
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(GDLWriter, AStatementIsWrittenOnlyWithAValue)
{
    // Mode -4 writes no statement and mode -3 writes the index, both in spite of the name given.
    const struct {
        const char* name;
        uint8_t kind;
        int16_t index;
        const char* binding;
        int32_t mode;
        const char* text;
    } cases[] = {
        {"a fill without a binding", morvaine::Fill::kTypeCode, 4, "", 0, "fill 4\n"},
        {"a line type never written", morvaine::LineStyle::kTypeCode, 4, "lines", -4, ""},
        {"a pen of index 0", Pen::kTypeCode, 0, "", 0, ""},
        {"a pen of a literal slot, though named", Pen::kTypeCode, 2, "pens", -3, "pen 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterList list;
        AttributeParameterMap map(&list);
        map.SetBinding(c.kind, c.binding, String(), c.mode, 0);
        std::unique_ptr<morvaine::Attribute> attribute;
        if (c.kind == Pen::kTypeCode)
            attribute = std::make_unique<Pen>(PenOf(c.index));
        else if (c.kind == morvaine::Fill::kTypeCode)
            attribute = std::make_unique<morvaine::Fill>(AttributeVuve(c.index, c.kind, nullptr));
        else
            attribute = std::make_unique<morvaine::LineStyle>(AttributeIndex(c.index));
        // Skipping is off, so an empty text comes from the value or the mode and not from a
        // repeat.
        EXPECT_EQ(Statement(*attribute, map, 0, false), c.text);
        // Neither "lines" nor "pens" became a parameter: these modes keep the attribute out of the
        // list.
        EXPECT_EQ(list.GetCount(), 0u);
    }
}

TEST_F(GDLWriter, ASurfaceIsWrittenByItsNameWhenItHasOne)
{
    // The surfaces are in the host's table before the Finish objects are made. A name is quoted
    // like a text literal, so the one with double quotes in it comes out in single quotes.
    PutSurface(7, "Glass");
    PutSurface(8, "");
    PutSurface(9, "Say \"when\"");
    AttributeParameterMap map(nullptr);
    morvaine::Finish glass(AttributeIndex(7));
    morvaine::Finish unnamed(AttributeIndex(8));
    morvaine::Finish quoted(AttributeIndex(9));
    EXPECT_EQ(Statement(glass, map), "material \"Glass\"\n");
    EXPECT_EQ(Statement(unnamed, map), "material 8\n");
    EXPECT_EQ(Statement(quoted, map), "material 'Say \"when\"'\n");
}

// An attribute of index 0 is no attribute: it goes to no parameter, where its 0 would mark a row the
// next attribute takes over. As a statement it writes nothing; inside a statement its index.
TEST_F(GDLWriter, AnAttributeOfIndexZeroGoesToNoParameter)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    map.SetPenBinding(0, "pens", String(), morvaine::kAttributeArray);
    Pen none = PenOf(0);
    Pen five = PenOf(5);
    EXPECT_EQ(Statement(none, map), "");
    // Pen 5 gets the first row, which shows that pen 0 took none before it.
    EXPECT_EQ(Statement(five, map), "pen pens[1]\n");
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(dynamic_cast<morvaine::PenParameter&>(*list.GetAt(0)).GetValues(), std::vector<int16_t>{5});

    // A filled polygon of fill pen 0, its pens bound to an array: the 0 stands in the statement.
    map.SetPenBinding(2, "fillPens", String(), morvaine::kAttributeArray);
    // Slots 2 and 3 share one array name, and with both pens 0 not even that parameter is made.
    map.SetPenBinding(3, "fillPens", String(), morvaine::kAttributeArray);
    const morvaine::PrimitivePolygon filled(PolygonOfFillPen(0), Square(), AttributeIndex(0), true, false);
    const std::string polygon = Written([&](DataBufferOut& out) { filled.Write2D(out, &map, MorPoint(), 0); });
    EXPECT_NE(polygon.find("poly2_b 6, 2, 0, 0, get(18)\n"), std::string::npos) << polygon;
    EXPECT_EQ(list.Find("fillPens"), nullptr);

    // A hatch without fill, fills bound to an array: no fill statement.
    map.SetFillBinding("fills", String(), morvaine::kAttributeArray);
    // Only the pen is set; the rest of the record stays 0, the fill with it.
    API_PrimHatchBorder noFill{};
    noFill.fillPen = 2;
    const morvaine::PrimitiveHatch hatch(PolygonOfFillPen(1), noFill, Square(), true, false);
    const std::string hatched = Written([&](DataBufferOut& out) { hatch.Write2D(out, &map, MorPoint(), 0); });
    // The space after "fill" keeps the name fillPens, still bound to slots 2 and 3, from matching.
    EXPECT_EQ(hatched.find("fill "), std::string::npos) << hatched;
    EXPECT_EQ(list.Find("fills"), nullptr);
}

// Surfaces of the 3D window's model have index 0 and names: each is written by its name, and two of
// them are not taken for one.
TEST_F(GDLWriter, SurfacesOfIndexZeroAreToldByTheirNames)
{
    ModelerAPI::MaterialData oak;
    oak.name = GS::UniString("Oak");
    ModelerAPI::MaterialData glass;
    glass.name = GS::UniString("Glass");
    morvaine::Finish first{standin::MakeMaterial(oak)};
    morvaine::Finish second{standin::MakeMaterial(glass)};
    morvaine::Finish again{standin::MakeMaterial(oak)};
    // The test proves something only if the index really is 0; with indices of their own the
    // surfaces could be told apart without their names.
    ASSERT_EQ(first.GetIndex().GetIndex(), 0);
    AttributeParameterMap map(nullptr);
    EXPECT_EQ(Statement(first, map), "material \"Oak\"\n");
    EXPECT_EQ(Statement(again, map), "") << "the same surface";
    EXPECT_EQ(Statement(second, map), "material \"Glass\"\n");
    EXPECT_EQ(Statement(again, map), "material \"Oak\"\n");
}

// An argument of another statement is never left empty: "poly2_b 6, 3, , , get(18)" is no script.
TEST_F(GDLWriter, InsideAStatementAValueIsNeverEmpty)
{
    // Where the same pen would write no statement, for index 0 or a slot of mode -4, the bare
    // value falls back to the index. The indentation goes before it, and no keyword or line end is
    // added.
    const struct {
        const char* name;
        int16_t index;
        const char* binding;
        int32_t mode;
        uint16_t indent;
        const char* text;
    } cases[] = {
        {"pen 0", 0, "", 0, 0, "0"},
        {"pen 0, indented", 0, "", 0, 2, "\t\t0"},
        {"a pen of a slot never written", 5, "fillPens", -4, 1, "\t5"},
        {"a pen bound to a parameter", 5, "fillPens", 0, 1, "\tfillPens[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterList list;
        AttributeParameterMap map(&list);
        map.SetPenBinding(2, c.binding, String(), c.mode);
        Pen pen = PenOf(c.index);
        EXPECT_EQ(Written([&](DataBufferOut& out) {
                      EXPECT_TRUE(morvaine::WriteGDLAttribute(pen, out, map, c.indent, 2, false, false));
                  }),
                  c.text);
    }

    // The index written for want of a value is no record of the script's: the pen statement after it
    // is not left out.
    AttributeParameterMap map(nullptr);
    map.SetPenBinding(2, String(), String(), -4);
    Pen three = PenOf(3);
    EXPECT_EQ(Written([&](DataBufferOut& out) { morvaine::WriteGDLAttribute(three, out, map, 0, 2, false, false); }),
              "3");
    // Skipping is on here, so this text appears only because the bare 3 above was not remembered
    // as the last pen.
    EXPECT_EQ(Statement(three, map, 0), "pen 3\n");
}

}  // namespace
