// A drawing's element wrappers over the host: storing a new element, a copy and a change with its memo;
// the polygon memo through the host and back; changing parameters and the layer, storey and group;
// pending edits; trimming; the selection's element; the memo read; and the element a notification
// tells of.
#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Layer.h"
#include "framework/project/Memo.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Selection.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Database.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace drawingstoretest {

using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::MorPolygon;
using projecttest::PolygonElement;
using sim::Family;

using Point = std::pair<double, double>;

// Builds a closed contour from its corners, given once each: the first corner is not repeated at
// the end. The host's form differs, with a header entry in front and the first corner again
// behind, so kSquare's four points come back from HostCoordinates as 1 + 4 + 1 = 6 entries.
MorPolygon Contour(const std::vector<Point>& points)
{
    MorPolygon polygon(static_cast<int32_t>(points.size()), 0, true);
    for (const Point& point : points)
        polygon.push_back(new morvaine::PolyPoint(morvaine::MorPoint(point.first, point.second, 0.0), 0.0, 0));
    return polygon;
}

const std::vector<Point> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Lists the outer contour's vertices only. Holes and arc angles are left out, so a test that cares
// about them has to ask the polygon for them separately.
std::vector<Point> PointsOf(const MorPolygon& contour)
{
    std::vector<Point> points;
    for (const morvaine::PolyPoint* vertex : contour)
        points.emplace_back(vertex->GetX(), vertex->GetY());
    return points;
}

// The coordinates of the polygon memo the host keeps for the element, header entry first; empty when it
// keeps none.
std::vector<Point> HostCoordinates(const Guid& guid)
{
    // Zeroed so that coords is null when the read fails or the element has no polygon, which the
    // check below relies on.
    API_ElementMemo memo{};
    std::vector<Point> points;
    const GSErrCode read = ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoPolygon);
    if (read == acapi::kNoError && memo.coords != nullptr) {
        const auto* coords = reinterpret_cast<const API_Coord*>(*memo.coords);
        // The count comes from the handle's size in bytes, so it takes in the header entry and the
        // repeated closing corner, not only the distinct corners.
        const size_t count = static_cast<size_t>(morvaine::GetHandleSize(memo.coords)) / sizeof(API_Coord);
        for (size_t index = 0; index < count; ++index)
            points.emplace_back(coords[index].x, coords[index].y);
    }
    // Runs after a failed read as well. The points were copied out by value above, because coords
    // may not be used once the handles are disposed of.
    ACAPI_DisposeElemMemoHdls(&memo);
    return points;
}

// A drag takes its offset from a line: from the origin to (x, y), so Drag(0, 2) moves an element
// by 2 along y and leaves x alone.
morvaine::Transformation Drag(double x, double y)
{
    morvaine::Transformation drag(acapi::kEditDrag, false, morvaine::MorPoint());
    drag.SetLine(morvaine::Line(morvaine::MorPoint(0.0, 0.0, 0.0), morvaine::MorPoint(x, y, 0.0)));
    return drag;
}

// Keeps the element creators registered for the length of one test. They are set up after the base
// fixture and released before it is torn down, so they exist only while the simulated host and
// project do.
class StoredElements : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        // Read casts what the drawing makes to PolygonElement, so each type a test reads back that
        // way has to be listed here. Otherwise the cast gives null.
        PolygonElement::Register({1, 15, 16});
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        AttributeFixture::TearDown();
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // A new element of the type on the plan with the polygon, not yet in the host.
    PolygonElement NewElement(uint8_t type, const MorPolygon& polygon, morvaine::Drawing* drawing = nullptr)
    {
        // The link has a type, variation 0 and a drawing but no Guid. That missing Guid is what
        // makes StoreElement create the element instead of changing one.
        return PolygonElement(ElementVuve(element_id(type, 0), drawing != nullptr ? drawing : &Plan(), 0), polygon);
    }
    // The element of the Guid as the plan makes it.
    std::unique_ptr<PolygonElement> Read(const Guid& guid, morvaine::Drawing* drawing = nullptr)
    {
        morvaine::Drawing* in = drawing != nullptr ? drawing : &Plan();
        std::unique_ptr<Element> element = in->GetElement(ElementVuve(guid, in));
        return std::unique_ptr<PolygonElement>(dynamic_cast<PolygonElement*>(element.release()));
    }
    // Counts the elements of every database together, so a copy stored in a worksheet raises it
    // just as a new element on the plan does.
    size_t HostCount() { return host_.Elements().GetCount(); }
};

TEST_F(StoredElements, ANewElementIsCreatedInTheDrawingAndItsLinkCarriesTheHostsGuid)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_FALSE(text.GetGuid().IsValid());
    // The second argument asks for a new element even if the link already names one; the third
    // asks for the memo to go along with a change. Both are false here, and the element is still
    // created with its memo because it has no Guid yet.
    ASSERT_TRUE(Plan().StoreElement(text, false, false)) << "a new element takes its memo whatever the flag";
    ASSERT_TRUE(text.GetGuid().IsValid());
    EXPECT_EQ(text.GetDrawing(), &Plan());
    EXPECT_EQ(morvaine::Guid(text.GetHostRecord().header.guid), text.GetGuid()) << "the host's header";
    const sim::Element& held = HostElement(text.GetGuid());
    EXPECT_EQ(held.type, 15);
    EXPECT_TRUE(held.hasMemo);
    // The first (0, 0) is the header entry, not a corner. The square's four corners follow, and
    // the last (0, 0) closes the contour.
    EXPECT_EQ(HostCoordinates(text.GetGuid()), (std::vector<Point>{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    // The product attaches its record to the element it placed.
    ASSERT_TRUE(text.SetUserData(morvaine::MemoryBlock("<annotation/>", 13), false, false, 0));
    EXPECT_TRUE(HostElement(text.GetGuid()).userData.has_value());
}

TEST_F(StoredElements, AnElementOfAnotherDatabaseIsCopiedIntoThisOne)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    // Saved before the next store, which moves the wrapper's link on to the copy. Afterwards the
    // original can be reached only through this Guid.
    const Guid original = text.GetGuid();
    const Guid sheetGuid = MakeView(acapi::kDatabaseWorksheet, "Sheet");
    morvaine::Worksheet* sheet = TheProject().FindWorksheet(sheetGuid);
    ASSERT_NE(sheet, nullptr);
    const size_t before = HostCount();
    // Neither flag asks for a new element or a memo. The copy is made because the link's drawing
    // is the plan and not this worksheet, and a newly made element takes its memo in any case.
    ASSERT_TRUE(sheet->StoreElement(text, false, false));
    EXPECT_EQ(HostCount(), before + 1);
    EXPECT_NE(text.GetGuid(), original);
    EXPECT_EQ(text.GetDrawing(), sheet);
    EXPECT_EQ(Guid(HostElement(text.GetGuid()).database), sheetGuid);
    EXPECT_EQ(HostCoordinates(text.GetGuid()).size(), 6U) << "with its memo";
    // The host record of an element on the plan has an empty database Guid, while one in a view
    // has that view's Guid.
    EXPECT_EQ(HostElement(original).database, GS::Guid()) << "the original stays on the plan";
}

TEST_F(StoredElements, AKnownElementIsChangedWithItsMemoOnlyWhenAskedFor)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    const Guid guid = text.GetGuid();
    const size_t before = HostCount();

    // The polygon belongs to the memo and the draw index to the element's record. Changing one of
    // each shows which of them a store sends.
    text.SetPolygonCopy(Contour({{0, 0}, {2, 0}, {2, 2}}));
    text.SetDrawIndex(7);
    ASSERT_TRUE(Plan().StoreElement(text, false, false));
    EXPECT_EQ(text.GetGuid(), guid);
    EXPECT_EQ(HostCount(), before);
    EXPECT_EQ(HostElement(guid).drawIndex, 7) << "the record is changed";
    // Six entries are still the old square; the triangle would give 1 + 3 + 1 = 5.
    EXPECT_EQ(HostCoordinates(guid).size(), 6U) << "the memo is not";

    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    EXPECT_EQ(HostCoordinates(guid), (std::vector<Point>{{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 0}}));
    EXPECT_EQ(HostCount(), before);

    // Asked to create, the drawing makes another element.
    ASSERT_TRUE(Plan().StoreElement(text, true, false));
    // The wrapper now names the new element. The earlier one stays in the host under the old Guid,
    // which is why the count grows by one.
    EXPECT_NE(text.GetGuid(), guid);
    EXPECT_EQ(HostCount(), before + 1);
}

TEST_F(StoredElements, AnElementWhoseHeaderPromisesAMemoItCannotMakeIsNotSent)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    text.refuseMemo = true;
    const size_t before = HostCount();
    EXPECT_FALSE(Plan().StoreElement(text, false, true));
    EXPECT_EQ(HostCount(), before);
    // No create call was made at all, so the refusal comes before the host is asked and there is
    // no half-made element to take back.
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementCreate), 0U);
    EXPECT_FALSE(text.GetGuid().IsValid());
}

TEST_F(StoredElements, APolygonWithArcsAndHolesGoesThroughTheHostsMemoAndBack)
{
    MorPolygon polygon = Contour({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    polygon.GetVertex(0)->SetArcAngle(0.5);
    polygon.GetVertex(2)->SetArcAngle(-0.25);
    // Contour returns a temporary that ends with this statement, so the polygon is handed a clone
    // that outlives it.
    polygon.AddHole(Contour({{1, 1}, {2, 1}, {2, 2}}).Clone());
    polygon.AddHole(Contour({{3, 1}, {3.5, 1}, {3.5, 2}}).Clone());
    polygon.GetHole(1)->GetVertex(1)->SetArcAngle(0.125);
    PolygonElement slab = NewElement(16, polygon);
    ASSERT_TRUE(Plan().StoreElement(slab, false, true));

    const std::unique_ptr<PolygonElement> read = Read(slab.GetGuid());
    ASSERT_NE(read, nullptr);
    // Reading the element does not read its memo. GetPolygon below triggers the load, and the
    // counter goes from 0 to 1.
    EXPECT_EQ(read->memoLoads, 0) << "parts load on demand";
    const std::unique_ptr<MorPolygon> back = read->GetPolygon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(read->memoLoads, 1);
    // The first vertex comes back last, so each index moves down by one and wraps round. The arc
    // of 0.5 set on vertex 0 of four is found at 3, and the -0.25 set on vertex 2 is found at 1.
    EXPECT_EQ(PointsOf(*back), (std::vector<Point>{{4, 0}, {4, 3}, {0, 3}, {0, 0}}));
    EXPECT_DOUBLE_EQ(back->GetVertex(1)->GetArcAngle(), -0.25);
    EXPECT_DOUBLE_EQ(back->GetVertex(3)->GetArcAngle(), 0.5);
    ASSERT_EQ(back->GetHoleCount(), 2);
    EXPECT_EQ(PointsOf(*back->GetHole(1)), (std::vector<Point>{{3.5, 1}, {3.5, 2}, {3, 1}}));
    // The hole turns in the same way within its own three vertices: the arc set on its vertex 1 is
    // now on vertex 0.
    EXPECT_DOUBLE_EQ(back->GetHole(1)->GetVertex(0)->GetArcAngle(), 0.125);
    // Starting the contour at another vertex does not change its area, so this checks arcs and
    // holes together whatever the order. The tolerance allows for rounding.
    EXPECT_NEAR(back->GetArea(true, false), polygon.GetArea(true, false), 1e-9);
}

TEST_F(StoredElements, TheMemoReadOfMaskZeroAsksForEveryPart)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    const morvaine::ElementMemoPtr every = Plan().GetMemo(text.GetVuve(), 0);
    ASSERT_NE(every, nullptr);
    EXPECT_NE(every->coords, nullptr);
    // A part left out of the mask is null inside a valid memo, so callers must check the part they
    // want as well as the memo.
    const morvaine::ElementMemoPtr gables = Plan().GetMemo(text.GetVuve(), acapi::kMemoGables);
    ASSERT_NE(gables, nullptr);
    EXPECT_EQ(gables->coords, nullptr);
    // An unknown element gives no memo at all and leaves an error behind, which tells it apart
    // from an element that merely lacks a part.
    EXPECT_EQ(Plan().GetMemo(ElementVuve(projecttest::Nth(0x99), nullptr), 0), nullptr);
    EXPECT_NE(Plan().GetLastError(), acapi::kNoError);
}

TEST_F(StoredElements, ChangingAttributesChangesExactlyTheLayerStoreyAndGroup)
{
    // The second layer and storey 1 are put into the host first, so that the change below has real
    // ones to name.
    PutAttribute(2, 2, "Second");
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    const Guid guid = text.GetGuid();
    // Changed in the wrapper only: ChangeAttributes must not send them.
    text.SetDrawIndex(9);
    text.GetHostRecord().header.renovationStatus = 3;

    const morvaine::Layer layer(morvaine::AttributeVuve(int16_t{2}, morvaine::Layer::kTypeCode, nullptr));
    morvaine::Storey* storey = Plan().GetStorey(1);
    ASSERT_NE(storey, nullptr);
    const Guid group = projecttest::Nth(0x77);
    // Each pointer stands for one attribute, and null leaves that attribute as the host has it.
    // The wrapper is brought up to date along with the host, as the layer and storey read from it
    // below show.
    ASSERT_TRUE(Plan().ChangeAttributes(text, &layer, storey, &group));
    const sim::Element& held = HostElement(guid);
    EXPECT_EQ(held.layer, 2);
    EXPECT_EQ(held.floor, 1);
    EXPECT_EQ(Guid(held.group), group);
    // The host still has its own 0 for both fields, not the wrapper's 9 and 3. A whole-record
    // store in place of a change of chosen fields would send them too.
    EXPECT_EQ(held.drawIndex, 0);
    EXPECT_EQ(held.renovation, 0);
    EXPECT_EQ(text.GetLayer().GetIndex().GetIndex(), 2);
    EXPECT_EQ(text.GetStorey(false), storey);

    // Only the layer: the storey and group stay as the host has them.
    const morvaine::Layer first(morvaine::AttributeVuve(int16_t{1}, morvaine::Layer::kTypeCode, nullptr));
    ASSERT_TRUE(Plan().ChangeAttributes(text, &first, nullptr, nullptr));
    EXPECT_EQ(HostElement(guid).layer, 1);
    EXPECT_EQ(HostElement(guid).floor, 1);
    EXPECT_EQ(Guid(HostElement(guid).group), group);
    EXPECT_TRUE(Plan().ChangeAttributes(text, nullptr, nullptr, nullptr)) << "nothing to change";

    const Guid sheet = MakeView(acapi::kDatabaseWorksheet, "Sheet");
    // The same layer was accepted on the plan, so what is refused is the drawing: the element has
    // to belong to the one asked.
    EXPECT_FALSE(TheProject().FindWorksheet(sheet)->ChangeAttributes(text, &layer, nullptr, nullptr))
        << "an element of another database";
}

TEST_F(StoredElements, ParametersComeFromTheSourceAndPendingEditsFollow)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    const Guid guid = text.GetGuid();
    // The source is not stored and has no Guid. It only lends its record and polygon, and must
    // stay that way after the call.
    PolygonElement model = NewElement(15, Contour({{0, 0}, {3, 0}, {0, 3}}));
    model.SetDrawIndex(4);
    // A mask that marks every field.
    API_Element all;
    // The mask has the same layout as an element, and its marked bytes say which fields to take.
    // Filling it whole selects every field, the draw index among them.
    std::memset(all.bytes, acapi::kMaskTakeField, sizeof all.bytes);
    PolygonElement mask(all, ElementVuve());
    // Queued before the parameters are stored, to show that StoreParameters also carries out the
    // edits waiting on the element and empties the list.
    text.AddTransformation(std::make_unique<morvaine::Transformation>(Drag(1.0, 0.0)));
    ASSERT_TRUE(Plan().StoreParameters(text, &model, &mask));
    EXPECT_EQ(text.GetGuid(), guid) << "the element changes, not the source";
    EXPECT_FALSE(model.GetGuid().IsValid());
    EXPECT_EQ(HostElement(guid).drawIndex, 4);
    EXPECT_EQ(HostCoordinates(guid), (std::vector<Point>{{0, 0}, {0, 0}, {3, 0}, {0, 3}, {0, 0}}));
    EXPECT_EQ(text.GetTransformationCount(), 0U);
    // The drag appears in the host's position, while the memo's coordinates above are exactly the
    // source's.
    EXPECT_DOUBLE_EQ(HostElement(guid).position.x, 1.0);
}

TEST_F(StoredElements, PendingEditsAreAppliedNewestFirst)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    text.AddTransformation(std::make_unique<morvaine::Transformation>(Drag(1.0, 0.0)));
    text.AddTransformation(std::make_unique<morvaine::Transformation>(Drag(0.0, 2.0)));
    // Earlier calls have left notices too, so only those added from here on are searched.
    const size_t noticed = host_.GetNotices().size();
    ASSERT_TRUE(Plan().EditElements(text));
    std::vector<std::string> moves;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    for (size_t index = noticed; index < host_.GetNotices().size(); ++index)
        if (host_.GetNotices()[index].text.rfind("moved", 0) == 0)
            moves.push_back(host_.GetNotices()[index].text);
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_NE(moves[0].find("by (0, 2)"), std::string::npos) << moves[0];
    EXPECT_NE(moves[1].find("by (1, 0)"), std::string::npos) << moves[1];
    EXPECT_EQ(text.GetTransformationCount(), 0U);

    // The first refusal stops the edits; the older ones stay pending.
    text.AddTransformation(std::make_unique<morvaine::Transformation>(Drag(1.0, 0.0)));
    text.AddTransformation(std::make_unique<morvaine::Transformation>(Drag(0.0, 2.0)));
    host_.FailCall(Family::Element, acapi::kElementEdit, acapi::kErrGeneral);
    EXPECT_FALSE(Plan().EditElements(text));
    // Two edits were waiting. The newest, (0, 2), was tried and refused and is no longer in the
    // list; the older (1, 0) was not tried and is the one left.
    EXPECT_EQ(text.GetTransformationCount(), 1U);

    // One edit of the element with a transformation.
    ASSERT_TRUE(Plan().EditElement(text, Drag(0.5, 0.0)));
    // The first round left x at 1.0, the refused round added nothing and this edit adds 0.5. The
    // waiting (1, 0) is not applied here, or x would be 2.5.
    EXPECT_DOUBLE_EQ(HostElement(text.GetGuid()).position.x, 1.5);
}

TEST_F(StoredElements, TheTargetIsTrimmedByEveryElementTrimmingTheElement)
{
    const Guid wall = AddElement(1);
    const Guid roof = AddElement(1);
    const Guid beam = AddElement(1);
    const Guid target = AddElement(1);
    GS::Array<API_Guid> walls;
    walls.Push(wall.GetHostGuid());
    ASSERT_EQ(ACAPI_Element_Trim_ElementsWith(walls, roof.GetHostGuid(), acapi::kTrimKeepInside), acapi::kNoError);
    // Gives the wall a second trimming element whose relation has no type, so that the copying of
    // a missing type is covered as well.
    ASSERT_TRUE(host_.Elements().AddTrimRelation(wall.GetHostGuid(), beam.GetHostGuid()))
        << "a relation without a type";
    const std::unique_ptr<PolygonElement> element = Read(wall);
    ASSERT_NE(element, nullptr);
    // Each relation of the wall is repeated on the target with the type it has there: keep-inside
    // from the roof, none from the beam.
    ASSERT_TRUE(Plan().TrimElements(*element, ElementVuve(target, &Plan())));
    uint32_t type = 0;
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(target.GetHostGuid(), roof.GetHostGuid(), &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimKeepInside);
    ASSERT_EQ(ACAPI_Element_Trim_GetTrimType(target.GetHostGuid(), beam.GetHostGuid(), &type), acapi::kNoError);
    EXPECT_EQ(type, acapi::kTrimNone);

    // When a relation's type cannot be read the whole call reports failure, rather than trimming
    // with a guessed type.
    host_.FailCall(Family::Element, acapi::kElementGetTrimType, acapi::kErrGeneral);
    EXPECT_FALSE(Plan().TrimElements(*element, ElementVuve(target, &Plan())));
}

TEST_F(StoredElements, TheSelectedElementOfNoKindIsTheOneTheHostListedFirst)
{
    const Guid low = AddElement(15);
    const Guid high = AddElement(15);
    const Guid wall = AddElement(1);
    // The expectations below depend on Guids rising in the order the elements are added, so this
    // is checked first.
    ASSERT_LT(low.GetHostGuid(), high.GetHostGuid());
    // The host's order is low, wall, high. Sorted by type and then Guid it is wall, low, high, so
    // the two orders give different first elements.
    ASSERT_EQ(host_.Selection().Select({low.GetHostGuid(), wall.GetHostGuid(), high.GetHostGuid()}, false),
              acapi::kNoError);
    std::unique_ptr<Element> first = Plan().GetSelectedElement(element_id());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGuid(), low) << "the host's first, not the sorted list's (the wall)";
    EXPECT_TRUE(first->GetVuve().IsFromNeig()) << "with the selection's neig";
    // With a type given the sorted list is used and its last match wins: both low and high are of
    // type 15, and high comes later.
    std::unique_ptr<Element> text = Plan().GetSelectedElement(element_id(15, 0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetGuid(), high) << "the last of the kind in the sorted selection";
    std::unique_ptr<Element> walls = Plan().GetSelectedElement(element_id(1, 0));
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->GetGuid(), wall);
    EXPECT_EQ(Plan().GetSelectedElement(element_id(16, 0)), nullptr);

    // An element outside the selection keeps its own neig data.
    const Guid other = AddElement(15);
    std::unique_ptr<Element> unselected = Plan().GetElement(ElementVuve(other, &Plan()));
    ASSERT_NE(unselected, nullptr);
    EXPECT_FALSE(unselected->GetVuve().IsFromNeig());
    Plan().ClearSelection();
    EXPECT_EQ(Plan().GetSelectedElement(element_id()), nullptr);
}

// The selection's entry whose neig data an element takes is the first one not ordered before its link
// (by type, Guid and variation), when it names the same element: found in whichever order links come.
TEST_F(StoredElements, AnElementTakesTheNeigDataOfItsEntryInTheSortedSelection)
{
    const Guid low = AddElement(15);
    const Guid high = AddElement(15);
    const Guid wall = AddElement(1);
    const Guid unselected = AddElement(15);
    ASSERT_LT(low.GetHostGuid(), high.GetHostGuid());
    ASSERT_EQ(host_.Selection().Select({low.GetHostGuid(), wall.GetHostGuid(), high.GetHostGuid()}, false),
              acapi::kNoError);
    // Each entry tells itself by its in-index: 11, 12, 13 in the host's order.
    std::vector<sim::SelectedElement>& entries = host_.Databases().GetPlan().selection;
    // In the host's order low gets 11, the wall 12 and high 13, so the in-index an element ends up
    // with shows whose entry it took.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].inIndex = static_cast<uint32_t>(11 + i);

    struct Case {
        const char* name;
        Guid guid;
        uint8_t type;  // 0: the link as the drawing makes it from the Guid
        uint32_t inIndex;  // 0: the element takes no neig data
    };
    // The sorted selection: the wall, then the low and the high text.
    const Case cases[] = {
        {"the first text", low, 0, 11},
        {"the one after it", high, 0, 13},
        {"the first of the selection, after the last", wall, 0, 12},
        {"the same again", wall, 0, 12},
        {"back to the middle", low, 0, 11},
        {"a smaller type than the element's, past the wall", low, 3, 11},
        {"a smaller type, with the low text's entry in the way", high, 3, 0},
        {"a larger type than every entry's", low, 16, 0},
        {"an element outside the selection", unselected, 0, 0},
    };
    // All cases run against one selection, stepping forwards and back, so a result may not depend
    // on the lookup before it. Type 3 sorts after the wall and before both texts, so the entry met
    // is low's: it matches for low and gives 11, but for high the Guid differs and nothing is
    // taken. Type 16 sorts after every entry and meets none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementVuve link(c.guid, &Plan());
        if (c.type != 0) {
            // Built from the type first and given the Guid afterwards, so that the link sorts by
            // the case's type and not by the element's own.
            link = ElementVuve(element_id(c.type, 0), &Plan(), 0);
            link.SetGuid(c.guid, &Plan());
        }
        std::unique_ptr<Element> element = Plan().GetElement(link);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetGuid(), c.guid);
        EXPECT_EQ(element->GetVuve().IsFromNeig(), c.inIndex != 0);
        // An element without neig data has in-index 1, not 0, so the table's 0 is turned into 1
        // here.
        EXPECT_EQ(element->GetVuve().GetInIndex(), c.inIndex != 0 ? c.inIndex : 1u);
    }
}

// The element a notification tells of, as the handler below finds it.
std::unique_ptr<Element> gNotified;
int gNotifications = 0;

GSErrCode TakeParent(const API_NotifyElementType* notification)
{
    // Other notifications are answered without error and not counted, so the count below stands
    // for edits alone.
    if (notification->notifID != acapi::kNotifyElementEdit)
        return acapi::kNoError;
    ++gNotifications;
    const morvaine::DatabaseEvent event(morvaine::DatabaseEvent::kEdit, ElementVuve(notification->elemHead));
    Element* parent = nullptr;
    // True asks for the memo to be read along with the element, during the notification.
    event.GetParentElement(parent, true);
    // The call hands over a plain pointer that the caller must free. The global takes it, so the
    // element can still be examined after the handler returns.
    gNotified.reset(parent);
    return acapi::kNoError;
}

TEST_F(StoredElements, AnElementNotificationsParentElementIsTheNotifiedElement)
{
    PolygonElement text = NewElement(15, Contour(kSquare));
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    // The element is marked as observed and the handler installed before the edit, since the edit
    // is what sets off the notification.
    ASSERT_TRUE(text.SetObserved(true));
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&TakeParent), acapi::kNoError);
    gNotified.reset();
    gNotifications = 0;
    standin::ElementEdit move;
    move.guid = HostElement(text.GetGuid()).guid;
    move.offset = {1.0, 0.0, 0.0};
    // Moves the element in the simulated host directly, not through the plan, so what the handler
    // finds comes from the notification alone.
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    ASSERT_EQ(gNotifications, 1);
    ASSERT_NE(gNotified, nullptr);
    EXPECT_EQ(gNotified->GetGuid(), text.GetGuid());
    auto* parent = dynamic_cast<PolygonElement*>(gNotified.get());
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->GetLoadedFlag()) << "with its memo, read at once";
    EXPECT_EQ(parent->memoLoads, 1);
    // The corners are the stored ones, starting from the second as after any read. The offset of 1
    // is not in them, because the host keeps a move in the element's position.
    EXPECT_EQ(PointsOf(*parent->GetPolygon()), (std::vector<Point>{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    gNotified.reset();

    // Outside a notification there is no parent element.
    const morvaine::DatabaseEvent outside(morvaine::DatabaseEvent::kEdit, text.GetVuve());
    // Starts out non-null on purpose: only then does the null below prove that the call cleared
    // it. The pointer is not followed.
    Element* none = reinterpret_cast<Element*>(&text);
    outside.GetParentElement(none, false);
    EXPECT_EQ(none, nullptr);
    // Takes the handler out again, so that edits in later tests do not reach it and fill the
    // globals.
    ACAPI_Notify_InstallElementObserver(nullptr);
}

}  // namespace drawingstoretest
