// Section and elevation markers in the simulated host: their record and section line through creating,
// changing and reading the memo, the count of the line the host keeps in the record, a move of the user,
// and what the project file keeps of them.
#include "standin/sim/CutPlaneMarkers.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace cutplanemarkers {
namespace {

using Line = std::vector<API_Coord>;

// Points are compared without a tolerance: the tests use coordinates that a double holds exactly,
// so a copied or shifted line must match to the bit.
bool SameLine(const Line& a, const Line& b)
{
    // The size check comes first because this form of std::equal reads as many points from b as a
    // has, and would run past the end of a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const API_Coord& p, const API_Coord& q) {
               return p.x == q.x && p.y == q.y;
           });
}

// A memo the test holds, disposed of by the host at the end of the scope.
struct HeldMemo {
    // The braces null every handle, so a memo that was given nothing reads as having no line and
    // no polygon.
    API_ElementMemo memo{};
    HeldMemo() = default;
    explicit HeldMemo(const Line& line) { SetLine(line); }
    // A copy would hold the same handles, and both destructors would dispose of them.
    HeldMemo(const HeldMemo&) = delete;
    HeldMemo& operator=(const HeldMemo&) = delete;
    ~HeldMemo() { EXPECT_EQ(ACAPI_DisposeElemMemoHdls(&memo), acapi::kNoError); }

    // Expects a memo that has no line yet: the new handle replaces the old pointer without freeing
    // it. An empty line still allocates a handle of size zero, which differs from a memo without a
    // line.
    void SetLine(const Line& line)
    {
        memo.sectionLine = BMAllocateHandle(static_cast<GSSize>(line.size() * sizeof(API_Coord)), 0, 0);
        if (!line.empty())
            std::memcpy(*memo.sectionLine, line.data(), line.size() * sizeof(API_Coord));
    }
    // The section line the memo holds; null when it has none.
    std::optional<Line> GetLine() const
    {
        // A null handle gives nullopt and a handle of size zero gives an empty line, so callers
        // can tell a missing part from an empty one.
        if (memo.sectionLine == nullptr)
            return std::nullopt;
        // The host tells a handle's size in bytes, so the number of points is that size divided by
        // the size of one point.
        Line line(static_cast<size_t>(BMGetHandleSize(memo.sectionLine)) / sizeof(API_Coord));
        if (!line.empty())
            std::memcpy(line.data(), *memo.sectionLine, line.size() * sizeof(API_Coord));
        return line;
    }
    // True when one of the polygon's own handles is set. LineOf uses it to check that a marker's
    // line comes back in sectionLine alone, even when the mask names the polygon.
    bool HasPolygonFields() const { return memo.coords || memo.pends || memo.parcs || memo.vertexIDs; }
};

class CutPlaneMarkers : public testsupport::HostFixture {
protected:
    // The base set-up runs first, as the lines after it already use host_. Each test then starts
    // with a section database for markers to open and a wall for them to refer to.
    void SetUp() override
    {
        HostFixture::SetUp();
        section_ = host_.Databases().Make(acapi::kDatabaseSection, "A")->guid;
        wall_ = MakeWall();
    }
    // The host writes the new element's Guid into the header of the record it was given, which is
    // where this helper takes it from.
    GS::Guid MakeWall()
    {
        API_Element wall;
        wall.header.typeID = 1;
        wall.header.layer = 1;
        EXPECT_EQ(ACAPI_Element_Create(&wall, nullptr), acapi::kNoError);
        return wall.header.guid;
    }
    // A marker record of the type, as the module would fill it, with counts that say nothing true.
    API_Element MarkerRecord(int32_t type)
    {
        API_Element record;
        record.header.typeID = type;
        record.header.layer = 1;
        record.header.hasMemo = true;
        record.cutPlane.pen = 5;
        record.cutPlane.baseLevel = -1.0;
        record.cutPlane.topLevel = 4.0;
        record.cutPlane.referredElement = wall_;
        record.cutPlane.option = 1;
        record.cutPlane.viewDatabase = section_;
        // These counts and those of the polygon below are wrong on purpose. A host that copied
        // them would read back 9, 4 and 2, where ExpectCounts wants 3, 1 and 0 for a line of three
        // points.
        record.cutPlane.nSectionCoords = 9;
        record.cutPlane.poly = API_Polygon{9, 4, 2};
        return record;
    }
    // Looks the element up by the Guid alone. The check is an EXPECT since a fatal assertion
    // cannot leave a function that returns a value; on failure the caller gets the record as it
    // then stands.
    API_Element Read(const GS::Guid& guid)
    {
        API_Element record;
        record.header.guid = guid;
        EXPECT_EQ(ACAPI_Element_Get(&record), acapi::kNoError);
        return record;
    }
    // Asks for the memo parts the mask names and copies the line out before the held memo is
    // disposed of. The result is nullopt when the mask does not name the line or the marker has
    // none.
    std::optional<Line> LineOf(const GS::Guid& guid, uint32_t mask)
    {
        HeldMemo held;
        EXPECT_EQ(ACAPI_Element_GetMemo(guid, &held.memo, mask), acapi::kNoError);
        EXPECT_FALSE(held.HasPolygonFields());
        return held.GetLine();
    }
    // The line counts as one subpolygon without arcs as soon as it has a point: 3 points read as
    // 3, 3, 1 and 0, and no line reads as four zeros.
    static void ExpectCounts(const API_Element& record, int32_t count)
    {
        EXPECT_EQ(record.cutPlane.nSectionCoords, count);
        EXPECT_EQ(record.cutPlane.poly.nCoords, count);
        EXPECT_EQ(record.cutPlane.poly.nSubPolys, count > 0 ? 1 : 0);
        EXPECT_EQ(record.cutPlane.poly.nArcs, 0);
    }

    GS::Guid section_;
    GS::Guid wall_;
};

// Whole numbers keep the exact comparisons valid and give short texts in the notices. The bend
// makes a swap of x and y or of the point order show.
const Line kLine = {{0.0, 0.0}, {5.0, 0.0}, {5.0, 3.0}};

TEST_F(CutPlaneMarkers, AMarkerIsMadeWithItsRecordAndItsSectionLineCounted)
{
    for (int32_t type : {acapi::kSectionMarkerType, acapi::kElevationMarkerType}) {
        SCOPED_TRACE(type);
        HeldMemo given(kLine);
        API_Element record = MarkerRecord(type);
        ASSERT_EQ(ACAPI_Element_Create(&record, &given.memo), acapi::kNoError);
        // Valid only after the creation, which fills in the Guid.
        const GS::Guid guid = record.header.guid;

        const API_Element read = Read(guid);
        EXPECT_EQ(read.header.typeID, type);
        EXPECT_EQ(read.cutPlane.pen, 5);
        EXPECT_EQ(read.cutPlane.baseLevel, -1.0);
        EXPECT_EQ(read.cutPlane.topLevel, 4.0);
        EXPECT_EQ(read.cutPlane.referredElement, wall_);
        EXPECT_EQ(read.cutPlane.option, 1);
        EXPECT_EQ(read.cutPlane.viewDatabase, section_);
        ExpectCounts(read, 3);

        // The polygon's bit and the section line's own read the line alike; other parts do not.
        EXPECT_TRUE(SameLine(LineOf(guid, acapi::kMemoPolygon).value_or(Line{}), kLine));
        // A missing line becomes an empty one here, which differs from kLine, so the check fails
        // instead of reading an empty optional.
        EXPECT_TRUE(SameLine(LineOf(guid, acapi::kMemoSectionLine).value_or(Line{}), kLine));
        EXPECT_FALSE(LineOf(guid, acapi::kMemoGables | acapi::kMemoParameters).has_value());
        // The notice of the creation must still be the last one, so the reads above may not add
        // notices of their own.
        EXPECT_EQ(host_.GetNotices().back().text,
                  "created element " + host_.Elements().Find(guid)->guid + " (type " + std::to_string(type) +
                      ") in the floor plan: section line (0, 0) (5, 0) (5, 3), levels -1 to 4, opens " +
                      sim::GuidText(section_));
    }

    // A line of one point is counted as it is; a marker without a memo has no line and no count.
    HeldMemo onePoint(Line{{1.0, 1.0}});
    API_Element single = MarkerRecord(acapi::kSectionMarkerType);
    ASSERT_EQ(ACAPI_Element_Create(&single, &onePoint.memo), acapi::kNoError);
    ExpectCounts(Read(single.header.guid), 1);
    // This record still claims 9 points, yet must read back as 0, since there is no memo to count.
    API_Element bare = MarkerRecord(acapi::kSectionMarkerType);
    bare.header.hasMemo = false;
    ASSERT_EQ(ACAPI_Element_Create(&bare, nullptr), acapi::kNoError);
    ExpectCounts(Read(bare.header.guid), 0);
}

TEST_F(CutPlaneMarkers, AChangeTakesTheMarkedFieldsAndTheLineTheMaskNames)
{
    HeldMemo given(kLine);
    API_Element record = MarkerRecord(acapi::kSectionMarkerType);
    ASSERT_EQ(ACAPI_Element_Create(&record, &given.memo), acapi::kNoError);
    const GS::Guid guid = record.header.guid;

    // One change of the same marker: the mask and delete flag it passes, the line its memo holds,
    // and the line the marker must have afterwards, with none meaning that the line is gone.
    struct Case {
        const char* name;
        uint32_t memoMask;
        bool withDelete;
        std::optional<Line> given;  // the memo's line; none: a memo without one
        std::optional<Line> expected;
    };
    // Two points instead of three, so a count that was not renewed with the line would show as 3.
    const Line moved = {{1.0, 2.0}, {6.0, 2.0}};
    const Case cases[] = {
        {"the line's own bit", acapi::kMemoSectionLine, true, moved, moved},
        {"the polygon's bit", acapi::kMemoPolygon, true, moved, moved},
        {"a bit that names no line", acapi::kMemoGables, true, moved, kLine},
        {"a memo without a line, without delete", acapi::kMemoSectionLine, false, std::nullopt, kLine},
        {"a memo without a line, with delete", acapi::kMemoSectionLine, true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldMemo restore(kLine);
        // Gives the marker its three-point line back, since an earlier case may have replaced or
        // deleted it. The record was just read, so writing it back brings no new values.
        API_Element current = Read(guid);
        ASSERT_EQ(ACAPI_Element_Change(&current, nullptr, &restore.memo, acapi::kMemoSectionLine, true),
                  acapi::kNoError);

        HeldMemo memo;
        if (c.given)
            memo.SetLine(*c.given);
        // Starts from the marker's present record, so that the Guid is right and only the fields
        // set below differ.
        API_Element change = Read(guid);
        API_Element mask;
        // A field is marked by the byte of the mask at the field's own offset; the mask has the
        // layout of the record.
        mask.bytes[offsetof(API_Element, cutPlane.pen)] = acapi::kMaskTakeField;
        mask.bytes[offsetof(API_Element, cutPlane.topLevel)] = acapi::kMaskTakeField;
        mask.bytes[offsetof(API_Element, cutPlane.nSectionCoords)] = acapi::kMaskTakeField;
        change.cutPlane.pen = 7;
        change.cutPlane.topLevel = 9.0;
        change.cutPlane.baseLevel = 2.0;  // not marked: stays
        change.cutPlane.nSectionCoords = 40;  // the host's count: never taken
        ASSERT_EQ(ACAPI_Element_Change(&change, &mask, &memo.memo, c.memoMask, c.withDelete), acapi::kNoError);

        const API_Element read = Read(guid);
        EXPECT_EQ(read.cutPlane.pen, 7);
        EXPECT_EQ(read.cutPlane.topLevel, 9.0);
        EXPECT_EQ(read.cutPlane.baseLevel, -1.0);
        const std::optional<Line> line = LineOf(guid, acapi::kMemoSectionLine);
        // Fatal, because the comparison below reads the optional and must not run when the line is
        // missing.
        ASSERT_EQ(line.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_TRUE(SameLine(*line, *c.expected));
        }
        // The count follows the line that results, not the 40 passed in: 2 for the moved line, 3
        // where the old line stays, 0 after the delete.
        ExpectCounts(read, c.expected ? static_cast<int32_t>(c.expected->size()) : 0);
    }

    // A change without a memo leaves the line and its count.
    HeldMemo restore(kLine);
    // The last case deleted the line, so it is put back before the change without a memo is tried.
    API_Element current = Read(guid);
    ASSERT_EQ(ACAPI_Element_Change(&current, nullptr, &restore.memo, acapi::kMemoSectionLine, true), acapi::kNoError);
    API_Element change = Read(guid);
    // The mask names the line and delete is set, yet nothing may be deleted: a null memo differs
    // from a memo whose line is null, which did delete it above.
    ASSERT_EQ(ACAPI_Element_Change(&change, nullptr, nullptr, acapi::kMemoSectionLine, true), acapi::kNoError);
    ExpectCounts(Read(guid), 3);
    EXPECT_TRUE(SameLine(LineOf(guid, acapi::kMemoSectionLine).value_or(Line{}), kLine));
}

TEST_F(CutPlaneMarkers, AMoveOfTheUserMovesTheSectionLine)
{
    HeldMemo given(kLine);
    API_Element record = MarkerRecord(acapi::kElevationMarkerType);
    ASSERT_EQ(ACAPI_Element_Create(&record, &given.memo), acapi::kNoError);
    // Edits of the user name an element by its Guid as text, while the API uses the binary form;
    // the lookup gives the one for the other.
    const std::string guid = host_.Elements().Find(record.header.guid)->guid;
    // The move's x and y go to every point of the line, so (5, 3) becomes (6, 1). Its z goes to
    // both levels: -1 becomes -0.5 and 4 becomes 4.5.
    ASSERT_EQ(host_.Elements().Edit(standin::ElementEdit{standin::ElementEdit::Kind::Move, guid, {1.0, -2.0, 0.5}}),
              acapi::kNoError);
    EXPECT_TRUE(SameLine(LineOf(record.header.guid, acapi::kMemoSectionLine).value_or(Line{}),
                         Line{{1.0, -2.0}, {6.0, -2.0}, {6.0, 1.0}}));
    const API_Element read = Read(record.header.guid);
    EXPECT_EQ(read.cutPlane.baseLevel, -0.5);
    EXPECT_EQ(read.cutPlane.topLevel, 4.5);
    ExpectCounts(read, 3);
}

TEST_F(CutPlaneMarkers, TheProjectFileKeepsMarkersWithTheirLinesAndTheSectionElementsOfTheirViews)
{
    HeldMemo given(kLine);
    API_Element record = MarkerRecord(acapi::kSectionMarkerType);
    ASSERT_EQ(ACAPI_Element_Create(&record, &given.memo), acapi::kNoError);
    const GS::Guid marker = record.header.guid;
    // An element that stands for the wall, of type 1, in the view. It is placed in the section's
    // database rather than in the floor plan.
    sim::Element shown = sim::Element::SectionElementFor(1, wall_);
    shown.database = section_;
    const sim::Element* stand = host_.Elements().Add(shown);
    ASSERT_NE(stand, nullptr);
    // Kept as a text of its own, because the pointer belongs to the project that New() replaces
    // below.
    const std::string standGuid = stand->guid;
    const API_Element before = Read(marker);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Markers.pln"), acapi::kNoError);
    // Empties the host between saving and opening, so what is read afterwards must come from the
    // file.
    host_.Project().New();
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Markers.pln"), acapi::kNoError);
    const API_Element after = Read(marker);
    // Compares the whole record byte for byte, so a field the file left out would show even if no
    // check here names it.
    EXPECT_EQ(std::memcmp(before.bytes, after.bytes, sizeof before.bytes), 0);
    EXPECT_TRUE(SameLine(LineOf(marker, acapi::kMemoSectionLine).value_or(Line{}), kLine));

    // The view's section element still stands for the wall, and tells its type.
    API_Element standRecord;
    standRecord.header.guid = sim::GuidFromText(standGuid);
    ASSERT_EQ(ACAPI_Element_Get(&standRecord), acapi::kNoError);
    EXPECT_EQ(standRecord.sectElem.parentGuid, wall_);
    EXPECT_EQ(standRecord.sectElem.parentType, 1);
    EXPECT_EQ(host_.Elements().Find(standGuid)->database, section_);
}

TEST_F(CutPlaneMarkers, TheHostsToolMakesAMarkerThatOpensTheView)
{
    // Builds the marker without the API. It is not in the project yet, and the description below
    // must already work on it.
    sim::Element made = sim::MakeCutPlaneMarker(acapi::kElevationMarkerType, section_, kLine, 0.0, 3.0);
    EXPECT_EQ(sim::DescribeCutPlaneMarker(made),
              "section line (0, 0) (5, 0) (5, 3), levels 0 to 3, opens " + sim::GuidText(section_));
    const sim::Element* placed = host_.Elements().Add(made);
    ASSERT_NE(placed, nullptr);
    const API_Element read = Read(sim::GuidFromText(placed->guid));
    EXPECT_EQ(read.header.typeID, acapi::kElevationMarkerType);
    EXPECT_TRUE(read.header.hasMemo);
    EXPECT_EQ(read.cutPlane.viewDatabase, section_);
    EXPECT_EQ(read.cutPlane.option, 1);
    ExpectCounts(read, 3);
    // An element that is no marker has an empty description.
    EXPECT_EQ(sim::DescribeCutPlaneMarker(sim::Element::SectionElementFor(1, wall_)), "");
}

}  // namespace
}  // namespace cutplanemarkers
