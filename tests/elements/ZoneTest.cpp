// Zones: the stamp taken from the zone's own record before its category's, the room name and number as
// UTF-16 texts of bounded length, pens and finish by part, the base elevation over the home storey and
// the reference point, the top storey, the polygon stored and moved, and the 22 quantity fields.
#include "tests/element/PartTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/ElementClasses.h"
#include "framework/elements/ZoneElement.h"
#include "framework/element/Gable.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/ZoneCategory.h"
#include "framework/project/Finish.h"
#include "framework/project/Pen.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ParameterList.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace zonetest {
namespace {

using morvaine::ComponentVuve;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;
using morvaine::String;
using morvaine::ZoneElement;
using shapetest::PenOf;

// A square of the side at (x, y), with a square hole of side 1 inside when asked.
std::unique_ptr<MorPolygon> Square(double x, double y, double side, bool withHole = false)
{
    // The corners run counter-clockwise from (x, y). A side of 4 gives an area of 16, or 15 with
    // the hole.
    auto square = std::make_unique<MorPolygon>(4, withHole ? 1 : 0, true);
    // Only the first pair spells out its type; the braced ones after it take the element type
    // deduced from it.
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}})
        square->push_back(new PolyPoint(MorPoint(x + dx, y + dy, 0.0), 0.0, 0));
    if (withHole) {
        // The hole's corners lie at fixed distances of 1 and 2 from (x, y), so the side must be
        // greater than 2 for the hole to be inside. AddHole hands back the hole, whose points are
        // filled in afterwards.
        auto* hole = square->AddHole(new MorPolygon(4, 0, true));
        for (const auto& [dx, dy] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}})
            hole->push_back(new PolyPoint(MorPoint(x + dx, y + dy, 0.0), 0.0, 0));
    }
    return square;
}

class Zones : public elementtest::PartFixture {
protected:
    void SetUp() override
    {
        PartFixture::SetUp();
        // The attributes are reduced before the category is put in, since clearing them later
        // would take the category away. The stamps come before the category too, which refers to
        // one of them by name only.
        host_.Attributes().ClearToFirstLayer();
        morvaine::RegisterModelElementCreators();
        officeStamp_ = AddPart(ZoneElement::kStampPartType, "Office Stamp", 1.0, 1.0, {});
        kitchenStamp_ = AddPart(ZoneElement::kStampPartType, "Kitchen Stamp", 1.0, 1.0, {});
        API_Attribute category = sim::Attributes::MakeRecord(acapi::kAttrZoneCategory, "Office");
        category.header.index = kOffice;
        const std::u16string stamp = u"Office Stamp";
        // copy writes the characters without a terminating zero, so the text ends properly only
        // because the field behind it is zero in a fresh record. The name has to match the part
        // added above, letter for letter, for the category to find its stamp.
        stamp.copy(category.zoneCat.stampName, stamp.size());
        host_.Attributes().Put(category);
    }

    // Storey 1 of the project at the level, above the ground floor, and a storey above it.
    void AddStoreys(double level)
    {
        // The ground floor is as high as the level, so the storeys meet without a gap: a level of
        // 3 gives 0, 3 and 6. The ASSERT macros return from the function they stand in, which is
        // why this one returns nothing.
        ASSERT_EQ(host_.Storeys().Set(0, "Ground Floor", 0.0, level), acapi::kNoError);
        ASSERT_EQ(host_.Storeys().Set(1, "First Floor", level, 3.0), acapi::kNoError);
        ASSERT_EQ(host_.Storeys().Set(2, "Second Floor", level + 3.0, 3.0), acapi::kNoError);
    }
    // The index alone does not say what kind of part it names, so the stamp type goes with it.
    ComponentVuve Stamp(int32_t index) { return ComponentVuve(index, ZoneElement::kStampPartType, nullptr); }

    // The one category every test starts with. Tests that add categories begin at the next index
    // so as not to touch it.
    static constexpr int16_t kOffice = 2;
    int32_t officeStamp_ = 0;
    int32_t kitchenStamp_ = 0;
};

// A zone's stamp is the one its record names; its category's stamp stands in only when it names none.
TEST_F(Zones, AZoneKeepsItsOwnStampThroughAReadAndAStore)
{
    struct Row {
        const char* name;
        int32_t stampIndex;
        int32_t expected;
    };
    // Both rows use the category whose stamp is the office one. The first must still answer the
    // kitchen stamp, because the record names it; the second holds 0, which names none, and falls
    // back to the category.
    const Row rows[] = {
        {"its own stamp", kitchenStamp_, kitchenStamp_},
        {"no stamp of its own", 0, officeStamp_},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both rows start with the kitchen stamp. The host's record is then rewritten behind the
        // zone's back, so the answer can only come from reading that record and not from how the
        // zone was made.
        ZoneElement zone(Stamp(kitchenStamp_));
        zone.SetPolygon(Square(0.0, 0.0, 4.0));
        const morvaine::Guid guid = StoreNew(zone);
        ASSERT_TRUE(guid.IsValid());
        API_Element record = HostRecord(guid);
        record.zone.category = kOffice;
        record.zone.stampIndex = row.stampIndex;
        HostElement(guid).SetRecord(record);

        std::unique_ptr<ZoneElement> read = Read<ZoneElement>(guid);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetStampIndex(), row.expected);
        EXPECT_EQ(read->GetLibraryPart().GetIndex(), row.expected);
        EXPECT_EQ(read->GetLibraryPart().GetType(), ZoneElement::kStampPartType);
        // The store writes out the stamp found while reading. In the second row the host held 0
        // before it and holds the office stamp after it, so the fallback becomes the zone's own
        // stamp.
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(HostRecord(guid).zone.stampIndex, row.expected);
    }
}

TEST_F(Zones, ANewZoneTakesItsStampFromWhatMakesIt)
{
    // Here the zone is made straight from the category: the stamp is found through the stamp name
    // in the category's record, and the category's index goes into the zone's record as well.
    morvaine::ZoneCategory office{morvaine::AttributeIndex(kOffice)};
    ZoneElement fromCategory(office);
    EXPECT_EQ(fromCategory.GetStampIndex(), officeStamp_);
    EXPECT_EQ(fromCategory.GetHostRecord().zone.category, kOffice);
    EXPECT_TRUE(fromCategory.GetHostRecord().header.hasMemo);

    ZoneElement byName(String("Kitchen Stamp"), nullptr);
    EXPECT_EQ(byName.GetStampIndex(), kitchenStamp_);

    ZoneElement fromDefaults(false);
    EXPECT_EQ(fromDefaults.GetHostRecord().zone.height, 3.0);
    // Setting the category afterwards does the same as making the zone from it: both the index and
    // the stamp change. The explicit stamp below comes last and so replaces the one the category
    // brought.
    fromDefaults.SetZoneCategory(office);
    EXPECT_EQ(fromDefaults.GetHostRecord().zone.category, kOffice);
    EXPECT_EQ(fromDefaults.GetStampIndex(), officeStamp_);
    fromDefaults.SetComponentVuve(Stamp(kitchenStamp_), true, true);
    EXPECT_EQ(fromDefaults.GetStampIndex(), kitchenStamp_);
    EXPECT_EQ(fromDefaults.GetLibraryPart().GetType(), ZoneElement::kStampPartType);
}

// A category's stamp name is looked up as the host keeps it, so that a zone of a category whose stamp is
// named outside the system code page is stamped all the same; a name from a host field finds its part.
TEST_F(Zones, AZoneOfACategoryTakesAStampNamedOutsideTheCodePage)
{
    struct Case {
        const char* name;
        std::u16string stampName;
        std::string partName;
    };
    const Case cases[] = {
        {"Greek", u"Σφραγίδα ζώνης", "Σφραγίδα ζώνης"},
        {"Japanese", u"ゾーンスタンプ", "ゾーンスタンプ"},
    };
    // The added categories start at 3, one past the office category, and the index rises by one
    // per case, so Greek gets 3 and Japanese 4. That leaves each category its own stamp name.
    int16_t index = kOffice + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t stamp = AddPart(ZoneElement::kStampPartType, c.partName, 1.0, 1.0, {});
        API_Attribute category = sim::Attributes::MakeRecord(acapi::kAttrZoneCategory, "Category " + std::to_string(index));
        category.header.index = index;
        c.stampName.copy(category.zoneCat.stampName, c.stampName.size());
        host_.Attributes().Put(category);
        // The category is read back from the host by its index, so the name passes through the
        // record's UTF-16 field before the part is looked up.
        morvaine::ZoneCategory read{morvaine::AttributeIndex(index)};
        ZoneElement zone(read);
        EXPECT_EQ(zone.GetStampIndex(), stamp);
        // The same name given directly as a host string must find the same part without any
        // category being involved.
        EXPECT_EQ(ZoneElement(GS::UniString(c.stampName.c_str()), nullptr).GetStampIndex(), stamp);
        ++index;
    }
}

TEST_F(Zones, RoomNamesAndNumbersAreUnicodeTextsOfBoundedLength)
{
    ZoneElement zone(Stamp(officeStamp_));
    // The text is longer than the field on purpose. Of the 300 characters 255 fit, at positions 0
    // to 254, and position 255 holds the closing zero. The room number behaves alike with 40
    // characters cut to 31 and the zero at position 31.
    zone.SetRoomName(String(300, 'a'));
    // A reference into the zone's own record, so the checks after each later setter see the new
    // content without fetching it again.
    const API_ZoneType& record = zone.GetHostRecord().zone;
    EXPECT_EQ(record.roomName[0], u'a');
    EXPECT_EQ(record.roomName[254], u'a');
    EXPECT_EQ(record.roomName[255], 0);
    EXPECT_EQ(zone.GetRoomName().GetLength(), 255u);
    zone.SetRoomNumber(String(40, '7'));
    EXPECT_EQ(zone.GetRoomNumber().GetLength(), 31u);
    EXPECT_EQ(record.roomNumber[31], 0);

    // The system page's characters become their UTF-16 ones, and back.
    zone.SetRoomName(String("K\xFC" "che"));
    // The literal above is split after \xFC, because a hex escape takes every hex digit that
    // follows and would swallow the c.
    EXPECT_EQ(record.roomName[1], u'\u00FC');
    // The new name has five characters and replaces one of 255, so the zero at position 5 is what
    // keeps the rest of the old name from being read.
    EXPECT_EQ(record.roomName[5], 0);
    EXPECT_EQ(zone.GetRoomName(), String("K\xFC" "che"));
}

TEST_F(Zones, PensAndTheFinishByPart)
{
    ZoneElement zone(Stamp(officeStamp_));
    const API_ZoneType& record = zone.GetHostRecord().zone;
    // Part 0 sets all four pens at once and so gives the single parts below a common starting
    // value from which each change can be told.
    zone.SetPen(PenOf(5), 0);
    EXPECT_EQ(std::tie(record.pen, record.pen2, record.pen6, record.pen8), std::make_tuple(5, 5, 5, 5));
    zone.SetPen(PenOf(7), 1);
    zone.SetPen(PenOf(8), 8);
    zone.SetPen(PenOf(9), 17);
    // Part 1 changed only the first pen and part 8 only the last. The 9 set for part 17 shows up
    // nowhere, since the zone has no such part; reading that part gives pen 0 below.
    EXPECT_EQ(std::tie(record.pen, record.pen2, record.pen6, record.pen8), std::make_tuple(7, 5, 5, 8));
    // Setting part 0 reaches all four pens, but reading it answers the first one, which is 7 by
    // now.
    EXPECT_EQ(zone.GetPen(0).GetIndex().GetIndex(), 7);
    EXPECT_EQ(zone.GetPen(2).GetIndex().GetIndex(), 5);
    EXPECT_EQ(zone.GetPen(17).GetIndex().GetIndex(), 0);
    zone.SetFinish(morvaine::Finish(morvaine::AttributeIndex(4)), 1);
    // Part 5 takes no finish, so the 4 set for part 1 must survive this call.
    zone.SetFinish(morvaine::Finish(morvaine::AttributeIndex(6)), 5);
    EXPECT_EQ(record.finish, 4);
    EXPECT_EQ(zone.GetFinish(0).GetIndex().GetIndex(), 4);
    EXPECT_EQ(zone.GetFinish(5).GetIndex().GetIndex(), 0);
}

// The base elevation is kept above the home storey; the relative flag says whether a value is given from
// the project's zero. A zone without a polygon stands at its reference position.
TEST_F(Zones, TheElevationAndTheReferencePointStandOnTheHomeStorey)
{
    AddStoreys(3.0);
    ZoneElement made(Stamp(officeStamp_));
    made.SetPolygon(Square(0.0, 0.0, 4.0));
    const morvaine::Guid guid = StoreNew(made);
    ASSERT_TRUE(guid.IsValid());
    API_Element record = HostRecord(guid);
    // The home storey, base level and reference position are written into the host's record
    // directly, so the zone read below gets them from the host and not through its own setters.
    record.header.floorInd = 1;
    record.zone.baseLevel = 0.5;
    record.zone.refPos = API_Coord{2.0, 3.0};
    HostElement(guid).SetRecord(record);
    // An empty memo leaves the host without the zone's polygon. The zone must still be readable,
    // with no polygon, no holes and a quantity of 0, and take its place from the reference
    // position.
    HostElement(guid).memo = sim::MemoParts();

    std::unique_ptr<ZoneElement> zone = Read<ZoneElement>(guid);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetPolygon(), nullptr);
    EXPECT_EQ(zone->GetHoleCount(), 0);
    EXPECT_EQ(zone->GetQuantity23(), 0.0);
    const MorPoint reference = zone->GetReferencePoint();
    // The x and y come from the reference position, and the z is the storey's 3.0 plus the base
    // level 0.5.
    EXPECT_EQ(std::make_tuple(reference.GetX(), reference.GetY(), reference.GetZ()), std::make_tuple(2.0, 3.0, 3.5));
    EXPECT_DOUBLE_EQ(zone->GetElevation(false), 0.5);
    // Given from the project's zero, 5.0 becomes 5.0 - 3.0 = 2.0 above the storey. The same number
    // given from the storey, in the next call, is kept as 5.0.
    zone->SetElevation(5.0, true);
    EXPECT_DOUBLE_EQ(zone->GetHostRecord().zone.baseLevel, 2.0);
    zone->SetElevation(5.0, false);
    EXPECT_DOUBLE_EQ(zone->GetHostRecord().zone.baseLevel, 5.0);

    // The top storey is counted from the home storey; one at or below it binds nothing.
    zone->SetTopStorey(*Plan().GetStorey(2));
    // The home storey is 1, so binding the top to storey 2 stores 2 - 1 = 1. Binding it to storey
    // 1 stores 0, and GetTopStorey then answers null.
    EXPECT_EQ(zone->GetHostRecord().zone.relativeTopStorey, 1);
    ASSERT_NE(zone->GetTopStorey(), nullptr);
    EXPECT_EQ(zone->GetTopStorey()->GetIndex().GetIndex(), 2);
    zone->SetTopStorey(*Plan().GetStorey(1));
    EXPECT_EQ(zone->GetHostRecord().zone.relativeTopStorey, 0);
    EXPECT_EQ(zone->GetTopStorey(), nullptr);
}

TEST_F(Zones, ThePolygonIsStoredAndMovesWithoutThePositions)
{
    ZoneElement zone(Stamp(officeStamp_));
    zone.SetPolygon(Square(0.0, 0.0, 4.0, true));
    // Both positions differ from each other and from the polygon's first corner, so the checks
    // after the move can tell which of the three was moved.
    zone.SetPosition(MorPoint(1.0, 1.0, 0.0));
    zone.SetReferencePosition(MorPoint(2.0, 2.0, 0.0));
    // The quantity is the area of the hole, 1 by 1. It is asked for before the zone is stored, so
    // it has to come from the polygon at hand.
    EXPECT_DOUBLE_EQ(zone.GetQuantity23(), 1.0);
    EXPECT_EQ(zone.GetHoleCount(), 1);
    // With a polygon present, the reference point belongs to the polygon and not to the reference
    // position: it reads (10, 20) after the move, although the reference position stays at (2, 2).
    zone.SetReferencePoint(MorPoint(10.0, 20.0, 0.0));
    const MorPoint reference = zone.GetReferencePoint();
    EXPECT_EQ(std::make_tuple(reference.GetX(), reference.GetY()), std::make_tuple(10.0, 20.0));
    EXPECT_EQ(zone.GetPosition().GetX(), 1.0);
    EXPECT_EQ(zone.GetReferencePosition().GetY(), 2.0);

    const morvaine::Guid guid = StoreNew(zone);
    ASSERT_TRUE(guid.IsValid());
    // The count takes in the outer contour as well as the hole, hence 2 where GetHoleCount answers
    // 1.
    EXPECT_EQ(HostRecord(guid).zone.poly.nSubPolys, 2);
    std::unique_ptr<ZoneElement> read = Read<ZoneElement>(guid);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetPolygon(), nullptr);
    // The area with the hole taken off, 16 - 1. Moving, storing and reading must leave it as it
    // was.
    EXPECT_DOUBLE_EQ(read->GetPolygon()->GetArea(true, false), 15.0);
    EXPECT_DOUBLE_EQ(read->GetQuantity23(), 1.0);
}

// A zone's gables and its stamp's parameters, emptied, leave the host with the store; stored as read, the
// host keeps them; read while the host refuses its memo, no part is taken as empty.
TEST_F(Zones, EmptiedGablesAndParametersLeaveTheHostAndRefusedOnesStay)
{
    const int32_t stamp = AddPart(ZoneElement::kStampPartType, "Named Stamp", 1.0, 1.0,
                                  {sim::TextParameter("label", "Room"), sim::RealParameter("size", 2.0, 2)});
    ZoneElement zone(Stamp(stamp));
    zone.SetPolygon(Square(0.0, 0.0, 4.0));
    // Two gables, each with a value of its own, so that one can be removed at a time and a lost
    // one is seen in the count.
    for (double d : {1.0, 2.0}) {
        API_Gable record{};
        record.d = d;
        ASSERT_TRUE(zone.AddGable(std::make_unique<morvaine::Gable>(record)));
    }
    const morvaine::Guid guid = StoreNew(zone);
    ASSERT_TRUE(guid.IsValid());
    // Every step looks at a newly read zone, so nothing an earlier object has loaded can stand in
    // for what the host holds. EXPECT is used because the lambda returns a value, which ASSERT
    // does not allow.
    const auto reread = [this, &guid] {
        std::unique_ptr<ZoneElement> read = Read<ZoneElement>(guid);
        EXPECT_NE(read, nullptr);
        return read;
    };

    std::unique_ptr<ZoneElement> read = reread();
    // Nothing has been asked of this zone since it was read, so its gables and parameters may not
    // be in memory yet. The store must not take that for empty and clear them on the host.
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = reread();
    EXPECT_EQ(read->GetGableCount(), 2u);
    EXPECT_EQ(read->GetParameterCount(), 2u);

    // Refused once: the polygon and the gables are asked for again, and the store keeps every part.
    read = reread();
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    // Adding needs the gables already there. When they cannot be read the call has to refuse,
    // since a list holding only the new gable would replace the two on the host.
    EXPECT_FALSE(read->AddGable(std::make_unique<morvaine::Gable>()));
    // The refusal holds for a single call and was used up by AddGable, so it is set again for the
    // polygon. The first GetPolygon meets it, and the second asks the host anew and gets the
    // square of 16.
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    read->GetPolygon();
    ASSERT_NE(read->GetPolygon(), nullptr);
    EXPECT_DOUBLE_EQ(read->GetPolygon()->GetArea(true, false), 16.0);
    // Storing after two refusals is the critical step: two gables, two parameters and the polygon
    // must all still be there, and the refused gable must not have been added.
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = reread();
    EXPECT_EQ(read->GetGableCount(), 2u);
    EXPECT_EQ(read->GetParameterCount(), 2u);
    EXPECT_DOUBLE_EQ(read->GetPolygon()->GetArea(true, false), 16.0);

    // Removed from the back, because taking out gable 0 first would move the other one to index 0
    // and leave nothing at index 1.
    ASSERT_TRUE(read->RemoveGable(1));
    ASSERT_TRUE(read->RemoveGable(0));
    // Now the list is empty on purpose, and the store must pass that on, unlike the unread list
    // above. The stamp's parameters were not touched and have to stay.
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = reread();
    EXPECT_EQ(read->GetGableCount(), 0u);
    EXPECT_EQ(read->GetParameterCount(), 2u);

    // An empty list set explicitly counts as a change, so the parameters go with the next store
    // while the polygon stays.
    read->SetParameters(morvaine::ParameterList());
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = reread();
    EXPECT_EQ(read->GetParameterCount(), 0u);
    EXPECT_DOUBLE_EQ(read->GetPolygon()->GetArea(true, false), 16.0);

    // A move while the polygon cannot be read changes nothing, its elevation included.
    read = reread();
    // The height is noted first so that the refused move can be compared exactly. The target lies
    // 1 higher as well as elsewhere in the plan, so a move that did only its vertical half would
    // be caught.
    const double elevation = read->GetElevation(true);
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    read->SetReferencePoint(MorPoint(10.0, 20.0, elevation + 1.0));
    EXPECT_EQ(read->GetElevation(true), elevation);
    // The very same call now succeeds, since the refusal was used up, and both the height and the
    // place in the plan change.
    read->SetReferencePoint(MorPoint(10.0, 20.0, elevation + 1.0));
    EXPECT_EQ(read->GetElevation(true), elevation + 1.0);
    EXPECT_EQ(read->GetReferencePoint().GetX(), 10.0);
}

TEST_F(Zones, EachQuantityReadsItsOwnField)
{
    // The quantities are asked of this same object later, not of one read back, so storing it must
    // have tied it to the element on the host.
    ZoneElement zone(Stamp(officeStamp_));
    zone.SetPolygon(Square(0.0, 0.0, 4.0));
    const morvaine::Guid guid = StoreNew(zone);
    ASSERT_TRUE(guid.IsValid());
    API_ElementQuantity given;
    API_ZoneQuantity& values = given.zone;
    // The twenty fields of type double, in the order of the record; the two counts lie between the
    // third and the fourth of them and are filled separately.
    double* doubles[] = {&values.area,    &values.perimeter, &values.value3,  &values.value6,  &values.value7,
                         &values.value8,  &values.value9,    &values.value10, &values.value11, &values.volume,
                         &values.value13, &values.value14,   &values.value15, &values.value16, &values.value17,
                         &values.value18, &values.value19,   &values.value20, &values.value21, &values.value22};
    // Each field holds its place in the record: 1, 2, 3, then 4 and 5 for the two counts, 6 ...
    int place = 1;
    for (double* field : doubles) {
        // Skips the places of the two counts: the first three fields get 1, 2 and 3, the next gets
        // 6, and the last ends at 22.
        if (place == 4)
            place = 6;
        *field = place++;
    }
    values.count4 = 4;
    values.count5 = 5;
    HostElement(guid).SetQuantities(given);

    // One row per field, in the order of the record, so the first row expects 1 and the last 22.
    // The getters' own numbers do not follow that order: zone 3 and zone 4 read the two counts,
    // and zone 2 comes after them with 6. Returning double lets the counts share the table with
    // the other fields.
    const std::pair<const char*, std::function<double()>> rows[] = {
        {"14", [&] { return zone.GetQuantity14(); }},
        {"25", [&] { return zone.GetQuantity25(); }},
        {"zone 1", [&] { return zone.GetZoneQuantity1(); }},
        {"zone 3", [&] { return zone.GetZoneQuantity3(); }},
        {"zone 4", [&] { return zone.GetZoneQuantity4(); }},
        {"zone 2", [&] { return zone.GetZoneQuantity2(); }},
        {"zone 5", [&] { return zone.GetZoneQuantity5(); }},
        {"zone 6", [&] { return zone.GetZoneQuantity6(); }},
        {"zone 7", [&] { return zone.GetZoneQuantity7(); }},
        {"zone 8", [&] { return zone.GetZoneQuantity8(); }},
        {"zone 9", [&] { return zone.GetZoneQuantity9(); }},
        {"18", [&] { return zone.GetQuantity18(); }},
        {"zone 15", [&] { return zone.GetZoneQuantity15(); }},
        {"zone 16", [&] { return zone.GetZoneQuantity16(); }},
        {"zone 14", [&] { return zone.GetZoneQuantity14(); }},
        {"zone 13", [&] { return zone.GetZoneQuantity13(); }},
        {"zone 10", [&] { return zone.GetZoneQuantity10(); }},
        {"zone 11", [&] { return zone.GetZoneQuantity11(); }},
        {"zone 12", [&] { return zone.GetZoneQuantity12(); }},
        {"zone 17", [&] { return zone.GetZoneQuantity17(); }},
        {"zone 18", [&] { return zone.GetZoneQuantity18(); }},
        {"zone 19", [&] { return zone.GetZoneQuantity19(); }},
    };
    double expected = 1.0;
    for (const auto& [name, quantity] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(quantity(), expected);
        expected += 1.0;
    }
    // Three getters answer the area: 14, checked in the first row, and these two. They stand
    // outside the table because each row there expects a value of its own.
    EXPECT_EQ(zone.GetQuantity15(), 1.0);
    EXPECT_EQ(zone.GetQuantity16(), 1.0);
}

}  // namespace
}  // namespace zonetest
