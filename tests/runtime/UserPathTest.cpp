// Interactive input: scripted clicks building a path, the host records the path fills, cancels, the
// rubber band and the guide while the cursor moves, the one path in input, and the host's callbacks
// running inside the one guard.
#include "framework/runtime/UserPath.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/TestAddon.h"
#include "tests/support/TestProductHooks.h"
#include "framework/runtime/PathGuide.h"
#include "framework/runtime/RubberBander.h"
#include "framework/runtime/UserPoint.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Input.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Input.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::MorPoint;
using morvaine::PathGuide;
using morvaine::PolyPoint;
using morvaine::RubberBander;
using morvaine::UserPath;
using morvaine::UserPoint;
using sim::Family;
using standin::Coord;
using standin::PointInput;
using Kind = standin::PointInput::Kind;

// An expected vertex in the plane. The angle, in radians, belongs to the edge that ends at the
// vertex; 0 means a straight edge.
struct Vertex {
    double x;
    double y;
    double arcAngle = 0.0;
};

void ExpectVertices(const UserPath& path, const std::vector<Vertex>& expected)
{
    // An ASSERT, so that a path of the wrong size is not indexed past its end. The z coordinate is
    // not compared.
    ASSERT_EQ(path.GetSize(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        const PolyPoint* vertex = path[static_cast<int32_t>(i)];
        EXPECT_NEAR(vertex->GetX(), expected[i].x, 1e-12);
        EXPECT_NEAR(vertex->GetY(), expected[i].y, 1e-12);
        EXPECT_NEAR(vertex->GetArcAngle(), expected[i].arcAngle, 1e-12);
    }
}

PointInput Give(Kind kind, std::vector<Coord> points, std::vector<Coord> rubberBand = {})
{
    return PointInput::Give(kind, std::move(points), std::move(rubberBand));
}

// What the rubber band was asked to draw.
struct Drawn {
    PolyPoint previous;
    PolyPoint candidate;
    bool changed;
    bool accepted;
};

// The path owns its bander, so the drawings go into a vector that belongs to the test and must
// outlive the path. The optional callback lets a test act in the middle of an input.
class RecordingBander : public RubberBander {
public:
    explicit RecordingBander(std::vector<Drawn>& drawn, std::function<void()> onDraw = nullptr)
        : drawn_(drawn), onDraw_(std::move(onDraw))
    {
    }
    void Reset() override { ++resets; }
    void Draw(const PolyPoint& previous, const UserPoint& candidate, bool changed, bool accepted) override
    {
        // Recorded before the callback runs, so the callback can tell from the vector's size which
        // drawing this is. The candidate is kept as a plain point, with its position and arc.
        drawn_.push_back(Drawn{previous, PolyPoint(candidate), changed, accepted});
        if (onDraw_)
            onDraw_();
    }

    int resets = 0;

private:
    std::vector<Drawn>& drawn_;
    std::function<void()> onDraw_;
};

class Input : public testsupport::RuntimeFixture {
protected:
    const std::vector<sim::InputPrompt>& Prompts() { return host_.Input().GetPrompts(); }
    size_t Calls(uint32_t selector) const { return host_.CountCalls(Family::Interface, selector); }
};

// ---- Scripted clicks --------------------------------------------------------------------------------

TEST_F(Input, APointIsAppendedWithTheFirstPrompt)
{
    UserPath path;
    path.SetFirstPrompt("Click to select the text origin");
    User().Add(Give(Kind::Point, {{1.5, -2.0, 0.0}}));
    ASSERT_TRUE(path.GetPoint());
    ExpectVertices(path, {{1.5, -2.0}});
    EXPECT_EQ(path[0]->GetId(), 0u);
    // A single point is stored as a plain vertex, unlike the first point that a line input asks
    // for.
    EXPECT_EQ(dynamic_cast<UserPoint*>(path[0]), nullptr);
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].prompt, "Click to select the text origin");
    EXPECT_TRUE(Prompts()[0].rubberBand);
    EXPECT_FALSE(Prompts()[0].cursors.has_value());
    EXPECT_EQ(path.GetPickedElement().GetNeigID(), 0u);
    // The path is no longer the one in input once the call has returned.
    EXPECT_EQ(UserPath::GetPathInInput(), nullptr);
}

TEST_F(Input, ALineFromAnEmptyPathAsksForItsFirstPointWithoutRubberBand)
{
    UserPath path;
    path.SetFirstPrompt("First");
    path.SetNextPrompt("Next");
    // Two inputs are scripted because an empty path needs a start before a line. The line's script
    // lists that start as well, and its last point is the click.
    User().Add(Give(Kind::Point, {{0, 0, 0}})).Add(Give(Kind::Line, {{0, 0, 0}, {4, 0, 0}}));
    ASSERT_TRUE(path.GetNextPoint(false));
    ExpectVertices(path, {{0, 0}, {4, 0}});
    EXPECT_NE(dynamic_cast<UserPoint*>(path[0]), nullptr);  // the first point is made from the prototype
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[0].prompt, "First");
    EXPECT_FALSE(Prompts()[0].rubberBand);
    EXPECT_EQ(Prompts()[1].prompt, "Next");
    EXPECT_TRUE(Prompts()[1].rubberBand);
    EXPECT_EQ(Prompts()[1].start->x, 0.0);
    EXPECT_FALSE(path.IsTangentMode());
}

TEST_F(Input, ATangentArcLeavesTheDirectionTheUserGaveOrThePathsLastEdge)
{
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    // On a path of one vertex the user first shows the direction, with the first prompt.
    path.SetFirstPrompt("Direction");
    // The first click only shows the direction, along x, and leaves no vertex. The arc leaves (0,
    // 0) that way and ends at (1, 1), so its centre is (0, 1), its radius 1 and its sweep a
    // quarter turn.
    User().Add(Give(Kind::Line, {{1, 0, 0}})).Add(Give(Kind::Line, {{1, 1, 0}}));
    ASSERT_TRUE(path.GetNextPoint(true));
    ExpectVertices(path, {{0, 0}, {1, 1, std::numbers::pi / 2.0}});
    EXPECT_EQ(Prompts()[0].prompt, "Direction");
    EXPECT_FALSE(Prompts()[0].rubberBand);
    EXPECT_TRUE(path.IsTangentMode());
    EXPECT_EQ(path.GetArcStart(), nullptr);

    // With two vertices the tangent runs on along the last edge, from (0, 0) through (1, 0).
    UserPath straight;
    straight.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    straight.push_back(new PolyPoint(MorPoint(1, 0, 0), 0.0, 0));
    // No direction is asked for this time, so one click is enough. The arc leaves (1, 0) along x
    // for (2, 1), a quarter turn around (1, 1).
    User().Add(Give(Kind::Line, {{2, 1, 0}}));
    ASSERT_TRUE(straight.GetNextPoint(true));
    ExpectVertices(straight, {{0, 0}, {1, 0}, {2, 1, std::numbers::pi / 2.0}});
    EXPECT_DOUBLE_EQ(straight.GetReferencePoint().GetX(), 0.0);
}

TEST_F(Input, AnArcOnAPathOfOneVertexFirstAsksForItsStartByLineInput)
{
    UserPath path;
    path.SetNextPrompt("Start of the arc");
    path.SetArcPrompt("End of the arc");
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    // The vertex already there serves as the centre. The line input adds the start (1, 0), and the
    // arc then ends at (0, 1), a quarter turn on. The arc's script lists centre, start and click.
    User().Add(Give(Kind::Line, {{1, 0, 0}})).Add(Give(Kind::Arc, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_TRUE(path.GetArc());
    ExpectVertices(path, {{0, 0}, {1, 0}, {0, 1, std::numbers::pi / 2.0}});
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[0].kind, Kind::Line);
    EXPECT_EQ(Prompts()[1].prompt, "End of the arc");
    EXPECT_EQ(Prompts()[1].centre->x, 0.0);
    EXPECT_EQ(Prompts()[1].start->x, 1.0);
    EXPECT_TRUE(path.IsArcMode());
    // The arc's own input began with two vertices in place, the centre and the start, so its end
    // is vertex 2.
    EXPECT_EQ(path.GetInputStart(), 2);

    // Ending where it started closes the circle.
    User().Add(Give(Kind::Arc, {{0, 1, 0}}));
    // The click falls on the arc's start, and the sweep of zero is taken as a full turn.
    ASSERT_TRUE(path.GetArc());
    ExpectVertices(path, {{0, 0}, {1, 0}, {0, 1, std::numbers::pi / 2.0}, {0, 1, 2.0 * std::numbers::pi}});
}

TEST_F(Input, AClickDuringArcInputLandsOnTheCircle)
{
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    path.push_back(new PolyPoint(MorPoint(2, 0, 0), 0.0, 0));
    // The centre (0, 0) and the start (2, 0) fix the radius at 2. The click (0, 5) is pulled in to
    // (0, 2), and the passing position (3, 3) to (1.414, 1.414).
    User().Add(Give(Kind::Arc, {{0, 5, 0}}, {{3, 3, 0}}));
    ASSERT_TRUE(path.GetArc());
    ExpectVertices(path, {{0, 0}, {2, 0}, {0, 2, std::numbers::pi / 2.0}});
    // One stop for the position passed and one for the click.
    ASSERT_EQ(Prompts()[0].cursor.size(), 2u);
    EXPECT_NEAR(Prompts()[0].cursor[0].taken.x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Prompts()[0].cursor[0].taken.y, std::sqrt(2.0), 1e-12);
}

TEST_F(Input, APolygonTakesEachClickAndEachTakeBack)
{
    UserPath path;
    path.SetNextPrompt("Next corner");
    PointInput clicks = Give(Kind::Polygon, {{4, 0, 0}, {9, 9, 0}, {0, 3, 0}});
    // A take-back after the second click removes (9, 9), so the third click follows on from (4,
    // 0).
    clicks.takeBacks = {2};
    User().Add(Give(Kind::Point, {{0, 0, 0}})).Add(clicks);
    // The first argument chooses whether the host keeps the polygon itself, the second whether it
    // is closed. Here the path collects the corners through callbacks as they are clicked.
    ASSERT_TRUE(path.GetPolygon(false, true));
    ExpectVertices(path, {{0, 0}, {4, 0}, {0, 3}});
    EXPECT_FALSE(Prompts()[1].hostPolygon);
    EXPECT_EQ(Prompts()[1].start->x, 0.0);
}

TEST_F(Input, AHostPolygonReplacesItsStartAndNumbersItsVertices)
{
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        // Drops the prompts of the round before, so that index 0 is this round's polygon.
        host_.Input().Clear();
        const int64_t blocks = standin::LiveMemoryBlocks();
        UserPath path;
        // The start carries id 7, so the ids from 1 checked below show that it was replaced and
        // not kept.
        path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 7));
        User().Add(Give(Kind::Polygon, {{4, 0, 0}, {4, 3, 0}, {0, 3, 0}}));
        ASSERT_TRUE(path.GetPolygon(true, closed));
        ExpectVertices(path, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(path[i]->GetId(), static_cast<uint32_t>(i + 1));
        EXPECT_TRUE(Prompts()[0].hostPolygon);
        EXPECT_EQ(Prompts()[0].closed, closed);
        // In this mode the path supplies no rubber band.
        EXPECT_FALSE(Prompts()[0].rubberBand);
        EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);  // the host's handles are given back
    }
}

TEST_F(Input, AHostPolygonsArcsBelongToTheVertexTheyEndAt)
{
    // The host answers two entries for the edge that ends at pair 2; the later one counts.
    host_.SetHandler(Family::Interface, acapi::kInputPolygon, [](void* par1, void*, void*, void*) {
        auto* record = static_cast<acapi::PolygonInputRecord*>(par1);
        // Pair 0 is not a vertex: the corners start at index 1, and the last pair repeats the
        // first corner. The count of 4 leaves out pair 0.
        const API_Coord pairs[] = {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 0}};
        // Each entry gives the pair an edge starts at, the pair it ends at and its angle. The
        // angle is stored with the end, so {2, 3, -0.25} goes to (2, 2).
        const acapi::PolygonArc arcs[] = {{1, 2, 0.5}, {1, 2, 1.0}, {2, 3, -0.25}};
        record->coordinates = BMAllocateHandle(sizeof pairs, 0, 0);
        std::memcpy(*record->coordinates, pairs, sizeof pairs);
        record->arcs = BMAllocateHandle(sizeof arcs, 0, 0);
        std::memcpy(*record->arcs, arcs, sizeof arcs);
        record->coordinateCount = 4;
        record->arcCount = 3;
        return acapi::kNoError;
    });
    const int64_t blocks = standin::LiveMemoryBlocks();
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    ASSERT_TRUE(path.GetPolygon(true, true));
    ExpectVertices(path, {{0, 0}, {2, 0, 1.0}, {2, 2, -0.25}});
    // The handler allocates both handles, and the path has to free them once it has read them.
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
}

// The closing edge of a closed polygon ends at the repeated first point; its arc is vertex 1's unless an
// entry ends at 1 itself. An open polygon has no closing edge.
TEST_F(Input, AClosedHostPolygonKeepsTheArcOfItsClosingEdge)
{
    struct Row {
        const char* name;
        bool closed;
        std::vector<acapi::PolygonArc> arcs;
        std::vector<Vertex> expected;
    };
    // In the closed rows pair 4 repeats the first corner and is dropped, so its arc moves to
    // vertex 1. The third row lists the entry ending at 1 first, yet it still wins over the later
    // one. In the open row pair 4 stays as a fourth vertex with its own arc.
    const std::vector<Row> rows = {
        {"closing arc only", true, {{3, 4, 0.7}}, {{0, 0, 0.7}, {4, 0}, {4, 3}}},
        {"every edge", true, {{1, 2, 0.5}, {2, 3, 1.25}, {3, 4, -0.3}}, {{0, 0, -0.3}, {4, 0, 0.5}, {4, 3, 1.25}}},
        {"an entry ending at 1 wins", true, {{4, 1, 0.2}, {3, 4, 0.7}}, {{0, 0, 0.2}, {4, 0}, {4, 3}}},
        {"open", false, {{3, 4, 0.7}}, {{0, 0}, {4, 0}, {4, 3}, {0, 0, 0.7}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row is captured by reference, and the handler is set again in each round before the
        // path asks.
        host_.SetHandler(Family::Interface, acapi::kInputPolygon, [&row](void* par1, void*, void*, void*) {
            auto* record = static_cast<acapi::PolygonInputRecord*>(par1);
            const API_Coord pairs[] = {{0, 0}, {0, 0}, {4, 0}, {4, 3}, {0, 0}};
            const size_t arcBytes = row.arcs.size() * sizeof(acapi::PolygonArc);
            record->coordinates = BMAllocateHandle(sizeof pairs, 0, 0);
            std::memcpy(*record->coordinates, pairs, sizeof pairs);
            record->arcs = BMAllocateHandle(static_cast<int32_t>(arcBytes), 0, 0);
            std::memcpy(*record->arcs, row.arcs.data(), arcBytes);
            record->coordinateCount = 4;
            record->arcCount = static_cast<int32_t>(row.arcs.size());
            return acapi::kNoError;
        });
        UserPath path;
        path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
        ASSERT_TRUE(path.GetPolygon(true, row.closed));
        ExpectVertices(path, row.expected);
    }
}

// ---- The host records -------------------------------------------------------------------------------

// Each input record, read back byte by byte at the places the host reads: the prompt, the cursor set
// and its flag, and the points and codes of each kind.
TEST_F(Input, TheRecordsCarryPromptCursorSetAndPointsAtTheirOffsets)
{
    // size is how many bytes of the record are captured; the two offsets locate the cursor flag
    // and the first of the fourteen cursor places.
    struct Row {
        const char* name;
        uint32_t selector;
        size_t size;
        size_t flagOffset;
        size_t setOffset;
        std::function<void(UserPath&)> ask;
    };
    const std::vector<Row> rows = {
        {"point", acapi::kInputPoint, 480, 257, 280, [](UserPath& path) { path.GetPoint(); }},
        {"line", acapi::kInputLine, 448, 257, 280, [](UserPath& path) { path.GetNextPoint(false); }},
        {"arc", acapi::kInputArc, 432, 258, 264, [](UserPath& path) { path.GetArc(); }},
        {"polygon", acapi::kInputPolygon, 456, 256, 264, [](UserPath& path) { path.GetPolygon(true, false); }},
    };
    // Copies the bytes out instead of casting a pointer, so the offset needs no particular
    // alignment.
    auto readU32 = [](const std::vector<char>& bytes, size_t offset) {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    auto readDouble = [](const std::vector<char>& bytes, size_t offset) {
        double value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<char> bytes;
        // Captures the record and then cancels, so the path stays as it was and the same path can
        // ask again with other cursors.
        host_.SetHandler(Family::Interface, row.selector, [&bytes, &row](void* par1, void*, void*, void*) {
            bytes.assign(static_cast<char*>(par1), static_cast<char*>(par1) + row.size);
            return acapi::kErrCancel;
        });
        UserPath path;
        path.SetFirstPrompt("first");
        path.SetNextPrompt("next");
        path.SetArcPrompt("arc");
        // Two vertices are enough for every kind to start at once, without first asking for a
        // start, a direction or a centre.
        path.push_back(new PolyPoint(MorPoint(-1, -2, 0), 0.0, 0));
        path.push_back(new PolyPoint(MorPoint(3, 4, 0.5), 0.0, 0));

        // Without cursors the set stays zero and its flag false.
        row.ask(path);
        ASSERT_EQ(bytes.size(), row.size);
        EXPECT_EQ(bytes[row.flagOffset], 0);
        for (size_t i = 0; i < 14; ++i)
            EXPECT_EQ(readU32(bytes, row.setOffset + 4 * i), 0u);

        // The default form fills every place but those of contexts with a form of their own (context 2
        // has the ninth place, context 12 the thirteenth).
        path.SetCursor(5, 0);
        path.SetCursor(7, 2);
        path.SetCursor(9, 12);
        row.ask(path);
        EXPECT_EQ(bytes[row.flagOffset], 1);
        // Form 7 sits at index 8 and form 9 at index 12, where their contexts have their places;
        // the default 5 fills the rest.
        const uint32_t expected[14] = {5, 5, 5, 5, 5, 5, 5, 5, 7, 5, 5, 5, 9, 5};
        for (size_t i = 0; i < 14; ++i)
            EXPECT_EQ(readU32(bytes, row.setOffset + 4 * i), expected[i]) << "place " << i;

        // The default alone fills all fourteen.
        path.ClearCursor(0);
        // Clearing context 0 removed the forms 7 and 9 but not the default itself.
        EXPECT_TRUE(path.HasCursors());
        row.ask(path);
        EXPECT_EQ(bytes[row.flagOffset], 1);
        for (size_t i = 0; i < 14; ++i)
            EXPECT_EQ(readU32(bytes, row.setOffset + 4 * i), 5u);

        // The prompt opens the record as a zero-terminated string.
        const std::string prompt(bytes.data());
        EXPECT_EQ(prompt, row.selector == acapi::kInputPoint ? "first" : row.selector == acapi::kInputArc ? "arc" : "next");
        if (row.selector == acapi::kInputLine) {
            // A line starts from the last vertex, (3, 4, 0.5), with the z coordinate passed on
            // too.
            EXPECT_EQ(readDouble(bytes, 360), 3.0);
            EXPECT_EQ(readDouble(bytes, 368), 4.0);
            EXPECT_EQ(readDouble(bytes, 376), 0.5);
        } else if (row.selector == acapi::kInputArc) {
            EXPECT_EQ(bytes[256], 1);
            // The arc's centre is the vertex before the last, (-1, -2), and its start is the last
            // one.
            EXPECT_EQ(readDouble(bytes, 320), -1.0);
            EXPECT_EQ(readDouble(bytes, 328), -2.0);
            EXPECT_EQ(readDouble(bytes, 344), 3.0);
        } else if (row.selector == acapi::kInputPolygon) {
            EXPECT_EQ(readDouble(bytes, 352), 4.0);
            EXPECT_EQ(readU32(bytes, 260), 3u);  // open
            EXPECT_EQ(bytes[445], 1);
        }
        ExpectVertices(path, {{-1, -2}, {3, 4}});  // every input was cancelled
    }
}

TEST_F(Input, CursorFormsByContext)
{
    UserPath path;
    EXPECT_FALSE(path.HasCursors());
    path.SetCursor(3, 4);
    EXPECT_TRUE(path.HasCursors());
    EXPECT_EQ(path.GetCursor(4), 3u);
    // Without a default, a context that has no form of its own gives 0.
    EXPECT_EQ(path.GetCursor(5), 0u);
    path.ClearCursor(4);
    EXPECT_FALSE(path.HasCursors());
    path.SetCursor(3, 4);
    path.SetCursor(8, 0);
    path.ClearCursor(0);
    // Context 4 has lost its form 3 and falls back to the default 8.
    EXPECT_EQ(path.GetCursor(4), 8u);
    EXPECT_TRUE(path.HasCursors());
}

// ---- Cancels ----------------------------------------------------------------------------------------

TEST_F(Input, ACancelledInputLeavesThePathAsItWas)
{
    // Each row cancels one kind of input on a path that already has enough vertices to begin it.
    struct Row {
        const char* name;
        Kind kind;
        std::function<bool(UserPath&)> ask;
    };
    const std::vector<Row> rows = {
        {"point", Kind::Point, [](UserPath& path) { return path.GetPoint(); }},
        {"line", Kind::Line, [](UserPath& path) { return path.GetNextPoint(false); }},
        {"tangent", Kind::Line, [](UserPath& path) { return path.GetNextPoint(true); }},
        {"arc", Kind::Arc, [](UserPath& path) { return path.GetArc(); }},
        {"polygon", Kind::Polygon, [](UserPath& path) { return path.GetPolygon(false, true); }},
        {"host polygon", Kind::Polygon, [](UserPath& path) { return path.GetPolygon(true, true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UserPath path;
        path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
        // The arc of 0.5 shows whether a cancel leaves angles alone as well as positions.
        path.push_back(new PolyPoint(MorPoint(1, 0, 0), 0.5, 0));
        User().Add(PointInput::Cancel(row.kind));
        EXPECT_FALSE(row.ask(path));
        ExpectVertices(path, {{0, 0}, {1, 0, 0.5}});
        // The single scripted cancel was used up, so the call did reach the host and was not
        // refused earlier.
        EXPECT_EQ(User().GetRemainingCount(), 0u);
        EXPECT_EQ(UserPath::GetPathInInput(), nullptr);
    }
}

TEST_F(Input, ACancelRemovesEveryPointTheInputAdded)
{
    // The first point of an empty path goes with the line that follows it.
    UserPath line;
    User().Add(Give(Kind::Point, {{0, 0, 0}})).Add(PointInput::Cancel(Kind::Line));
    EXPECT_FALSE(line.GetNextPoint(false));
    EXPECT_EQ(line.GetSize(), 0);

    // A tangent's direction given, its end cancelled.
    UserPath tangent;
    tangent.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    User().Add(Give(Kind::Line, {{1, 0, 0}})).Add(PointInput::Cancel(Kind::Line));
    EXPECT_FALSE(tangent.GetNextPoint(true));
    ExpectVertices(tangent, {{0, 0}});

    // Points the host's callbacks added before the user cancelled the polygon.
    host_.SetHandler(Family::Interface, acapi::kInputPolygon, [](void*, void* par2, void*, void*) {
        // The handler plays the host: it reports two clicks through the callbacks and then
        // cancels, so the path has to go back from three vertices to one.
        auto* callbacks = static_cast<const acapi::PolygonCallbacks*>(par2);
        const API_Coord3D first{1, 1, 0};
        const API_Coord3D second{2, 1, 0};
        callbacks->pointAdded(&first);
        callbacks->pointAdded(&second);
        return acapi::kErrCancel;
    });
    UserPath polygon;
    polygon.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    EXPECT_FALSE(polygon.GetPolygon(false, true));
    ExpectVertices(polygon, {{0, 0}});

    // In host-polygon mode the first point stays.
    UserPath hostPolygon;
    User().Add(Give(Kind::Point, {{5, 5, 0}}));
    // The point input succeeds and only the polygon that follows is cancelled.
    host_.FailCall(Family::Interface, acapi::kInputPolygon, acapi::kErrCancel);
    EXPECT_FALSE(hostPolygon.GetPolygon(true, true));
    ExpectVertices(hostPolygon, {{5, 5}});
}

// ---- The rubber band and the guide ------------------------------------------------------------------

TEST_F(Input, TheRubberBandFollowsTheCursorFromTheLastVertex)
{
    // Declared before the path, whose bander writes into it.
    std::vector<Drawn> drawn;
    auto bander = std::make_unique<RecordingBander>(drawn);
    // The path takes the bander over; the plain pointer stays valid for as long as the path lives.
    RecordingBander* watched = bander.get();
    UserPath path(std::move(bander));
    path.push_back(new PolyPoint(MorPoint(1, 1, 0), 0.0, 0));
    User().Add(Give(Kind::Line, {{5, 1, 0}}, {{2, 2, 0}, {2, 2, 0}, {3, 2, 0}}));
    ASSERT_TRUE(path.GetNextPoint(false));
    ASSERT_EQ(drawn.size(), 4u);  // three positions passed and the click
    // The second position repeats (2, 2), so it counts as unchanged; every other position differs
    // from the one before.
    const bool changed[] = {true, false, true, true};
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].previous.GetX(), 1.0);
        EXPECT_EQ(drawn[i].previous.GetY(), 1.0);
        EXPECT_EQ(drawn[i].changed, changed[i]);
        EXPECT_TRUE(drawn[i].accepted);
    }
    EXPECT_EQ(drawn[2].candidate.GetX(), 3.0);
    // The band is reset once for the input, not once for each position.
    EXPECT_EQ(watched->resets, 1);
    // A point input has no Reset, and with no vertex yet the previous point is empty.
    drawn.clear();
    UserPath first(std::make_unique<RecordingBander>(drawn));
    User().Add(Give(Kind::Point, {{4, 4, 0}}));
    ASSERT_TRUE(first.GetPoint());
    ASSERT_EQ(drawn.size(), 1u);
    // The empty previous point reads as 0, not as the candidate's 4.
    EXPECT_EQ(drawn[0].previous.GetX(), 0.0);
    EXPECT_EQ(static_cast<RecordingBander&>(first.GetRubberBander()).resets, 0);
}

TEST_F(Input, TheCandidateOfATangentInputCarriesItsArc)
{
    std::vector<Drawn> drawn;
    UserPath path(std::make_unique<RecordingBander>(drawn));
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    path.push_back(new PolyPoint(MorPoint(1, 0, 0), 0.0, 0));
    // Both arcs leave (1, 0) along x around the centre (1, 1). Passing (1, 2) makes a half turn,
    // and the click at (2, 1) a quarter.
    User().Add(Give(Kind::Line, {{2, 1, 0}}, {{1, 2, 0}}));
    ASSERT_TRUE(path.GetNextPoint(true));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[0].candidate.GetArcAngle(), std::numbers::pi, 1e-12);  // a half circle to (1, 2)
    EXPECT_NEAR(drawn[1].candidate.GetArcAngle(), std::numbers::pi / 2.0, 1e-12);
}

TEST_F(Input, StartingAnInputAnewRepeatsTheHostCall)
{
    std::vector<Drawn> drawn;
    UserPath* watched = nullptr;
    // Setting the current point during a drawing makes the input start again. Without the size
    // check each new drawing would start it once more.
    auto bander = std::make_unique<RecordingBander>(drawn, [&watched, &drawn] {
        if (drawn.size() == 1)
            watched->SetCurrentPoint(PolyPoint(MorPoint(9, 9, 0), 0.0, 0));
    });
    RecordingBander* counted = bander.get();
    UserPath path(std::move(bander));
    // The bander has to exist before its path does, so the pointer it uses is filled in only now.
    watched = &path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    // The restart comes while the cursor passes (1, 1), so the first script's click at (5, 5)
    // never becomes a vertex; the second script answers the repeated call.
    User().Add(Give(Kind::Line, {{5, 5, 0}}, {{1, 1, 0}})).Add(Give(Kind::Line, {{6, 6, 0}}));
    ASSERT_TRUE(path.GetNextPoint(false));
    EXPECT_EQ(Calls(acapi::kInputLine), 2u);
    EXPECT_EQ(counted->resets, 2);
    ExpectVertices(path, {{0, 0}, {6, 6}});
}

// Offers two alternatives: 10 to the right and 10 up.
class SnappingPoint : public UserPoint {
public:
    // Keeps the derived kind in copies, so that they offer the same alternatives.
    SnappingPoint* Clone() const override { return new SnappingPoint(*this); }
    std::unique_ptr<UserPoint> GetAlternative(int32_t index) const override
    {
        // A null answer ends the list; indices 0 and 1 are the two on offer.
        if (index > 1)
            return nullptr;
        return std::make_unique<UserPoint>(
            PolyPoint(MorPoint(GetX() + (index == 0 ? 10 : 0), GetY() + (index == 1 ? 10 : 0), 0), 0.0, 0));
    }
};

// Accepts only points at or above y 10 (or refuses everything).
class HighGuide : public PathGuide {
public:
    explicit HighGuide(bool refuseAll = false) : refuseAll_(refuseAll) {}
    // Lets every candidate through and counts how often the guide is shown one.
    bool Prepare(UserPoint&) override
    {
        ++prepared;
        return true;
    }
    // Judges one alternative at a time. With SnappingPoint a candidate at (1, 1) offers (11, 1),
    // refused for its y of 1, and then (1, 11), accepted.
    bool Accept(UserPoint& alternative) override { return !refuseAll_ && alternative.GetY() >= 10.0; }

    int prepared = 0;

private:
    bool refuseAll_;
};

TEST_F(Input, TheGuideChoosesAmongTheCandidatesAlternativesAndTheCursorFollows)
{
    std::vector<Drawn> drawn;
    UserPath path(std::make_unique<RecordingBander>(drawn), std::make_unique<HighGuide>(),
                  std::make_unique<SnappingPoint>());
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    User().Add(Give(Kind::Line, {{2, 3, 0}}, {{1, 1, 0}}));
    ASSERT_TRUE(path.GetNextPoint(false));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].candidate.GetY(), 11.0);
    EXPECT_TRUE(drawn[0].accepted);
    const sim::CursorStop& stop = Prompts()[0].cursor[0];
    // The host's cursor is moved as well: it passed (1, 1) but was taken to (1, 11).
    EXPECT_EQ(stop.taken.x, 1.0);
    EXPECT_EQ(stop.taken.y, 11.0);
    // The click lands where the guide put the cursor.
    ExpectVertices(path, {{0, 0}, {2, 13}});

    // Every alternative refused: the candidate stays, not accepted.
    drawn.clear();
    UserPath refusing(std::make_unique<RecordingBander>(drawn), std::make_unique<HighGuide>(true),
                      std::make_unique<SnappingPoint>());
    refusing.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    User().Add(Give(Kind::Line, {{2, 3, 0}}));
    ASSERT_TRUE(refusing.GetNextPoint(false));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].accepted);
    ExpectVertices(refusing, {{0, 0}, {2, 3}});

    // The first point of a path is shown to the guide, but there is nothing yet to choose for.
    drawn.clear();
    UserPath empty(std::make_unique<RecordingBander>(drawn), std::make_unique<HighGuide>(),
                   std::make_unique<SnappingPoint>());
    User().Add(Give(Kind::Point, {{2, 3, 0}})).Add(Give(Kind::Line, {{5, 5, 0}}));
    ASSERT_TRUE(empty.GetNextPoint(false));
    // The first point stays at the click, (2, 3). The line's click (5, 5) is moved up to (5, 15),
    // since its other alternative, (15, 5), is too low.
    ExpectVertices(empty, {{2, 3}, {5, 15}});
    // One showing for the first point and one for the line's click.
    EXPECT_EQ(static_cast<HighGuide&>(empty.GetPathGuide()).prepared, 2);
}

// Stands halfway to the vertex that follows it.
class HalfwayPoint : public UserPoint {
public:
    using UserPoint::UserPoint;
    HalfwayPoint* Clone() const override { return new HalfwayPoint(*this); }
    MorPoint GetResolvedPosition(const PolyPoint* next) const override
    {
        // With no following vertex there is nothing to be halfway to, so the point stands at its
        // own position.
        if (next == nullptr)
            return MorPoint(GetX(), GetY(), GetZ());
        return MorPoint((GetX() + next->GetX()) / 2, (GetY() + next->GetY()) / 2, 0);
    }
};

TEST_F(Input, ALastVertexThatMovesWithTheCandidateIsGuidedAgainst)
{
    auto guide = std::make_unique<HighGuide>();
    HighGuide* watched = guide.get();
    std::vector<Drawn> drawn;
    UserPath path(std::make_unique<RecordingBander>(drawn), std::move(guide), std::make_unique<SnappingPoint>());
    // This last vertex has no fixed place: each alternative for the candidate moves it too, and so
    // changes what the guide was shown.
    path.push_back(new HalfwayPoint(PolyPoint(MorPoint(0, 0, 0), 0.0, 0)));
    // The alternative (14, 0) is refused, which leaves (4, 10).
    User().Add(Give(Kind::Line, {{4, 0, 0}}));
    ASSERT_TRUE(path.GetNextPoint(false));
    // The alternative (4, 10) moved the halfway vertex from (2, 0) to (2, 5): shown twice.
    EXPECT_EQ(watched->prepared, 2);
    // The band starts from the vertex as resolved against the chosen alternative, not against the
    // click.
    EXPECT_EQ(drawn[0].previous.GetX(), 2.0);
    EXPECT_EQ(drawn[0].previous.GetY(), 5.0);
}

TEST_F(Input, AResolvedVertexStandsWhereItsKindPutsIt)
{
    UserPath path;
    // An empty path has no last vertex, so even the named index throws.
    EXPECT_THROW(path.GetResolvedVertex(UserPath::kLastVertex, nullptr), std::out_of_range);
    path.push_back(new HalfwayPoint(PolyPoint(MorPoint(0, 0, 0), 0.3, 4)));
    path.push_back(new PolyPoint(MorPoint(2, 0, 0), 0.7, 5));
    // Without a given follower the path's own next vertex is used: halfway from (0, 0) to (2, 0)
    // is x 1. The result is a bare position, without the arc 0.3 and the id 4.
    const PolyPoint following = path.GetResolvedVertex(0, nullptr);
    EXPECT_EQ(following.GetX(), 1.0);
    EXPECT_EQ(following.GetArcAngle(), 0.0);
    EXPECT_EQ(following.GetId(), 0u);
    const PolyPoint next(MorPoint(0, 4, 0), 0.0, 0);
    // A given follower takes the place of the path's own: halfway to (0, 4) is y 2.
    const PolyPoint given = path.GetResolvedVertex(0, &next);
    EXPECT_EQ(given.GetY(), 2.0);
    // A plain vertex has nothing to resolve and keeps its arc and id.
    const PolyPoint plain = path.GetResolvedVertex(UserPath::kLastVertex, nullptr);
    EXPECT_EQ(plain.GetArcAngle(), 0.7);
    EXPECT_EQ(plain.GetId(), 5u);
    // With two vertices, 2 is the first index past the end. -1 throws as well, so it is not
    // another way of writing kLastVertex.
    for (int32_t bad : {2, 3, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(path.GetResolvedVertex(bad, nullptr), std::out_of_range);
    }
}

TEST_F(Input, APathGivesNoCopyOfItself)
{
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(1, 2, 0), 0.0, 0));
    // Called through the base class, where Clone normally gives a copy to own; the unique_ptr
    // would free one if it came back.
    const morvaine::MorPolygon& polygon = path;
    EXPECT_EQ(std::unique_ptr<morvaine::MorPolygon>(polygon.Clone()), nullptr);
}

// ---- One path in input ------------------------------------------------------------------------------

TEST_F(Input, NoInputStartsWhileAnotherPathIsInInput)
{
    UserPath other;
    other.push_back(new PolyPoint(MorPoint(7, 7, 0), 0.0, 0));
    std::vector<bool> answers;
    std::vector<Drawn> drawn;
    // The callback runs from the drawing, while this path is in input, so the other path asks in
    // the middle of it.
    UserPath path(std::make_unique<RecordingBander>(drawn, [&] {
        answers.push_back(other.GetPoint());
        answers.push_back(other.GetNextPoint(true));
        answers.push_back(other.GetArc());
        answers.push_back(other.GetPolygon(false, true));
    }));
    User().Add(Give(Kind::Point, {{1, 1, 0}}));
    ASSERT_TRUE(path.GetPoint());
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    ExpectVertices(other, {{7, 7}});
    // The refused calls never reached the host: the one point input is the first path's own.
    EXPECT_EQ(Calls(acapi::kInputPoint), 1u);
}

TEST_F(Input, APathThatEndsCancelsOnlyItsOwnInput)
{
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    // Registers the path directly, with no host call, so the test decides when the input begins
    // and ends.
    ASSERT_TRUE(UserPath::BeginInput(&path));
    // With the start at 0 a cancel would remove the path's only vertex, so the vertex check below
    // shows whether one happened.
    path.SetInputStart(0);
    {
        UserPath passing;
        // Refused while the other path is registered. When this one is destroyed at the end of the
        // block, it must not touch an input it does not hold.
        EXPECT_FALSE(UserPath::BeginInput(&passing));
    }
    EXPECT_EQ(UserPath::GetPathInInput(), &path);
    ExpectVertices(path, {{0, 0}});

    auto doomed = std::make_unique<UserPath>();
    // Ending the input hands back null here, which leaves room for the next path to begin.
    ASSERT_EQ(UserPath::EndInput(&path), nullptr);
    ASSERT_TRUE(UserPath::BeginInput(doomed.get()));
    // Destroying a path that is itself in input takes it off, so no pointer to a dead path
    // remains.
    doomed.reset();
    EXPECT_EQ(UserPath::GetPathInInput(), nullptr);
}

TEST_F(Input, AnArcStaysInInputWhileItAsksForItsStart)
{
    std::vector<UserPath*> inInput;
    std::vector<Drawn> drawn;
    // Each drawing notes which path is in input at that moment. The first point has no rubber band
    // and so adds no entry.
    UserPath path(std::make_unique<RecordingBander>(drawn, [&inInput] { inInput.push_back(UserPath::GetPathInInput()); }));
    User()
        .Add(Give(Kind::Point, {{0, 0, 0}}))
        .Add(Give(Kind::Line, {{1, 0, 0}}))
        .Add(Give(Kind::Arc, {{0, 1, 0}}, {{-1, 1, 0}}));
    ASSERT_TRUE(path.GetArc());
    ExpectVertices(path, {{0, 0}, {1, 0}, {0, 1, std::numbers::pi / 2.0}});
    ASSERT_EQ(inInput.size(), 3u);  // the line's click, the arc's position and click
    for (UserPath* reached : inInput)
        EXPECT_EQ(reached, &path);
    EXPECT_EQ(UserPath::GetPathInInput(), nullptr);
}

// ---- The host's callbacks inside the guard -----------------------------------------------------------

class ThrowingBander : public RubberBander {
public:
    void Draw(const PolyPoint&, const UserPoint&, bool, bool) override { throw std::runtime_error("draw"); }
};

TEST_F(Input, AThrowingRubberBandLeavesTheHostsCursorWhereItWas)
{
    UserPath path(std::make_unique<ThrowingBander>());
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    path.push_back(new PolyPoint(MorPoint(1, 0, 0), 0.0, 0));
    // Arc input would take the cursor onto the circle; the exception leaves the host's record alone.
    User().Add(Give(Kind::Arc, {{0, 3, 0}}, {{0, 2, 0}}));
    // The exception does not pass through the host: the input goes on and succeeds.
    ASSERT_TRUE(path.GetArc());
    // One alert for the position passed and one for the click.
    EXPECT_EQ(testsupport::Hooks().internalErrorAlerts, 2);
    ASSERT_EQ(Prompts()[0].cursor.size(), 2u);
    // The circle around (0, 0) has radius 1, so a finished callback would have moved the cursor to
    // y 1.
    EXPECT_EQ(Prompts()[0].cursor[0].taken.y, 2.0);
    EXPECT_EQ(Prompts()[0].cursor[1].taken.y, 3.0);
    // The click was not pulled onto the circle either, so the vertex has the raw y of 3.
    EXPECT_EQ(path[2]->GetY(), 3.0);
}

TEST_F(Input, AThrowingPolygonPointLeavesThePathWhole)
{
    class ThrowingGuide : public PathGuide {
    public:
        bool Prepare(UserPoint& candidate) override
        {
            // Fails for one corner only, so that the next click can show the input still working.
            if (candidate.GetX() == 4.0)
                throw std::bad_alloc();
            return true;
        }
    };
    // No rubber band is given; the guide alone causes the failures.
    UserPath path(nullptr, std::make_unique<ThrowingGuide>());
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    User().Add(Give(Kind::Polygon, {{4, 0, 0}, {0, 3, 0}}));
    ASSERT_TRUE(path.GetPolygon(false, true));
    // The click at (4, 0) failed in the rubber band and in the point-added callback.
    EXPECT_EQ(testsupport::Hooks().internalErrorAlerts, 2);
    ExpectVertices(path, {{0, 0}, {0, 3}});
}

TEST_F(Input, TheCallbacksDoNothingWithoutAPathInInput)
{
    acapi::PolygonCallbacks callbacks{};
    // Copies the callbacks out of the input, so that they can be called after it has ended.
    host_.SetHandler(Family::Interface, acapi::kInputPolygon, [&callbacks](void*, void* par2, void*, void*) {
        callbacks = *static_cast<const acapi::PolygonCallbacks*>(par2);
        return acapi::kErrCancel;
    });
    UserPath path;
    path.push_back(new PolyPoint(MorPoint(0, 0, 0), 0.0, 0));
    EXPECT_FALSE(path.GetPolygon(false, true));
    ASSERT_NE(callbacks.rubberBand, nullptr);
    EXPECT_EQ(callbacks.reserved, nullptr);
    acapi::RubberBandRecord record{{1, 2, 3}, 1, {}};
    // No path is registered any more, so each of the three calls must return without touching the
    // path or the record.
    callbacks.rubberBand(&record);
    const API_Coord3D point{5, 5, 0};
    callbacks.pointAdded(&point);
    callbacks.pointRemoved();
    // The cursor in the record is still where the test put it.
    EXPECT_EQ(record.cursor.x, 1.0);
    ExpectVertices(path, {{0, 0}});
}

}  // namespace
