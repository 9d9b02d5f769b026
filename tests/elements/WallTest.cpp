// The wall read from its record: its arc, storey offset and thickness, its attributes by part, its place
// on the storeys, its edits of the reference line, and a wall stored and read back.
#include "framework/elements/Wall.h"

#include "tests/elements/WallTesting.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/GableMemo.h"
#include "framework/project/Composite.h"
#include "framework/project/Fill.h"
#include "framework/project/Pen.h"
#include "framework/project/Plan.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"
#include "host/acapi/Storeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

namespace walltests {
namespace {

using morvaine::Wall;
using morvaine::PenOfIndex;
using walltest::WallRecord;

constexpr double kPi = std::numbers::pi;

// The first GetIndex gives the pen's attribute index object and the second the plain number, so
// that pens can be compared with the int16_t fields of the record.
int16_t PenIndex(const morvaine::Pen& pen) { return pen.GetIndex().GetIndex(); }

// Gives the suite its own name and adds nothing to the fixture. A test here either builds a Wall
// straight from a record with an empty ElementVuve, which is enough for reading and editing the
// record, or puts it on the host with AddWall where storeys, quantities or a reread are needed.
class WallRecordTest : public walltest::WallFixture {};

TEST_F(WallRecordTest, ArcRadiusComesFromTheChordAndTheSmallerTurn)
{
    struct Case {
        const char* name;
        double arcAngle;
        double radius;
    };
    // The radius follows from chord / (2 * sin(turn / 2)). The chord from (0, 0) to (1, 1) is the
    // square root of 2, so a quarter turn gives 1.4142 / (2 * 0.7071) = 1. Three quarters of a
    // turn leave a quarter to close the circle and give the same radius. The sign of the angle
    // must not reach the radius, and a straight wall answers 0 instead of dividing by zero.
    const Case cases[] = {
        {"straight", 0.0, 0.0},
        {"quarter turn", kPi / 2.0, 1.0},
        {"three quarters turn, measured by its quarter", 3.0 * kPi / 2.0, 1.0},
        {"quarter turn clockwise", -kPi / 2.0, 1.0},
        {"three quarters turn clockwise, measured by its quarter", -3.0 * kPi / 2.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = WallRecord({0.0, 0.0}, {1.0, 1.0});
        record.wall.arcAngle = c.arcAngle;
        Wall wall(record, morvaine::ElementVuve());
        EXPECT_NEAR(wall.GetArcRadius(), c.radius, 1e-12);
    }
}

TEST_F(WallRecordTest, StoreyOffsetCodeHoldsOffsetsAboutFortyTwo)
{
    Wall wall(WallRecord({0.0, 0.0}, {4.0, 0.0}), morvaine::ElementVuve());
    // An offset of -1 is stored as (42 - 1) * 100 = 4100, and the getter must undo exactly that.
    wall.SetStoreyOffsetCode(-1);
    EXPECT_EQ(wall.GetWallRecordConst().storeyOffsetCode, 4100);
    EXPECT_EQ(wall.GetStoreyOffsetCode(), -1);
    for (const int32_t stored : {0, -300}) {
        // The raw field is written past the setter, because the case is what the getter makes of a
        // code that holds no offset. Decoded by the rule above, 0 would come out as -42; a stored
        // value of 0 or less has to read as offset 0 instead.
        wall.GetWallRecord().storeyOffsetCode = stored;
        EXPECT_EQ(wall.GetStoreyOffsetCode(), 0) << stored;
    }
}

TEST_F(WallRecordTest, EndThicknessCountsForWallTypeOneOnly)
{
    for (const uint32_t type : {0u, 1u, 2u}) {
        API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0}, 0.3);
        // WallRecord sets the end thickness equal to the thickness, which would hide which of the
        // two is answered. With 0.5 against 0.3 the two can be told apart: type 1 answers 0.5,
        // while types 0 and 2 fall back to 0.3 although the record still holds 0.5.
        record.wall.endThickness = 0.5;
        record.wall.wallType = type;
        Wall wall(record, morvaine::ElementVuve());
        EXPECT_DOUBLE_EQ(wall.GetEndThickness(), type == 1 ? 0.5 : 0.3) << type;
    }
}

TEST_F(WallRecordTest, PensAreSetAndReadByPart)
{
    Wall wall(WallRecord({0.0, 0.0}, {4.0, 0.0}), morvaine::ElementVuve());
    // With the flag set the wall answers its own cut fill pens. The reads of parts 11 and 12 below
    // depend on it, since without it those pens come from the wall's material.
    wall.SetFlag1(true);
    // Part 0 stands for several pens at once: the contour, the second pen and both cut fill pens
    // take 7, while the third pen is left out and keeps 0.
    wall.SetPen(PenOfIndex(7), 0);
    const API_WallType& record = wall.GetWallRecordConst();
    EXPECT_EQ(record.contPen, 7);
    EXPECT_EQ(record.secondPen, 7);
    EXPECT_EQ(record.cutFillPen, 7);
    EXPECT_EQ(record.cutFillBackgroundPen, 7);
    EXPECT_EQ(record.thirdPen, 0);

    struct Case {
        int32_t setPart;
        int32_t readPart;
    };
    // Some parts share a pen: what is set for part 6 is read back as part 11, and what is set for
    // part 8 as part 12. The others read back under their own number.
    const Case cases[] = {{1, 1}, {5, 5}, {6, 11}, {11, 11}, {8, 12}, {12, 12}, {10, 10}};
    // The pen is raised before each case, so the cases use 21 to 27 and no two share a value. The
    // pair {6, 11} sets 23 and {11, 11} sets 24, so a setter that did nothing would leave the
    // earlier pen in place and fail the comparison.
    int16_t pen = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setPart);
        wall.SetPen(PenOfIndex(++pen), c.setPart);
        EXPECT_EQ(PenIndex(wall.GetPen(c.readPart)), pen);
    }
    // A part the wall does not know changes nothing and reads pen 0.
    const API_WallType before = wall.GetWallRecordConst();
    wall.SetPen(PenOfIndex(40), 3);
    // The whole record is compared byte for byte with the copy taken before the call, so a write
    // to some other field would show as well as a changed pen.
    EXPECT_EQ(std::memcmp(&before, &wall.GetWallRecordConst(), sizeof before), 0);
    EXPECT_EQ(PenIndex(wall.GetPen(3)), 0);
}

// A material of the host's with its cut fill and pens.
class WallMaterialTest : public walltest::WallFixture {
protected:
    void PutMaterial(int16_t index, int16_t fill, int16_t fillPen, int16_t backgroundPen)
    {
        // The index makes the name distinct, and the same index in the header is what a wall's
        // material field refers to. It has to be in the record before Put hands it to the host.
        API_Attribute record = sim::Attributes::MakeRecord(morvaine::Material::kTypeCode, "Brick " + std::to_string(index));
        record.header.index = index;
        record.buildingMaterial.cutFill = fill;
        record.buildingMaterial.cutFillPen = fillPen;
        record.buildingMaterial.cutFillBackgroundPen = backgroundPen;
        host_.Attributes().Put(record);
    }
};

TEST_F(WallMaterialTest, CutFillPensFollowTheMaterialUntilTheWallHasItsOwn)
{
    // Material and wall get four different pens, 31 and 32 against 41 and 42, so each answer tells
    // which of the two it came from and whether the cut fill pen and its background were swapped.
    PutMaterial(2, 5, 31, 32);
    API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0});
    record.wall.material = 2;
    record.wall.cutFillPen = 41;
    record.wall.cutFillBackgroundPen = 42;
    std::unique_ptr<Wall> wall = AddWall(record);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(PenIndex(wall->GetPen(11)), 31);
    EXPECT_EQ(PenIndex(wall->GetPen(12)), 32);
    // Only the flag changes here; the wall's own pens were in the record from the start. Parts 11
    // and 12 must therefore look at the flag on each read and not keep the material's pens from
    // the reads above.
    wall->SetFlag1(true);
    EXPECT_EQ(PenIndex(wall->GetPen(11)), 41);
    EXPECT_EQ(PenIndex(wall->GetPen(12)), 42);
}

TEST_F(WallMaterialTest, FillIsTheCompositeOrTheMaterialsFill)
{
    // Material 2 has fill 5, and material 3 has fill 0, which stands for no fill. The pens play no
    // part in this test. The composite put below also has index 3, so the result's class has to be
    // checked along with its index.
    PutMaterial(2, 5, 1, 1);
    PutMaterial(3, 0, 1, 1);
    PutAttribute(morvaine::Composite::kTypeCode, 3, "Cavity");
    struct Case {
        const char* name;
        uint32_t structureType;
        int16_t composite;
        int16_t material;
        int32_t part;
        bool isComposite;
        int16_t index;  // 0: no fill
    };
    // Structure type 1 takes the fill from the composite and type 0 from the material, even though
    // the record names both. In the first row -3 still means composite 3; in the third the
    // composite 3 is passed over for material 2 and its fill 5. Part 2 of a composite wall has no
    // fill at all, so null is the right answer there and not an error.
    const Case cases[] = {
        {"composite of a negative index", 1, -3, 2, 1, true, 3},
        {"composite for the edge part", 1, 3, 2, 3, true, 3},
        {"material's fill", 0, 3, 2, 0, false, 5},
        {"material without a fill", 0, 3, 3, 1, false, 0},
        {"a part without a fill", 1, 3, 2, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0});
        record.wall.structureType = c.structureType;
        record.wall.composite = c.composite;
        record.wall.material = c.material;
        std::unique_ptr<Wall> wall = AddWall(record);
        ASSERT_NE(wall, nullptr);
        std::unique_ptr<morvaine::Pattern> fill = wall->GetFill(c.part);
        // Null is a valid answer for these rows, and the loop must go on before the checks below
        // dereference the pointer.
        if (c.index == 0) {
            EXPECT_EQ(fill, nullptr);
            continue;
        }
        ASSERT_NE(fill, nullptr);
        // Both kinds come back as a Pattern, so only the cast tells a composite from a material's
        // fill.
        EXPECT_EQ(dynamic_cast<morvaine::Composite*>(fill.get()) != nullptr, c.isComposite);
        // A composite is the attribute of the index its link names (it answers the index negated).
        EXPECT_EQ(fill->GetVuve().GetIndex().GetIndex(), c.index);
    }
}

TEST_F(WallMaterialTest, SettingACompositeMakesACompositeWallAndAFillIsIgnored)
{
    PutAttribute(morvaine::Composite::kTypeCode, 4, "Cavity");
    PutAttribute(morvaine::Fill::kTypeCode, 6, "Hatch");
    std::unique_ptr<Wall> wall = AddWall(WallRecord({0.0, 0.0}, {4.0, 0.0}));
    ASSERT_NE(wall, nullptr);
    // A plain fill is passed for part 0 and must leave the wall as it was. The structure type
    // staying 0 shows that it was not taken for a composite.
    wall->SetFill(morvaine::Fill(morvaine::AttributeVuve(int16_t{6}, morvaine::Fill::kTypeCode, nullptr)), 0);
    EXPECT_EQ(wall->GetStructureType(), 0);
    // Part 2 does not accept a composite, so the same composite that works for part 3 below
    // changes nothing here. The order matters: once the wall has structure type 1, a wrongly
    // accepted part 2 could no longer be seen.
    wall->SetFill(morvaine::Composite(morvaine::AttributeVuve(int16_t{4}, morvaine::Composite::kTypeCode, nullptr)), 2);
    EXPECT_EQ(wall->GetStructureType(), 0);
    wall->SetFill(morvaine::Composite(morvaine::AttributeVuve(int16_t{4}, morvaine::Composite::kTypeCode, nullptr)), 3);
    EXPECT_EQ(wall->GetStructureType(), 1);
    // The composite was set through part 3 and is read through part 1, so the two parts share one
    // composite field.
    std::unique_ptr<morvaine::Pattern> fill = wall->GetFill(1);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetVuve().GetIndex().GetIndex(), 4);
}

TEST_F(WallRecordTest, SurfacesOverrideTheMaterialsByPart)
{
    API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0});
    Wall wall(record, morvaine::ElementVuve());
    // The parts do not match the array positions: part 2 lands in surfaces[1]. The finish set for
    // part 4 is the one that part 0 answers, so 8 and not 7 comes back below.
    wall.SetFinish(morvaine::Finish(morvaine::AttributeIndex(7, 1)), 2);
    wall.SetFinish(morvaine::Finish(morvaine::AttributeIndex(8, 1)), 4);
    EXPECT_EQ(wall.GetWallRecordConst().surfaces[1].index, 7);
    EXPECT_EQ(wall.GetFinish(2).GetIndex().GetIndex(), 7);
    EXPECT_EQ(wall.GetFinish(0).GetIndex().GetIndex(), 8);
    // The third surface does not override: the material's (none here) shows.
    wall.GetWallRecord().surfaces[2] = {9, 0, 0};
    EXPECT_EQ(wall.GetFinish(3).GetIndex().GetIndex(), 0);
}

TEST_F(WallRecordTest, ElevationsAreMeasuredFromTheHomeStorey)
{
    // The home storey lies at 2.0 and the wall's bottom 1.0 above it, so the elevation is 1.0
    // measured from the storey and 2.0 + 1.0 = 3.0 from the project's zero. The reference point
    // carries the second of these as its z.
    AddStorey(2.0);
    std::unique_ptr<Wall> wall = AddWall(WallRecord({1.0, 2.0}, {4.0, 2.0}, 0.3, 1.0, 1));
    ASSERT_NE(wall, nullptr);
    EXPECT_DOUBLE_EQ(wall->GetElevation(false), 1.0);
    EXPECT_DOUBLE_EQ(wall->GetElevation(true), 3.0);
    EXPECT_DOUBLE_EQ(wall->GetReferencePoint().GetZ(), 3.0);
    // The point's z is counted from the project's zero while the record keeps the bottom above the
    // home storey, so 2.5 has to be stored as 2.5 - 2.0 = 0.5.
    wall->SetReferencePoint(morvaine::MorPoint(0.5, 0.5, 2.5));
    EXPECT_DOUBLE_EQ(wall->GetWallRecordConst().bottom, 0.5);
    EXPECT_DOUBLE_EQ(wall->GetWallRecordConst().begC.x, 0.5);
}

// Measured from a storey at 0 while the host refuses the storeys, an element would stand at the whole
// elevation above its storey: nothing changes, and the next use asks for the storeys again.
TEST_F(WallRecordTest, AnElevationFromStoreysTheHostRefusesChangesNothing)
{
    AddStorey(3.0);
    const struct {
        const char* kind;
        int32_t type;
    } kinds[] = {{"wall", acapi::kWallType}, {"column", acapi::kColumnType}, {"beam", acapi::kBeamType},
                 {"slab", acapi::kSlabType}, {"mesh", acapi::kMeshType},     {"roof", acapi::kRoofType},
                 {"zone", acapi::kZoneType}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        API_Element record = draftingtest::RecordOfType(k.type);
        record.header.floorInd = 1;
        const morvaine::Guid guid = AddHost(record);
        std::unique_ptr<morvaine::Element> element = ReadElement(guid);
        ASSERT_NE(element, nullptr);
        // A known value above the storey, different from what a correct or a wrong conversion of
        // 4.0 would give, so that an unchanged element can be recognised.
        element->SetElevation(0.5, false);
        // Storeys already held by the plan would answer without asking the host, and the refusal
        // set up next would not be met. The cache is therefore emptied first, for each kind anew.
        Plan().ClearCache();
        host_.FailCall(sim::Family::Environment, acapi::kGetStoryInfo, acapi::kErrGeneral);
        // With the storey's level unknown the element must stay at 0.5; taking the level as 0
        // would have put it at 4.0.
        element->SetElevation(4.0, true);
        EXPECT_DOUBLE_EQ(element->GetElevation(false), 0.5);
        // The refusal covers one call only. Now the storeys are read again and 4.0 becomes 4.0 -
        // 3.0 = 1.0 above the storey, which shows that the failure was not remembered.
        element->SetElevation(4.0, true);
        EXPECT_DOUBLE_EQ(element->GetElevation(false), 1.0);
        ASSERT_TRUE(Plan().StoreElement(*element, false, false));
        EXPECT_DOUBLE_EQ(ReadElement(guid)->GetElevation(true), 4.0);
    }
}

TEST_F(WallRecordTest, AWallOnRelevantStoreysIsOnEveryStoreyItsHeightReaches)
{
    // The storeys run from 0 to 3, 3 to 6 and 6 to 9. A wall of height 4 standing at 0 reaches
    // into the first floor and stops 2 below the roof storey.
    ASSERT_EQ(host_.Storeys().Set(0, "Ground Floor", 0.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().Set(2, "Roof", 6.0, 3.0), acapi::kNoError);
    API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0}, 0.3, 0.0, 0);
    record.wall.height = 4.0;
    std::unique_ptr<Wall> wall = AddWall(record);
    ASSERT_NE(wall, nullptr);
    morvaine::Storey* first = Plan().GetStorey(1);
    morvaine::Storey* roof = Plan().GetStorey(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(roof, nullptr);
    EXPECT_FALSE(wall->IsOnStorey(*first, 1e-5));
    // Without this setting the wall counts for its home storey only, whatever its height. The
    // record is changed in place, so the next question about a storey must be worked out from it
    // afresh.
    wall->GetWallRecord().relevantStoreys = 1;
    EXPECT_FALSE(wall->IsOnHomeStoreyOnly());
    EXPECT_TRUE(wall->IsOnStorey(*first, 1e-5));
    EXPECT_FALSE(wall->IsOnStorey(*roof, 1e-5));
    // The top bound to a storey above, and none below or at home.
    wall->SetTopStorey(*roof);
    // The top is kept as a distance from the home storey: 2 - 0 = 2. Binding it to storey 0, the
    // home storey itself, clears the binding, which GetTopStorey reports as null.
    EXPECT_EQ(wall->GetWallRecordConst().relativeTopStorey, 2);
    ASSERT_NE(wall->GetTopStorey(), nullptr);
    EXPECT_EQ(wall->GetTopStorey()->GetIndex().GetIndex(), 2);
    wall->SetTopStorey(*Plan().GetStorey(0));
    EXPECT_EQ(wall->GetTopStorey(), nullptr);
}

TEST_F(WallRecordTest, TheReferenceEdgeIsTheBodysMiddleOnTheFlippedSide)
{
    struct Case {
        const char* name;
        bool flipped;
        double bodyOffset;
        double y;
    };
    // The wall runs along x, so its right side is negative y. With thickness 0.3 the middle of an
    // unflipped body lies at bodyOffset - 0.15: 0.15 gives 0 and 0 gives -0.15. Flipping puts the
    // body on the other side, and with offset 0 its middle lies at +0.15.
    const Case cases[] = {
        {"body centred on the line", false, 0.15, 0.0},
        {"body to the right", false, 0.0, -0.15},
        {"flipped body to the left", true, 0.0, 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = WallRecord({0.0, 0.0}, {4.0, 0.0}, 0.3);
        record.wall.flipped = c.flipped ? 1 : 0;
        record.wall.bodyOffset = c.bodyOffset;
        Wall wall(record, morvaine::ElementVuve());
        const morvaine::PolyEdge edge = wall.GetReferenceEdge();
        EXPECT_NEAR(edge.GetStart().GetY(), c.y, 1e-12);
        EXPECT_NEAR(edge.GetEnd().GetY(), c.y, 1e-12);
        EXPECT_NEAR(edge.GetLength2D(), 4.0, 1e-12);
    }
}

TEST_F(WallRecordTest, TurningKeepsTheLengthAndExtendingReachesThePoint)
{
    // The points differ by 3 and 4, so the length is 5. The steps below build on each other and
    // must stay in this order: the turn keeps the start at (1, 1) and puts the end at (1, 1 + 5) =
    // (1, 6).
    Wall wall(WallRecord({1.0, 1.0}, {4.0, 5.0}), morvaine::ElementVuve());
    ASSERT_NEAR(wall.GetLength(), 5.0, 1e-12);
    wall.SetDirectionAngle(kPi / 2.0);
    EXPECT_NEAR(wall.GetLength(), 5.0, 1e-9);
    EXPECT_NEAR(wall.GetWallRecordConst().endC.x, 1.0, 1e-9);
    EXPECT_NEAR(wall.GetWallRecordConst().endC.y, 6.0, 1e-9);
    EXPECT_NEAR(wall.GetDirectionAngle(), kPi / 2.0, 1e-9);

    // Both points lie on the turned line x = 1, so each call changes only the y of its own end.
    // From -2 to 8 the wall is 10 long, and it must still be straight.
    wall.ExtendEndTo(morvaine::MorPoint(1.0, 8.0, 0.0));
    EXPECT_NEAR(wall.GetWallRecordConst().endC.y, 8.0, 1e-9);
    wall.ExtendStartTo(morvaine::MorPoint(1.0, -2.0, 0.0));
    EXPECT_NEAR(wall.GetWallRecordConst().begC.y, -2.0, 1e-9);
    EXPECT_NEAR(wall.GetLength(), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(wall.GetArcAngle(), 0.0);
}

TEST_F(WallRecordTest, ANewWallTakesTheToolsDefaultsAndIsStoredWithItsChanges)
{
    Wall wall;
    // A new wall has to announce its memo, because the host record and the memo with the gables
    // are separate data.
    EXPECT_TRUE(wall.GetHostRecord().header.hasMemo);
    EXPECT_EQ(wall.GetElementID().GetType(), Wall::kType);
    wall.SetReferencePoint(morvaine::MorPoint(0.0, 0.0, 0.0));
    wall.SetEndPoint(morvaine::MorPoint(5.0, 0.0, 0.0));
    wall.SetThickness(0.25);
    wall.SetHeight(2.7);
    wall.SetRecordText("W-01");
    const morvaine::Guid guid = StoreNew(wall);
    ASSERT_TRUE(guid.IsValid());

    // The values are checked on a wall read from the host and not on the object just stored, so a
    // field that failed to reach the host would show.
    std::unique_ptr<Wall> read = Read<Wall>(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->GetLength(), 5.0);
    EXPECT_DOUBLE_EQ(read->GetThickness(), 0.25);
    EXPECT_DOUBLE_EQ(read->GetHeight(), 2.7);
    EXPECT_EQ(std::string(read->GetRecordText().GetCString()), "W-01");

    // Changed and stored again, the host keeps the change.
    read->SetHeight(3.1);
    ASSERT_TRUE(Plan().StoreElement(*read, false, false));
    // The host's record is looked at directly, so the height is not merely what the changed Wall
    // object remembers.
    EXPECT_DOUBLE_EQ(HostRecord(guid).wall.height, 3.1);
}

TEST_F(WallRecordTest, AWallsMemoHoldsItsGablesAndNamesOnlyThem)
{
    Wall wall;
    // The mask starts out full so that the call has to overwrite it. A wall without gables still
    // returns a memo, but with mask 0, which names no part to be written; a mask left as it was
    // would name parts the memo does not hold.
    uint32_t mask = 0xFF;
    morvaine::ElementMemoPtr memo = wall.CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0u);

    wall.AddGable(std::make_unique<morvaine::Gable>());
    memo = wall.CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // Equality and not a bit test: naming any further part would make the store write data that
    // this memo does not carry.
    EXPECT_EQ(mask, morvaine::GableMemo::kMemoMask);

    const morvaine::Guid guid = StoreNew(wall);
    ASSERT_TRUE(guid.IsValid());
    std::unique_ptr<Wall> read = Read<Wall>(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetGableCount(), 1u);
    // A copy carries the gables but reads its polygon anew.
    std::unique_ptr<morvaine::Element> copy(read->Clone());
    EXPECT_EQ(dynamic_cast<Wall&>(*copy).GetGableCount(), 1u);
}

TEST_F(WallRecordTest, EachQuantityIsItsOwnFieldOfTheHostsWallQuantities)
{
    morvaine::Guid guid;
    std::unique_ptr<Wall> wall = AddWall(WallRecord({0.0, 0.0}, {4.0, 0.0}), &guid);
    ASSERT_NE(wall, nullptr);
    // Every field a value of its own, in the record's order.
    API_ElementQuantity values;
    API_WallQuantity& q = values.wall;
    double next = 1.0;
    // The fields get 1 to 7, the count of openings 8 apart from the loops because it is not
    // reached through a double pointer, and the remaining ten 9 to 18. With no value used twice, a
    // getter that reads its neighbour's field fails.
    for (double* field : {&q.volume, &q.surface1, &q.surface2, &q.surface3, &q.length1, &q.length2, &q.area})
        *field = next++;
    q.openingCount = 8;
    next = 9.0;
    for (double* field : {&q.openingArea, &q.minHeight, &q.maxHeight, &q.centreLength, &q.averageHeight,
                          &q.surface4, &q.surface5, &q.crossSection, &q.value1, &q.value2})
        *field = next++;
    HostElement(guid).SetQuantities(values);

    // The getters are listed in the order of the fields, not of their numbers, so position i in
    // both arrays belongs to the same field. The expected values step from 7 to 9, because the
    // count of openings holds 8 and is checked by itself below.
    const double read[] = {wall->GetQuantity18(),     wall->GetQuantity14(),     wall->GetQuantity15(),
                           wall->GetQuantity16(),     wall->GetWallQuantity11(), wall->GetWallQuantity9(),
                           wall->GetQuantity23(),     wall->GetWallQuantity10(), wall->GetQuantity20(),
                           wall->GetQuantity21(),     wall->GetWallQuantity8(),  wall->GetQuantity19(),
                           wall->GetWallQuantity4(),  wall->GetWallQuantity5(),  wall->GetQuantity24(),
                           wall->GetWallQuantity6(),  wall->GetWallQuantity7()};
    const double expected[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (size_t i = 0; i < std::size(read); ++i)
        EXPECT_DOUBLE_EQ(read[i], expected[i]) << i;
    EXPECT_EQ(wall->GetWallQuantity12(), 8);
    // This getter reads the same field as GetQuantity14, the first surface, which holds 2.
    EXPECT_DOUBLE_EQ(wall->GetWallQuantity1(), 2.0);

    // A wall the host does not have answers 0.
    Wall unplaced(WallRecord({0.0, 0.0}, {4.0, 0.0}), morvaine::ElementVuve());
    EXPECT_DOUBLE_EQ(unplaced.GetQuantity18(), 0.0);
}

}  // namespace
}  // namespace walltests
