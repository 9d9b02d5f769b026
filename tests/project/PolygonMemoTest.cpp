// The polygon memo over a memo store: the host's polygon format as written (closed and open, holes,
// arcs, vertex ids and heights) and as read back (each closed contour starting at its second vertex),
// records that do not fit their counts, the hooks through which a kind keeps data of its own per
// coordinate, and the constructor that reads arrays handed to it.
#include "framework/project/PolygonMemo.h"

#include "tests/support/HostFixture.h"
#include "framework/project/MemoStore.h"
#include "framework/project/PolygonConstructor.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostMemory.h"
#include "standin/libs/MemoryControl.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace polygonmemotest {

using morvaine::ElementMemoStore;
using morvaine::MemoPart;
using morvaine::MorPolygon;
using morvaine::PolyPoint;

using Point = std::pair<double, double>;

// A polygon memo of no element that reads by counts of its own, and may take its contours for an open
// path.
class CountedMemo : public morvaine::PolygonMemo {
public:
    // There is no element to load from, so these memos are filled only through SetPolygonCopy or
    // ReadFrom.
    void LoadMemo(uint32_t, std::unique_ptr<morvaine::MemoStore>&) override {}
    // Reading does not use the counts that writing left in GetPolygonCountsRecord. A test has to
    // copy them into readCounts before it calls ReadFrom; otherwise they are zero and fit no
    // record.
    const API_Polygon& GetReadCounts(morvaine::MemoStore&) override { return readCounts; }
    bool IsClosedPolygon() const override { return closed; }
    bool CheckCounts(const API_Polygon& counts, morvaine::MemoStore& store) override
    {
        // Refuses before the base class looks at the counts, which makes WriteTo fail.
        return refuseCounts ? false : PolygonMemo::CheckCounts(counts, store);
    }

    API_Polygon readCounts{};
    bool closed = true;
    bool refuseCounts = false;
};

// Builds a contour with straight edges at height 0. The points are given without repeating the
// first one, even for a closed contour, because writing adds the closing point. The polygon takes
// over the vertices allocated here.
MorPolygon Contour(const std::vector<Point>& points, bool closed = true)
{
    MorPolygon polygon(static_cast<int32_t>(points.size()), 0, closed);
    for (const Point& point : points)
        polygon.push_back(new PolyPoint(morvaine::MorPoint(point.first, point.second, 0.0), 0.0, 0));
    return polygon;
}

const std::vector<Point> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<Point> kHole{{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}};

MorPolygon SquareWithHole()
{
    MorPolygon polygon = Contour(kSquare);
    // The contour is a temporary that dies with this statement, so the polygon is given a clone of
    // its own.
    polygon.AddHole(Contour(kHole).Clone());
    return polygon;
}

// Gives the vertices of this contour alone; a hole has to be passed separately.
std::vector<Point> PointsOf(const MorPolygon& contour)
{
    std::vector<Point> points;
    for (const PolyPoint* vertex : contour)
        points.emplace_back(vertex->GetX(), vertex->GetY());
    return points;
}

// Copies a memo array out as entries of T, their number being the handle's size in bytes divided
// by the size of T. A null handle gives an empty list, so where a missing array matters the handle
// itself has to be checked.
template <typename T>
std::vector<T> Entries(GSHandle handle)
{
    if (handle == nullptr)
        return {};
    const T* data = reinterpret_cast<const T*>(*handle);
    // A handle points to a pointer to the data, hence the dereference before the cast above.
    return std::vector<T>(data, data + morvaine::GetHandleSize(handle) / static_cast<GSSize>(sizeof(T)));
}

// The new handle belongs to the caller, who either places it in a store or frees it with
// KillHandle.
template <typename T>
GSHandle HandleOf(const std::vector<T>& entries)
{
    GSHandle handle = morvaine::AllocateHandle(static_cast<GSSize>(entries.size() * sizeof(T)));
    if (!entries.empty())
        morvaine::CopyBytes(*handle, entries.data(), static_cast<GSSize>(entries.size() * sizeof(T)));
    return handle;
}

// Entry 0, which belongs to no vertex, is included, so the result has one point more than the
// record counts.
std::vector<Point> CoordinatesOf(GSHandle handle)
{
    std::vector<Point> points;
    for (const API_Coord& coord : Entries<API_Coord>(handle))
        points.emplace_back(coord.x, coord.y);
    return points;
}

using PolygonMemos = testsupport::HostFixture;

TEST_F(PolygonMemos, ASquareWithAHoleIsWrittenWithClosingPointsAndReadBackFromEachContoursSecondVertex)
{
    CountedMemo memo;
    memo.SetPolygonCopy(SquareWithHole());
    ElementMemoStore store;
    ASSERT_TRUE(memo.WriteTo(store));

    const API_Polygon& counts = memo.GetPolygonCountsRecord();
    // Each contour of four vertices gets a closing point, which makes 5 + 5 = 10. Entry 0 is not
    // counted, so the arrays hold 11 entries.
    EXPECT_EQ(counts.nCoords, 10);
    EXPECT_EQ(counts.nSubPolys, 2);
    EXPECT_EQ(counts.nArcs, 0);
    // Without an arc no array is made at all.
    EXPECT_EQ(store.GetHandle(MemoPart::kArcs), nullptr);
    // Entry 0 is (0, 0) for a closed polygon. Entries 1 to 5 are the square with its closing
    // point, and 6 to 10 the hole with its own.
    const std::vector<Point> expected{{0, 0},       {0, 0},       {1, 0},       {1, 1},       {0, 1},      {0, 0},
                                      {0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}, {0.25, 0.25}};
    EXPECT_EQ(CoordinatesOf(store.GetHandle(MemoPart::kCoordinates)), expected);
    // Entry 0 is 0 and each later entry is the index of a contour's last coordinate. A contour
    // thus begins one past the entry before its own: 1 to 5, then 6 to 10.
    EXPECT_EQ(Entries<int32_t>(store.GetHandle(MemoPart::kSubPolygonEnds)), (std::vector<int32_t>{0, 5, 10}));
    // Every vertex got an id; a closing point carries its contour's first vertex's.
    const std::vector<uint32_t> ids = Entries<uint32_t>(store.GetHandle(MemoPart::kVertexIds));
    ASSERT_EQ(ids.size(), 11U);
    // The entry that belongs to no vertex holds the polygon's last vertex id, from which reading
    // restores it.
    EXPECT_EQ(ids[0], memo.GetPolygon()->GetLastVertexId());
    EXPECT_EQ(ids[5], ids[1]);
    EXPECT_EQ(ids[10], ids[6]);
    EXPECT_NE(ids[1], 0U);

    CountedMemo read;
    read.readCounts = counts;
    ASSERT_TRUE(read.ReadFrom(store));
    const MorPolygon* polygon = read.GetPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_TRUE(read.HasVertexIds());
    EXPECT_TRUE(polygon->IsClosed());
    // The first coordinate equals the closing point, so it is enough to read one of them. Reading
    // takes entries 2 to 5, which puts (0, 0) last.
    EXPECT_EQ(PointsOf(*polygon), (std::vector<Point>{{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    ASSERT_EQ(polygon->GetHoleCount(), 1);
    EXPECT_EQ(PointsOf(*polygon->GetHole(0)),
              (std::vector<Point>{{0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}, {0.25, 0.25}}));
    // The ids travel with their vertices, the hole's too.
    EXPECT_EQ(polygon->GetVertex(3)->GetId(), ids[1]);
    EXPECT_EQ(polygon->GetHole(0)->GetVertex(3)->GetId(), ids[6]);
    EXPECT_EQ(polygon->GetLastVertexId(), ids[0]);
}

TEST_F(PolygonMemos, AnOpenPathIsWrittenWithoutClosingPointOrHoles)
{
    CountedMemo memo;
    memo.closed = false;
    MorPolygon path = Contour({{0, 0}, {2, 0}, {2, 1}}, false);
    // The hole is there to show that an open path leaves it out: one contour and three coordinates
    // are written.
    path.AddHole(Contour(kHole).Clone());
    memo.SetPolygonCopy(path);
    ElementMemoStore store;
    ASSERT_TRUE(memo.WriteTo(store));
    EXPECT_EQ(memo.GetPolygonCountsRecord().nCoords, 3);
    EXPECT_EQ(memo.GetPolygonCountsRecord().nSubPolys, 1);
    // Entry 0 is (-1, 0) for an open path, unlike the (0, 0) of a closed polygon.
    EXPECT_EQ(CoordinatesOf(store.GetHandle(MemoPart::kCoordinates)),
              (std::vector<Point>{{-1, 0}, {0, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Entries<int32_t>(store.GetHandle(MemoPart::kSubPolygonEnds)), (std::vector<int32_t>{0, 3}));

    CountedMemo read;
    // The reader has to be open as well. It then takes entries 1 to 3 in order, since there is no
    // closing point that could stand for the first vertex.
    read.closed = false;
    read.readCounts = memo.GetPolygonCountsRecord();
    ASSERT_TRUE(read.ReadFrom(store));
    EXPECT_EQ(PointsOf(*read.GetPolygon()), (std::vector<Point>{{0, 0}, {2, 0}, {2, 1}})) << "read from its first";
    EXPECT_FALSE(read.GetPolygon()->IsClosed());
}

TEST_F(PolygonMemos, AnEdgeIsWrittenAsAnArcOnlyWhenItTurnsByMoreThanTheTolerance)
{
    struct Case {
        const char* name;
        double angle;
        bool arc;
    };
    // The limit is 1e-5 and the angle has to exceed it, so 1e-5 itself is still a straight edge.
    // The size of the angle counts and not its sign, as -0.5 shows.
    const Case cases[] = {{"1e-6", 1e-6, false}, {"1e-5", 1e-5, false}, {"2e-5", 2e-5, true}, {"-0.5", -0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MorPolygon square = Contour(kSquare);
        // A vertex holds the angle of the edge that ends at it. Vertex 2 is written at entry 3, so
        // the arc runs from entry 2 to entry 3.
        square.GetVertex(2)->SetArcAngle(c.angle);
        CountedMemo memo;
        memo.SetPolygonCopy(square);
        ElementMemoStore store;
        ASSERT_TRUE(memo.WriteTo(store));
        const std::vector<API_PolyArc> arcs = Entries<API_PolyArc>(store.GetHandle(MemoPart::kArcs));
        EXPECT_EQ(memo.GetPolygonCountsRecord().nArcs, c.arc ? 1 : 0);
        ASSERT_EQ(arcs.size(), c.arc ? 1U : 0U);
        if (c.arc) {
            EXPECT_EQ(arcs[0].begIndex, 2);
            EXPECT_EQ(arcs[0].endIndex, 3);
            EXPECT_DOUBLE_EQ(arcs[0].arcAngle, c.angle);
        }
    }
}

TEST_F(PolygonMemos, ArcsHeightsAndHolesGoThroughTheStoreAndBack)
{
    MorPolygon polygon = SquareWithHole();
    polygon.GetVertex(0)->SetArcAngle(0.5);  // the closing edge
    // This edge ends at vertex 1, which is entry 2. The hole starts at entry 6, so its vertex 2
    // below is entry 8.
    polygon.GetVertex(1)->SetArcAngle(-0.25);
    polygon.GetHole(0)->GetVertex(2)->SetArcAngle(0.125);
    for (int32_t index = 0; index < 4; ++index)
        polygon.GetVertex(index)->Z() = index + 1.0;
    CountedMemo memo;
    memo.SetPolygonCopy(polygon);
    ElementMemoStore store;
    // A memo that has heights keeps one per coordinate.
    *store.GetHandleAddress(MemoPart::kHeights) = morvaine::AllocateHandle(8);
    ASSERT_TRUE(memo.WriteTo(store));
    EXPECT_EQ(memo.GetPolygonCountsRecord().nArcs, 3);
    const std::vector<API_PolyArc> arcs = Entries<API_PolyArc>(store.GetHandle(MemoPart::kArcs));
    // The arcs are in the order of their coordinates and not of the vertices. The closing edge,
    // held by vertex 0, therefore comes second.
    ASSERT_EQ(arcs.size(), 3U);
    EXPECT_EQ(arcs[0].endIndex, 2);
    EXPECT_EQ(arcs[1].endIndex, 5) << "the closing edge ends at the closing point";
    EXPECT_DOUBLE_EQ(arcs[1].arcAngle, 0.5);
    EXPECT_EQ(arcs[2].endIndex, 8);
    // Entry 0 is 0, the closing point at entry 5 repeats the first vertex's height 1, and the hole
    // was left at height 0.
    EXPECT_EQ(Entries<double>(store.GetHandle(MemoPart::kHeights)),
              (std::vector<double>{0, 1, 2, 3, 4, 1, 0, 0, 0, 0, 0}));

    CountedMemo read;
    read.readCounts = memo.GetPolygonCountsRecord();
    ASSERT_TRUE(read.ReadFrom(store));
    const MorPolygon& back = *read.GetPolygon();
    // Rotated by one: the vertex written first comes last.
    EXPECT_DOUBLE_EQ(back.GetVertex(0)->GetArcAngle(), -0.25);
    EXPECT_DOUBLE_EQ(back.GetVertex(3)->GetArcAngle(), 0.5);
    EXPECT_DOUBLE_EQ(back.GetVertex(0)->GetZ(), 2.0);
    EXPECT_DOUBLE_EQ(back.GetVertex(3)->GetZ(), 1.0);
    EXPECT_DOUBLE_EQ(back.GetHole(0)->GetVertex(1)->GetArcAngle(), 0.125);
    // The area does not depend on the starting vertex, but summing from another one may round
    // differently, hence the tolerance.
    EXPECT_NEAR(back.GetArea(true, false), polygon.GetArea(true, false), 1e-9);
}

// A memo store over a record of the test's arrays.
struct Arrays {
    std::vector<API_Coord> coordinates;
    std::vector<int32_t> ends;
    std::vector<API_PolyArc> arcs;
    std::vector<uint32_t> ids;
    std::vector<double> heights;
    // These flags tell an array that is absent, with a null handle, from one that is present but
    // empty. Coordinates and ends are always put into the store.
    bool withArcs = false;
    bool withIds = false;
    bool withHeights = false;
};

// The store takes over the handles put into it and frees them when it goes, which the count of
// live blocks in the test below relies on.
std::unique_ptr<ElementMemoStore> StoreOf(const Arrays& arrays)
{
    auto store = std::make_unique<ElementMemoStore>();
    *store->GetHandleAddress(MemoPart::kCoordinates) = HandleOf(arrays.coordinates);
    *store->GetHandleAddress(MemoPart::kSubPolygonEnds) = HandleOf(arrays.ends);
    if (arrays.withArcs)
        *store->GetHandleAddress(MemoPart::kArcs) = HandleOf(arrays.arcs);
    if (arrays.withIds)
        *store->GetHandleAddress(MemoPart::kVertexIds) = HandleOf(arrays.ids);
    if (arrays.withHeights)
        *store->GetHandleAddress(MemoPart::kHeights) = HandleOf(arrays.heights);
    return store;
}

// A triangle as the host writes it: 4 coordinates, one contour, one arc, ids and heights.
Arrays Triangle()
{
    Arrays arrays;
    // Entry 0 belongs to no vertex, entries 1 to 3 are the corners and entry 4 closes the contour.
    // The ids follow the same layout: the last id 3 first, and 1 repeated at the end.
    arrays.coordinates = {{0, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 0}};
    arrays.ends = {0, 4};
    arrays.arcs = {{1, 2, 0.5}};
    arrays.ids = {3, 1, 2, 3, 1};
    arrays.heights = {0, 0, 0, 0, 0};
    arrays.withArcs = arrays.withIds = arrays.withHeights = true;
    return arrays;
}

TEST_F(PolygonMemos, ARecordWhoseArraysDoNotFitItsCountsReadsAsNoPolygon)
{
    const API_Polygon counts{4, 1, 1};
    struct Case {
        const char* name;
        // Spoils one thing in a record that otherwise fits, so that a refusal can only come from
        // that one mismatch.
        std::function<void(Arrays&, API_Polygon&)> spoil;
    };
    // With four coordinates the valid entries are 1 to 4. An arc from 4 to 5 or a contour ending
    // at 5 runs past them, and an arc from 0 touches the entry that is no vertex. An end of 1
    // leaves the contour a single coordinate, which in a closed contour can only be the closing
    // point.
    const Case cases[] = {
        {"as written", [](Arrays&, API_Polygon&) {}},
        {"coordinates one short", [](Arrays& a, API_Polygon&) { a.coordinates.pop_back(); }},
        {"coordinates missing", [](Arrays& a, API_Polygon&) { a.coordinates.clear(); }},
        {"vertex ids one short", [](Arrays& a, API_Polygon&) { a.ids.pop_back(); }},
        {"heights one short", [](Arrays& a, API_Polygon&) { a.heights.pop_back(); }},
        {"ends one short", [](Arrays& a, API_Polygon&) { a.ends.pop_back(); }},
        {"arcs missing", [](Arrays& a, API_Polygon&) { a.withArcs = false; }},
        {"arcs one short", [](Arrays&, API_Polygon& c) { c.nArcs = 2; }},
        {"arc ending past the coordinates", [](Arrays& a, API_Polygon&) { a.arcs[0] = {4, 5, 0.5}; }},
        {"arc beginning at the header entry", [](Arrays& a, API_Polygon&) { a.arcs[0] = {0, 1, 0.5}; }},
        {"contour ending past the coordinates", [](Arrays& a, API_Polygon&) { a.ends[1] = 5; }},
        {"contour without a vertex", [](Arrays& a, API_Polygon&) { a.ends[1] = 1; }},
        {"no coordinates counted", [](Arrays&, API_Polygon& c) { c.nCoords = 0; }},
        {"no contour counted", [](Arrays&, API_Polygon& c) { c.nSubPolys = 0; }},
    };
    // Taken before any case runs. Stores, memos and arrays live inside the loop, so the count must
    // be the same again after it, whether the read succeeded or failed.
    const int64_t before = standin::LiveMemoryBlocks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrays arrays = Triangle();
        API_Polygon spoiled = counts;
        c.spoil(arrays, spoiled);
        const std::unique_ptr<ElementMemoStore> store = StoreOf(arrays);
        CountedMemo memo;
        // The memo holds a square before reading, so that a failed read has something to drop and
        // cannot pass merely by leaving the memo empty.
        memo.SetPolygonCopy(Contour(kSquare));
        memo.readCounts = spoiled;
        const bool fits = std::string(c.name) == "as written";
        EXPECT_EQ(memo.ReadFrom(*store), fits);
        EXPECT_EQ(memo.IsLoaded(), fits);
        EXPECT_EQ(memo.GetLoadedFlag(), fits);
        EXPECT_EQ(memo.GetPolygon() != nullptr, fits) << "the polygon held before is gone too";
        if (fits) {
            EXPECT_EQ(PointsOf(*memo.GetPolygon()), (std::vector<Point>{{1, 0}, {0, 1}, {0, 0}}));
            // The arc ends at entry 2, which is the first vertex read.
            EXPECT_DOUBLE_EQ(memo.GetPolygon()->GetVertex(0)->GetArcAngle(), 0.5);
        }
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), before);
}

// A kind that keeps a tag per coordinate in a memo array of its own, made before the polygon's arrays
// are written and reached only by coordinate index.
class TaggedMemo : public CountedMemo {
public:
    // Called before any coordinate is written. It makes one entry more than counted, so that a
    // coordinate index can be used directly without subtracting 1; a result of false makes WriteTo
    // fail.
    bool AllocateVertexData(morvaine::MemoStore& store, const API_Polygon& counts) override
    {
        ++allocations;
        if (refuseData)
            return false;
        GSHandle* tags = store.GetHandleAddress(MemoPart::kField13);
        // An earlier array has to be freed before its address in the store is overwritten, or
        // nobody could free it any more.
        if (*tags != nullptr)
            morvaine::KillHandle(tags);
        *tags = morvaine::AllocateHandle(static_cast<GSSize>((counts.nCoords + 1) * sizeof(uint32_t)));
        return true;
    }
    void WriteVertexData(const PolyPoint& vertex, morvaine::MemoStore& target, int32_t coordinateIndex) override
    {
        // The tag is computed from the position, 10 times x plus y, so that a test can work it out
        // again from the vertex read back: (3, 4) gives 34.
        reinterpret_cast<uint32_t*>(*target.GetHandle(MemoPart::kField13))[coordinateIndex] =
            static_cast<uint32_t>(vertex.GetX() * 10 + vertex.GetY());
        written.push_back(coordinateIndex);
    }
    std::unique_ptr<PolyPoint> CreateVertex(const morvaine::MorPoint& coordinate, int32_t vertexIndex, uint32_t id,
                                            double arcAngle, morvaine::MemoStore& store,
                                            int32_t coordinateIndex) override
    {
        // The coordinate index finds the tag in the store, while the vertex index is the place in
        // the polygon being built. In a closed contour they differ: the first vertex read has
        // vertex index 0 and coordinate index 2.
        tags.push_back(reinterpret_cast<const uint32_t*>(*store.GetHandle(MemoPart::kField13))[coordinateIndex]);
        vertexIndexes.push_back(vertexIndex);
        return PolygonMemo::CreateVertex(coordinate, vertexIndex, id, arcAngle, store, coordinateIndex);
    }

    bool refuseData = false;
    int allocations = 0;
    std::vector<int32_t> written;
    std::vector<uint32_t> tags;
    std::vector<int32_t> vertexIndexes;
};

TEST_F(PolygonMemos, AKindsDataPerCoordinateStaysWithItsVertexThroughTheRotation)
{
    TaggedMemo memo;
    memo.SetPolygonCopy(Contour({{1, 2}, {3, 2}, {3, 4}}));
    ElementMemoStore store;
    ASSERT_TRUE(memo.WriteTo(store));
    EXPECT_EQ(memo.allocations, 1);
    // Entry 4 is the closing point, which gets the tag of the first vertex, 12. Reading depends on
    // this, because it takes that vertex from the closing point.
    EXPECT_EQ(memo.written, (std::vector<int32_t>{1, 2, 3, 4})) << "the closing point too";

    TaggedMemo read;
    read.readCounts = memo.GetPolygonCountsRecord();
    ASSERT_TRUE(read.ReadFrom(store));
    const MorPolygon& back = *read.GetPolygon();
    ASSERT_EQ(back.GetSize(), 3);
    // The vertices are numbered from 0 in the order read, while their tags come from entries 2, 3
    // and 4: 32, 34 and 12.
    EXPECT_EQ(read.vertexIndexes, (std::vector<int32_t>{0, 1, 2}));
    for (int32_t index = 0; index < 3; ++index) {
        const PolyPoint& vertex = *back.GetVertex(index);
        EXPECT_EQ(read.tags[static_cast<size_t>(index)], static_cast<uint32_t>(vertex.GetX() * 10 + vertex.GetY()));
    }

    // A kind that refuses its data, or the counts, writes nothing.
    TaggedMemo refusing;
    refusing.refuseData = true;
    refusing.SetPolygonCopy(Contour(kSquare));
    ElementMemoStore other;
    EXPECT_FALSE(refusing.WriteTo(other));
    // The refusal came before the first coordinate, so no vertex data was written either.
    EXPECT_TRUE(refusing.written.empty());
    CountedMemo strict;
    strict.refuseCounts = true;
    strict.SetPolygonCopy(Contour(kSquare));
    EXPECT_FALSE(strict.WriteTo(other));
    CountedMemo empty;
    EXPECT_FALSE(empty.WriteTo(other)) << "no polygon";
}

TEST_F(PolygonMemos, TheConstructorReadsArraysHandedToItAndLeavesThemToTheCaller)
{
    Arrays arrays = Triangle();
    // These handles are in no store, so they stay with the test until it frees them at the end.
    GSHandle coordinates = HandleOf(arrays.coordinates);
    GSHandle ends = HandleOf(arrays.ends);
    GSHandle arcs = HandleOf(arrays.arcs);
    morvaine::PolygonConstructor constructor;
    std::unique_ptr<MorPolygon> polygon =
        constructor.ReadPolygon(API_Polygon{4, 1, 1}, reinterpret_cast<API_Coord**>(coordinates),
                                reinterpret_cast<int32_t**>(ends), reinterpret_cast<API_PolyArc**>(arcs));
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(PointsOf(*polygon), (std::vector<Point>{{1, 0}, {0, 1}, {0, 0}}));
    EXPECT_DOUBLE_EQ(polygon->GetVertex(0)->GetArcAngle(), 0.5);
    // The polygon has moved to the caller, so the constructor keeps no pointer to it.
    EXPECT_EQ(constructor.GetPolygon(), nullptr) << "handed over";
    EXPECT_EQ(morvaine::GetHandleSize(coordinates), static_cast<GSSize>(5 * sizeof(API_Coord)));
    // Five coordinates are counted but the array has room for four besides entry 0, so the result
    // is null. The handles remain the caller's after this failure too.
    EXPECT_EQ(constructor.ReadPolygon(API_Polygon{5, 1, 1}, reinterpret_cast<API_Coord**>(coordinates),
                                      reinterpret_cast<int32_t**>(ends), reinterpret_cast<API_PolyArc**>(arcs)),
              nullptr);
    // Neither call freed the arrays, so each is released here exactly once.
    morvaine::KillHandle(&coordinates);
    morvaine::KillHandle(&ends);
    morvaine::KillHandle(&arcs);
}

}  // namespace polygonmemotest
