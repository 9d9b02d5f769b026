// The contours whose edges carry data (slabs, roofs) and the pivot polygon of a polygonal roof: which
// per-edge arrays a write makes and the mask that names them, the data kept with their vertex through
// the host's keeping and the rotation of a read, and copies that keep them.
#include "tests/elements/DraftingTesting.h"
#include "tests/support/HostFixture.h"
#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/PivotPolygonMemo.h"
#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostMemory.h"
#include "standin/sim/ElementMemos.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace edgepolygontest {
namespace {

using morvaine::AttributeIndex;
using morvaine::BorderedPolygonMemo;
using morvaine::BuiltPoint;
using morvaine::ElementMemoPtr;
using morvaine::ElementMemoStore;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PivotPoint;
using morvaine::PivotPolygonMemo;
using morvaine::PolyPoint;

// A contour of no element, with or without roof edge types, read by counts the test gives.
class TestContour : public BorderedPolygonMemo {
public:
    explicit TestContour(bool edgeTypes) : edgeTypes_(edgeTypes) {}

    void LoadMemo(uint32_t, std::unique_ptr<morvaine::MemoStore>&) override {}
    const API_Polygon& GetReadCounts(morvaine::MemoStore&) override { return readCounts; }
    bool HasEdgeTypes() const override { return edgeTypes_; }

    API_Polygon readCounts{};

private:
    bool edgeTypes_;
};

// A vertex at (x, y): a plain PolyPoint, or a BuiltPoint of the edge data given.
struct Vertex {
    double x;
    double y;
    std::optional<std::tuple<API_EdgeTrim, int32_t, AttributeIndex>> edge;
};

std::unique_ptr<MorPolygon> ContourOf(const std::vector<Vertex>& vertices)
{
    auto polygon = std::make_unique<MorPolygon>(static_cast<int32_t>(vertices.size()), 0, true);
    for (const Vertex& vertex : vertices) {
        const MorPoint point(vertex.x, vertex.y, 0.0);
        if (vertex.edge)
            polygon->push_back(new BuiltPoint(point, 0.0, 0, std::get<0>(*vertex.edge), std::get<1>(*vertex.edge),
                                              std::get<2>(*vertex.edge)));
        else
            polygon->push_back(new PolyPoint(point, 0.0, 0));
    }
    return polygon;
}

// The memo as the host keeps it and hands it out again: only the parts the mask names come back.
ElementMemoPtr ThroughTheHost(const API_ElementMemo& memo, uint32_t mask)
{
    const std::optional<sim::MemoParts> parts = sim::MemoParts::Take(memo);
    EXPECT_TRUE(parts.has_value());
    ElementMemoPtr given(new API_ElementMemo{});
    EXPECT_TRUE(parts->HandOut(*given, mask));
    return given;
}

template <typename Entry>
std::vector<Entry> EntriesOf(GSHandle handle)
{
    if (handle == nullptr)
        return {};
    const auto size = static_cast<size_t>(morvaine::GetHandleSize(handle));
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(*handle), reinterpret_cast<const uint8_t*>(*handle) + size);
    return draftingtest::Records<Entry>(&bytes);
}

using EdgePolygons = testsupport::HostFixture;

// Every per-edge array of the kind is written with the coordinates, whatever the vertices carry, and the
// mask names each: a contour never leaves the host arrays of another contour or data it cleared.
TEST_F(EdgePolygons, TheMaskNamesEveryPerEdgeArrayOfTheKind)
{
    const API_EdgeTrim zeroTrim{};
    struct Case {
        const char* name;
        bool edgeTypes;
        std::optional<std::tuple<API_EdgeTrim, int32_t, AttributeIndex>> edge;
        uint32_t mask;
    };
    const Case cases[] = {
        {"plain vertices of a roof", true, std::nullopt, 0x60000009},
        {"plain vertices of a slab", false, std::nullopt, 0x40000009},
        {"one all-zero BuiltPoint", false, std::make_tuple(zeroTrim, 0, AttributeIndex()), 0x40000009},
        {"an edge type on a roof", true, std::make_tuple(zeroTrim, 3, AttributeIndex()), 0x60000009},
        {"an edge type on a slab", false, std::make_tuple(zeroTrim, 3, AttributeIndex()), 0x40000009},
        {"a side surface", false, std::make_tuple(zeroTrim, 0, AttributeIndex(4, 1)), 0x40000009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContour contour(c.edgeTypes);
        contour.SetPolygon(ContourOf({{0, 0, std::nullopt}, {4, 0, c.edge}, {4, 4, std::nullopt}, {0, 4, std::nullopt}}));
        uint32_t mask = 0xFFFF;
        const ElementMemoPtr memo = contour.CreateContourMemo(mask);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(memo->edgeTrims != nullptr, (mask & 0x8) != 0);
        EXPECT_EQ(memo->roofEdgeTypes != nullptr, (mask & 0x20000000) != 0);
        EXPECT_EQ(memo->sideSurfaces != nullptr, (mask & 0x40000000) != 0);
        // Every coordinate has its entry, the header and closing ones included, all zero here.
        const auto trims = EntriesOf<API_EdgeTrim>(memo->edgeTrims);
        ASSERT_EQ(trims.size(), 6u);
        for (const API_EdgeTrim& trim : trims)
            EXPECT_EQ(std::make_tuple(trim.trimKind, trim.sideType, trim.sideAngle), std::make_tuple(0, 0, 0.0));
        EXPECT_EQ(EntriesOf<API_OverriddenSurface>(memo->sideSurfaces).size(), 6u);
        EXPECT_EQ(EntriesOf<int32_t>(memo->roofEdgeTypes).size(), c.edgeTypes ? 6u : 0u);
        EXPECT_EQ(contour.GetMemoMask(), c.edgeTypes ? 0x60000009u : 0x40000009u);
    }
    // Without a contour nothing is written.
    TestContour empty(true);
    uint32_t mask = 0xFFFF;
    EXPECT_EQ(empty.CreateContourMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

// The host reads a closed contour from its second coordinate on: each vertex still carries its own edge
// trim (written whole, the host's first field with it), edge type and side surface.
TEST_F(EdgePolygons, EdgeDataStayWithTheirVertexThroughTheHostAndTheRotation)
{
    const std::vector<Vertex> vertices{
        {0, 0, std::make_tuple(API_EdgeTrim{7, 2, 0.25}, 3, AttributeIndex(5, 1))},
        {4, 0, std::nullopt},
        {4, 4, std::make_tuple(API_EdgeTrim{0, 1, 0.5}, 0, AttributeIndex(6, 0))},
        {0, 4, std::make_tuple(API_EdgeTrim{0, 0, 0.0}, 4, AttributeIndex())},
    };
    TestContour written(true);
    written.SetPolygon(ContourOf(vertices));
    uint32_t mask = 0;
    const ElementMemoPtr memo = written.CreateContourMemo(mask);
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(mask, 0x60000009u);
    // The host's own field of one record, as the host would hand it out.
    reinterpret_cast<API_EdgeTrim*>(*memo->edgeTrims)[3].trimKind = 9;

    const ElementMemoPtr given = ThroughTheHost(*memo, mask);
    TestContour read(true);
    ASSERT_TRUE(written.GetPolygonCounts(read.readCounts));
    {
        ElementMemoStore store(given.get(), nullptr);
        store.SetKeep(true);
        ASSERT_TRUE(read.ReadFrom(store));
    }
    const MorPolygon& contour = *read.GetPolygon();
    ASSERT_EQ(contour.GetSize(), 4);
    EXPECT_EQ(std::make_tuple(contour.GetVertex(0)->GetX(), contour.GetVertex(0)->GetY()), std::make_tuple(4.0, 0.0));
    for (int32_t index = 0; index < contour.GetSize(); ++index) {
        const auto* vertex = dynamic_cast<const BuiltPoint*>(contour.GetVertex(index));
        ASSERT_NE(vertex, nullptr) << "every vertex of a contour with edge data is a BuiltPoint";
        const auto original = std::find_if(vertices.begin(), vertices.end(), [&](const Vertex& v) {
            return v.x == vertex->GetX() && v.y == vertex->GetY();
        });
        ASSERT_NE(original, vertices.end());
        SCOPED_TRACE(std::to_string(original->x) + "," + std::to_string(original->y));
        const auto [trim, type, side] =
            original->edge.value_or(std::make_tuple(API_EdgeTrim{}, 0, AttributeIndex()));
        EXPECT_EQ(vertex->GetEdgeTrim().sideType, trim.sideType);
        EXPECT_EQ(vertex->GetEdgeTrim().sideAngle, trim.sideAngle);
        EXPECT_EQ(vertex->GetEdgeType(), type);
        EXPECT_EQ(vertex->GetSideSurface(), side);
    }
    // The edge trim is kept whole as read, and was written whole from the point.
    EXPECT_EQ(dynamic_cast<const BuiltPoint&>(*contour.GetVertex(1)).GetEdgeTrim().trimKind, 9);
    EXPECT_EQ(dynamic_cast<const BuiltPoint&>(*contour.GetVertex(3)).GetEdgeTrim().trimKind, 7);

    // A copy of the contour keeps the edge data.
    const std::unique_ptr<MorPolygon> copy(contour.Clone());
    const auto* copied = dynamic_cast<const BuiltPoint*>(copy->GetVertex(3));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(std::make_tuple(copied->GetEdgeType(), copied->GetSideSurface().GetIndex(), copied->GetSideFinish().GetIndex()),
              std::make_tuple(3, int16_t{5}, AttributeIndex(5, 1)));

    // A slab reads no edge types; a memo without per-edge arrays gives plain vertices.
    const ElementMemoPtr polygonOnly = ThroughTheHost(*memo, 0x1);
    for (const bool edgeTypes : {false, true}) {
        TestContour plain(edgeTypes);
        plain.readCounts = read.readCounts;
        const ElementMemoPtr& source = edgeTypes ? polygonOnly : given;
        ElementMemoStore store(source.get(), nullptr);
        store.SetKeep(true);
        ASSERT_TRUE(plain.ReadFrom(store));
        const PolyPoint* vertex = plain.GetPolygon()->GetVertex(3);
        if (edgeTypes) {
            EXPECT_EQ(dynamic_cast<const BuiltPoint*>(vertex), nullptr);
        } else {
            ASSERT_NE(dynamic_cast<const BuiltPoint*>(vertex), nullptr);
            EXPECT_EQ(dynamic_cast<const BuiltPoint*>(vertex)->GetEdgeType(), 0);
            EXPECT_EQ(dynamic_cast<const BuiltPoint*>(vertex)->GetSideSurface(), AttributeIndex(5, 1));
        }
    }
}

TEST_F(EdgePolygons, ThePivotPolygonKeepsItsEdgeRecordsInArraysOfItsOwn)
{
    const API_PivotPolyEdge first{11, 2, 0.5, 0.3, {1, 2, 3}};
    const API_PivotPolyEdge third{13, 1, 0.7, 0.0, {}};
    auto pivot = std::make_unique<MorPolygon>(4, 0, true);
    pivot->push_back(new PivotPoint(MorPoint(0, 0, 0), 0.0, 0, first));
    pivot->push_back(new PolyPoint(MorPoint(6, 0, 0), 0.0, 0));
    pivot->push_back(new PivotPoint(MorPoint(6, 6, 0), 0.0, 0, third));
    pivot->push_back(new PolyPoint(MorPoint(0, 6, 0), 0.0, 0));
    PivotPolygonMemo written;
    written.SetPolygon(std::move(pivot));
    EXPECT_EQ(written.GetMemoMask(), 0x80000000u);
    ElementMemoStore store;
    ASSERT_TRUE(written.WriteTo(store));
    API_ElementMemo& memo = store.GetDestination();
    EXPECT_EQ(memo.coords, nullptr) << "the pivot polygon leaves the contour's arrays alone";
    ASSERT_NE(memo.pivotCoords, nullptr);
    ASSERT_NE(memo.pivotEdges, nullptr);
    EXPECT_EQ(EntriesOf<API_PivotPolyEdge>(memo.pivotEdges).size(), 6u);

    const ElementMemoPtr given = ThroughTheHost(memo, 0x80000000);
    API_Polygon counts{};
    ASSERT_TRUE(written.GetPolygonCounts(counts));
    PivotPolygonMemo read(&counts);
    {
        ElementMemoStore from(given.get(), nullptr);
        from.SetKeep(true);
        ASSERT_TRUE(read.ReadFrom(from));
    }
    const MorPolygon& polygon = *read.GetPolygon();
    ASSERT_EQ(polygon.GetSize(), 4);
    // Read from the second coordinate on: (6, 0), (6, 6), (0, 6), (0, 0).
    const auto* at66 = dynamic_cast<const PivotPoint*>(polygon.GetVertex(1));
    const auto* at00 = dynamic_cast<const PivotPoint*>(polygon.GetVertex(3));
    const auto* at60 = dynamic_cast<const PivotPoint*>(polygon.GetVertex(0));
    ASSERT_TRUE(at66 != nullptr && at00 != nullptr && at60 != nullptr);
    EXPECT_EQ(std::make_tuple(at66->GetEdgeData()->pivotEdgeId, at66->GetEdgeData()->slope), std::make_tuple(13, 0.7));
    EXPECT_EQ(std::make_tuple(at00->GetEdgeData()->pivotEdgeId, at00->GetEdgeData()->hostData[2]),
              std::make_tuple(11, uint8_t{3}));
    EXPECT_EQ(at60->GetEdgeData()->pivotEdgeId, 0) << "a plain vertex writes a cleared record";
    const std::unique_ptr<MorPolygon> copy(polygon.Clone());
    EXPECT_EQ(dynamic_cast<const PivotPoint&>(*copy->GetVertex(3)).GetEdgeData()->overhang, 0.3);

    // Counts without a coordinate read nothing; a pivot polygon without edge records reads plain vertices.
    PivotPolygonMemo none;
    ElementMemoStore empty(given.get(), nullptr);
    empty.SetKeep(true);
    EXPECT_FALSE(none.ReadFrom(empty));
    const ElementMemoPtr bare = ThroughTheHost(memo, 0x80000000);
    morvaine::KillHandle(&bare->pivotEdges);
    PivotPolygonMemo plain(&counts);
    ElementMemoStore bareStore(bare.get(), nullptr);
    bareStore.SetKeep(true);
    ASSERT_TRUE(plain.ReadFrom(bareStore));
    EXPECT_EQ(dynamic_cast<const PivotPoint*>(plain.GetPolygon()->GetVertex(0)), nullptr);
}

}  // namespace
}  // namespace edgepolygontest
