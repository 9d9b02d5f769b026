// Meshes: the contour with its heights and the level lines and points as the host memo keeps them, the
// attributes by part with the material's rules, the elevation above the home storey and the quantities.
#include "framework/elements/Mesh.h"

#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/project/Finish.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace meshtest {
namespace {

using morvaine::Mesh;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using shapetest::Index;
using shapetest::PenOf;

// A polygon of the points (x, y, z), closed or open.
std::unique_ptr<MorPolygon> PolygonOf(const std::vector<MorPoint>& points, bool closed)
{
    auto polygon = std::make_unique<MorPolygon>(static_cast<int32_t>(points.size()), 0, closed);
    for (const MorPoint& point : points)
        polygon->push_back(new PolyPoint(point, 0.0, 0));
    return polygon;
}

std::vector<double> Heights(const MorPolygon& polygon)
{
    std::vector<double> heights;
    for (int32_t index = 0; index < polygon.GetSize(); ++index)
        heights.push_back(polygon.GetVertex(index)->GetZ());
    return heights;
}

class Meshes : public shapetest::ShapeFixture {
protected:
    // A mesh stored with a square contour and the level lines (each an open polygon) and points given.
    morvaine::Guid StoreWithLevels(const std::vector<std::vector<MorPoint>>& lines, const std::vector<MorPoint>& points)
    {
        Mesh mesh;
        mesh.SetPolygon(PolygonOf({{0, 0, 1.0}, {10, 0, 2.0}, {10, 10, 3.0}, {0, 10, 4.0}}, false));
        for (const std::vector<MorPoint>& line : lines)
            EXPECT_TRUE(mesh.AddLevelLine(PolygonOf(line, false)));
        for (const MorPoint& point : points)
            EXPECT_TRUE(mesh.AddLevelPoint(std::make_unique<PolyPoint>(point, 0.0, 0)));
        return StoreNew(mesh);
    }
    // The host's level ends of the mesh, and the x of its level coordinates.
    std::vector<int32_t> HostLevelEnds(const morvaine::Guid& guid)
    {
        return draftingtest::Records<int32_t>(HostMemo(guid).Get(sim::kMeshLevelEndsField));
    }
    std::vector<double> HostLevelXs(const morvaine::Guid& guid)
    {
        std::vector<double> xs;
        for (const API_MeshLevelCoord& record :
             draftingtest::Records<API_MeshLevelCoord>(HostMemo(guid).Get(sim::kMeshLevelCoordsField)))
            xs.push_back(record.c.x);
        return xs;
    }
    void RefuseMemoReads(int32_t times)
    {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral, times);
    }
};

TEST_F(Meshes, TheHostsLevelCoordinatesGroupIntoLevelLinesAndPoints)
{
    API_Element record = draftingtest::RecordOfType(acapi::kMeshType);
    std::vector<API_MeshLevelCoord> coordinates;
    for (uint32_t index = 0; index < 6; ++index)
        coordinates.push_back(API_MeshLevelCoord{{1.0 * index, 2.0, 0.5 * index}, 100 + index, 0});
    sim::MemoParts memo;
    memo.Set(sim::kMeshLevelCoordsField, draftingtest::Bytes(coordinates));
    memo.Set(sim::kMeshLevelEndsField, draftingtest::Bytes(std::vector<int32_t>{3, 4, 6}));
    std::unique_ptr<Mesh> mesh = Read<Mesh>(AddHost(record, memo));
    ASSERT_NE(mesh, nullptr);
    mesh->LoadAllMemos();

    ASSERT_EQ(mesh->GetLevelLineCount(), 2);
    ASSERT_EQ(mesh->GetLevelLine(0)->GetSize(), 3);
    ASSERT_EQ(mesh->GetLevelLine(1)->GetSize(), 2);
    EXPECT_EQ(mesh->GetLevelLine(0)->GetVertex(2)->GetX(), 2.0);
    EXPECT_EQ(mesh->GetLevelLine(1)->GetVertex(0)->GetX(), 4.0);
    EXPECT_EQ(mesh->GetLevelLine(1)->GetVertex(1)->GetId(), 105u);
    ASSERT_EQ(mesh->GetLevelPointCount(), 1);
    const PolyPoint& point = *mesh->GetLevelPoint(0);
    EXPECT_EQ(std::make_tuple(point.GetX(), point.GetZ(), point.GetId()), std::make_tuple(3.0, 1.5, 103u));
    EXPECT_THROW(mesh->GetLevelPoint(1), std::out_of_range);
    EXPECT_THROW(mesh->GetLevelLine(-1), std::out_of_range);
    EXPECT_THROW(mesh->SetLevelLine(nullptr, 0), std::out_of_range);
    EXPECT_THROW(mesh->RemoveLevelLine(2), std::out_of_range);

    // Without level data there are neither lines nor points, and the memo counts as loaded.
    std::unique_ptr<Mesh> bare = Read<Mesh>(AddHost(record));
    ASSERT_NE(bare, nullptr);
    bare->LoadAllMemos();
    EXPECT_EQ(bare->GetLevelLineCount(), 0);
    EXPECT_EQ(bare->GetLevelPointCount(), 0);
    EXPECT_TRUE(bare->MeshMemo::GetLoadedFlag());
}

// Ends that point past the coordinates, or back before an earlier end, are not read past the array.
TEST_F(Meshes, LevelEndsOutsideTheCoordinatesStopTheReading)
{
    API_Element record = draftingtest::RecordOfType(acapi::kMeshType);
    std::vector<API_MeshLevelCoord> coordinates(3, API_MeshLevelCoord{{1.0, 1.0, 1.0}, 1, 0});
    for (const std::vector<int32_t>& ends : {std::vector<int32_t>{2, 9}, std::vector<int32_t>{2, 1}}) {
        sim::MemoParts memo;
        memo.Set(sim::kMeshLevelCoordsField, draftingtest::Bytes(coordinates));
        memo.Set(sim::kMeshLevelEndsField, draftingtest::Bytes(ends));
        std::unique_ptr<Mesh> mesh = Read<Mesh>(AddHost(record, memo));
        ASSERT_NE(mesh, nullptr);
        mesh->LoadAllMemos();
        EXPECT_EQ(mesh->GetLevelLineCount(), 1);
        EXPECT_EQ(mesh->GetLevelPointCount(), 0);
    }
}

TEST_F(Meshes, AStoredMeshKeepsItsContourHeightsAndLevelData)
{
    Mesh mesh;
    mesh.SetPolygon(PolygonOf({{0, 0, 1.0}, {10, 0, 2.0}, {10, 10, 3.0}, {0, 10, 4.0}}, false));
    mesh.AddLevelLine(PolygonOf({{1, 1, 1.5}, {2, 2, 1.6}, {3, 3, 1.7}}, false));
    mesh.AddLevelLine(PolygonOf({{5, 1, 2.5}, {6, 2, 2.6}}, false));
    mesh.AddLevelPoint(std::make_unique<PolyPoint>(MorPoint(7, 7, 3.5), 0.0, 9));
    mesh.AddLevelLine(nullptr);
    mesh.AddLevelPoint(nullptr);

    uint32_t mask = 0;
    {
        const morvaine::ElementMemoPtr memo = mesh.CreateHostMemo(mask);
        ASSERT_NE(memo, nullptr);
    }
    EXPECT_EQ(mask, 0x31u);

    const morvaine::Guid guid = StoreNew(mesh);
    ASSERT_TRUE(guid.IsValid());
    const sim::MemoParts& stored = HostMemo(guid);
    const auto records = draftingtest::Records<API_MeshLevelCoord>(stored.Get(sim::kMeshLevelCoordsField));
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[5].c.x, 7.0);
    EXPECT_EQ(records[5].vertexID, 9u);
    EXPECT_EQ(draftingtest::Records<int32_t>(stored.Get(sim::kMeshLevelEndsField)), (std::vector<int32_t>{3, 5, 6}));
    // A height per coordinate, the closing one and the header entry included.
    EXPECT_EQ(draftingtest::Records<double>(stored.Get(10)).size(), 6u);

    std::unique_ptr<Mesh> read = Read<Mesh>(guid);
    ASSERT_NE(read, nullptr);
    const std::unique_ptr<MorPolygon> contour = read->GetPolygon();
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(contour->IsClosed());
    // The contour comes back from its second vertex on, each with its own height.
    EXPECT_EQ(Heights(*contour), (std::vector<double>{2.0, 3.0, 4.0, 1.0}));
    EXPECT_EQ(contour->GetVertex(0)->GetX(), 10.0);
    read->LoadAllMemos();
    EXPECT_EQ(read->GetLevelLineCount(), 2);
    EXPECT_EQ(read->GetLevelPointCount(), 1);

    // A mesh without a contour cannot be written.
    Mesh empty;
    EXPECT_EQ(empty.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

// A mesh read from the project loads its level data only when asked for them: a store of a change that
// never touched them (a pen, with or without its contour read first, or written back by a walk over the
// selection) writes the host's back, never an empty part in their place; level lines all removed leave
// the host none.
TEST_F(Meshes, AMeshReadBackKeepsItsLevelDataOnEveryRoadToTheHost)
{
    const std::vector<std::vector<MorPoint>> lines = {{{1, 1, 1.5}, {2, 2, 1.6}, {3, 3, 1.7}}, {{5, 1, 2.5}, {6, 2, 2.6}}};
    const std::vector<MorPoint> points = {{7, 7, 3.5}};
    const std::vector<int32_t> ends{3, 5, 6};
    const std::vector<double> xs{1.0, 2.0, 3.0, 5.0, 6.0, 7.0};
    enum class Road { kPen, kPenAfterContour, kWalk };
    const std::pair<const char*, Road> cases[] = {
        {"pen changed, no memo read", Road::kPen},
        {"pen changed after the contour alone was read", Road::kPenAfterContour},
        {"written back by a walk over the selection", Road::kWalk},
    };
    for (const auto& [name, road] : cases) {
        SCOPED_TRACE(name);
        const morvaine::Guid guid = StoreWithLevels(lines, points);
        ASSERT_TRUE(guid.IsValid());
        ASSERT_EQ(HostLevelEnds(guid), ends);
        if (road == Road::kWalk) {
            ASSERT_EQ(host_.Selection().Select({guid.GetHostGuid()}, false), acapi::kNoError);
            TheProject().Reset();  // the drawings read the selection once an event
            morvaine::Drawing::iterator element;
            Plan().GetElements(element, true, morvaine::Drawing::Filter(true, false));
            int walked = 0;
            for (; !element.IsEnd(); ++element) {
                ++walked;
                element->SetPen(PenOf(5), 1);
            }
            EXPECT_EQ(walked, 1);
        } else {
            std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
            ASSERT_NE(mesh, nullptr);
            if (road == Road::kPenAfterContour) {
                ASSERT_NE(mesh->GetPolygon(), nullptr);
                EXPECT_FALSE(mesh->MeshMemo::GetLoadedFlag());
            }
            mesh->SetPen(PenOf(5), 1);
            EXPECT_TRUE(Plan().StoreElement(*mesh, false, true));
        }
        EXPECT_EQ(HostRecord(guid).mesh.contPen, 5) << "stored";
        EXPECT_EQ(HostLevelEnds(guid), ends);
        EXPECT_EQ(HostLevelXs(guid), xs);
        std::unique_ptr<Mesh> read = Read<Mesh>(guid);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetLevelLineCount(), 2);
        EXPECT_EQ(read->GetLevelPointCount(), 1);
    }

    // Every level line removed: the part is named, so that the host drops its own.
    const morvaine::Guid guid = StoreWithLevels(lines, {});
    ASSERT_TRUE(guid.IsValid());
    std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->RemoveLevelLine(1));
    EXPECT_TRUE(mesh->RemoveLevelLine(0));
    ASSERT_TRUE(Plan().StoreElement(*mesh, false, true));
    EXPECT_TRUE(HostLevelEnds(guid).empty());
    EXPECT_TRUE(HostLevelXs(guid).empty());
    EXPECT_EQ(Read<Mesh>(guid)->GetLevelLineCount(), 0);
}

// The host refusing the level data's read: the refused access may find none, but they stay unread and
// the next access reads the host's; an addition while they cannot be read changes nothing and says so;
// a store that cannot read them answers false and leaves the host's as they were.
TEST_F(Meshes, ARefusedLevelReadIsAskedAgainAndNeverStoredOverTheHostsLevels)
{
    const std::vector<std::vector<MorPoint>> line = {{{1, 1, 1.5}, {2, 2, 1.6}}};
    const std::vector<MorPoint> point = {{7, 7, 3.5}};
    const std::vector<int32_t> added{2, 3, 4};
    const auto newPoint = [] { return std::make_unique<PolyPoint>(MorPoint(8, 8, 4.0), 0.0, 0); };
    {
        SCOPED_TRACE("refused at the first access");
        const morvaine::Guid guid = StoreWithLevels(line, point);
        std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
        ASSERT_NE(mesh, nullptr);
        RefuseMemoReads(1);
        EXPECT_EQ(mesh->GetLevelPointCount(), 0);
        EXPECT_EQ(mesh->GetLevelPointCount(), 1);
        EXPECT_EQ(mesh->GetLevelLineCount(), 1);
        EXPECT_TRUE(mesh->AddLevelPoint(newPoint()));
        ASSERT_TRUE(Plan().StoreElement(*mesh, false, true));
        EXPECT_EQ(HostLevelEnds(guid), added);
        EXPECT_EQ(HostLevelXs(guid), (std::vector<double>{1.0, 2.0, 7.0, 8.0}));
    }
    {
        SCOPED_TRACE("refused at the addition");
        const morvaine::Guid guid = StoreWithLevels(line, point);
        std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
        ASSERT_NE(mesh, nullptr);
        RefuseMemoReads(1);
        EXPECT_FALSE(mesh->AddLevelPoint(newPoint()));
        EXPECT_TRUE(mesh->AddLevelPoint(newPoint()));
        ASSERT_TRUE(Plan().StoreElement(*mesh, false, true));
        EXPECT_EQ(HostLevelEnds(guid), added);
    }
    {
        SCOPED_TRACE("refused at every change and at the store");
        const morvaine::Guid guid = StoreWithLevels(line, point);
        std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
        ASSERT_NE(mesh, nullptr);
        ASSERT_NE(mesh->GetPolygon(), nullptr) << "the contour is read; the level data are not";
        RefuseMemoReads(10);
        EXPECT_FALSE(mesh->AddLevelPoint(newPoint()));
        EXPECT_FALSE(mesh->AddLevelLine(PolygonOf({{4, 4, 0.0}, {5, 5, 0.0}}, false)));
        EXPECT_FALSE(mesh->RemoveLevelLine(0));
        EXPECT_FALSE(mesh->SetLevelLine(PolygonOf({{4, 4, 0.0}, {5, 5, 0.0}}, false), 0));
        mesh->SetPen(PenOf(5), 1);
        EXPECT_FALSE(Plan().StoreElement(*mesh, false, true));
        EXPECT_NE(HostRecord(guid).mesh.contPen, 5) << "nothing stored";
        EXPECT_EQ(HostLevelEnds(guid), (std::vector<int32_t>{2, 3}));
        host_.ClearFaults();
        // Once the host answers, the level data are its own again.
        EXPECT_EQ(mesh->GetLevelLineCount(), 1);
        EXPECT_EQ(mesh->GetLevelPointCount(), 1);
        ASSERT_TRUE(Plan().StoreElement(*mesh, false, true));
        EXPECT_EQ(HostLevelEnds(guid), (std::vector<int32_t>{2, 3}));
    }
    {
        SCOPED_TRACE("a move while the contour cannot be read");
        const morvaine::Guid guid = StoreWithLevels(line, point);
        const MorPoint reference = Read<Mesh>(guid)->GetReferencePoint();
        std::unique_ptr<Mesh> mesh = Read<Mesh>(guid);
        ASSERT_NE(mesh, nullptr);
        RefuseMemoReads(1);
        mesh->SetReferencePoint(MorPoint(reference.GetX() + 1.0, reference.GetY(), reference.GetZ() + 2.0));
        EXPECT_DOUBLE_EQ(mesh->GetElevation(true), reference.GetZ()) << "nothing moves, not the elevation alone";
        EXPECT_DOUBLE_EQ(mesh->GetReferencePoint().GetX(), reference.GetX());
    }
}

TEST_F(Meshes, PensSurfacesAndFillFollowTheMaterialUntilTheRecordOverrides)
{
    PutMaterial(2, 5, 31, 32, 7);
    Mesh mesh;
    API_MeshType& record = mesh.GetHostRecord().mesh;
    record.material = 2;
    record.pen6 = 6;
    record.pen8 = 8;
    mesh.SetPen(PenOf(4), 0);
    EXPECT_EQ(std::tie(record.contPen, record.secondPen, record.pen10, record.cutFillPen, record.cutFillBackgroundPen),
              std::make_tuple(4, 4, 4, 4, 4));
    EXPECT_EQ(std::tie(record.pen6, record.pen8), std::make_tuple(6, 8));
    mesh.SetPen(PenOf(9), 8);
    EXPECT_EQ(record.pen8, 9);

    // The cut fill's pens are the material's until the mesh's own apply.
    EXPECT_EQ(Index(mesh.GetPen(11)), 31);
    EXPECT_EQ(Index(mesh.GetPen(12)), 32);
    record.ownCutFillPens = 1;
    EXPECT_EQ(Index(mesh.GetPen(11)), 4);

    record.surfaces[1] = API_OverriddenSurface{12, 1, 0};
    EXPECT_EQ(Index(mesh.GetFinish(5)), 12);
    EXPECT_EQ(Index(mesh.GetFinish(1)), 7) << "not overridden: the material's";
    EXPECT_EQ(Index(mesh.GetFinish(9)), 7);
    mesh.SetFinish(morvaine::Finish(morvaine::AttributeIndex(13, 1)), 7);
    EXPECT_EQ(Index(mesh.GetFinish(7)), 13);

    ASSERT_NE(mesh.GetFill(3), nullptr);
    EXPECT_EQ(Index(*mesh.GetFill(3)), 5);
    EXPECT_EQ(mesh.GetFill(2), nullptr);
}

// The elevation is kept above the home storey; the relative flag says whether a value is given from the
// project's zero.
TEST_F(Meshes, ElevationsAreMeasuredFromTheHomeStorey)
{
    AddStorey(3.0);
    API_Element record = draftingtest::RecordOfType(acapi::kMeshType);
    record.header.floorInd = 1;
    record.mesh.level = 0.5;
    std::unique_ptr<Mesh> mesh = Read<Mesh>(AddHost(record));
    ASSERT_NE(mesh, nullptr);
    EXPECT_DOUBLE_EQ(mesh->GetElevation(false), 0.5);
    EXPECT_DOUBLE_EQ(mesh->GetElevation(true), 3.5);
    mesh->SetElevation(5.0, true);
    EXPECT_DOUBLE_EQ(mesh->GetHostRecord().mesh.level, 2.0);
    mesh->SetElevation(5.0, false);
    EXPECT_DOUBLE_EQ(mesh->GetHostRecord().mesh.level, 5.0);

    mesh->SetPolygon(PolygonOf({{0, 0, 1.0}, {4, 0, 1.0}, {4, 4, 1.0}}, true));
    mesh->SetReferencePoint(MorPoint(1.0, 2.0, 4.0));
    const MorPoint moved = mesh->GetReferencePoint();
    EXPECT_EQ(std::make_tuple(moved.GetX(), moved.GetY()), std::make_tuple(1.0, 2.0));
    EXPECT_DOUBLE_EQ(moved.GetZ(), 4.0);
    EXPECT_DOUBLE_EQ(mesh->GetHostRecord().mesh.level, 1.0);
    EXPECT_EQ(mesh->GetPolygon()->GetVertex(1)->GetZ(), 1.0) << "the heights stay";
}

TEST_F(Meshes, EachQuantityReadsItsOwnField)
{
    Mesh mesh;
    mesh.SetPolygon(PolygonOf({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, true));
    const morvaine::Guid guid = StoreNew(mesh);
    ASSERT_TRUE(guid.IsValid());
    API_ElementQuantity given;
    given.mesh = API_MeshQuantity{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    HostElement(guid).SetQuantities(given);
    EXPECT_EQ(mesh.GetQuantity15(), 1.0);
    EXPECT_EQ(mesh.GetQuantity14(), 2.0);
    EXPECT_EQ(mesh.GetQuantity16(), 3.0);
    EXPECT_EQ(mesh.GetQuantity18(), 4.0);
    EXPECT_EQ(mesh.GetQuantity23(), 6.0);
    EXPECT_EQ(mesh.GetQuantity25(), 7.0);
    EXPECT_EQ(mesh.GetMeshQuantity1(), mesh.GetQuantity14());
    EXPECT_EQ(mesh.GetMeshQuantity3(), 3.0);
}

}  // namespace
}  // namespace meshtest
