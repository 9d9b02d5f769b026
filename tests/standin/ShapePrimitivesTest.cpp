// The 2D drawings of elements in the simulated host: the stream handed to the callback with each kind's
// data, the stop answer, the calls it refuses, and the drawings the project file does not keep.
#include "standin/sim/ShapePrimitives.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ShapePrims.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace shapeprims {
namespace {

using sim::ShapePrimitive;

// What the callback was handed, one line per primitive.
std::vector<std::string>& Seen()
{
    // A function-local static outlives a single test, so SetUp has to clear it; otherwise lines of
    // an earlier test would stay in front of the new ones.
    static std::vector<std::string> seen;
    return seen;
}
// The callback's answer from the primitive of this position on (1-based; 0: never).
size_t& StopAt()
{
    // Record compares this with the number of lines after adding its own, which is at least 1, so
    // 0 can never match.
    static size_t stopAt = 0;
    return stopAt;
}

// std::to_string writes six decimals, so the closing zeros are cut and then a bare point: 0.5 goes
// from "0.500000" to "0.5", and 4 from "4.000000" over "4." to "4".
std::string Number(double value)
{
    std::string text = std::to_string(value);
    // The search stops at the decimal point at the latest, so zeros of the whole part stay: 10
    // becomes "10." here, not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string Point(const API_Coord& coord) { return "(" + Number(coord.x) + " " + Number(coord.y) + ")"; }

// Stream passes this as the callback unless told otherwise. The head's typeID decides what the
// three untyped pointers mean and which larger record the head begins, so each cast below holds
// only within its own case.
GSErrCode Record(const API_PrimHead* head, const void* par1, const void* par2, const void* par3)
{
    std::string line = std::to_string(head->typeID) + " pen " + std::to_string(head->pen);
    switch (head->typeID) {
    case acapi::kPrimText:
        line += " \"" + std::string(static_cast<const char*>(par1)) + "\"";
        if (par2 != nullptr)
            line += " u\"" + GS::UniString(static_cast<const GS::UniChar*>(par2)).ToCStr() + "\"";
        break;
    case acapi::kPrimPolyLine: {
        const auto& record = *reinterpret_cast<const API_PrimPolyLine*>(head);
        const auto* coords = static_cast<const API_Coord*>(par1);
        // Coordinates count from 1: entry 0 is skipped and entry nCoords is still read. The arcs
        // further down are read from entry 0 instead.
        for (int32_t k = 1; k <= record.nCoords; ++k)
            line += " " + Point(coords[k]);
        if (par3 != nullptr)
            line += " arcs " + std::to_string(record.nArcs) + ": " +
                    Number(static_cast<const API_PolyArc*>(par3)[0].arcAngle);
        break;
    }
    case acapi::kPrimPolygon: {
        const auto& record = *reinterpret_cast<const API_PrimPoly*>(head);
        // A polygon's coordinates and contour ends arrive as handles, pointers to pointers, so
        // they need one dereference more than the plain array of a polyline.
        const auto* coords = *static_cast<const API_Coord* const*>(par1);
        const auto* ends = *static_cast<const int32_t* const*>(par2);
        line += " " + std::to_string(record.nCoords) + " coords " + std::to_string(record.nSubPolys) + " ends";
        for (int32_t k = 1; k <= record.nCoords; ++k)
            line += " " + Point(coords[k]);
        // An end is the place of a contour's last coordinate. Two triangles, each closed by its
        // first vertex, take 4 coordinates apiece and give the ends 4 and 8.
        for (int32_t c = 1; c <= record.nSubPolys; ++c)
            line += " " + std::to_string(ends[c]);
        line += par3 == nullptr ? " no arcs" : " arcs";
        break;
    }
    case acapi::kPrimHatchBorderBegin:
        line += par1 != nullptr
                    ? " fill " + std::to_string(static_cast<const API_PrimHatchBorder*>(par1)->fillIndex)
                    : " no record";
        break;
    default:
        // Kinds without a case of their own are expected to bring no data; if one did, the added
        // words would break the comparison with the expected line.
        if (par1 != nullptr || par2 != nullptr || par3 != nullptr)
            line += " with data";
        break;
    }
    Seen().push_back(line);
    // The line is added before the count is compared, so the primitive that gets the stop answer
    // is itself in the list.
    return Seen().size() == StopAt() ? acapi::kErrStopShapePrimitives : acapi::kNoError;
}

class ShapePrimitivesOfElements : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        Seen().clear();
        StopAt() = 0;
        line_ = Make();
    }
    // The host writes the new element's guid into the record's header, and that is the handle the
    // tests draw by.
    GS::Guid Make()
    {
        API_Element record;
        record.header.typeID = 5;
        record.header.layer = 1;
        EXPECT_EQ(ACAPI_Element_Create(&record, nullptr), acapi::kNoError);
        return record.header.guid;
    }
    // Only the guid is filled in, so the host has to find the element by it alone.
    GSErrCode Stream(const GS::Guid& guid, ShapePrimsProc proc = &Record)
    {
        API_Elem_Head head{};
        head.guid = guid;
        return ACAPI_Element_ShapePrims(head, proc);
    }

    GS::Guid line_;
};

TEST_F(ShapePrimitivesOfElements, TheCallbackGetsEachPrimitiveWithItsKindsData)
{
    API_PrimHatchBorder hatch{};
    hatch.fillIndex = 7;
    // One primitive for each way Record reads its data, including a text with and without its
    // 16-bit form and a hatch border with and without its record.
    host_.ShapePrimitives().Set(
        line_, {ShapePrimitive::Hotspot({1, 2}, 3), ShapePrimitive::Text({0, 0}, "plain"),
                ShapePrimitive::Text({0, 0}, "eight", u"sixteen"),
                ShapePrimitive::PolyLine({{0, 0}, {1, 0}}, {{1, 2, 0.5}}), ShapePrimitive::HatchBorderBegin(hatch),
                ShapePrimitive::Polygon({{{0, 0}, {4, 0}, {4, 4}}, {{1, 1}, {2, 1}, {2, 2}}}),
                ShapePrimitive::Marker(acapi::kPrimHatchBorderEnd),
                ShapePrimitive::HatchBorderBegin(std::nullopt)});

    ASSERT_EQ(Stream(line_), acapi::kNoError);
    EXPECT_EQ(Seen(), (std::vector<std::string>{
                          "1 pen 3",
                          "4 pen 1 \"plain\"",
                          "4 pen 1 \"eight\" u\"sixteen\"",
                          // Counted from 1, with the host's counts.
                          "5 pen 1 (0 0) (1 0) arcs 1: 0.5",
                          "10 pen 1 fill 7",
                          // Each contour closed by its first vertex; the ends of both.
                          "7 pen 1 8 coords 2 ends (0 0) (4 0) (4 4) (0 0) (1 1) (2 1) (2 2) (1 1) 4 8 no arcs",
                          "11 pen 1",
                          "10 pen 1 no record",
                      }));
}

TEST_F(ShapePrimitivesOfElements, TheCallbacksStopAnswerEndsTheStreamAndIsTheAnswer)
{
    host_.ShapePrimitives().Set(line_, {ShapePrimitive::Hotspot({0, 0}), ShapePrimitive::Hotspot({1, 0}),
                                        ShapePrimitive::Hotspot({2, 0})});
    // Three hotspots are set and the second gets the stop answer, so a count of 2 shows that the
    // third was not handed over.
    StopAt() = 2;
    EXPECT_EQ(Stream(line_), acapi::kErrStopShapePrimitives);
    EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(ShapePrimitivesOfElements, OnlyAnElementOfTheCurrentDatabaseIsDrawn)
{
    host_.ShapePrimitives().Set(line_, {ShapePrimitive::Hotspot({0, 0})});
    // An element without a drawing draws nothing.
    EXPECT_EQ(Stream(Make()), acapi::kNoError);
    // An empty guid and a missing callback are both refused as bad parameters, unlike the element
    // without a drawing, which succeeds with nothing to hand over.
    EXPECT_EQ(Stream(GS::Guid()), acapi::kErrBadParameter);
    EXPECT_EQ(Stream(line_, nullptr), acapi::kErrBadParameter);

    sim::Database* section = host_.Databases().Make(acapi::kDatabaseSection, "A");
    ASSERT_NE(section, nullptr);
    // The line was made on the floor plan, so with the section current the same guid is refused.
    host_.Databases().MakeCurrent(*section);
    EXPECT_EQ(Stream(line_), acapi::kErrBadParameter);
    // None of the calls so far may have reached the callback, neither the refused ones nor the one
    // for the element without a drawing.
    EXPECT_TRUE(Seen().empty());
    // The drawing outlasts the change of database: back on the plan, its single hotspot is handed
    // over.
    host_.Databases().MakeCurrent(host_.Databases().GetPlan());
    EXPECT_EQ(Stream(line_), acapi::kNoError);
    EXPECT_EQ(Seen().size(), 1u);
}

}  // namespace
}  // namespace shapeprims
