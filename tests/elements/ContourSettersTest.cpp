// The polygon memo's two setters on every kind with a rule of its own for its contour: the copy setter
// takes the polygon as the kind's owning setter does (closing it or opening it), so that the contour is
// the same whichever road it came by. And the record's counts of a contour the host refused to give.
#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/CurtainWall.h"
#include "framework/elements/CurtainWallParts.h"
#include "framework/elements/Hatch.h"
#include "framework/elements/Mesh.h"
#include "framework/elements/PlacedDrawing.h"
#include "framework/elements/PolyLine.h"
#include "framework/elements/Roof.h"
#include "framework/elements/Slab.h"
#include "framework/project/PolygonMemo.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "standin/sim/Host.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace contoursetterstest {
namespace {

using morvaine::Element;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolygonMemo;
using morvaine::PolyPoint;

// A square of side 4, open or closed: 12 long open, 16 closed.
std::unique_ptr<MorPolygon> Square(bool closed)
{
    auto square = std::make_unique<MorPolygon>(4, 0, closed);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        square->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    return square;
}

template <typename Kind, typename Memo>
PolygonMemo& MemoOf(Element& element)
{
    return static_cast<Memo&>(dynamic_cast<Kind&>(element));
}

std::unique_ptr<MorPolygon> PivotOf(Element& element)
{
    const MorPolygon* pivot = dynamic_cast<morvaine::PolyRoof&>(element).GetPivotPolygon();
    return std::unique_ptr<MorPolygon>(pivot != nullptr ? pivot->Clone() : nullptr);
}

using ContourSetters = draftingtest::DraftingFixture;

TEST_F(ContourSetters, TheCopySetterTakesThePolygonAsTheKindsOwnSetterDoes)
{
    struct Row {
        const char* name;
        std::function<std::unique_ptr<Element>()> make;
        PolygonMemo& (*memo)(Element&);
        // Whether the kind closes or opens its contour; the square is given the other way.
        bool closed;
    };
    const Row rows[] = {
        {"hatch", [] { return std::make_unique<morvaine::Hatch>(nullptr); },
         &MemoOf<morvaine::Hatch, PolygonMemo>, true},
        {"slab", [] { return std::make_unique<morvaine::Slab>(); },
         &MemoOf<morvaine::Slab, morvaine::BorderedPolygonMemo>, true},
        {"roof", [] { return std::make_unique<morvaine::Roof>(); },
         &MemoOf<morvaine::Roof, morvaine::BorderedPolygonMemo>, true},
        {"polygonal roof's contour", [] { return std::make_unique<morvaine::PolyRoof>(); },
         &MemoOf<morvaine::PolyRoof, morvaine::BorderedPolygonMemo>, true},
        {"curtain wall", [] { return std::make_unique<morvaine::CurtainWall>(); },
         &MemoOf<morvaine::CurtainWall, PolygonMemo>, true},
        {"mesh", [] { return std::make_unique<morvaine::Mesh>(); },
         &MemoOf<morvaine::Mesh, morvaine::PolygonLevelMemo>, true},
        {"curtain-wall segment", [] { return std::make_unique<morvaine::CurtainWallSegment>(); },
         &MemoOf<morvaine::CurtainWallSegment, morvaine::CurtainWallSegmentContour>, false},
        {"placed drawing", [] { return std::make_unique<morvaine::PlacedDrawing>(API_DatabaseInfo{}); },
         &MemoOf<morvaine::PlacedDrawing, PolygonMemo>, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Element> owning = row.make();
        row.memo(*owning).SetPolygon(Square(!row.closed));
        const std::unique_ptr<Element> copied = row.make();
        const MorPolygon* kept = row.memo(*copied).SetPolygonCopy(*Square(!row.closed));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->IsClosed(), row.closed);
        for (Element* element : {owning.get(), copied.get()}) {
            const MorPolygon* contour = row.memo(*element).GetPolygon();
            ASSERT_NE(contour, nullptr);
            EXPECT_EQ(contour->IsClosed(), row.closed);
            EXPECT_DOUBLE_EQ(contour->GetPerimeter(), row.closed ? 16.0 : 12.0);
        }
    }

    // A polygonal roof's pivot polygon given through its memo's copy setter reaches the pivot memo's own
    // setter, as the roof's pivot setter does, and leaves the contour alone.
    morvaine::PolyRoof owning;
    owning.SetPivotPolygon(Square(false));
    morvaine::PolyRoof copied;
    static_cast<morvaine::RoofPivotMemo&>(copied).SetPolygonCopy(*Square(false));
    const std::unique_ptr<MorPolygon> given = PivotOf(owning);
    const std::unique_ptr<MorPolygon> copy = PivotOf(copied);
    ASSERT_NE(given, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsClosed(), given->IsClosed());
    EXPECT_DOUBLE_EQ(copy->GetPerimeter(), given->GetPerimeter());
    EXPECT_EQ(copied.morvaine::BorderedPolygonMemo::GetPolygon(), nullptr);
}

// A stored element whose contour the host refuses to give while its record is made: the record keeps
// the host's counts of the contour, never none, so that a store that then writes the contour (read at
// the next ask) leaves the host the same contour, and the element reads back with it.
// The slab and the roof are model kinds: the shapes' fixture registers them.
using RefusedContours = shapetest::ShapeFixture;

TEST_F(RefusedContours, ARecordMadeWhileTheContourIsRefusedKeepsTheHostsCounts)
{
    struct Row {
        const char* name;
        std::function<std::unique_ptr<Element>()> make;
        API_Polygon (*counts)(const API_Element& record);
    };
    const Row rows[] = {
        {"hatch", [] { return std::make_unique<morvaine::Hatch>(Square(true)); },
         [](const API_Element& record) { return record.hatch.poly; }},
        {"slab",
         [] {
             auto slab = std::make_unique<morvaine::Slab>();
             static_cast<morvaine::BorderedPolygonMemo&>(*slab).SetPolygon(Square(true));
             return std::unique_ptr<Element>(std::move(slab));
         },
         [](const API_Element& record) { return record.slab.poly; }},
        {"roof",
         [] {
             auto roof = std::make_unique<morvaine::Roof>();
             static_cast<morvaine::BorderedPolygonMemo&>(*roof).SetPolygon(Square(true));
             return std::unique_ptr<Element>(std::move(roof));
         },
         [](const API_Element& record) { return record.roof.poly; }},
        {"mesh",
         [] {
             auto mesh = std::make_unique<morvaine::Mesh>();
             mesh->SetPolygon(Square(true));
             return std::unique_ptr<Element>(std::move(mesh));
         },
         [](const API_Element& record) { return record.mesh.poly; }},
        {"polyline", [] { return std::make_unique<morvaine::PolyLine>(Square(false)); },
         [](const API_Element& record) { return record.polyLine.poly; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Element> made = row.make();
        const morvaine::Guid guid = StoreNew(*made);
        ASSERT_TRUE(guid.IsValid());
        const API_Polygon stored = row.counts(HostRecord(guid));
        ASSERT_GT(stored.nCoords, 0);
        const double perimeter = made->GetPolygon()->GetPerimeter();

        const std::unique_ptr<Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        const std::unique_ptr<API_Element> record = read->CreateHostRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(row.counts(*record).nCoords, stored.nCoords);
        EXPECT_EQ(row.counts(*record).nSubPolys, stored.nSubPolys);
        // Stored now, with the contour read at the memo's ask.
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        if (Plan().StoreElement(*read, false, true)) {
            EXPECT_EQ(row.counts(HostRecord(guid)).nCoords, stored.nCoords);
            EXPECT_EQ(row.counts(HostRecord(guid)).nSubPolys, stored.nSubPolys);
        }
        const std::unique_ptr<Element> again = ReadElement(guid);
        ASSERT_NE(again, nullptr);
        const std::unique_ptr<MorPolygon> contour = again->GetPolygon();
        ASSERT_NE(contour, nullptr);
        EXPECT_DOUBLE_EQ(contour->GetPerimeter(), perimeter);
    }
}

}  // namespace
}  // namespace contoursetterstest
