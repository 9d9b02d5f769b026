// An element's shape primitives read from the stand-in host: each kind of host primitive becomes its
// drawing primitive with the host's values, hatches come from the polygons inside a hatch border, lines of
// a hatch pattern are kept only when asked for, and an exception while a primitive is made ends the
// stream without reaching the host.
#include "framework/element/ShapePrimitives.h"

#include "tests/project/ProjectTesting.h"
#include "tests/support/TestProductHooks.h"
#include "framework/element/ElementLayer.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/library/PrimitiveArc.h"
#include "framework/library/PrimitiveDistortedHatch.h"
#include "framework/library/PrimitiveHatch.h"
#include "framework/library/PrimitiveLine.h"
#include "framework/library/PrimitivePoint.h"
#include "framework/library/PrimitivePolygon.h"
#include "framework/library/PrimitiveText.h"
#include "framework/project/Plan.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Angles.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ShapePrimitives.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ShapePrims.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace shapeprimitivestest {
namespace {

using morvaine::PrimitiveList;
using sim::ShapePrimitive;

constexpr int32_t kLineType = 5;

// "kind: the 2D text", written with a map of its own, so that the attributes show.
std::string Describe(const morvaine::Primitive& primitive)
{
    const char* kind = "primitive";
    if (dynamic_cast<const morvaine::PrimitiveDistortedHatch*>(&primitive) != nullptr)
        kind = "distorted hatch";
    else if (dynamic_cast<const morvaine::PrimitiveHatch*>(&primitive) != nullptr)
        kind = "hatch";
    else if (dynamic_cast<const morvaine::PrimitivePolygon*>(&primitive) != nullptr)
        kind = "polygon";
    else if (dynamic_cast<const morvaine::PrimitiveText*>(&primitive) != nullptr)
        kind = "text";
    else if (dynamic_cast<const morvaine::PrimitiveArc*>(&primitive) != nullptr)
        kind = "arc";
    else if (dynamic_cast<const morvaine::PrimitiveLine*>(&primitive) != nullptr)
        kind = "line";
    else if (dynamic_cast<const morvaine::PrimitivePoint*>(&primitive) != nullptr)
        kind = "point";
    morvaine::String text;
    {
        morvaine::DataBufferOut out(text);
        morvaine::AttributeParameterMap map(nullptr);
        EXPECT_TRUE(primitive.Write2D(out, &map, morvaine::MorPoint(), 0));
        EXPECT_TRUE(primitive.Write3D(out, &map, morvaine::MorPoint(), 0)) << "written in 2D only";
    }
    return std::string(kind) + ": " + text.GetCString();
}

std::vector<std::string> Describe(const PrimitiveList& primitives)
{
    std::vector<std::string> described;
    for (const std::shared_ptr<morvaine::Primitive>& primitive : primitives)
        described.push_back(Describe(*primitive));
    return described;
}

API_PrimHatchBorder Hatch(int32_t orientation)
{
    API_PrimHatchBorder hatch{};
    hatch.fillPen = 2;
    hatch.backgroundPen = 3;
    hatch.fillIndex = 6;
    hatch.hasContour = true;
    hatch.orientation.type = orientation;
    hatch.orientation.origo = {1.0, 2.0};
    hatch.orientation.xAxis = {1.0, 0.0};
    hatch.orientation.yAxis = {0.0, 1.0};
    return hatch;
}

const std::vector<std::vector<API_Coord>> kUnitSquare = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// The unit square as the polygon memo reads it back: from the host's second vertex on.
const std::string kUnitSquareList = "put 1, 0, 1,\n\t1, 1, 1,\n\t0, 1, 1,\n\t0, 0, 1,\n\t1, 0, 1,\n\t0, 0, 700\n";

class ShapePrimitives : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        readerBefore_ = morvaine::GetShapePrimitivesReader();
        morvaine::InstallElementLayer();
        guid_ = AddElement(5);
    }
    void TearDown() override
    {
        morvaine::InstallShapePrimitivesReader(readerBefore_);
        ProjectFixture::TearDown();
    }

    void Draw(std::vector<ShapePrimitive> drawing) { host_.ShapePrimitives().Set(guid_.GetHostGuid(), std::move(drawing)); }
    // Any element kind reads its drawing alike.
    bool Read(PrimitiveList& primitives, bool includeHatchLines = false)
    {
        morvaine::ProxyElem element(API_Element(), morvaine::ElementVuve(guid_, TheProject().GetPlan()));
        return element.GetShapePrimitives(primitives, includeHatchLines);
    }

    morvaine::Guid guid_;

private:
    morvaine::ShapePrimitivesReader readerBefore_ = nullptr;
};

TEST_F(ShapePrimitives, EachHostPrimitiveBecomesItsDrawingPrimitive)
{
    ShapePrimitive line = ShapePrimitive::Line({0, 0}, {1, 0}, 2, kLineType);
    line.record.head.drawIndex = 7;
    ShapePrimitive triangle = ShapePrimitive::Triangle({0, 0}, {1, 0}, {0, 1}, true, 4);
    Draw({
        ShapePrimitive::Hotspot({1, 2}, 3),
        line,
        ShapePrimitive::Arc({0, 0}, 1.0, 0.0, morvaine::kPi / 2),
        ShapePrimitive::Text({1, 1}, "eight", u"sixteen"),
        ShapePrimitive::Text({1, 1}, "eight"),
        // A polyline of one coordinate is a hotspot with pen 1, whatever its own pen.
        ShapePrimitive::PolyLine({{5, 5}}, {}, 3),
        // Of two coordinates, a line unless the edge is bent by more than the tolerance.
        ShapePrimitive::PolyLine({{0, 0}, {1, 0}}, {{1, 2, 1e-6}}, 2, kLineType),
        ShapePrimitive::PolyLine({{0, 0}, {2, 0}}, {{1, 2, morvaine::kPi}}),
        // Of more, an open path whose vertices take the angles of the arcs ending at them.
        ShapePrimitive::PolyLine({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}}, {{4, 5, morvaine::kPi}}),
        triangle,
        ShapePrimitive::Polygon({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}),
        ShapePrimitive::Polygon({{{0, 0}, {3, 0}}}),
        ShapePrimitive::Marker(acapi::kPrimPicture),
    });
    // The floor plan is made current for the call.
    host_.Databases().MakeCurrent(*host_.Databases().Make(acapi::kDatabaseSection, "A"));

    PrimitiveList primitives;
    ASSERT_TRUE(Read(primitives));
    EXPECT_EQ(&host_.Databases().GetCurrent(), &host_.Databases().GetPlan());
    EXPECT_EQ(Describe(primitives),
              (std::vector<std::string>{
                  "point: pen 3\nhotspot2 1, 2\n",
                  "line: pen 2\nline_type 5\nline2 0, 0, 1, 0\n",
                  "arc: pen 1\nline_type 1\narc2 0, 0, 1, 0, 90\n",
                  "text: pen 1\nline_type 1\ntext2 1, 1, \"sixteen\"\n",
                  "text: pen 1\nline_type 1\ntext2 1, 1, \"eight\"\n",
                  "point: pen 1\nhotspot2 5, 5\n",
                  "line: pen 2\nline_type 5\nline2 0, 0, 1, 0\n",
                  "arc: pen 1\nline_type 1\narc2 1, 0, 1, 180, 360\n",
                  "polygon: put 0, 0, 1,\n\t1, 0, 1,\n\t1, 1, 1,\n\t0, 1, 1,\n\t0, 1.5, 901,\n\t0, 180, 4001\n"
                  "pen 1\nline_type 1\npoly2_a 6, 1, 1, get(18)\n",
                  "polygon: put 0, 0, 1,\n\t1, 0, 1,\n\t0, 1, 1,\n\t0, 0, 1,\n\t0, 0, 700\n"
                  "pen 4\nline_type 1\npoly2_b 5, 3, 4, 4, get(15)\n",
                  "polygon: put 4, 0, 1,\n\t4, 4, 1,\n\t0, 4, 1,\n\t0, 0, 1,\n\t4, 0, 1,\n\t4, 0, -1,\n"
                  "\t2, 1, 1,\n\t2, 2, 1,\n\t1, 2, 1,\n\t1, 1, 1,\n\t2, 1, 1,\n\t2, 1, -1\n"
                  "pen 1\nline_type 1\npoly2_a 12, 1, 1, get(36)\n",
                  // A polygon of two vertices is a line, in the order the memo reads them.
                  "line: pen 1\nline_type 1\nline2 3, 0, 0, 0\n",
              }));
    EXPECT_EQ(primitives[1]->drawIndex, 7);
    EXPECT_EQ(primitives[5]->drawIndex, 0);
}

TEST_F(ShapePrimitives, PolygonsInsideAHatchBorderAreHatches)
{
    Draw({
        ShapePrimitive::HatchBorderBegin(Hatch(0)),
        ShapePrimitive::Polygon(kUnitSquare),
        ShapePrimitive::Marker(acapi::kPrimHatchBorderEnd),
        ShapePrimitive::HatchBorderBegin(Hatch(1)),
        ShapePrimitive::Polygon(kUnitSquare),
        ShapePrimitive::Marker(acapi::kPrimHatchBorderEnd),
        // Outside a border, or inside one without a record, a polygon is a polygon.
        ShapePrimitive::Polygon(kUnitSquare),
        ShapePrimitive::HatchBorderBegin(std::nullopt),
        ShapePrimitive::Polygon(kUnitSquare),
    });
    PrimitiveList primitives;
    ASSERT_TRUE(Read(primitives));
    const std::string plain = "polygon: " + kUnitSquareList + "pen 1\nline_type 1\npoly2_a 6, 1, 1, get(18)\n";
    EXPECT_EQ(Describe(primitives),
              (std::vector<std::string>{
                  "hatch: " + kUnitSquareList + "pen 1\nline_type 1\nfill 6\npoly2_b 6, 3, 2, 3, get(18)\n",
                  "distorted hatch: " + kUnitSquareList +
                      "pen 1\nline_type 1\nfill 6\npoly2_b{5} 6, 3, 1, 8,\n\t2, 3,\n\t1, 2,\n\t1, 0, 0, 1,\n\t0,\n"
                      "\tget(18)\n",
                  plain,
                  plain,
              }));
    std::vector<bool> borders;
    for (const std::shared_ptr<morvaine::Primitive>& primitive : primitives)
        borders.push_back(primitive->isHatchBorder);
    EXPECT_EQ(borders, (std::vector<bool>{true, true, false, true}));
}

TEST_F(ShapePrimitives, LinesOfAHatchPatternAreKeptOnlyWhenAskedFor)
{
    Draw({
        ShapePrimitive::Marker(acapi::kPrimHatchLinesBegin),
        ShapePrimitive::Line({0, 0}, {1, 0}),
        ShapePrimitive::Marker(acapi::kPrimHatchLinesEnd),
        ShapePrimitive::Line({0, 1}, {1, 1}),
    });
    PrimitiveList without;
    ASSERT_TRUE(Read(without));
    ASSERT_EQ(without.size(), 1u);
    EXPECT_FALSE(without[0]->isHatchLine);

    PrimitiveList with;
    ASSERT_TRUE(Read(with, true));
    ASSERT_EQ(with.size(), 2u);
    EXPECT_TRUE(with[0]->isHatchLine);
    EXPECT_FALSE(with[1]->isHatchLine);
}

TEST_F(ShapePrimitives, AFailureEndsTheStreamAndAnswersFalse)
{
    Draw({ShapePrimitive::Hotspot({0, 0}), ShapePrimitive::Text({0, 0}, "text"), ShapePrimitive::Hotspot({1, 0})});
    PrimitiveList primitives;
    ASSERT_TRUE(Read(primitives));

    // The text's copy cannot be made: the exception stays in the callback, which stops the stream.
    primitives.clear();
    standin::FailAllocations(1);
    EXPECT_FALSE(Read(primitives));
    EXPECT_EQ(primitives.size(), 1u) << "what came before the failure stays";
    EXPECT_EQ(testsupport::Hooks().internalErrorAlerts, 1);

    // Outside a read the callback asks the host to stop.
    API_PrimHead head{};
    head.typeID = acapi::kPrimPoint;
    EXPECT_EQ(morvaine::ShapePrimsCallback(&head, nullptr, nullptr, nullptr), acapi::kErrStopShapePrimitives);

    // A host that refuses the element.
    host_.FailCall(sim::Family::Element, acapi::kElementShapePrims, acapi::kErrBadParameter);
    EXPECT_FALSE(Read(primitives));
}

}  // namespace
}  // namespace shapeprimitivestest
