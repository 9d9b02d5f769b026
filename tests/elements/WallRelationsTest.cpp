// A wall's connections to other walls and its plan polygon, both from the host's wall relation query, and
// every block of memory the query hands out given back.
#include "standin/sim/WallRelations.h"

#include "tests/elements/WallTesting.h"
#include "framework/elements/Wall.h"
#include "framework/geometry/MorPolygon.h"
#include "standin/libs/MemoryControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace wallrelationstest {
namespace {

using morvaine::Wall;
using walltest::WallRecord;

// A connection as the test compares it: the other wall's Guid, the position on this wall and on it.
using Connection = std::tuple<morvaine::Guid, uint32_t, uint32_t>;

class WallRelationsTest : public walltest::WallFixture {
protected:
    void SetUp() override
    {
        WallFixture::SetUp();
        wall_ = AddWall(WallRecord({0.0, 0.0}, {6.0, 0.0}), &guid_);
        ASSERT_NE(wall_, nullptr);
        for (morvaine::Guid& other : others_)
            ASSERT_NE(AddWall(WallRecord({0.0, 1.0}, {6.0, 1.0}), &other), nullptr);
    }
    std::vector<Connection> Connections(Wall& wall)
    {
        std::vector<Connection> connections;
        for (uint32_t index = 0; index < wall.GetRelationCount(); ++index) {
            const Wall::Relation* relation = wall.GetRelation(index);
            connections.emplace_back(relation->GetVuve().GetGuid(), relation->GetOwnPosition(),
                                     relation->GetOtherPosition());
        }
        return connections;
    }

    std::unique_ptr<Wall> wall_;
    morvaine::Guid guid_;
    morvaine::Guid others_[3];
};

TEST_F(WallRelationsTest, EachListGivesItsPositionsAndIsReadFromItsLastItem)
{
    const morvaine::Guid& a = others_[0];
    const morvaine::Guid& b = others_[1];
    const morvaine::Guid& c = others_[2];
    sim::WallConnections given;
    given[0] = {{a.GetHostGuid(), false}, {b.GetHostGuid(), true}};
    given[4] = {{c.GetHostGuid(), false}};
    host_.WallRelations().SetConnections(guid_.GetHostGuid(), given);

    EXPECT_EQ(Connections(*wall_), (std::vector<Connection>{{b, 2u, 2u}, {a, 2u, 8u}, {c, 4u, 4u}}));

    // The other lists: the end, the other wall's side, this wall's side.
    given = {};
    given[1] = {{a.GetHostGuid(), true}};
    given[2] = {{b.GetHostGuid(), false}};
    given[3] = {{c.GetHostGuid(), true}};
    host_.WallRelations().SetConnections(guid_.GetHostGuid(), given);
    std::unique_ptr<Wall> again = Read<Wall>(guid_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Connections(*again), (std::vector<Connection>{{a, 8u, 2u}, {b, 8u, 4u}, {c, 4u, 2u}}));

    // A connection leads to its wall.
    std::unique_ptr<Wall> other = again->GetRelation(0)->GetWall();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetGuid(), a);
    EXPECT_THROW(again->GetRelation(3), std::out_of_range);
}

TEST_F(WallRelationsTest, AWallWithoutConnectionsAsksTheHostAgain)
{
    EXPECT_EQ(wall_->GetRelationCount(), 0u);
    EXPECT_EQ(wall_->GetRelation(0), nullptr);
    sim::WallConnections given;
    given[4] = {{others_[0].GetHostGuid(), false}};
    host_.WallRelations().SetConnections(guid_.GetHostGuid(), given);
    EXPECT_EQ(wall_->GetRelationCount(), 1u);
    // Once known, the connections are kept until the defaults are applied.
    host_.WallRelations().SetConnections(guid_.GetHostGuid(), sim::WallConnections());
    EXPECT_EQ(wall_->GetRelationCount(), 1u);
    wall_->ApplyDefaults();
    EXPECT_EQ(wall_->GetRelationCount(), 0u);

    // A wall the host does not have has none.
    Wall unplaced(WallRecord({0.0, 0.0}, {6.0, 0.0}), morvaine::ElementVuve());
    EXPECT_EQ(unplaced.GetRelationCount(), 0u);
    EXPECT_EQ(unplaced.GetPolygon(), nullptr);
}

TEST_F(WallRelationsTest, ThePolygonIsTheBodyUnlessTheHostDrawsItOtherwise)
{
    std::unique_ptr<morvaine::MorPolygon> body = wall_->GetPolygon();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetSize(), 4);
    EXPECT_NEAR(body->GetArea(true, false), 6.0 * 0.3, 1e-9);
    EXPECT_EQ(wall_->GetHoleCount(), 0);
    EXPECT_DOUBLE_EQ(wall_->GetQuantity25(), 0.0);

    // A polygon with a hole of 1 by 0.5 in it.
    sim::WallPolygon drawn;
    drawn.coords = {{0.0, 0.0}, {6.0, 0.0}, {6.0, 2.0}, {0.0, 2.0}, {0.0, 0.0},
                    {1.0, 1.0}, {1.0, 1.5}, {2.0, 1.5}, {2.0, 1.0}, {1.0, 1.0}};
    drawn.ends = {5, 10};
    host_.WallRelations().SetPolygon(guid_.GetHostGuid(), drawn);
    std::unique_ptr<Wall> wall = Read<Wall>(guid_);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetHoleCount(), 1);
    EXPECT_NEAR(wall->GetQuantity25(), 3.0, 1e-9);
    EXPECT_NEAR(wall->GetArea(), 12.0 - 0.5, 1e-9);
}

TEST_F(WallRelationsTest, EveryHandleOfTheRelationQueryIsGivenBack)
{
    sim::WallConnections given;
    for (auto& list : given)
        list = {{others_[0].GetHostGuid(), true}, {others_[1].GetHostGuid(), false}};
    host_.WallRelations().SetConnections(guid_.GetHostGuid(), given);

    std::unique_ptr<Wall> wall = Read<Wall>(guid_);
    ASSERT_NE(wall, nullptr);
    const int64_t before = standin::LiveMemoryBlocks();
    EXPECT_EQ(wall->GetRelationCount(), 10u);
    ASSERT_NE(wall->GetPolygon(), nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);
}

}  // namespace
}  // namespace wallrelationstest
