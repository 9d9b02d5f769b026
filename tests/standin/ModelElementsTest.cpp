// Walls, windows and doors, objects and lamps in the simulated host: their tools' defaults and their
// fields through changes, their quantities, the windows and doors a wall's memo lists, the wall
// relation query, the object settings dialog, their boxes, and what the project file keeps.
#include "standin/sim/ModelElements.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "standin/sim/WallRelations.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ObjectSettings.h"
#include "host/acapi/Quantities.h"
#include "host/acapi/WallRelations.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace modelelements {
namespace {

// Equality is exact on both doubles, which the vector comparisons below rely on. Coordinates that
// went through arithmetic must be rounded before they are compared; values merely handed back can
// be compared as they are.
struct Point {
    double x;
    double y;
    friend bool operator==(const Point&, const Point&) = default;
};

// The entries of a handle of records, after `header` entries; none for a null handle.
template <typename Record>
std::vector<Record> Entries(Record** handle, size_t header = 0)
{
    // The records are copied out, so the result stays valid after the handle is killed. The handle
    // itself is not released here; that stays with the caller.
    std::vector<Record> records;
    if (handle == nullptr)
        return records;
    // The count comes from the handle's size in bytes and includes the header entries. A closed
    // polygon of 5 corners arrives as 6 records, and with a header of 1 the loop copies indexes 1
    // to 5. A header at or beyond the count gives an empty vector.
    const size_t count = static_cast<size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle))) / sizeof(Record);
    for (size_t i = header; i < count; ++i)
        records.push_back((*handle)[i]);
    return records;
}

// Turns host coordinates into the comparable type, keeping their order and number, so that both
// the expected and the answered polygon can go through it.
std::vector<Point> Points(const std::vector<API_Coord>& coords)
{
    std::vector<Point> points;
    for (const API_Coord& coord : coords)
        points.push_back({coord.x, coord.y});
    return points;
}

// The helpers work through the host's element calls, so each test sees an element as a caller of
// the API would. They return values, and GoogleTest's ASSERT macros need a void function; hence
// they use EXPECT and carry on after a failure, which still fails the test.
class ModelElements : public testsupport::HostFixture {
protected:
    // A new element of the type from its tool's defaults, with the named fields set; its Guid.
    GS::Guid Make(int32_t type, const std::vector<std::pair<std::string, std::string>>& fields = {})
    {
        API_Element record;
        record.header.typeID = type;
        // The defaults come first because the named fields are laid over them; asking for them
        // afterwards would overwrite what the test gave. The type has to be in the header before
        // this call, as it selects the tool.
        EXPECT_EQ(ACAPI_Element_GetDefaults(&record, nullptr), acapi::kNoError);
        for (const auto& [name, value] : fields) {
            std::string problem;
            EXPECT_TRUE(sim::SetNamedField(record, name, value, problem)) << problem;
        }
        EXPECT_EQ(ACAPI_Element_Create(&record, nullptr), acapi::kNoError);
        // The Guid is read from the record after creation, as the create call writes the new
        // element's identity there.
        return record.header.guid;
    }
    // Fetches the element afresh by Guid alone, so a test compares what the host holds now and not
    // a record it changed itself.
    API_Element Read(const GS::Guid& guid)
    {
        API_Element record;
        record.header.guid = guid;
        EXPECT_EQ(ACAPI_Element_Get(&record), acapi::kNoError);
        return record;
    }
    // Finds the field by the element's own type, since the same name may exist for one kind and
    // not another. An unknown name fails the test and gives an empty string, which could by itself
    // equal an expected empty text; the recorded failure prevents that from passing.
    std::string Field(const GS::Guid& guid, const std::string& name)
    {
        const API_Element record = Read(guid);
        const sim::NamedField* field = sim::FindNamedField(record.header.typeID, name);
        if (field == nullptr) {
            ADD_FAILURE() << "no field " << name;
            return {};
        }
        return sim::NamedFieldText(record, *field);
    }
    static std::string Text(const GS::Guid& guid) { return sim::GuidText(guid); }
};

TEST_F(ModelElements, EachKindStartsFromItsToolsDefaultsAndAChangeTakesAFieldWhole)
{
    // One row per check: a field expected to hold its default, then a field to change and the text
    // it must read back as. Both values are text, because the named fields are set and read in
    // that form.
    struct Case {
        const char* name;
        int32_t type;
        const char* defaultField;
        const char* defaultValue;
        const char* field;
        const char* value;
    };
    // Kept in a named string because the rows below store only its character pointer; a temporary
    // would be gone before the loop reads it.
    const std::string wall = Text(Make(acapi::kWallType));
    // Values are written exactly as the field's text is given back, so 0.3 stays "0.3" and the
    // angle keeps its full digits. "Fifteen bytes!!" just fits its field with the terminator. The
    // zone's name is split into two literals because the hex escape would otherwise take in the
    // following "c" as another digit.
    const Case cases[] = {
        {"wall", acapi::kWallType, "thickness", "0.3", "begin", "2.5,-1"},
        {"wall's storey offset", acapi::kWallType, "storeyOffsetCode", "4200", "storeyOffsetCode", "4100"},
        {"window", acapi::kWindowType, "elevation", "0.9", "owner", wall.c_str()},
        {"door", acapi::kDoorType, "height", "2.1", "position", "1.75"},
        {"skylight", acapi::kSkylightType, "width", "1", "anchorZ", "4.5"},
        {"slab", acapi::kSlabType, "thickness", "0.3", "optionCosine", "0.5"},
        {"object", acapi::kObjectType, "a", "1", "angle", "4.71238898038469"},
        {"lamp", acapi::kLampType, "onHomeStorey", "1", "storeysAbove", "-2"},
        {"object's surface", acapi::kObjectType, "fill", "1", "text", "Fifteen bytes!!"},
        {"mesh", acapi::kMeshType, "surface2", "1,0", "elevation", "2.5"},
        {"zone", acapi::kZoneType, "height", "3", "name", "K\xC3\xBC" "che"},
        {"zone's stamp", acapi::kZoneType, "stamp", "0", "stamp", "12"},
        {"shell", acapi::kShellType, "class", "0", "surface3", "4,1"},
        {"roof", acapi::kRoofType, "thickness", "0.3", "pivotEnd", "4,2"},
        {"free form", acapi::kMorphType, "contourPen", "1", "elevation", "-1.5"},
        {"curtain wall", acapi::kCurtainWallType, "contourLineType", "1", "endZ", "2.5"},
        {"curtain-wall panel", acapi::kCWPanelType, "value1", "0", "owner", wall.c_str()},
        {"curtain-wall frame", acapi::kCWFrameType, "text", "", "referenceY", "-4"},
        {"column", acapi::kColumnType, "width", "0.3", "origin", "10,20"},
        {"column's veneer", acapi::kColumnType, "height", "3", "veneer", "0.02"},
        {"beam", acapi::kBeamType, "surface5", "1,0", "end", "6,0"},
        {"beam's elevation", acapi::kBeamType, "height", "0.3", "elevation", "2.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own element, so a change made by one row cannot disturb the defaults
        // another row expects.
        const GS::Guid made = Make(c.type);
        EXPECT_EQ(Field(made, c.defaultField), c.defaultValue);

        // The mask marks the field's first byte only, as the module marks a field.
        API_Element change = Read(made);
        std::string problem;
        ASSERT_TRUE(sim::SetNamedField(change, c.field, c.value, problem)) << problem;
        const sim::NamedField* field = sim::FindNamedField(c.type, c.field);
        ASSERT_NE(field, nullptr);
        API_Element mask;
        // Only one byte is marked even where the field is wider. For the wall's "begin", "2.5,-1"
        // holds two numbers, and both must arrive from this single mark.
        mask.bytes[field->offset] = acapi::kMaskTakeField;
        ASSERT_EQ(ACAPI_Element_Change(&change, &mask, nullptr, 0, false), acapi::kNoError);
        EXPECT_EQ(Field(made, c.field), c.value);
        // Rows that change the very field whose default they checked, such as the storey offset
        // going from 4200 to 4100, have no second field to compare and skip this step.
        if (std::string(c.field) != c.defaultField) {
            EXPECT_EQ(Field(made, c.defaultField), c.defaultValue) << "a field the mask does not mark stays";
        }
    }

    // The refusals need a record of a real wall, since which names are valid depends on the type.
    // The record is only edited in memory and never sent back to the host.
    API_Element record = Read(Make(acapi::kWallType));
    std::string problem;
    EXPECT_FALSE(sim::SetNamedField(record, "width", "1", problem)) << "a wall has no width";
    EXPECT_FALSE(sim::SetNamedField(record, "thickness", "thin", problem));
    EXPECT_FALSE(sim::SetNamedField(record, "text", "Sixteen bytes!!!", problem)) << "no room for the terminator";
    EXPECT_FALSE(sim::SetNamedField(record, "contourPen", "-1", problem));
}

// The shell tool keeps defaults for each class, its variations 0, 1 and 2.
TEST_F(ModelElements, TheShellToolsDefaultsOfAVariationAreOfThatClass)
{
    for (const uint32_t variation : {0u, 1u, 2u}) {
        SCOPED_TRACE(variation);
        API_Element record;
        record.header.typeID = acapi::kShellType;
        record.header.variationID = variation;
        ASSERT_EQ(ACAPI_Element_GetDefaults(&record, nullptr), acapi::kNoError);
        // The class is compared with the variation asked for, so defaults that ignored the
        // variation would fail for 1 and 2 even though they pass for 0.
        EXPECT_EQ(record.shell.shellClass, static_cast<int32_t>(variation));
        EXPECT_EQ(record.shell.contPen, 1);
    }
    // So does the roof tool for its classes, variations 0 (a single plane) and 1 (polygonal).
    for (const uint32_t variation : {0u, 1u}) {
        SCOPED_TRACE(variation);
        API_Element record;
        record.header.typeID = acapi::kRoofType;
        record.header.variationID = variation;
        ASSERT_EQ(ACAPI_Element_GetDefaults(&record, nullptr), acapi::kNoError);
        EXPECT_EQ(record.roof.roofClass, static_cast<int32_t>(variation));
        EXPECT_EQ(record.roof.pen10, 1);
    }
    // This record is never created or filled from defaults; the type alone is enough for the
    // lookup of named fields. The two lengths lie either side of the limit: 31 characters and the
    // terminator fill 32 bytes, while 32 characters would need 33.
    API_Element zone;
    zone.header.typeID = acapi::kZoneType;
    std::string problem;
    EXPECT_FALSE(sim::SetNamedField(zone, "number", std::string(32, '1'), problem)) << "no room for the terminator";
    EXPECT_TRUE(sim::SetNamedField(zone, "number", std::string(31, '1'), problem)) << problem;
}

TEST_F(ModelElements, AQuantityRequestAnswersOnlyTheMarkedFieldOfTheKind)
{
    const GS::Guid wall = Make(acapi::kWallType);
    const GS::Guid door = Make(acapi::kDoorType);
    // Four different values in separate fields, of which only two are asked for later. The other
    // two are nonzero on purpose: a zero in the answer then shows that they were left out.
    API_ElementQuantity given;
    given.wall.volume = 1.5;
    given.wall.openingCount = 3;
    given.wall.centreLength = 4.25;
    given.wall.value2 = 9.0;
    host_.Elements().Find(wall)->SetQuantities(given);
    API_ElementQuantity doorGiven;
    doorGiven.window.width = 0.9;
    doorGiven.window.value2 = 0.125;
    host_.Elements().Find(door)->SetQuantities(doorGiven);

    const API_QuantityPar params{1e-5, {}};
    API_ElementQuantity values;
    API_Quantities quantities{};
    // The answer is written through this pointer into one shared record. Each request therefore
    // replaces the previous one's values, and they have to be checked before the next request.
    quantities.elements = &values;
    // Asks the element's quantities with the fields at the offsets marked, into values cleared first.
    const auto ask = [&](const GS::Guid& element, std::initializer_list<size_t> offsets) {
        // Both records start cleared, so a field still at zero was not answered and no mark is
        // left from an earlier request. Without this the door's check could read the wall's
        // numbers, as the kinds share the same bytes.
        values = API_ElementQuantity();
        API_ElementQuantity mask = API_ElementQuantity();
        for (const size_t offset : offsets)
            mask.bytes[offset] = acapi::kQuantityAsked;
        return ACAPI_Element_GetQuantities(element, &params, &quantities, &mask);
    };
    // Marks go in by byte offset in the shared record, so the same offset can mean a different
    // field for another kind. The element's type decides which reading applies.
    ASSERT_EQ(ask(wall, {offsetof(API_ElementQuantity, wall.openingCount), offsetof(API_ElementQuantity, wall.value2)}),
              acapi::kNoError);
    EXPECT_EQ(values.wall.openingCount, 3);
    EXPECT_EQ(values.wall.value2, 9.0);
    EXPECT_EQ(values.wall.volume, 0.0) << "a field not asked for";
    EXPECT_EQ(values.wall.centreLength, 0.0);

    // The window and door record begins where the wall's does: the door answers its own fields only.
    ASSERT_EQ(ask(door, {offsetof(API_ElementQuantity, window.value2)}), acapi::kNoError);
    EXPECT_EQ(values.window.value2, 0.125);
    EXPECT_EQ(values.window.width, 0.0);

    // A skylight has two fields of its own, where the wall's first two lie.
    const GS::Guid skylight = Make(acapi::kSkylightType);
    API_ElementQuantity skylightGiven;
    skylightGiven.skylight.surface = 0.75;
    skylightGiven.skylight.volume = 0.5;
    host_.Elements().Find(skylight)->SetQuantities(skylightGiven);
    ASSERT_EQ(ask(skylight, {offsetof(API_ElementQuantity, skylight.volume)}), acapi::kNoError);
    EXPECT_EQ(values.skylight.volume, 0.5);
    EXPECT_EQ(values.skylight.surface, 0.0);

    // A slab's perimeter is the eighth of its fourteen.
    const GS::Guid slab = Make(acapi::kSlabType);
    API_ElementQuantity slabGiven;
    slabGiven.slab.perimeter = 12.0;
    slabGiven.slab.value14 = 3.0;
    host_.Elements().Find(slab)->SetQuantities(slabGiven);
    ASSERT_EQ(ask(slab, {offsetof(API_ElementQuantity, slab.perimeter)}), acapi::kNoError);
    EXPECT_EQ(values.slab.perimeter, 12.0);
    EXPECT_EQ(values.slab.value14, 0.0);
}

TEST_F(ModelElements, AWallsMemoListsTheWindowsAndDoorsWhoseOwnerItIs)
{
    const GS::Guid wall = Make(acapi::kWallType);
    const GS::Guid other = Make(acapi::kWallType);
    // The windows and doors are made in mixed order, with another wall's window between them. The
    // expected list is first, then second, so the check covers the order of the list as well as
    // the owner.
    const GS::Guid first = Make(acapi::kWindowType, {{"owner", Text(wall)}});
    const GS::Guid door = Make(acapi::kDoorType, {{"owner", Text(wall)}});
    Make(acapi::kWindowType, {{"owner", Text(other)}});
    const GS::Guid second = Make(acapi::kWindowType, {{"owner", Text(wall)}});

    // The mask selects the parts of the memo to fill; windows and doors are expected separately so
    // that a part not asked for can be seen to stay empty.
    struct Case {
        const char* name;
        GS::Guid element;
        uint32_t mask;
        std::vector<GS::Guid> windows;
        std::vector<GS::Guid> doors;
    };
    const Case cases[] = {
        {"windows", wall, acapi::kMemoWallWindows, {first, second}, {}},
        {"both", wall, acapi::kMemoWallWindows | acapi::kMemoWallDoors, {first, second}, {door}},
        {"every part", wall, acapi::kMemoEveryPart, {first, second}, {door}},
        {"gables only", wall, acapi::kMemoGables, {}, {}},
        {"a wall without doors", other, acapi::kMemoWallDoors, {}, {}},
        {"a window", first, acapi::kMemoEveryPart, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_ElementMemo memo{};
        ASSERT_EQ(ACAPI_Element_GetMemo(c.element, &memo, c.mask), acapi::kNoError);
        // A null handle and an empty one both read as an empty list, so these checks do not tell
        // the two apart. The lists are copied before the memo's handles are disposed of below.
        EXPECT_EQ(Entries(reinterpret_cast<API_Guid**>(memo.wallWindows)), c.windows);
        EXPECT_EQ(Entries(reinterpret_cast<API_Guid**>(memo.wallDoors)), c.doors);
        ACAPI_DisposeElemMemoHdls(&memo);
    }

    // The list follows the owners, not what a memo once gave the wall.
    API_Element change = Read(first);
    // Moving the first window to the other wall leaves the second as the only one owned by this
    // wall. The wall itself is not changed, yet its next memo must be shorter.
    change.window.owner = other;
    API_Element mask;
    mask.bytes[offsetof(API_Element, window.owner)] = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_Change(&change, &mask, nullptr, 0, false), acapi::kNoError);
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetMemo(wall, &memo, acapi::kMemoWallWindows), acapi::kNoError);
    EXPECT_EQ(Entries(reinterpret_cast<API_Guid**>(memo.wallWindows)), std::vector<GS::Guid>{second});
    ACAPI_DisposeElemMemoHdls(&memo);
}

TEST_F(ModelElements, AWallWithoutAGivenPolygonAnswersItsBodyAndNoConnections)
{
    // The corners are the closed outline, its first point repeated at the end, so four corners
    // make five entries.
    struct Case {
        const char* name;
        const char* flipped;
        const char* bodyOffset;
        std::vector<Point> corners;
    };
    // The wall runs from 0,0 to 4,0 with a thickness of 0.3. Unflipped, its body spans y from -0.3
    // to 0; flipped, from 0 to 0.3. An offset of 0.1 on the flipped wall moves both edges down by
    // that amount, to -0.1 and 0.2.
    const Case cases[] = {
        {"on the right", "0", "0", {{0, -0.3}, {4, -0.3}, {4, 0}, {0, 0}, {0, -0.3}}},
        {"flipped to the left", "1", "0", {{0, 0}, {4, 0}, {4, 0.3}, {0, 0.3}, {0, 0}}},
        {"flipped, its body moved across the line", "1", "0.1", {{0, -0.1}, {4, -0.1}, {4, 0.2}, {0, 0.2}, {0, -0.1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GS::Guid wall = Make(acapi::kWallType, {{"begin", "0,0"},
                                                      {"end", "4,0"},
                                                      {"thickness", "0.3"},
                                                      {"flipped", c.flipped},
                                                      {"bodyOffset", c.bodyOffset}});
        API_WallRelation relation;
        ASSERT_EQ(ACAPI_Element_GetRelations(wall, acapi::kWallType, &relation), acapi::kNoError);
        EXPECT_EQ(relation.poly.nCoords, 5);
        EXPECT_EQ(relation.poly.nSubPolys, 1);
        EXPECT_EQ(relation.poly.nArcs, 0);
        // Entry 0 of the coordinates is skipped, as the polygon's points count from 1. The contour
        // ends below do the same, and their single value 5 is the index of the last point.
        std::vector<Point> corners = Points(Entries(relation.coords, 1));
        // Rounding to nine decimals removes the small errors of sums such as 0.3 less 0.1, which
        // the exact comparison would reject. Adding 0.0 turns a negative zero into a plain one;
        // they compare equal, but print differently in a failure.
        for (Point& corner : corners)
            corner = {std::round(corner.x * 1e9) / 1e9 + 0.0, std::round(corner.y * 1e9) / 1e9 + 0.0};
        EXPECT_EQ(corners, c.corners);
        EXPECT_EQ(Entries(relation.pends, 1), std::vector<int32_t>{5});
        EXPECT_EQ(relation.parcs, nullptr);
        EXPECT_EQ(relation.nAtBegin + relation.nAtEnd + relation.nOnTheirSide + relation.nOnItsSide + relation.nCrossing,
                  0);
        EXPECT_EQ(relation.atBegin, nullptr);
        // The caller releases the relation's handles. Only these two are killed here, since the
        // wall has no arcs and no connections.
        BMKillHandle(reinterpret_cast<GSHandle*>(&relation.coords));
        BMKillHandle(reinterpret_cast<GSHandle*>(&relation.pends));
    }
}

TEST_F(ModelElements, AWallAnswersThePolygonAndConnectionsGivenItAndTheQueryRefusesOtherElements)
{
    const GS::Guid wall = Make(acapi::kWallType);
    const GS::Guid a = Make(acapi::kWallType);
    const GS::Guid b = Make(acapi::kWallType);
    const GS::Guid c = Make(acapi::kWallType);
    sim::WallPolygon polygon;
    // Two closed contours lie one after the other: points 1 to 4 are the outline and 5 to 8 the
    // inner one, each repeating its first point. The ends 4 and 8 count from 1 to match.
    polygon.coords = {{0, 0}, {2, 0}, {2, 1}, {0, 0}, {0.5, 0.2}, {1, 0.2}, {1, 0.4}, {0.5, 0.2}};
    polygon.ends = {4, 8};
    polygon.arcs = {API_PolyArc{2, 3, 0.5}};
    host_.WallRelations().SetPolygon(wall, polygon);
    sim::WallConnections connections;
    // The position in the array is the kind of connection: 0 comes back as those at the wall's
    // begin, 4 as the crossing ones. The flag beside each wall returns as atOtherBegin, 0 or 1.
    connections[0] = {{a, false}, {b, true}};
    connections[4] = {{c, false}};
    host_.WallRelations().SetConnections(wall, connections);

    API_WallRelation relation;
    ASSERT_EQ(ACAPI_Element_GetRelations(wall, acapi::kWallType, &relation), acapi::kNoError);
    EXPECT_EQ(relation.poly.nCoords, 8);
    EXPECT_EQ(relation.poly.nSubPolys, 2);
    EXPECT_EQ(relation.poly.nArcs, 1);
    EXPECT_EQ(Points(Entries(relation.coords, 1)), Points(polygon.coords));
    EXPECT_EQ(Entries(relation.pends, 1), polygon.ends);
    // The arcs have no unused first entry, unlike the coordinates and the ends, so they are read
    // without a header and the first arc is at index 0.
    ASSERT_EQ(Entries(relation.parcs).size(), 1u);
    EXPECT_EQ((*relation.parcs)[0].arcAngle, 0.5);
    ASSERT_EQ(relation.nAtBegin, 2);
    const std::vector<API_WallConnection> atBegin = Entries(relation.atBegin);
    ASSERT_EQ(atBegin.size(), 2u);
    EXPECT_EQ(atBegin[0].guid, a);
    EXPECT_EQ(atBegin[0].atOtherBegin, 0);
    EXPECT_EQ(atBegin[1].guid, b);
    EXPECT_EQ(atBegin[1].atOtherBegin, 1);
    // A kind with no connections has a zero count and a null handle, so a reader must test the
    // count before it looks inside.
    EXPECT_EQ(relation.nAtEnd, 0);
    EXPECT_EQ(relation.atEnd, nullptr);
    ASSERT_EQ(relation.nCrossing, 1);
    EXPECT_EQ(Entries(relation.crossing)[0].guid, c);
    // The list names the handles this wall's answer filled: outline, ends, arcs, and the two kinds
    // of connection given. Giving the wall another kind above means its handle must be added here.
    for (auto* handle : {reinterpret_cast<GSHandle*>(&relation.coords), reinterpret_cast<GSHandle*>(&relation.pends),
                         reinterpret_cast<GSHandle*>(&relation.parcs), reinterpret_cast<GSHandle*>(&relation.atBegin),
                         reinterpret_cast<GSHandle*>(&relation.crossing)})
        BMKillHandle(handle);

    // The project file keeps what was given.
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Walls.pln"), acapi::kNoError);
    // Opening the file again makes the checks read what was saved. The wall is looked up by the
    // same Guid as before, so its identity must survive too.
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Walls.pln"), acapi::kNoError);
    ASSERT_NE(host_.WallRelations().GetPolygon(wall), nullptr);
    EXPECT_EQ(Points(host_.WallRelations().GetPolygon(wall)->coords), Points(polygon.coords));
    EXPECT_EQ(host_.WallRelations().GetPolygon(wall)->ends, polygon.ends);
    ASSERT_NE(host_.WallRelations().GetConnections(wall), nullptr);
    EXPECT_EQ((*host_.WallRelations().GetConnections(wall))[0][1].wall, b);
    EXPECT_TRUE((*host_.WallRelations().GetConnections(wall))[0][1].atOtherBegin);

    const GS::Guid window = Make(acapi::kWindowType);
    API_WallRelation untouched;
    // A marker value: the refused queries must leave the caller's record alone, and the last check
    // finds the 7 still there. The four refusals are an unknown element, a window, a type other
    // than wall, and no record to fill.
    untouched.nCrossing = 7;
    EXPECT_EQ(ACAPI_Element_GetRelations(sim::Guids::Nth(999), acapi::kWallType, &untouched), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetRelations(window, acapi::kWallType, &untouched), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetRelations(wall, acapi::kWindowType, &untouched), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Element_GetRelations(wall, acapi::kWallType, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(untouched.nCrossing, 7);
}

// Sets up one object's settings as a caller would pass them to the dialog: the record, the mask of
// fields on offer and the parameters' handle. The tests queue the user's answer first and then
// open the dialog, which takes it.
class ObjectSettingsDialog : public ModelElements {
protected:
    void SetUp() override
    {
        // The base goes first, because the library and the defaults below need the host it
        // prepares.
        ModelElements::SetUp();
        sim::LibraryPart part;
        part.type = 4;
        part.name = "Chair";
        part.parameters = {sim::RealParameter("seat", 0.45, 2), sim::TextParameter("finish", "oak")};
        partIndex_ = host_.Library().AddPart(part);
        settings_.element.header.typeID = acapi::kObjectType;
        ASSERT_EQ(ACAPI_Element_GetDefaults(&settings_.element, nullptr), acapi::kNoError);
        // A recognisable Guid of its own, so that a test can show the dialog leaves the header
        // untouched. No element is created for it.
        settings_.element.header.guid = sim::Guids::Nth(77);
        settings_.element.object.libInd = static_cast<uint32_t>(partIndex_);
        settings_.element.object.pen = 3;
        // Every byte is set, so each field is on offer until a test takes one away.
        std::memset(settings_.mask.bytes, 0xFF, sizeof settings_.mask.bytes);
        settings_.params = sim::MakeParameterHandle({sim::RealParameter("seat", 0.45, 2)});
    }
    void TearDown() override
    {
        // Disposes of whichever handle the settings hold at the end, which may be the one the
        // dialog put there. It comes before the base's teardown, while the host is still up.
        sim::DisposeParameterHandle(settings_.params);
        ModelElements::TearDown();
    }
    // Reads the first parameter, which is the seat in this fixture. No handle or no parameters
    // gives -1, a value none of the tests expect, so that case fails the comparison.
    double Seat() const
    {
        const auto parameters = sim::ReadParameterHandle(settings_.params);
        return parameters && !parameters->empty() ? parameters->front().GetReal() : -1.0;
    }

    int32_t partIndex_ = 0;
    acapi::ObjectSettings settings_;
};

TEST_F(ObjectSettingsDialog, AcceptedTheRecordAndParametersTakeTheUsersChanges)
{
    User().Add(standin::ObjectSettings::Accept({{"pen", "7"}, {"angle", "0.5"}}, {{"seat", "0.5"}}));
    // Remembered only to compare the pointers afterwards. Once the dialog has replaced the handle,
    // the old one must not be read.
    const GSHandle given = settings_.params;
    ASSERT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, &settings_), acapi::kNoError);
    EXPECT_EQ(settings_.element.object.pen, 7);
    EXPECT_EQ(settings_.element.object.angle, 0.5);
    EXPECT_EQ(settings_.element.header.guid, sim::Guids::Nth(77)) << "the header stays";
    EXPECT_NE(settings_.params, given) << "a new handle";
    EXPECT_EQ(Seat(), 0.5);

    // Fields alone leave the parameters' handle as it was.
    User().Add(standin::ObjectSettings::Accept({{"mirrored", "1"}}));
    const GSHandle kept = settings_.params;
    ASSERT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, &settings_), acapi::kNoError);
    EXPECT_EQ(settings_.element.object.mirrored, 1);
    EXPECT_EQ(settings_.params, kept);
}

TEST_F(ObjectSettingsDialog, CancelledOrAskedTheImpossibleNothingChanges)
{
    // A full copy of the record, so the later comparison covers every byte and not just the fields
    // the answers name.
    const API_Element before = settings_.element;
    const GSHandle given = settings_.params;
    User().Add(standin::ObjectSettings::Cancel());
    EXPECT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, &settings_), acapi::kErrCancel);

    // A field the mask does not offer, a value the field cannot hold, a parameter the object lacks: each
    // is the user's misstep, and the dialog ends cancelled.
    User().SetStrict(false);
    // Clearing the field's first byte takes the pen off the offer. The first answer sets the angle
    // validly before it reaches the pen, and the third pairs a good angle with an unknown
    // parameter: in both, the angle must not be kept either.
    settings_.mask.bytes[offsetof(API_Element, object.pen)] = 0;
    for (const standin::ObjectSettings& answer :
         {standin::ObjectSettings::Accept({{"angle", "1"}, {"pen", "7"}}),
          standin::ObjectSettings::Accept({{"angle", "wide"}}),
          standin::ObjectSettings::Accept({{"angle", "1"}}, {{"legs", "3"}})}) {
        User().Add(answer);
        EXPECT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, &settings_), acapi::kErrCancel);
    }
    EXPECT_EQ(std::memcmp(before.bytes, settings_.element.bytes, sizeof before.bytes), 0);
    EXPECT_EQ(settings_.params, given);
    EXPECT_EQ(Seat(), 0.45);

    // A wrong type or no settings at all is the caller's error, so the result is a bad parameter
    // and not a cancel. No answer is queued, as the dialog is not expected to reach the user.
    settings_.element.header.typeID = acapi::kWallType;
    EXPECT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, &settings_), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_Interface(acapi::kObjectSettingsDialog, nullptr), acapi::kErrBadParameter);
}

TEST_F(ModelElements, WallsAndObjectsHaveTheBoxTheirRecordsGiveUnlessOneWasSet)
{
    sim::LibraryPart part;
    part.type = 4;
    part.name = "Table";
    part.a = 0.6;
    part.b = 0.8;
    // The box takes its height from this parameter: 0.9 is the top of both the object and the lamp
    // below, which stand at elevation 0.
    part.parameters = {sim::RealParameter("ZZYZX", 0.9, 2)};
    const int32_t table = host_.Library().AddPart(part);

    const GS::Guid wall = Make(acapi::kWallType, {{"begin", "0,0"}, {"end", "4,0"}, {"bottom", "0.5"}});
    const GS::Guid object = Make(acapi::kObjectType, {{"part", std::to_string(table)}, {"position", "2,1"}});
    const GS::Guid fixed = Make(acapi::kLampType,
                                {{"part", std::to_string(table)}, {"position", "2,1"}, {"fixedSize", "1"}, {"a", "2"}});
    const GS::Guid window = Make(acapi::kWindowType);
    // Only the Guid is filled in the head; the element's type is left at zero, so the host has to
    // find the element by its identity.
    auto bounds = [](const GS::Guid& guid, API_Box3D& box) {
        API_Elem_Head head{};
        head.guid = guid;
        return ACAPI_Database(acapi::kCalcBounds, &head, &box);
    };
    struct Case {
        const char* name;
        GS::Guid element;
        API_Box3D box;
    };
    // The wall rises from 0.5 by its default height of 3 to 3.5. The object multiplies the part's
    // 0.6 by 0.8 by its default factors of 1, so from 2,1 it reaches 2.6,1.8. With fixedSize set,
    // the lamp's a of 2 and default b of 1 are lengths, and it reaches 4,2.
    const Case cases[] = {
        {"a wall", wall, {0, -0.3, 0.5, 4, 0, 3.5}},
        {"an object of factors", object, {2, 1, 0, 2.6, 1.8, 0.9}},
        {"a lamp of lengths", fixed, {2, 1, 0, 4, 2, 0.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Box3D box{};
        ASSERT_EQ(bounds(c.element, box), acapi::kNoError);
        // A small tolerance is needed because the far corners are sums such as 2 and 0.6, which
        // need not equal the literals to the last bit.
        EXPECT_NEAR(box.xMin, c.box.xMin, 1e-12);
        EXPECT_NEAR(box.yMin, c.box.yMin, 1e-12);
        EXPECT_NEAR(box.zMin, c.box.zMin, 1e-12);
        EXPECT_NEAR(box.xMax, c.box.xMax, 1e-12);
        EXPECT_NEAR(box.yMax, c.box.yMax, 1e-12);
        EXPECT_NEAR(box.zMax, c.box.zMax, 1e-12);
    }
    API_Box3D box{};
    EXPECT_EQ(bounds(window, box), acapi::kErrBadParameter) << "a window has none of its own";
    // The wall's record still gives a box ending at x 4, so the 2 read back below can only come
    // from the box set here.
    host_.Elements().Find(wall)->SetBox({1, 1, 1}, {2, 2, 2});
    ASSERT_EQ(bounds(wall, box), acapi::kNoError);
    EXPECT_EQ(box.xMax, 2.0) << "the box set wins";
}

}  // namespace
}  // namespace modelelements
