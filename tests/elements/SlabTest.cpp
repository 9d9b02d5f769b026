// Slabs: read back as their kind and stored new from the tool's defaults; the contour's edge data in the
// memo (edge trims and side surfaces, never roof edge types) and through the host; the option angle; the
// elevation's relative flag; pens, surfaces and quantities by part and field.
#include "framework/elements/Slab.h"

#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/Roof.h"
#include "framework/project/Finish.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostMemory.h"
#include "standin/sim/ElementMemos.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace slabtest {
namespace {

using morvaine::AttributeIndex;
using morvaine::BuiltPoint;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using morvaine::Slab;
using shapetest::Index;
using shapetest::PenOf;

// A square of the size at the origin, its first vertex a BuiltPoint of the data when given.
std::unique_ptr<MorPolygon> SlabSquare(double size, const BuiltPoint* first = nullptr)
{
    // The third argument is false here, while other contours in these tests are built with true;
    // the first test expects a slab given this polygon to report it as closed all the same.
    auto polygon = std::make_unique<MorPolygon>(4, 0, false);
    const std::vector<std::pair<double, double>> corners{{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}};
    // The corners run anticlockwise from the origin, so the vertex that may carry edge data is the
    // one at (0, 0), with its edge towards (size, 0).
    for (const auto& [x, y] : corners) {
        const MorPoint point(x, y, 0.0);
        // The size is zero only before the first push, so one vertex at most gets the data. Just
        // the edge trim, edge type and side surface are taken over; the position comes from the
        // corner, which is why callers can pass a BuiltPoint made with an empty MorPoint.
        if (first != nullptr && polygon->GetSize() == 0)
            polygon->push_back(new BuiltPoint(point, 0.0, 0, first->GetEdgeTrim(), first->GetEdgeType(),
                                              first->GetSideSurface()));
        else
            polygon->push_back(new PolyPoint(point, 0.0, 0));
    }
    return polygon;
}

// The records of a memo array handle, the header entry included; none for no handle.
template <typename Record>
std::vector<Record> ArrayOf(GSHandle handle)
{
    std::vector<Record> records;
    if (handle == nullptr)
        return records;
    // The handle knows only its size in bytes, so the number of records follows from the record's
    // size; the wrong Record type would give a wrong count. Entry 0 is the header, so vertex n of
    // a contour sits at index n + 1.
    const auto count = static_cast<size_t>(morvaine::GetHandleSize(handle)) / sizeof(Record);
    const auto* first = reinterpret_cast<const Record*>(*handle);
    // The records are copied out, so the result stays valid whatever happens to the handle
    // afterwards.
    records.assign(first, first + count);
    return records;
}

using Slabs = shapetest::ShapeFixture;

// Covers both ways a slab comes into being: from a host record, where the kind must match, and
// from the tool's defaults, where the contour has to be set before the slab is stored.
TEST_F(Slabs, ASlabComesBackAsASlabAndANewOneStoresWithItsDefaults)
{
    const morvaine::Guid guid = AddHost(draftingtest::RecordOfType(acapi::kSlabType));
    EXPECT_NE(Read<Slab>(guid), nullptr);
    // A record of another kind gives null instead of a slab built on the wrong part of the record.
    EXPECT_EQ(Slab::Create(draftingtest::RecordOfType(acapi::kRoofType), morvaine::ElementVuve()), nullptr);

    Slab made;
    EXPECT_EQ(made.GetElementID().GetValue(), 0x0008);
    EXPECT_TRUE(made.GetHostRecord().header.hasMemo);
    EXPECT_EQ(made.GetThickness(), 0.3) << "the tool's defaults";
    made.SetPolygon(SlabSquare(4.0));
    EXPECT_TRUE(made.GetPolygon()->IsClosed());
    const morvaine::Guid stored = StoreNew(made);
    ASSERT_TRUE(stored.IsValid());
    // The host counts the closing coordinate: four corners plus the repeated first one make 5. The
    // polygon read back further down leaves the repeat out and has 4 vertices.
    EXPECT_EQ(HostRecord(stored).slab.poly.nCoords, 5);
    std::unique_ptr<Slab> read = Read<Slab>(stored);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetPolygon(), nullptr);
    EXPECT_EQ(read->GetPolygon()->GetSize(), 4);
}

// The memo holds the polygon with an edge-trim and a side-surface array whatever the vertices carry, each
// edge trim written whole; roof edge types never, whatever a vertex carries.
TEST_F(Slabs, TheMemoHoldsEveryEdgeArrayOfASlabButNeverEdgeTypes)
{
    // One first vertex for the contour and the mask expected for it. The mask is the same in all
    // three rows, because which arrays are written must not depend on what the vertices carry.
    struct Case {
        const char* name;
        std::unique_ptr<BuiltPoint> first;  // null: plain vertices only
        uint32_t mask;
    };
    Case cases[] = {
        {"plain vertices", nullptr, 0x40000009},
        {"an all-zero BuiltPoint", std::make_unique<BuiltPoint>(), 0x40000009},
        {"a BuiltPoint with a side surface and an edge type",
         std::make_unique<BuiltPoint>(MorPoint(), 0.0, 0, API_EdgeTrim{7, 2, 0.25}, 3, AttributeIndex(8, 1)),
         0x40000009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slab for each case, so no edge data of the previous contour can reach the memo
        // under test.
        Slab slab(draftingtest::RecordOfType(acapi::kSlabType), morvaine::ElementVuve());
        slab.SetPolygon(SlabSquare(2.0, c.first.get()));
        // CreateHostMemo reports through this reference which parts the memo holds; it starts at
        // zero so that the bits compared below come from the call.
        uint32_t mask = 0;
        const morvaine::ElementMemoPtr memo = slab.CreateHostMemo(mask);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(memo->roofEdgeTypes, nullptr);
        // Six entries, as for the edge trims: the header, four vertices and the closing
        // coordinate. The array is there even when no vertex has a side surface.
        EXPECT_EQ(ArrayOf<API_OverriddenSurface>(memo->sideSurfaces).size(), 6u);
        const std::vector<API_EdgeTrim> trims = ArrayOf<API_EdgeTrim>(memo->edgeTrims);
        // This has to stop the test on failure, since the loop below relies on index 5 being the
        // closing coordinate.
        ASSERT_EQ(trims.size(), 6u) << "a header entry and five coordinates";
        for (size_t i = 0; i < trims.size(); ++i) {
            SCOPED_TRACE(i);
            // The first vertex and its closing coordinate.
            const bool ofFirst = c.first != nullptr && (i == 1 || i == 5);
            // With the third case, entries 1 and 5 hold trim kind 7, side type 2 and angle 0.25,
            // while entry 0 (the header) and entries 2 to 4 (the plain vertices) are zero. With
            // plain vertices only, all six are zero.
            EXPECT_EQ(trims[i].trimKind, ofFirst ? c.first->GetEdgeTrim().trimKind : 0) << "the record goes whole";
            EXPECT_EQ(trims[i].sideType, ofFirst ? c.first->GetEdgeTrim().sideType : 0);
            EXPECT_EQ(trims[i].sideAngle, ofFirst ? c.first->GetEdgeTrim().sideAngle : 0.0);
        }
    }
}

// The same edge data as in the memo test, but taken through a full store and read, to show that
// each record stays with its own vertex although the vertices come back in another order.
TEST_F(Slabs, EdgeDataGoThroughTheHostWithTheirVertexButNoEdgeType)
{
    // Edge type 3 is set on purpose: it is the one value here that must be gone after the round
    // trip.
    const BuiltPoint edge(MorPoint(), 0.0, 0, API_EdgeTrim{0, 1, 0.5}, 3, AttributeIndex(6, 1));
    Slab slab;
    slab.SetPolygon(SlabSquare(3.0, &edge));
    const morvaine::Guid guid = StoreNew(slab);
    ASSERT_TRUE(guid.IsValid());
    std::unique_ptr<Slab> read = Read<Slab>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> polygon = read->GetPolygon();
    ASSERT_NE(polygon, nullptr);
    // The order read back is (3, 0), (3, 3), (0, 3), (0, 0), so index 3 is the vertex that was
    // pushed first.
    ASSERT_EQ(polygon->GetSize(), 4);
    // Read from the second coordinate on: the origin comes last.
    const auto* origin = dynamic_cast<const BuiltPoint*>(polygon->GetVertex(3));
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(std::make_tuple(origin->GetX(), origin->GetY()), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(std::make_tuple(origin->GetEdgeTrim().sideType, origin->GetEdgeTrim().sideAngle), std::make_tuple(1, 0.5));
    EXPECT_EQ(origin->GetSideSurface(), AttributeIndex(6, 1));
    EXPECT_EQ(origin->GetEdgeType(), 0) << "a slab keeps no roof edge types";
    // Index 0 is the corner (3, 0), pushed as a PolyPoint. It comes back as a BuiltPoint with zero
    // edge data, because the memo has an entry for it too.
    const auto* next = dynamic_cast<const BuiltPoint*>(polygon->GetVertex(0));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetEdgeTrim().sideType, 0);
    EXPECT_EQ(next->GetSideSurface().GetIndex(), 0);
}

// The host's own first field of each edge trim, read with a slab's or a roof's contour, is still the
// host's after the element is stored back: every vertex keeps its whole record.
TEST_F(Slabs, AStoreKeepsTheHostsOwnFieldOfEveryEdgeTrim)
{
    const std::vector<std::pair<double, double>> corners{{0, 0}, {4, 0}, {6, 2}, {6, 5}, {3, 7}, {0, 5}, {-1, 2}};
    // The host's own field of the corner's edge: 101 to 107 in the contour's order.
    const auto ownField = [&](double x, double y) {
        // Comparing doubles exactly works here because the corners are whole numbers that must
        // come back from the host unchanged.
        const auto found = std::find(corners.begin(), corners.end(), std::pair{x, y});
        // The corner (6, 5) has index 3 and gives 104. Zero marks a point that is not a corner and
        // cannot be mistaken for a real value, as those start at 101.
        return found == corners.end() ? 0 : 101 + static_cast<int32_t>(found - corners.begin());
    };
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Element> element;
    };
    Case cases[] = {{"slab", std::make_unique<Slab>()}, {"roof", std::make_unique<morvaine::Roof>()}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto contour = std::make_unique<MorPolygon>(7, 0, true);
        // Side types alternate 0 and 1 and the angles grow by 0.1, so a record that slipped to a
        // neighbouring vertex would show. The first field is left 0 and gets its values directly
        // in the host's memo further down.
        for (size_t i = 0; i < corners.size(); ++i)
            contour->push_back(new BuiltPoint(MorPoint(corners[i].first, corners[i].second, 0.0), 0.0, 0,
                                              API_EdgeTrim{0, static_cast<int32_t>(i % 2), 0.1 * static_cast<double>(i)},
                                              0, AttributeIndex()));
        // SetPolygon is reached through the base that slab and roof share; the reference cast
        // throws if a kind does not derive from it.
        dynamic_cast<morvaine::BorderedPolygonMemo&>(*c.element).SetPolygon(std::move(contour));
        const morvaine::Guid guid = StoreNew(*c.element);
        ASSERT_TRUE(guid.IsValid());

        // The host's fields, its closing coordinate's the same as its first's.
        std::vector<uint8_t> bytes = *HostMemo(guid).Get(9);
        // Nine records for seven corners: the header, the corners and the closing coordinate.
        ASSERT_EQ(bytes.size(), 9 * sizeof(API_EdgeTrim));
        auto* trims = reinterpret_cast<API_EdgeTrim*>(bytes.data());
        // Starts at 1 to leave the header alone. Coordinates 1 to 7 get 101 to 107, and coordinate
        // 8 gets 101 + 7 % 7 = 101, equal to the first.
        for (int32_t coordinate = 1; coordinate <= 8; ++coordinate)
            trims[coordinate].trimKind = 101 + (coordinate - 1) % 7;
        HostElement(guid).memo.Set(9, bytes);

        std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        ASSERT_NE(read, nullptr);
        // Asking for the polygon has the contour read before the store, so the store works from
        // vertices that were read and not from an element whose contour was never asked for.
        ASSERT_NE(read->GetPolygon(), nullptr);
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));

        const std::vector<uint8_t>* kept = HostMemo(guid).Get(9);
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(kept->size(), 9 * sizeof(API_EdgeTrim));
        const auto* keptTrims = reinterpret_cast<const API_EdgeTrim*>(kept->data());
        EXPECT_EQ(keptTrims[8].trimKind, keptTrims[1].trimKind) << "the closing coordinate is its first's";
        // A second fresh read, so the values checked are those the host holds and not those left
        // in the stored element.
        std::unique_ptr<morvaine::Element> again = ReadElement(guid);
        ASSERT_NE(again, nullptr);
        const std::unique_ptr<MorPolygon> polygon = again->GetPolygon();
        ASSERT_NE(polygon, nullptr);
        ASSERT_EQ(polygon->GetSize(), 7);
        for (int32_t index = 0; index < polygon->GetSize(); ++index) {
            const auto& vertex = dynamic_cast<const BuiltPoint&>(*polygon->GetVertex(index));
            SCOPED_TRACE(index);
            // The expected value is looked up by position and not by index, because the contour
            // may start at another corner when it is read back.
            const int32_t own = ownField(vertex.GetX(), vertex.GetY());
            EXPECT_NE(own, 0) << "a corner of the contour";
            EXPECT_EQ(vertex.GetEdgeTrim().trimKind, own);
            // Undoes the numbering to get the corner's index: 104 - 101 = 3, and 3 % 2 = 1 is the
            // side type that corner was built with.
            EXPECT_EQ(vertex.GetEdgeTrim().sideType, (own - 101) % 2);
        }
    }
}

// A slab's or a roof's contour read while the host refuses the memo once is asked for again: a move
// waits until the contour is read, and a store made while it cannot be read keeps the host's contour
// and the counts of its record.
TEST_F(Slabs, AContourTheHostRefusedOnceIsReadAgainAndKeptByAStore)
{
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Element> element;
    };
    Case cases[] = {{"slab", std::make_unique<Slab>()}, {"roof", std::make_unique<morvaine::Roof>()}};
    // Arms a failure of the host's next memo request. Each part below arms it after ReadElement,
    // so that the refused request is the one made for the contour and not one made while reading
    // the element.
    const auto refuseOnce = [this] {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    };
    // Gives -1 when there is no contour, which cannot be confused with the 16 of the 4 by 4
    // square.
    const auto area = [](morvaine::Element& element) {
        const std::unique_ptr<MorPolygon> contour = element.GetPolygon();
        return contour != nullptr ? contour->GetArea(true, false) : -1.0;
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        dynamic_cast<morvaine::BorderedPolygonMemo&>(*c.element).SetPolygon(SlabSquare(4.0));
        const morvaine::Guid guid = StoreNew(*c.element);
        ASSERT_TRUE(guid.IsValid());
        // Taken from a separate element before any failure is armed, so it is the true position to
        // compare with.
        const MorPoint reference = ReadElement(guid)->GetReferencePoint();

        std::unique_ptr<morvaine::Element> read = ReadElement(guid);
        refuseOnce();
        EXPECT_EQ(area(*read), -1.0);
        // The failure is used up by the first request, so the same element now gets its contour. A
        // refused read must therefore not be remembered as "no contour".
        EXPECT_EQ(area(*read), 16.0) << "asked for again";

        read = ReadElement(guid);
        refuseOnce();
        // The move asks for one unit along x and a height of 2, so a move carried out only in part
        // would show either in the elevation or in the x coordinate checked below.
        read->SetReferencePoint(MorPoint(reference.GetX() + 1.0, reference.GetY(), 2.0));
        EXPECT_EQ(read->GetElevation(true), 0.0) << "nothing moves while the contour cannot be read";
        EXPECT_EQ(read->GetReferencePoint().GetX(), reference.GetX());

        // Starts again from a fresh element, because the earlier one may have its contour by now.
        read = ReadElement(guid);
        refuseOnce();
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        // Drops the failure in case the store did not use it up; otherwise it would hit the
        // contour read at the end of this case.
        host_.ClearFaults();
        // The coordinate count lies in a different part of the record for each kind, so the type
        // decides which one is read.
        EXPECT_GT(HostRecord(guid).header.typeID == acapi::kSlabType ? HostRecord(guid).slab.poly.nCoords
                                                                     : HostRecord(guid).roof.poly.nCoords,
                  0);
        EXPECT_EQ(area(*ReadElement(guid)), 16.0);
    }
}

// What a slab or a roof clears from its edges does not come back from the host, and a new contour of
// plain vertices carries none of the old one's edge data: every per-edge array of the kind goes with the
// coordinates, as long as they are.
TEST_F(Slabs, ClearedEdgeDataAndAReplacedContourLeaveNoOldEdgeDataInTheHost)
{
    using morvaine::BorderedPolygonMemo;
    // Changes the vertices in place: this GetPolygon gives a plain pointer to the contour the
    // element holds, so the next store writes the changes. A failed ASSERT_NE leaves only this
    // lambda, not the test.
    const auto forEachEdge = [](BorderedPolygonMemo& memo, auto change) {
        MorPolygon* contour = memo.GetPolygon();
        ASSERT_NE(contour, nullptr);
        for (int32_t index = 0; index < contour->GetSize(); ++index)
            change(dynamic_cast<BuiltPoint&>(*contour->GetVertex(index)));
    };
    // A change to make on an element read back from the host, with the edge values every vertex
    // must have after the next store. The edge type is expected of roofs only; for a slab it is 0
    // in any case.
    struct Change {
        const char* name;
        bool roofOnly;
        std::function<void(BorderedPolygonMemo&)> apply;
        int32_t sideType;
        int32_t edgeType;
        int16_t sideSurface;
    };
    // The contours start with side type 2, edge type 3 and side surface 5. Each row expects these
    // less what it clears: (2, 3, 0), (2, 0, 5) and, for the plain contour, (0, 0, 0).
    const Change changes[] = {
        {"side surfaces cleared", false,
         [&](BorderedPolygonMemo& memo) { forEachEdge(memo, [](BuiltPoint& edge) { edge.SetSideSurface({}); }); }, 2, 3,
         0},
        {"edge types cleared", true,
         [&](BorderedPolygonMemo& memo) { forEachEdge(memo, [](BuiltPoint& edge) { edge.SetEdgeType(0); }); }, 2, 0, 5},
        {"a plain six-vertex contour over a four-vertex one", false,
         [](BorderedPolygonMemo& memo) {
             // More vertices than the old contour, so arrays left at their old length would be too
             // short for the new coordinates.
             auto hexagon = std::make_unique<MorPolygon>(6, 0, true);
             for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {6.0, 2.0}, {6.0, 5.0}, {3.0, 7.0}, {0.0, 5.0}})
                 hexagon->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
             memo.SetPolygon(std::move(hexagon));
         },
         0, 0, 0},
    };
    for (const bool roof : {false, true}) {
        for (const Change& change : changes) {
            // A slab stores no edge types, so clearing them would change nothing there.
            if (change.roofOnly && !roof)
                continue;
            SCOPED_TRACE(std::string(roof ? "roof, " : "slab, ") + change.name);
            std::unique_ptr<morvaine::Element> made;
            if (roof)
                made = std::make_unique<morvaine::Roof>();
            else
                made = std::make_unique<Slab>();
            auto square = std::make_unique<MorPolygon>(4, 0, true);
            for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
                square->push_back(
                    new BuiltPoint(MorPoint(x, y, 0.0), 0.0, 0, API_EdgeTrim{0, 2, 0.4}, 3, AttributeIndex(5, 1)));
            // All four vertices carry the same edge data, so the later checks need not care at
            // which corner the contour read back begins.
            dynamic_cast<BorderedPolygonMemo&>(*made).SetPolygon(std::move(square));
            const morvaine::Guid guid = StoreNew(*made);
            ASSERT_TRUE(guid.IsValid());

            std::unique_ptr<morvaine::Element> read = ReadElement(guid);
            ASSERT_NE(read, nullptr);
            // The change is made on an element read from the host, so old edge data exists on both
            // sides and a store that skipped an array would leave it behind.
            change.apply(dynamic_cast<BorderedPolygonMemo&>(*read));
            ASSERT_TRUE(Plan().StoreElement(*read, false, true));

            const sim::MemoParts& held = HostMemo(guid);
            ASSERT_NE(held.Get(1), nullptr);
            // The count includes the header entry and the closing coordinate: 6 for the square, 8
            // for the hexagon. The per-edge arrays must match it entry for entry.
            const size_t coordinates = held.Get(1)->size() / sizeof(API_Coord);
            EXPECT_EQ(held.Get(sim::kEdgeTrimsField)->size(), coordinates * sizeof(API_EdgeTrim));
            EXPECT_EQ(held.Get(sim::kSideSurfacesField)->size(), coordinates * sizeof(API_OverriddenSurface));
            if (roof)
                EXPECT_EQ(held.Get(sim::kRoofEdgeTypesField)->size(), coordinates * sizeof(int32_t));
            else
                EXPECT_EQ(held.Get(sim::kRoofEdgeTypesField), nullptr);

            const std::unique_ptr<morvaine::Element> again = ReadElement(guid);
            ASSERT_NE(again, nullptr);
            const std::unique_ptr<MorPolygon> polygon = again->GetPolygon();
            ASSERT_NE(polygon, nullptr);
            for (int32_t index = 0; index < polygon->GetSize(); ++index) {
                SCOPED_TRACE(index);
                // Vertices stored as PolyPoints must come back as BuiltPoints as well; the
                // reference cast throws if they do not.
                const auto& edge = dynamic_cast<const BuiltPoint&>(*polygon->GetVertex(index));
                EXPECT_EQ(edge.GetEdgeTrim().sideType, change.sideType);
                EXPECT_EQ(edge.GetEdgeType(), roof ? change.edgeType : 0);
                EXPECT_EQ(edge.GetSideSurface().GetIndex(), change.sideSurface);
            }
        }
    }
}

// The arc cosine is NaN for an argument outside -1 to 1, so a cosine that rounding pushed just
// past an end has to be handled before the call. The angle also depends on the option: it is 0
// without one.
TEST_F(Slabs, TheOptionAngleIsTheArcCosineOfACosineWithinRange)
{
    struct Case {
        const char* name;
        bool flag;
        int32_t value;
        double cosine;
        double angle;
    };
    // A cosine of 0 gives half of pi for option value 0, but 0 for value 2 and without the option,
    // so the last two rows show that the cosine is then not used.
    const Case cases[] = {
        {"a cosine a rounding step above 1", true, 0, 1.000005, 0.0},
        {"a cosine out of range", true, 0, 1.1, 0.0},
        {"a cosine of 0", true, 0, 0.0, std::numbers::pi / 2},
        {"a cosine a rounding step below -1", true, 1, -1.000005, std::numbers::pi},
        {"an option value of 2", true, 2, 0.0, 0.0},
        {"no option", false, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = draftingtest::RecordOfType(acapi::kSlabType);
        record.slab.optionFlag = c.flag ? 1 : 0;
        record.slab.optionValue = c.value;
        record.slab.optionCosine = c.cosine;
        record.slab.optionPoint = API_Coord{2.0, 3.0};
        const Slab slab(record, morvaine::ElementVuve());
        EXPECT_EQ(slab.GetOptionAngle(), c.angle);
        // A marker to show that GetOption leaves its argument alone when it returns false.
        int32_t value = -7;
        EXPECT_EQ(slab.GetOption(value), c.flag);
        EXPECT_EQ(value, c.flag ? c.value : -7);
        EXPECT_EQ(slab.GetOptionPoint().GetX(), c.flag ? 2.0 : 0.0);
    }
}

// An elevation given as relative is stored as it is; an absolute one less the home storey's level.
TEST_F(Slabs, TheElevationHonoursItsRelativeFlag)
{
    // Puts a level other than zero under the slab; on a storey at 0 the relative and the absolute
    // elevation would be equal and the flag would make no difference.
    AddStorey(2.0);
    API_Element record = draftingtest::RecordOfType(acapi::kSlabType);
    record.header.floorInd = 1;
    std::unique_ptr<Slab> slab = Read<Slab>(AddHost(record));
    ASSERT_NE(slab, nullptr);
    // With true the value is absolute: 3.0 on a storey at 2.0 is kept as 1.0 relative to it.
    slab->SetElevation(3.0, true);
    EXPECT_DOUBLE_EQ(slab->GetElevation(false), 1.0);
    EXPECT_DOUBLE_EQ(slab->GetElevation(true), 3.0);
    // With false the value is relative and kept as 3.0, which makes 3.0 + 2.0 = 5.0 absolute.
    slab->SetElevation(3.0, false);
    EXPECT_DOUBLE_EQ(slab->GetElevation(false), 3.0);
    EXPECT_DOUBLE_EQ(slab->GetElevation(true), 5.0);
}

// Shows where the pen or surface of a part comes from, the material or the slab itself, and which
// parts a change reaches. The steps build on one another, so their order matters.
TEST_F(Slabs, PensAndSurfacesByPart)
{
    // The material is given pen 21 and surface 9, both different from the slab's own pen 5 and
    // surface 12, so each result tells its source.
    PutMaterial(4, 2, 21, 22, 9);
    API_Element record = draftingtest::RecordOfType(acapi::kSlabType);
    record.slab.material = 4;
    record.slab.cutFillPen = 5;
    record.slab.surfaces[0] = API_OverriddenSurface{12, 1, 0};
    Slab slab(record, morvaine::ElementVuve());
    EXPECT_EQ(Index(slab.GetPen(11)), 21) << "the material's until the slab's own apply";
    slab.SetFlag1(true);
    EXPECT_EQ(Index(slab.GetPen(11)), 5);
    // Part 0 stands for several parts at once: parts 1, 10 and 12 all give pen 7 afterwards.
    slab.SetPen(PenOf(7), 0);
    EXPECT_EQ(std::make_tuple(Index(slab.GetPen(1)), Index(slab.GetPen(10)), Index(slab.GetPen(12))),
              std::make_tuple(7, 7, 7));
    EXPECT_EQ(Index(slab.GetPen(6)), 0) << "part 0 leaves the pens of parts 6 and 8";
    EXPECT_EQ(Index(slab.GetPen(5)), 0) << "a slab has no pen of part 5";
    EXPECT_EQ(Index(slab.GetFinish(6)), 12) << "part 6 is the first surface's";
    EXPECT_EQ(Index(slab.GetFinish(5)), 9) << "not overridden: the material's";
    slab.SetFinish(morvaine::Finish(AttributeIndex(3, 1)), 7);
    EXPECT_EQ(Index(slab.GetFinish(7)), 3);
}

// The fields hold 1 to 14, all different, so a getter that read a neighbouring field would give a
// wrong number.
TEST_F(Slabs, EachQuantityReadsItsOwnField)
{
    const morvaine::Guid guid = AddHost(draftingtest::RecordOfType(acapi::kSlabType));
    API_ElementQuantity values;
    values.slab = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0};
    // The quantities are set on the host's element before the slab is read, and the getters must
    // fetch them from there.
    HostElement(guid).SetQuantities(values);
    std::unique_ptr<Slab> slab = Read<Slab>(guid);
    ASSERT_NE(slab, nullptr);
    // Some fields are reached through two getters, such as field 1 through GetSlabQuantity2 and
    // GetQuantity15, or field 8 through GetPerimeter and GetLength; both must agree.
    const std::vector<std::pair<double, double>> read{
        {slab->GetSlabQuantity2(), 1.0}, {slab->GetQuantity15(), 1.0}, {slab->GetSlabQuantity1(), 2.0},
        {slab->GetQuantity14(), 2.0},    {slab->GetSlabQuantity3(), 3.0}, {slab->GetQuantity16(), 3.0},
        {slab->GetQuantity18(), 6.0},    {slab->GetPerimeter(), 8.0},     {slab->GetLength(), 8.0},
        {slab->GetQuantity23(), 9.0},    {slab->GetQuantity25(), 10.0},   {slab->GetSlabQuantity5(), 11.0},
        {slab->GetSlabQuantity4(), 12.0}, {slab->GetSlabQuantity6(), 13.0}, {slab->GetQuantity19(), 14.0},
    };
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].first, read[i].second) << i;
}

}  // namespace
}  // namespace slabtest
