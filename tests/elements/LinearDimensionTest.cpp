// Linear dimensions and their points: the points kept in order along the dimension line, the direction
// snapped to the axes, the chain read from the host once and never over the points collected since, and
// a point that finds the vertex of an element it stands on through the host.
#include "framework/elements/LinearDimension.h"

#include "tests/elements/DraftingTesting.h"
#include "framework/elements/DimensionMemo.h"
#include "framework/elements/DimensionPoint.h"
#include "framework/elements/PolyLine.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostMemory.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace lineardimensiontest {
namespace {

using morvaine::DimensionMemo;
using morvaine::DimensionPoint;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::LinearDimension;
using morvaine::MorPoint;
using morvaine::Vector3;

constexpr double kTolerance = 1e-9;

API_DimElem PointRecord(double x, double y, int32_t vertex = 0)
{
    API_DimElem record{};
    record.elemType = 20;
    record.inIndex = vertex;
    record.guid = sim::Guids::Nth(70);
    record.loc = API_Coord{x, y};
    record.loc3D = API_Coord3D{x, y, 0.0};
    return record;
}

std::unique_ptr<DimensionPoint> PointAt(double x, double y, int32_t vertex = 0)
{
    return std::make_unique<DimensionPoint>(PointRecord(x, y, vertex));
}

// The x of each point's location, in chain order.
std::vector<double> LocationsX(DimensionMemo& chain)
{
    std::vector<double> xs;
    for (uint32_t index = 0; index < chain.GetCount(); ++index)
        xs.push_back(chain.GetPoint(index)->GetLocation().GetX());
    return xs;
}

class LinearDimensions : public draftingtest::DraftingFixture {
protected:
    // A dimension the host keeps with the chain of points at those x (y 0), read through the floor plan.
    std::unique_ptr<LinearDimension> ReadWithChain(const std::vector<double>& xs, Guid* guid = nullptr)
    {
        API_Element record = draftingtest::RecordOfType(11);
        record.header.hasMemo = true;
        record.dimension.direction = API_Coord{1.0, 0.0};
        record.dimension.nDimElem = static_cast<int32_t>(xs.size());
        const Guid added = AddHost(record, ChainParts(xs));
        if (guid != nullptr)
            *guid = added;
        return Read<LinearDimension>(added);
    }
    static sim::MemoParts ChainParts(const std::vector<double>& xs)
    {
        std::vector<API_DimElem> points;
        for (double x : xs)
            points.push_back(PointRecord(x, 0.0));
        sim::MemoParts parts;
        parts.Set(18, draftingtest::Bytes(points));
        return parts;
    }
    size_t MemoReads() const { return host_.CountCalls(sim::Family::Element, acapi::kElementGetMemo); }
    // A polyline the host keeps from (0, 0) to (2, 0) to (2, 2); its link in the floor plan, without a
    // vertex.
    ElementVuve StorePolyLine()
    {
        auto path = std::make_unique<morvaine::MorPolygon>(3, 0, false);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}})
            path->push_back(new morvaine::PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
        morvaine::PolyLine polyline(std::move(path));
        const Guid guid = StoreNew(polyline);
        EXPECT_TRUE(guid.IsValid());
        ElementVuve link(guid, &Plan());
        link.SetInIndex(0);
        return link;
    }
};

TEST_F(LinearDimensions, PointsAreOrderedAlongTheLineThroughTheReferencePoint)
{
    struct Case {
        const char* name;
        API_Coord direction;
        MorPoint through;
        std::vector<double> xs;  // the points' locations, at y = x + 3
        std::vector<double> ordered;
        MorPoint reference;
    };
    const Case cases[] = {
        {"along x", {1.0, 0.0}, MorPoint(0.0, 2.0, 0.0), {5.0, 1.0, 3.0}, {1.0, 3.0, 5.0}, MorPoint(1.0, 2.0, 0.0)},
        {"along -x", {-2.0, 0.0}, MorPoint(0.0, 2.0, 0.0), {5.0, 1.0, 3.0}, {5.0, 3.0, 1.0}, MorPoint(5.0, 2.0, 0.0)},
        {"along y", {0.0, 1.0}, MorPoint(-1.0, 0.0, 0.0), {5.0, 1.0, 3.0}, {1.0, 3.0, 5.0}, MorPoint(-1.0, 4.0, 0.0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LinearDimension dimension;
        dimension.GetHostRecord().dimension.direction = test.direction;
        for (double x : test.xs)
            dimension.DimensionMemo::AddPoint(PointAt(x, x + 3.0));
        dimension.SetReferencePoint(test.through);
        EXPECT_EQ(LocationsX(dimension), test.ordered);
        for (uint32_t index = 0; index < dimension.GetCount(); ++index) {
            // Each position is its location's foot on the dimension line.
            const MorPoint position = dimension.GetPoint(index)->GetPosition();
            const MorPoint location = dimension.GetPoint(index)->GetLocation();
            if (test.direction.y == 0.0) {
                EXPECT_NEAR(position.GetY(), test.through.GetY(), kTolerance);
                EXPECT_NEAR(position.GetX(), location.GetX(), kTolerance);
            } else {
                EXPECT_NEAR(position.GetX(), test.through.GetX(), kTolerance);
                EXPECT_NEAR(position.GetY(), location.GetY(), kTolerance);
            }
        }
        const MorPoint reference = dimension.GetReferencePoint();
        EXPECT_NEAR(reference.GetX(), test.reference.GetX(), kTolerance);
        EXPECT_NEAR(reference.GetY(), test.reference.GetY(), kTolerance);
        EXPECT_EQ(reference.GetZ(), 0.0);
        EXPECT_EQ(dimension.GetHostRecord().dimension.nDimElem, 3);
    }
}

TEST_F(LinearDimensions, PointsAtTheSamePlaceAlongTheLineKeepTheirOrder)
{
    LinearDimension dimension;
    dimension.DimensionMemo::AddPoint(PointAt(2.0, 0.0, 1));
    dimension.DimensionMemo::AddPoint(PointAt(2.0, 5.0, 2));
    dimension.DimensionMemo::AddPoint(PointAt(1.0, 0.0, 3));
    dimension.DimensionMemo::AddPoint(PointAt(2.0, -5.0, 4));
    dimension.SetReferencePoint(MorPoint());
    std::vector<int32_t> vertices;
    for (uint32_t index = 0; index < dimension.GetCount(); ++index)
        vertices.push_back(dimension.GetPoint(index)->GetRecord().inIndex);
    EXPECT_EQ(vertices, (std::vector<int32_t>{3, 1, 2, 4}));
}

TEST_F(LinearDimensions, ADirectionNearAnAxisSnapsToIt)
{
    struct Case {
        const char* name;
        Vector3 vector;
        int32_t orientation;
        API_Coord direction;
    };
    const Case cases[] = {
        {"nearly up", Vector3(0.0001, 5.0, 0.0), 2, {0.0, 1.0}},
        {"nearly left", Vector3(-3.0, 0.0004, 0.0), 1, {-1.0, 0.0}},
        {"nearly down", Vector3(0.0002, -2.0, 0.0), 2, {0.0, -1.0}},
        {"diagonal", Vector3(1.0, 1.0, 0.0), 0, {1.0, 1.0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LinearDimension dimension;
        dimension.SetDirection(test.vector, true, 0.001);
        const API_DimensionType& record = dimension.GetHostRecord().dimension;
        EXPECT_EQ(record.orientation, test.orientation);
        EXPECT_EQ(record.direction.x, test.direction.x);
        EXPECT_EQ(record.direction.y, test.direction.y);
    }
    // Without snapping the vector is taken as it is; a null vector changes nothing at all.
    LinearDimension dimension;
    dimension.SetDirection(Vector3(0.0001, 5.0, 0.0), false, 0.001);
    EXPECT_EQ(dimension.GetOrientation(), 0);
    EXPECT_EQ(dimension.GetHostRecord().dimension.direction.x, 0.0001);
    dimension.SetOrientation(2);
    dimension.DimensionMemo::AddPoint(PointAt(4.0, 1.0));
    dimension.GetHostRecord().dimension.refC = API_Coord{7.0, 7.0};
    dimension.SetDirection(Vector3(0.0, 0.0, 0.0), true, 0.001);
    EXPECT_EQ(dimension.GetOrientation(), 2);
    EXPECT_EQ(dimension.GetHostRecord().dimension.direction.x, 0.0001);
    EXPECT_EQ(dimension.GetReferencePoint().GetX(), 7.0);
}

// A dimension read from the project has not read its chain: changing its reference point or its
// direction orders the host's points all the same, and storing it sends the ordered chain with the first
// point's position as the reference point (not the origin an empty chain would give).
TEST_F(LinearDimensions, ADimensionReadFromTheProjectOrdersTheHostsPoints)
{
    struct Case {
        const char* name;
        API_Coord storedReference;
        API_Coord storedDirection;
        void (*change)(LinearDimension& dimension);
    };
    const Case cases[] = {
        {"reference point", {9.0, 9.0}, {1.0, 0.0},
         [](LinearDimension& dimension) { dimension.SetReferencePoint(MorPoint(0.0, 2.0, 0.0)); }},
        {"direction", {0.0, 2.0}, {0.0, 1.0},
         [](LinearDimension& dimension) { dimension.SetDirection(Vector3(1.0, 0.0, 0.0), false, 0.001); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        API_Element record = draftingtest::RecordOfType(11);
        record.header.hasMemo = true;
        record.dimension.direction = test.storedDirection;
        record.dimension.refC = test.storedReference;
        record.dimension.nDimElem = 3;
        const Guid guid = AddHost(record, ChainParts({5.0, 1.0, 3.0}));
        const std::unique_ptr<LinearDimension> dimension = Read<LinearDimension>(guid);
        ASSERT_NE(dimension, nullptr);

        test.change(*dimension);
        EXPECT_EQ(LocationsX(*dimension), (std::vector<double>{1.0, 3.0, 5.0}));
        EXPECT_NEAR(dimension->GetReferencePoint().GetX(), 1.0, kTolerance);
        EXPECT_NEAR(dimension->GetReferencePoint().GetY(), 2.0, kTolerance);

        ASSERT_TRUE(Plan().StoreElement(*dimension, false, true));
        const API_DimensionType stored = HostRecord(guid).dimension;
        EXPECT_NEAR(stored.refC.x, 1.0, kTolerance);
        EXPECT_NEAR(stored.refC.y, 2.0, kTolerance);
        EXPECT_EQ(stored.nDimElem, 3);
        const std::vector<API_DimElem> chain = draftingtest::Records<API_DimElem>(HostMemo(guid).Get(18));
        ASSERT_EQ(chain.size(), 3u);
        for (size_t index = 0; index < chain.size(); ++index) {
            EXPECT_EQ(chain[index].loc.x, 1.0 + 2.0 * static_cast<double>(index));
            EXPECT_NEAR(chain[index].pos.x, chain[index].loc.x, kTolerance);
            EXPECT_NEAR(chain[index].pos.y, 2.0, kTolerance);
        }
    }
}

// Taking a point out of a chain of two read from the host, then ordering, leaves the one point: the
// chain is not read again over the points, which would free the point the ordering holds.
TEST_F(LinearDimensions, AChainReadFromTheHostIsNeverReadAgainOverItsPoints)
{
    Guid guid;
    const std::unique_ptr<LinearDimension> dimension = ReadWithChain({1.0, 3.0}, &guid);
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetCount(), 2u);
    const size_t reads = MemoReads();
    // The host's chain changes meanwhile: the dimension keeps the one it read.
    HostElement(guid).memo = ChainParts({7.0, 8.0, 9.0});

    dimension->RemovePoint(0);
    EXPECT_EQ(LocationsX(*dimension), std::vector<double>{3.0});
    dimension->SetReferencePoint(MorPoint(0.0, 1.0, 0.0));
    EXPECT_EQ(LocationsX(*dimension), std::vector<double>{3.0});
    EXPECT_EQ(dimension->GetHostRecord().dimension.nDimElem, 1);

    // Released points stay with who holds them; appending afterwards reads nothing either.
    std::unique_ptr<DimensionPoint> held(dimension->GetPoint(0));
    dimension->ReleasePoints();
    EXPECT_EQ(dimension->GetCount(), 0u);
    EXPECT_EQ(dimension->GetHostRecord().dimension.nDimElem, 0);
    EXPECT_EQ(dimension->AddPoint(std::move(held), false), nullptr);
    EXPECT_EQ(LocationsX(*dimension), std::vector<double>{3.0});

    // Written back, the chain is the dimension's, not the host's.
    uint32_t mask = 0;
    const morvaine::ElementMemoPtr memo = dimension->CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0xEFFFFFFFu);
    EXPECT_EQ(morvaine::GetHandleSize(memo->dimElems), static_cast<GSSize>(sizeof(API_DimElem)));
    EXPECT_EQ(MemoReads(), reads);
}

TEST_F(LinearDimensions, AChainOfOnePointFromTheHostCountsAsLoaded)
{
    const std::unique_ptr<LinearDimension> dimension = ReadWithChain({4.0});
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetCount(), 1u);
    const size_t reads = MemoReads();
    EXPECT_TRUE(dimension->Load(dimension->GetMemoMask()));
    dimension->DimensionMemo::AddPoint(PointAt(6.0, 0.0));
    EXPECT_EQ(LocationsX(*dimension), (std::vector<double>{4.0, 6.0}));
    EXPECT_EQ(MemoReads(), reads);

    // A dimension whose host memo has no chain starts from an empty one and keeps what it is given.
    const std::unique_ptr<LinearDimension> empty = ReadWithChain({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->AddPoint(PointAt(1.0, 0.0), false), nullptr);
    EXPECT_EQ(empty->AddPoint(PointAt(2.0, 0.0), false), nullptr);
    EXPECT_EQ(LocationsX(*empty), (std::vector<double>{1.0, 2.0}));
}

// A stored chain of three emptied on each road the chain gives: the store names the chain, so the host
// keeps no point and counts none, the reference point stays where it was, and a fresh read agrees.
TEST_F(LinearDimensions, AChainEmptiedOnEveryRoadLeavesTheHostNoPoint)
{
    using Held = std::vector<std::unique_ptr<DimensionPoint>>;
    struct Case {
        const char* name;
        void (*empty)(LinearDimension& dimension, Held& held);
        std::vector<double> left;
        double reference;  // its x; an emptied chain keeps the one it last had
    };
    const Case cases[] = {
        {"one point removed", [](LinearDimension& dimension, Held&) { EXPECT_TRUE(dimension.RemovePoint(1)); },
         {1.0, 5.0}, 1.0},
        {"every point removed",
         [](LinearDimension& dimension, Held&) {
             while (dimension.GetCount() > 0)
                 EXPECT_TRUE(dimension.RemovePoint(0));
             EXPECT_FALSE(dimension.RemovePoint(0)) << "no point left to remove";
         },
         {}, 5.0},
        {"points released",
         [](LinearDimension& dimension, Held& held) {
             for (uint32_t index = 0; index < dimension.GetCount(); ++index)
                 held.emplace_back(dimension.GetPoint(index));
             EXPECT_TRUE(dimension.ReleasePoints());
         },
         {}, 1.0},
        {"every point deleted", [](LinearDimension& dimension, Held&) { EXPECT_TRUE(dimension.DeleteAll()); }, {}, 1.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Guid guid;
        const std::unique_ptr<LinearDimension> dimension = ReadWithChain({5.0, 1.0, 3.0}, &guid);
        ASSERT_NE(dimension, nullptr);
        dimension->SetReferencePoint(MorPoint(0.0, 2.0, 0.0));
        ASSERT_TRUE(Plan().StoreElement(*dimension, false, true));
        const std::unique_ptr<LinearDimension> stored = Read<LinearDimension>(guid);
        ASSERT_NE(stored, nullptr);

        Held held;
        test.empty(*stored, held);
        EXPECT_EQ(LocationsX(*stored), test.left);
        EXPECT_EQ(stored->GetHostRecord().dimension.nDimElem, static_cast<int32_t>(test.left.size()));
        const MorPoint reference = stored->GetReferencePoint();
        EXPECT_NEAR(reference.GetX(), test.reference, kTolerance);
        EXPECT_NEAR(reference.GetY(), 2.0, kTolerance);

        ASSERT_TRUE(Plan().StoreElement(*stored, false, true));
        const std::vector<API_DimElem> chain = draftingtest::Records<API_DimElem>(HostMemo(guid).Get(18));
        EXPECT_EQ(chain.size(), test.left.size());
        EXPECT_EQ(HostRecord(guid).dimension.nDimElem, static_cast<int32_t>(test.left.size()));
        EXPECT_NEAR(HostRecord(guid).dimension.refC.x, reference.GetX(), kTolerance);
        EXPECT_NEAR(HostRecord(guid).dimension.refC.y, 2.0, kTolerance);
        const std::unique_ptr<LinearDimension> again = Read<LinearDimension>(guid);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(LocationsX(*again), test.left);
        EXPECT_EQ(again->GetHostRecord().dimension.nDimElem, static_cast<int32_t>(again->GetCount()));
    }

    // A new dimension with no points writes no chain and names none.
    LinearDimension made;
    uint32_t mask = 1;
    EXPECT_NE(made.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

// The host refusing the chain's read once: the refused access may find no points, but the chain stays
// unread, the next access reads the host's points, a change while the chain cannot be read changes
// nothing, and a store that cannot read the chain answers false and leaves the host's as it was.
TEST_F(LinearDimensions, ARefusedChainReadIsAskedAgainAndNeverStoredOverTheHostsPoints)
{
    const auto refuse = [this](int32_t times) {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral, times);
    };
    const std::vector<double> host{1.0, 3.0, 5.0};
    const std::vector<double> added{1.0, 3.0, 5.0, 7.0};

    {
        SCOPED_TRACE("refused at the first access");
        Guid guid;
        const std::unique_ptr<LinearDimension> dimension = ReadWithChain(host, &guid);
        ASSERT_NE(dimension, nullptr);
        refuse(1);
        EXPECT_EQ(dimension->GetCount(), 0u);
        EXPECT_EQ(LocationsX(*dimension), host);
        EXPECT_EQ(dimension->AddPoint(PointAt(7.0, 0.0), false), nullptr);
        ASSERT_TRUE(Plan().StoreElement(*dimension, false, true));
        EXPECT_EQ(LocationsX(*Read<LinearDimension>(guid)), added);
        EXPECT_EQ(HostRecord(guid).dimension.nDimElem, 4);
    }
    {
        SCOPED_TRACE("refused at the addition");
        Guid guid;
        const std::unique_ptr<LinearDimension> dimension = ReadWithChain(host, &guid);
        ASSERT_NE(dimension, nullptr);
        refuse(1);
        std::unique_ptr<DimensionPoint> back = dimension->AddPoint(PointAt(7.0, 0.0), false);
        ASSERT_NE(back, nullptr) << "the point is given back";
        EXPECT_EQ(dimension->AddPoint(std::move(back), false), nullptr);
        ASSERT_TRUE(Plan().StoreElement(*dimension, false, true));
        EXPECT_EQ(LocationsX(*Read<LinearDimension>(guid)), added);
        EXPECT_EQ(HostRecord(guid).dimension.nDimElem, 4);
    }
    {
        SCOPED_TRACE("refused at every change and at the store");
        Guid guid;
        const std::unique_ptr<LinearDimension> dimension = ReadWithChain(host, &guid);
        ASSERT_NE(dimension, nullptr);
        const API_DimensionType before = dimension->GetHostRecord().dimension;
        refuse(20);
        EXPECT_NE(dimension->AddPoint(PointAt(7.0, 0.0), false), nullptr);
        EXPECT_FALSE(dimension->DimensionMemo::AddPoint(PointAt(7.0, 0.0)));
        EXPECT_FALSE(dimension->InsertPoint(PointAt(7.0, 0.0), 0));
        EXPECT_FALSE(dimension->SetPoint(PointAt(7.0, 0.0), 0));
        EXPECT_FALSE(dimension->RemovePoint(0));
        EXPECT_FALSE(dimension->ReleasePoints());
        EXPECT_FALSE(dimension->DeleteAll());
        dimension->SetReferencePoint(MorPoint(0.0, 4.0, 0.0));
        dimension->SetDirection(Vector3(0.0, 1.0, 0.0), true, 0.001);
        const API_DimensionType after = dimension->GetHostRecord().dimension;
        EXPECT_EQ(after.nDimElem, before.nDimElem);
        EXPECT_EQ(after.refC.x, before.refC.x);
        EXPECT_EQ(after.refC.y, before.refC.y);
        EXPECT_EQ(after.direction.x, before.direction.x);
        EXPECT_EQ(after.direction.y, before.direction.y);

        host_.ClearFaults();
        refuse(1);
        EXPECT_FALSE(Plan().StoreElement(*dimension, false, true));
        EXPECT_EQ(draftingtest::Records<API_DimElem>(HostMemo(guid).Get(18)).size(), 3u);
        EXPECT_EQ(HostRecord(guid).dimension.nDimElem, 3);
        // Once the host answers, the chain is its own again.
        EXPECT_EQ(LocationsX(*dimension), host);
    }
}

TEST_F(LinearDimensions, AddingAPointGivesItTheDimensionsWitnessAndRefusesAPointNotFound)
{
    LinearDimension dimension;
    dimension.SetWitnessForm(3);
    dimension.SetWitnessValue(2.5);
    EXPECT_EQ(dimension.AddPoint(PointAt(1.0, 0.0), true), nullptr);
    ASSERT_EQ(dimension.GetCount(), 1u);
    EXPECT_EQ(dimension.GetPoint(0)->GetRecord().witnessForm, 3);
    EXPECT_EQ(dimension.GetPoint(0)->GetRecord().witnessVal, 2.5);
    EXPECT_EQ(dimension.AddPoint(PointAt(2.0, 0.0), false), nullptr);
    EXPECT_EQ(dimension.GetPoint(1)->GetRecord().witnessForm, 0);

    // A point on a vertex the host does not know is given back.
    std::unique_ptr<DimensionPoint> notFound =
        std::make_unique<DimensionPoint>(ElementVuve(Guid(sim::Guids::Nth(99)), nullptr));
    ASSERT_FALSE(notFound->IsValid());
    DimensionPoint* given = notFound.get();
    EXPECT_EQ(dimension.AddPoint(std::move(notFound), true).get(), given);
    EXPECT_EQ(dimension.GetCount(), 2u);
}

TEST_F(LinearDimensions, APointOnAPolylinesCornerFindsItsVertexThroughTheHost)
{
    const ElementVuve link = StorePolyLine();
    const MorPoint corner(2.0, 2.0, 0.0);
    const DimensionPoint found(link, &corner);
    EXPECT_EQ(found.GetRecord().inIndex, 3);
    EXPECT_FALSE(found.IsSearchFailed());
    EXPECT_EQ(found.GetRecord().elemType, 20);
    EXPECT_EQ(Guid(found.GetRecord().guid), link.GetGuid());
    EXPECT_TRUE(found.GetLocation().IsEqual2D(corner, kTolerance));
    EXPECT_TRUE(found.GetPosition().IsEqual2D(corner, kTolerance));

    // A link that names another vertex: the search finds the right one.
    ElementVuve second(link);
    second.SetInIndex(2);
    EXPECT_EQ(DimensionPoint(second, &corner).GetRecord().inIndex, 3);

    // No vertex there: without a vertex of its own the point is marked, with one it keeps it.
    const MorPoint elsewhere(5.0, 5.0, 0.0);
    const DimensionPoint missed(link, &elsewhere);
    EXPECT_TRUE(missed.IsSearchFailed());
    EXPECT_EQ(missed.GetRecord().inIndex, 0);
    EXPECT_TRUE(missed.GetLocation().IsEqual2D(elsewhere, kTolerance));
    const DimensionPoint kept(second, &elsewhere);
    EXPECT_FALSE(kept.IsSearchFailed());
    EXPECT_EQ(kept.GetRecord().inIndex, 2);

    // Without a point the location is the host's point of the link's vertex.
    const DimensionPoint atVertex(second);
    EXPECT_TRUE(atVertex.IsValid());
    EXPECT_TRUE(atVertex.GetLocation().IsEqual2D(MorPoint(2.0, 0.0, 0.0), kTolerance));
    ElementVuve past(link);
    past.SetInIndex(9);
    EXPECT_FALSE(DimensionPoint(past).IsValid());
}

// A host that answers every vertex index (wrapping it round the polygon) does not keep the search going:
// it ends after the element's own vertices.
TEST_F(LinearDimensions, TheVertexSearchEndsAtTheElementsLastVertex)
{
    const ElementVuve link = StorePolyLine();
    host_.SetHandler(sim::Family::Goodies, acapi::kNeigToCoord, [](void*, void* par2, void*, void*) {
        *static_cast<API_Coord*>(par2) = API_Coord{0.0, 0.0};
        return acapi::kNoError;
    });
    const size_t before = host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord);
    const MorPoint elsewhere(5.0, 5.0, 0.0);
    const DimensionPoint missed(link, &elsewhere);
    EXPECT_TRUE(missed.IsSearchFailed());
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord) - before, 3u);
}

// The element's own count bounds the search however large it is: a polyline of more vertices than the
// search asks for where the count is unknown still has each of them found.
TEST_F(LinearDimensions, AVertexPastTheUnknownCountsBoundIsFoundOnALongPolyline)
{
    constexpr int32_t kVertices = 6000;
    static_assert(kVertices > DimensionPoint::kMaxVertexSearch);
    auto path = std::make_unique<morvaine::MorPolygon>(kVertices, 0, false);
    for (int32_t index = 0; index < kVertices; ++index)
        path->push_back(new morvaine::PolyPoint(MorPoint(index, index % 2, 0.0), 0.0, 0));
    morvaine::PolyLine polyline(std::move(path));
    const Guid guid = StoreNew(polyline);
    ASSERT_TRUE(guid.IsValid());
    ElementVuve link(guid, &Plan());
    link.SetInIndex(0);

    // Vertex 5,000 is the point of index 4,999.
    const MorPoint onVertex(4999.0, 1.0, 0.0);
    const DimensionPoint found(link, &onVertex);
    EXPECT_FALSE(found.IsSearchFailed());
    EXPECT_EQ(found.GetRecord().inIndex, 5000);
}

// Elements whose polygon the framework cannot count (a hotspot), and links without a drawing (a pick),
// are searched all the same: vertex by vertex until the host gives no point.
TEST_F(LinearDimensions, AVertexIsSearchedForOnEveryKindOfElementAndLink)
{
    API_Element hotspot = draftingtest::RecordOfType(acapi::kHotspotType);
    hotspot.hotspot.pos = API_Coord{4.0, 5.0};
    const Guid hotspotGuid = AddHost(hotspot);
    API_Element line = draftingtest::RecordOfType(acapi::kLineType);
    line.line.begC = API_Coord{0.0, 0.0};
    line.line.endC = API_Coord{3.0, 0.0};
    const Guid lineGuid = AddHost(line);
    const ElementVuve polyline = StorePolyLine();

    const auto inPlan = [&](const Guid& guid) {
        ElementVuve link(guid, &Plan());
        link.SetInIndex(0);
        return link;
    };
    const auto picked = [](const Guid& guid, uint8_t type) {
        API_Neig neig{};
        neig.neigID = ElementVuve::ConvertTypeToNeigID(type);
        neig.guid = guid.GetHostGuid();
        neig.inIndex = 0;
        return ElementVuve(neig);
    };
    struct Case {
        const char* name;
        ElementVuve link;
        MorPoint point;
        int32_t vertex;
        bool failed;
        size_t asked;
    };
    const Case cases[] = {
        {"hotspot in the plan", inPlan(hotspotGuid), MorPoint(4.0, 5.0, 0.0), 1, false, 1},
        {"hotspot, no vertex there", inPlan(hotspotGuid), MorPoint(1.0, 1.0, 0.0), 0, true, 2},
        {"picked hotspot", picked(hotspotGuid, acapi::kHotspotType), MorPoint(4.0, 5.0, 0.0), 1, false, 1},
        {"picked line", picked(lineGuid, acapi::kLineType), MorPoint(3.0, 0.0, 0.0), 2, false, 2},
        {"picked line, no vertex there", picked(lineGuid, acapi::kLineType), MorPoint(1.0, 0.0, 0.0), 0, true, 3},
        {"line in the plan", inPlan(lineGuid), MorPoint(3.0, 0.0, 0.0), 2, false, 2},
        {"polyline in the plan", polyline, MorPoint(2.0, 2.0, 0.0), 3, false, 3},
        {"polyline, no vertex there", polyline, MorPoint(5.0, 5.0, 0.0), 0, true, 3},
        {"picked polyline", picked(polyline.GetGuid(), acapi::kPolyLineType), MorPoint(2.0, 0.0, 0.0), 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord);
        const DimensionPoint point(c.link, &c.point);
        EXPECT_EQ(point.GetRecord().inIndex, c.vertex);
        EXPECT_EQ(point.IsSearchFailed(), c.failed);
        EXPECT_TRUE(point.GetLocation().IsEqual2D(c.point, kTolerance));
        EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord) - before, c.asked);
    }
}

// A host that answers every index holds no search: where the framework cannot count the element's
// vertices, the search gives up after the most it asks for, with a drawing and without.
TEST_F(LinearDimensions, AHostAnsweringEveryVertexEndsTheSearchAtItsBound)
{
    API_Element hotspot = draftingtest::RecordOfType(acapi::kHotspotType);
    hotspot.hotspot.pos = API_Coord{4.0, 5.0};
    const Guid guid = AddHost(hotspot);
    host_.SetHandler(sim::Family::Goodies, acapi::kNeigToCoord, [](void*, void* par2, void*, void*) {
        *static_cast<API_Coord*>(par2) = API_Coord{0.0, 0.0};
        return acapi::kNoError;
    });
    ElementVuve inPlan(guid, &Plan());
    inPlan.SetInIndex(0);
    API_Neig neig{};
    neig.neigID = ElementVuve::ConvertTypeToNeigID(acapi::kHotspotType);
    neig.guid = guid.GetHostGuid();
    const ElementVuve picked(neig);
    ElementVuve withVertex(inPlan);
    withVertex.SetInIndex(7);
    const MorPoint elsewhere(4.0, 5.0, 0.0);
    for (const auto& [name, link, asked, failed, vertex] :
         {std::tuple{"in the plan", inPlan, DimensionPoint::kMaxVertexSearch, true, 0},
          std::tuple{"picked", picked, DimensionPoint::kMaxVertexSearch, true, 0},
          std::tuple{"with a vertex of its own", withVertex, DimensionPoint::kMaxVertexSearch + 1, false, 7}}) {
        SCOPED_TRACE(name);
        const size_t before = host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord);
        const DimensionPoint missed(link, &elsewhere);
        EXPECT_EQ(missed.IsSearchFailed(), failed);
        EXPECT_EQ(missed.GetRecord().inIndex, vertex);
        EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kNeigToCoord) - before, static_cast<size_t>(asked));
    }
}

}  // namespace
}  // namespace lineardimensiontest
