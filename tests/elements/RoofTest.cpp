// Roofs: the two classes as the registry makes them and as new roofs store, the contour's edge data
// through the host, the single plane's geometry (thickness across the slope, plane, pivot line), the
// polygonal roof's planes as the host splits it, the attribute and elevation rules and the quantities.
#include "framework/elements/Roof.h"

#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/Shelter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Composite.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Fill.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/RoofPlanes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace rooftest {
namespace {

using morvaine::AttributeIndex;
using morvaine::BuiltPoint;
using morvaine::Element;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using morvaine::PolyRoof;
using morvaine::Roof;
using shapetest::Index;
using shapetest::PenOf;

std::unique_ptr<MorPolygon> Square(double size)
{
    auto polygon = std::make_unique<MorPolygon>(4, 0, true);
    const std::vector<std::pair<double, double>> corners{{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}};
    for (const auto& [x, y] : corners)
        polygon->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    return polygon;
}

// The record of a roof of the class, as the host keeps one.
API_Element RoofRecord(int32_t roofClass)
{
    API_Element record = draftingtest::RecordOfType(acapi::kRoofType);
    record.header.variationID = static_cast<uint32_t>(roofClass);
    record.roof.roofClass = roofClass;
    return record;
}

// A plane of a polygonal roof as the host hands it out: a single-plane roof of the slope over a square.
sim::RoofPlane PlaneOfSlope(double slope)
{
    sim::RoofPlane plane{RoofRecord(0), sim::MemoParts()};
    plane.record.roof.slopeAngle = slope;
    Roof contour;
    contour.SetPolygon(Square(2.0));
    uint32_t mask = 0;
    const morvaine::ElementMemoPtr memo = contour.CreateHostMemo(mask);
    EXPECT_NE(memo, nullptr);
    EXPECT_TRUE(contour.GetPolygonCounts(plane.record.roof.poly));
    plane.memo = sim::MemoParts::Take(*memo).value();
    return plane;
}

class Roofs : public shapetest::ShapeFixture {
protected:
    sim::FixedRoofPlanes planes_;

private:
    testsupport::ScopedInstall<&sim::InstallRoofDecomposer> decomposer_{&planes_};
};

TEST_F(Roofs, EachRoofClassComesBackAsItsKindAndNewRoofsStoreAsTheirClass)
{
    const morvaine::Guid single = AddHost(RoofRecord(0));
    const morvaine::Guid polygonal = AddHost(RoofRecord(1));
    std::unique_ptr<Element> roof = ReadElement(single);
    ASSERT_NE(dynamic_cast<Roof*>(roof.get()), nullptr);
    EXPECT_EQ(roof->GetElementID().GetValue(), 0x0009);
    std::unique_ptr<Element> polyRoof = ReadElement(polygonal);
    ASSERT_NE(dynamic_cast<PolyRoof*>(polyRoof.get()), nullptr);
    EXPECT_EQ(polyRoof->GetElementID().GetValue(), 0x0109);
    // Each creator takes its own class only.
    const morvaine::ElementVuve link;
    EXPECT_EQ(Roof::Create(RoofRecord(1), link), nullptr);
    EXPECT_EQ(PolyRoof::Create(RoofRecord(0), link), nullptr);

    // A new polygonal roof holds the polygonal class even where the tool's defaults say otherwise, and
    // stores as one: it reads back as a PolyRoof with its contour and pivot polygon.
    PolyRoof made;
    EXPECT_EQ(made.GetRoofClass(), 1);
    EXPECT_EQ(made.GetElementID().GetValue(), 0x0109);
    EXPECT_TRUE(made.GetHostRecord().header.hasMemo);
    made.SetPolygon(Square(4.0));
    made.SetPivotPolygon(Square(3.0));
    const morvaine::Guid stored = StoreNew(made);
    ASSERT_TRUE(stored.IsValid());
    EXPECT_EQ(HostRecord(stored).roof.roofClass, 1);
    std::unique_ptr<PolyRoof> read = Read<PolyRoof>(stored);
    ASSERT_NE(read, nullptr);
    read->LoadAllMemos();
    ASSERT_NE(read->GetPolygon(), nullptr);
    EXPECT_EQ(read->GetPolygon()->GetVertex(1)->GetX(), 4.0);
    ASSERT_NE(read->GetPivotPolygon(), nullptr);
    EXPECT_EQ(read->GetPivotPolygon()->GetVertex(1)->GetX(), 3.0);

    Roof plane;
    EXPECT_EQ(plane.GetRoofClass(), 0);
    EXPECT_EQ(plane.GetElementID().GetValue(), 0x0009);
    plane.SetPolygon(Square(1.0));
    const morvaine::Guid planeGuid = StoreNew(plane);
    ASSERT_TRUE(planeGuid.IsValid());
    EXPECT_NE(Read<Roof>(planeGuid), nullptr);

    // A polygonal roof without a pivot polygon writes no memo.
    PolyRoof bare;
    bare.SetPolygon(Square(1.0));
    uint32_t mask = 1;
    EXPECT_EQ(bare.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

// A roof's contour is written with its edge data, and a stored roof's contour, read from its second
// vertex on, carries each vertex's data at that vertex.
TEST_F(Roofs, EdgeDataGoThroughTheHostWithTheirVertex)
{
    Roof roof;
    auto contour = std::make_unique<MorPolygon>(4, 0, false);
    contour->push_back(new BuiltPoint(MorPoint(0, 0, 0), 0.0, 0, API_EdgeTrim{0, 2, 0.3}, 3, AttributeIndex(8, 1)));
    contour->push_back(new PolyPoint(MorPoint(5, 0, 0), 0.0, 0));
    contour->push_back(new BuiltPoint(MorPoint(5, 5, 0), 0.0, 0, API_EdgeTrim{0, 1, 0.7}, 0, AttributeIndex()));
    contour->push_back(new PolyPoint(MorPoint(0, 5, 0), 0.0, 0));
    roof.SetPolygon(std::move(contour));
    EXPECT_TRUE(roof.GetPolygon()->IsClosed()) << "the contour is closed when the roof takes it";
    uint32_t mask = 0;
    ASSERT_NE(roof.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0x60000009u);

    const morvaine::Guid guid = StoreNew(roof);
    ASSERT_TRUE(guid.IsValid());
    std::unique_ptr<Roof> read = Read<Roof>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> polygon = read->GetPolygon();
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->GetSize(), 4);
    // (5, 0), (5, 5), (0, 5), (0, 0).
    const auto& at00 = dynamic_cast<const BuiltPoint&>(*polygon->GetVertex(3));
    EXPECT_EQ(std::make_tuple(at00.GetX(), at00.GetY()), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(std::make_tuple(at00.GetEdgeTrim().sideType, at00.GetEdgeTrim().sideAngle, at00.GetEdgeType()),
              std::make_tuple(2, 0.3, 3));
    EXPECT_EQ(at00.GetSideSurface(), AttributeIndex(8, 1));
    const auto& at55 = dynamic_cast<const BuiltPoint&>(*polygon->GetVertex(1));
    EXPECT_EQ(std::make_tuple(at55.GetEdgeTrim().sideType, at55.GetEdgeTrim().sideAngle, at55.GetEdgeType()),
              std::make_tuple(1, 0.7, 0));
    const auto& at50 = dynamic_cast<const BuiltPoint&>(*polygon->GetVertex(0));
    EXPECT_EQ(std::make_tuple(at50.GetEdgeTrim().sideType, at50.GetEdgeType(), at50.GetSideSurface().GetIndex()),
              std::make_tuple(0, 0, int16_t{0}));

    // A copy of the roof keeps them.
    std::unique_ptr<Element> copy(read->Clone());
    const std::unique_ptr<MorPolygon> copied = copy->GetPolygon();
    EXPECT_EQ(dynamic_cast<const BuiltPoint&>(*copied->GetVertex(3)).GetEdgeType(), 3);
}

TEST_F(Roofs, ASinglePlanesThicknessPlaneAndPivotLine)
{
    AddStorey(1.0);
    Roof roof;
    roof.SetSlopeAngle(std::numbers::pi / 3);
    roof.SetThickness(0.2);
    EXPECT_NEAR(roof.GetHostRecord().roof.thickness, 0.4, 1e-12);
    EXPECT_NEAR(roof.GetThickness(), 0.4, 1e-12);
    EXPECT_EQ(roof.GetRoofCount(), 1);
    EXPECT_EQ(roof.GetRoof(0), &roof);
    EXPECT_EQ(roof.GetRoof(1), nullptr);

    struct Case {
        const char* name;
        double slope;
        bool side;
        double y;
        double z;
    };
    const double half = std::sqrt(0.5);
    const Case cases[] = {
        {"rising to the left", std::numbers::pi / 4, false, half, half},
        {"rising to the right", std::numbers::pi / 4, true, -half, half},
        {"flat", 0.0, false, 0.0, 1.0},
        {"flat, the other side", 0.0, true, 0.0, 1.0},
        {"falling to the left", -std::numbers::pi / 4, false, -half, half},
    };
    roof.SetPivotLine(morvaine::Line(MorPoint(0, 0, 0), MorPoint(1, 0, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        roof.SetSlopeAngle(c.slope);
        roof.SetSideFlag(c.side);
        const std::unique_ptr<morvaine::Plane> plane = roof.GetPlane();
        ASSERT_NE(plane, nullptr);
        const morvaine::Vector3& normal = plane->GetNormal();
        EXPECT_NEAR(normal.GetX(), 0.0, 1e-8);
        EXPECT_NEAR(normal.GetY(), c.y, 1e-8);
        EXPECT_NEAR(normal.GetZ(), c.z, 1e-8);
    }

    // The pivot line's start gives the absolute elevation, above the home storey's level.
    API_Element record = RoofRecord(0);
    record.header.floorInd = 1;
    std::unique_ptr<Roof> stored = Read<Roof>(AddHost(record));
    ASSERT_NE(stored, nullptr);
    stored->SetPivotLine(morvaine::Line(MorPoint(2, 1, 3.0), MorPoint(6, 1, 3.0)));
    EXPECT_DOUBLE_EQ(stored->GetElevation(true), 3.0);
    EXPECT_DOUBLE_EQ(stored->GetHostRecord().roof.level, 2.0);
    const morvaine::Line pivot = stored->GetPivotLine();
    EXPECT_EQ(std::make_tuple(pivot.GetStart().GetX(), pivot.GetEnd().GetX()), std::make_tuple(2.0, 6.0));
    EXPECT_DOUBLE_EQ(pivot.GetStart().GetZ(), 3.0);
}

TEST_F(Roofs, APolygonalRoofsPlanesComeFromTheHostOnceAndAreNotCopied)
{
    planes_.Set({PlaneOfSlope(0.2), PlaneOfSlope(0.4)});
    const morvaine::Guid guid = AddHost(RoofRecord(1));
    std::unique_ptr<PolyRoof> roof = Read<PolyRoof>(guid);
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->GetRoofCount(), 2);
    EXPECT_NEAR(roof->GetSlopeAngle(), 0.3, 1e-12);
    Roof* first = roof->GetRoof(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetElementID().GetValue(), 0x0009);
    EXPECT_EQ(std::make_tuple(first->GetPartId().main, roof->GetRoof(1)->GetPartId().main), std::make_tuple(1, 2));
    // A plane holds its contour from the part memo the host freed after handing it out.
    ASSERT_NE(first->GetPolygon(), nullptr);
    EXPECT_EQ(first->GetPolygon()->GetSize(), 4);
    EXPECT_EQ(roof->GetRoof(2), nullptr);
    EXPECT_EQ(roof->GetRoof(-1), nullptr);

    // The planes are kept; a copy splits the roof anew.
    planes_.Set({PlaneOfSlope(0.9)});
    EXPECT_EQ(roof->GetRoofCount(), 2);
    std::unique_ptr<Element> copy(roof->Clone());
    auto& copied = dynamic_cast<PolyRoof&>(*copy);
    EXPECT_EQ(copied.GetRoofCount(), 1);
    EXPECT_NEAR(copied.GetSlopeAngle(), 0.9, 1e-12);

    // A roof the host splits into no planes has neither planes nor slope, and is not split again.
    planes_.Set({});
    std::unique_ptr<PolyRoof> flat = Read<PolyRoof>(guid);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetSlopeAngle(), 0.0);
    EXPECT_EQ(flat->GetRoofCount(), 0);
    EXPECT_EQ(flat->GetRoof(0), nullptr);
    planes_.Set({PlaneOfSlope(0.5)});
    EXPECT_EQ(flat->GetRoofCount(), 0);
}

// Asked for its planes before it is stored, or while the host will not split it, a polygonal roof has
// none for now; it keeps none of that answer, and gives the host's planes once the host can split it.
TEST_F(Roofs, APolygonalRoofKeepsNoPlanesBeforeTheHostCanSplitIt)
{
    planes_.Set({PlaneOfSlope(0.2), PlaneOfSlope(0.4)});
    PolyRoof made;
    made.SetPolygon(Square(4.0));
    made.SetPivotPolygon(Square(3.0));
    EXPECT_EQ(made.GetRoofCount(), 0);
    EXPECT_EQ(made.GetSlopeAngle(), 0.0);
    EXPECT_EQ(made.GetRoof(0), nullptr);
    ASSERT_TRUE(StoreNew(made).IsValid());
    EXPECT_EQ(made.GetRoofCount(), 2);
    EXPECT_NEAR(made.GetSlopeAngle(), 0.3, 1e-12);

    std::unique_ptr<PolyRoof> read = Read<PolyRoof>(made.GetGuid());
    ASSERT_NE(read, nullptr);
    host_.FailCall(sim::Family::Element, acapi::kElementDecompose, acapi::kErrGeneral);
    EXPECT_EQ(read->GetRoofCount(), 0) << "the host refused to split it";
    EXPECT_EQ(read->GetRoofCount(), 2);
    EXPECT_NEAR(read->GetSlopeAngle(), 0.3, 1e-12);
}

// A polygonal roof read while the host refuses its memo once takes neither polygon as none: each is asked
// for again, a move waits until the contour is read, and a store keeps both as the host has them.
TEST_F(Roofs, APolygonalRoofsPolygonsTheHostRefusedOnceAreReadAgain)
{
    PolyRoof made;
    made.SetPolygon(Square(4.0));
    made.SetPivotPolygon(Square(3.0));
    const morvaine::Guid guid = StoreNew(made);
    ASSERT_TRUE(guid.IsValid());
    const auto refuseOnce = [this] {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    };
    // The contour's least x and the pivot polygon's greatest; -1 for a polygon not held.
    const auto sizes = [](PolyRoof& roof) {
        const auto extreme = [](const MorPolygon* polygon, bool least) {
            if (polygon == nullptr)
                return -1.0;
            double x = polygon->GetVertex(0)->GetX();
            for (int32_t index = 1; index < polygon->GetSize(); ++index)
                x = least ? std::min(x, polygon->GetVertex(index)->GetX()) : std::max(x, polygon->GetVertex(index)->GetX());
            return x;
        };
        return std::make_pair(extreme(roof.BorderedPolygonMemo::GetPolygon(), true),
                              extreme(roof.GetPivotPolygon(), false));
    };
    const std::pair<double, double> held{0.0, 3.0};

    std::unique_ptr<PolyRoof> read = Read<PolyRoof>(guid);
    ASSERT_NE(read, nullptr);
    refuseOnce();
    EXPECT_EQ(read->GetPivotPolygon(), nullptr);
    EXPECT_EQ(sizes(*read), held) << "asked for again";
    read = Read<PolyRoof>(guid);
    refuseOnce();
    EXPECT_EQ(read->GetPolygon(), nullptr);
    EXPECT_EQ(sizes(*read), held);

    // Loading every part at once, refused: nothing is taken as read.
    read = Read<PolyRoof>(guid);
    refuseOnce();
    read->LoadAllMemos();
    EXPECT_FALSE(read->BorderedPolygonMemo::GetLoadedFlag());
    EXPECT_FALSE(read->RoofPivotMemo::GetLoadedFlag());
    EXPECT_EQ(sizes(*read), held);

    // A move while the contour cannot be read changes nothing; once it is read, the contour moves too.
    const MorPoint reference = Read<PolyRoof>(guid)->GetReferencePoint();
    const MorPoint moved(reference.GetX() + 1.0, reference.GetY(), 2.0);
    read = Read<PolyRoof>(guid);
    refuseOnce();
    read->SetReferencePoint(moved);
    EXPECT_EQ(read->GetElevation(true), 0.0);
    read->SetReferencePoint(moved);
    EXPECT_EQ(read->GetElevation(true), 2.0);
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = Read<PolyRoof>(guid);
    EXPECT_EQ(sizes(*read), std::make_pair(1.0, 3.0));
    EXPECT_EQ(read->GetElevation(true), 2.0);

    // Stored while the polygons cannot be read: the host keeps them, or the store fails.
    read = Read<PolyRoof>(guid);
    refuseOnce();
    static_cast<void>(Plan().StoreElement(*read, false, true));
    host_.ClearFaults();
    read = Read<PolyRoof>(guid);
    EXPECT_EQ(sizes(*read), std::make_pair(1.0, 3.0));
}

TEST_F(Roofs, PensFillsAndFlagsByPart)
{
    PutMaterial(2, 5, 31, 32, 7);
    Roof roof;
    API_RoofType& record = roof.GetHostRecord().roof;
    record.material = 2;
    record.pen5 = 5;
    record.pen6 = 6;
    record.pen8 = 8;
    roof.SetPen(PenOf(4), 0);
    EXPECT_EQ(std::tie(record.contPen, record.pen10, record.cutFillPen, record.cutFillBackgroundPen),
              std::make_tuple(4, 4, 4, 4));
    EXPECT_EQ(std::tie(record.pen5, record.pen6, record.pen8), std::make_tuple(5, 6, 8));
    // The cut fill's pens are the material's until flag 1 is set.
    record.ownCutFillPens = 0;
    EXPECT_EQ(Index(roof.GetPen(11)), 31);
    roof.SetFlag1(true);
    EXPECT_EQ(Index(roof.GetPen(11)), 4);

    // A plain fill changes nothing; a composite makes the roof a composite structure.
    const API_RoofType before = record;
    roof.SetFill(morvaine::Fill(morvaine::AttributeVuve(7, morvaine::Fill::kTypeCode, nullptr)), 0);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof before), 0);
    ASSERT_NE(roof.GetFill(3), nullptr);
    EXPECT_EQ(Index(*roof.GetFill(3)), 5) << "the material's fill";
    roof.SetFill(morvaine::Composite(morvaine::AttributeVuve(3, morvaine::Composite::kTypeCode, nullptr)), 3);
    EXPECT_EQ(record.structureType, 1u);
    ASSERT_NE(roof.GetFill(3), nullptr);
    EXPECT_EQ(roof.GetFill(3)->GetVuve().GetIndex().GetIndex(), 3);
    EXPECT_EQ(roof.GetFill(2), nullptr);

    record.surfaces[1] = API_OverriddenSurface{12, 1, 0};
    EXPECT_EQ(Index(roof.GetFinish(5)), 12);
    EXPECT_EQ(Index(roof.GetFinish(1)), 7) << "not overridden: the material's";

    roof.SetFlagTriple(1, 0);
    EXPECT_TRUE(roof.IsFlagTripleSet(1));
    EXPECT_TRUE(roof.IsFlagTripleSet(6));
    const API_RoofType triples = record;
    roof.SetFlagTriple(0, 3);
    EXPECT_EQ(std::memcmp(&triples, &record, sizeof triples), 0);
}

// The relative flag says whether a value is measured from the project's zero or from the home storey.
TEST_F(Roofs, ElevationsHonourTheirRelativeFlag)
{
    AddStorey(3.0);
    API_Element record = RoofRecord(0);
    record.header.floorInd = 1;
    record.roof.level = 0.5;
    std::unique_ptr<Roof> roof = Read<Roof>(AddHost(record));
    ASSERT_NE(roof, nullptr);
    EXPECT_DOUBLE_EQ(roof->GetElevation(true), 3.5);
    roof->SetElevation(5.0, true);
    EXPECT_DOUBLE_EQ(roof->GetHostRecord().roof.level, 2.0);
    roof->SetElevation(5.0, false);
    EXPECT_DOUBLE_EQ(roof->GetHostRecord().roof.level, 5.0);
    // Without a contour the reference point still sets the elevation.
    roof->SetReferencePoint(MorPoint(1, 1, 4.0));
    EXPECT_DOUBLE_EQ(roof->GetHostRecord().roof.level, 1.0);
}

TEST_F(Roofs, ARoofListsTheSkylightsWhoseOwnerItIs)
{
    const morvaine::Guid roofGuid = AddHost(RoofRecord(0));
    const morvaine::Guid otherRoof = AddHost(RoofRecord(1));
    std::vector<morvaine::Guid> skylights;
    for (const morvaine::Guid& owner : {roofGuid, otherRoof, roofGuid}) {
        API_Element record = draftingtest::RecordOfType(acapi::kSkylightType);
        record.skylight.owner = owner.GetHostGuid();
        skylights.push_back(AddHost(record));
    }
    std::unique_ptr<Roof> roof = Read<Roof>(roofGuid);
    ASSERT_NE(roof, nullptr);
    morvaine::ElementVuveList list;
    roof->GetSkylights(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetGuid(), skylights[0]);
    EXPECT_EQ(list[1]->GetGuid(), skylights[2]);
    EXPECT_EQ(list[1]->GetDrawing(), &Plan());

    // A roof the host does not have: the host answers an error and the list stays as it was.
    Roof unstored;
    unstored.GetSkylights(list);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(Roofs, EachQuantityReadsItsOwnField)
{
    Roof roof;
    roof.SetPolygon(Square(1.0));
    const morvaine::Guid guid = StoreNew(roof);
    ASSERT_TRUE(guid.IsValid());
    API_ElementQuantity given;
    auto* values = reinterpret_cast<double*>(&given.roof);
    for (int field = 0; field < 24; ++field)
        values[field] = field + 1;
    HostElement(guid).SetQuantities(given);
    const std::vector<std::pair<double (Roof::*)(), double>> fields = {
        {&Roof::GetQuantity15, 1},          {&Roof::GetQuantity14, 2},          {&Roof::GetQuantity16, 3},
        {&Roof::GetQuantity18, 6},          {&Roof::GetQuantity23, 9},          {&Roof::GetQuantity25, 10},
        {&Roof::GetShelterQuantity5, 11},   {&Roof::GetShelterQuantity4, 12},   {&Roof::GetShelterQuantity6, 13},
        {&Roof::GetQuantity19, 15},         {&Roof::GetShelterQuantity7, 16},   {&Roof::GetShelterQuantity8, 17},
        {&Roof::GetShelterQuantity12, 21},  {&Roof::GetShelterQuantity15, 24},  {&Roof::GetShelterQuantity1, 2},
    };
    for (const auto& [quantity, value] : fields)
        EXPECT_EQ((roof.*quantity)(), value) << "field " << value;
}

}  // namespace
}  // namespace rooftest
