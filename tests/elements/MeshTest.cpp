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
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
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

class Meshes : public shapetest::ShapeFixture {};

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
