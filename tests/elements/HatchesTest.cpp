// Fills and hotspots: a fill's closed polygon, its fill, pens, line type and text style by part, its
// quantities as the host answers them, and a hotspot's point.
#include "tests/elements/DraftingTesting.h"
#include "framework/elements/Hatch.h"
#include "framework/elements/Hotspot.h"
#include "framework/elements/PolyLine.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/Pen.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Element.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

namespace hatchestest {
namespace {

using morvaine::AttributeVuve;
using morvaine::Hatch;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;

morvaine::Pen PenOf(int16_t index) { return morvaine::Pen(AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr)); }

// The first GetIndex gives the AttributeIndex, the second the plain number in it, so these checks
// compare the number alone.
int16_t IndexOf(const morvaine::Attribute& attribute) { return attribute.GetIndex().GetIndex(); }

// An open square with a square hole.
std::unique_ptr<MorPolygon> OpenSquareWithHole()
{
    // The outer contour is left open on purpose, so that closing it falls to the Hatch built from
    // it.
    auto square = std::make_unique<MorPolygon>(4, 1, false);
    // Only the first entry spells std::pair: the list's element type is deduced from it, and the
    // bare braces after it then convert.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        square->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    // The hole is made closed from the start, unlike the contour around it.
    auto* hole = square->AddHole(new MorPolygon(4, 0, true));
    for (const auto& [x, y] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}})
        hole->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    return square;
}

using Hatches = draftingtest::DraftingFixture;

TEST_F(Hatches, AFillOfAnOpenPolygonIsClosedAndStoredWithItsHoles)
{
    Hatch hatch(OpenSquareWithHole());
    const std::unique_ptr<MorPolygon> polygon = hatch.GetPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->IsClosed());
    EXPECT_EQ(hatch.GetHoleCount(), 1);

    const morvaine::Guid guid = StoreNew(hatch);
    ASSERT_TRUE(guid.IsValid());
    // Each contour repeats its first vertex: 5 + 5 coordinates after the header entry.
    const API_Polygon counts = HostRecord(guid).hatch.poly;
    EXPECT_EQ(counts.nCoords, 10);
    // The outer contour and the hole each count as one.
    EXPECT_EQ(counts.nSubPolys, 2);
    EXPECT_EQ(counts.nArcs, 0);
    const std::unique_ptr<Hatch> read = Read<Hatch>(guid);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetPolygon(), nullptr);
    EXPECT_EQ(read->GetHoleCount(), 1);
    // The hole is taken off: 4 x 4 less 1 x 1 leaves 15.
    EXPECT_DOUBLE_EQ(read->GetPolygon()->GetArea(true, false), 15.0);
}

// A fill or a polyline stored while the host refuses its memo once keeps the host's polygon: the record
// stored goes on counting the coordinates the host keeps, and a new read finds the polygon whole.
TEST_F(Hatches, AStoreWhileThePolygonCannotBeReadKeepsTheHostsPolygon)
{
    const auto path = [] {
        auto open = std::make_unique<MorPolygon>(3, 0, false);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}})
            open->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
        return open;
    };
    // The polygon's count sits in a different part of the record for each kind, so each case
    // brings its own function to fetch it.
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Element> element;
        int32_t (*coordinates)(const API_Element& record);
    };
    // A plain array builds the cases in place; a vector filled from a braced list would have to
    // copy the unique_ptr, which cannot be done.
    Case cases[] = {
        {"a fill", std::make_unique<Hatch>(OpenSquareWithHole()),
         [](const API_Element& record) { return record.hatch.poly.nCoords; }},
        {"a polyline", std::make_unique<morvaine::PolyLine>(path()),
         [](const API_Element& record) { return record.polyLine.poly.nCoords; }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const morvaine::Guid guid = StoreNew(*c.element);
        ASSERT_TRUE(guid.IsValid());
        // Count and polygon are both taken while the host still answers, to compare with what is
        // there after the store.
        const int32_t counted = c.coordinates(HostRecord(guid));
        ASSERT_GT(counted, 0);
        const std::unique_ptr<MorPolygon> held = ReadElement(guid)->GetPolygon();
        ASSERT_NE(held, nullptr);

        std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        read->SetPen(PenOf(5), 1);
        // The refusal is set up only after the element is read and changed. It is good for one
        // request, so an earlier one for the memo would use it up and the store would then run
        // undisturbed.
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(c.coordinates(HostRecord(guid)), counted);
        const std::unique_ptr<MorPolygon> stored = ReadElement(guid)->GetPolygon();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetSize(), held->GetSize());
        // The new pen shows that the store really reached the host; without this check, a store
        // that did nothing would also leave the polygon whole.
        EXPECT_EQ(IndexOf(ReadElement(guid)->GetPen(1)), 5);
    }
}

TEST_F(Hatches, AFillsPartsAreItsContourFillPatternAndBackground)
{
    Hatch hatch(OpenSquareWithHole());
    hatch.SetPen(PenOf(7), 0);
    // A reference into the element's own record, so the checks below see each later change without
    // fetching it again.
    const API_HatchType& record = hatch.GetHostRecord().hatch;
    // Part 0 sets all three pens at once; the separate parts then overwrite them one by one.
    EXPECT_EQ(std::tie(record.pen, record.fillPen, record.backgroundPen), std::make_tuple(7, 7, 7));
    hatch.SetPen(PenOf(2), 1);
    hatch.SetPen(PenOf(3), Hatch::kFillPenPart);
    hatch.SetPen(PenOf(4), Hatch::kBackgroundPenPart);
    // A fill has no part 17: the pens stay 2, 3 and 4, and asking for that part's pen gives index
    // 0.
    hatch.SetPen(PenOf(9), 17);
    EXPECT_EQ(std::tie(record.pen, record.fillPen, record.backgroundPen), std::make_tuple(2, 3, 4));
    // Part 0 names several pens when setting but gives back a single one, the contour's.
    EXPECT_EQ(IndexOf(hatch.GetPen(0)), 2);
    EXPECT_EQ(IndexOf(hatch.GetPen(6)), 3);
    EXPECT_EQ(IndexOf(hatch.GetPen(8)), 4);
    EXPECT_EQ(IndexOf(hatch.GetPen(17)), 0);

    // A fill of index 0 is none, and setting one changes nothing.
    hatch.GetHostRecord().hatch.fill = 0;
    EXPECT_EQ(hatch.GetFill(1), nullptr);
    // The record already holds 0 here, so this checks that setting no fill leaves it at 0.
    hatch.SetFill(morvaine::Fill(AttributeVuve(0, morvaine::Fill::kTypeCode, nullptr)), 1);
    EXPECT_EQ(record.fill, 0);
    hatch.SetFill(morvaine::Fill(AttributeVuve(5, morvaine::Fill::kTypeCode, nullptr)), 1);
    EXPECT_EQ(record.fill, 5);
    ASSERT_NE(hatch.GetFill(0), nullptr);
    EXPECT_EQ(hatch.GetFill(0)->GetIndex().GetIndex(), 5);
    // Part 6 has a pen but no fill of its own, so the answer is null and not the fill of the
    // whole.
    EXPECT_EQ(hatch.GetFill(6), nullptr);

    morvaine::TextStyle style;
    style.SetPenIndex(3);
    style.SetFontIndex(2);
    style.SetSize(4.5);
    hatch.SetTextStyle(style, 1);
    // The style was set by part 1 and is read by part 0: both reach the one text style in the
    // record, while part 6 has none.
    const std::unique_ptr<morvaine::TextStyle> read = hatch.GetTextStyle(0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::tie(record.textStyle.pen, record.textStyle.font), std::make_tuple(3, 2));
    EXPECT_EQ(read->GetFontIndex(), 2);
    EXPECT_EQ(read->GetSize(), 4.5);
    EXPECT_EQ(hatch.GetTextStyle(6), nullptr);

    hatch.SetRecordText(morvaine::String("Concrete blocks, 215 mm"));
    // Of the 23 characters given, the first 15 come back.
    EXPECT_EQ(hatch.GetRecordText(), morvaine::String("Concrete blocks"));
}

TEST_F(Hatches, AFillsQuantitiesAreTheHostsThreeFields)
{
    Hatch hatch(OpenSquareWithHole());
    const morvaine::Guid guid = StoreNew(hatch);
    ASSERT_TRUE(guid.IsValid());
    API_ElementQuantity given;
    given.hatch = API_HatchQuantity{15.0, 4.0, 1.0};
    // The quantities are given to the host after the fill is stored, so the answers below cannot
    // come from the stored record.
    HostElement(guid).SetQuantities(given);
    const std::unique_ptr<Hatch> read = Read<Hatch>(guid);
    ASSERT_NE(read, nullptr);
    // The three getters follow the order of the host's fields, 15, 4 and 1, not the order of their
    // own numbers.
    EXPECT_EQ(read->GetQuantity17(), 15.0);
    EXPECT_EQ(read->GetQuantity25(), 4.0);
    EXPECT_EQ(read->GetQuantity23(), 1.0);
    // A fill the host does not know answers 0.
    EXPECT_EQ(hatch.GetQuantity17(), 15.0);
    // The fill stored above answers 15 just as its read copy does, since storing ties it to the
    // host's element; this one has the same polygon but was not stored.
    Hatch unstored(OpenSquareWithHole());
    EXPECT_EQ(unstored.GetQuantity17(), 0.0);
}

TEST_F(Hatches, AHotspotIsItsPointInPlan)
{
    morvaine::Hotspot hotspot;
    // A hotspot is held by its record alone, with no polygon or other memo to go with it.
    EXPECT_FALSE(hotspot.GetHostRecord().header.hasMemo);
    // The height of 5 is given to show that it is dropped: the point read back has z 0.
    hotspot.SetReferencePoint(MorPoint(2.0, 3.0, 5.0));
    hotspot.SetPen(PenOf(4), 0);
    hotspot.SetPen(PenOf(9), 17);
    EXPECT_EQ(hotspot.GetPerimeter(), 0.0);
    const morvaine::Guid guid = StoreNew(hotspot);
    ASSERT_TRUE(guid.IsValid());
    const std::unique_ptr<morvaine::Hotspot> read = Read<morvaine::Hotspot>(guid);
    ASSERT_NE(read, nullptr);
    const MorPoint position = read->GetReferencePoint();
    EXPECT_EQ(position.GetX(), 2.0);
    EXPECT_EQ(position.GetY(), 3.0);
    EXPECT_EQ(position.GetZ(), 0.0);
    // The pen set by part 0 is read by part 1; the 9 set for part 17 left no trace, and that part
    // answers 0.
    EXPECT_EQ(IndexOf(read->GetPen(1)), 4);
    EXPECT_EQ(IndexOf(read->GetPen(17)), 0);
}

}  // namespace
}  // namespace hatchestest
