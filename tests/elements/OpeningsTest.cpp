// Windows, doors and skylights: the opening part's attributes and text, the placement on the owner wall,
// the kinds' own parts and defaults, and the wall listing and moving its openings.
#include "tests/element/PartTesting.h"
#include "tests/elements/WallTesting.h"
#include "framework/elements/Door.h"
#include "framework/elements/Joinery.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/Shelter.h"
#include "framework/elements/Skylight.h"
#include "framework/elements/Wall.h"
#include "framework/elements/Window.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Fill.h"
#include "framework/project/Pen.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementId.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <typeinfo>
#include <utility>

namespace openingstest {
namespace {

using morvaine::Wall;
using walltest::OpeningRecord;
using morvaine::Window;
using morvaine::PenOfIndex;
using walltest::WallRecord;

using OpeningTest = walltest::WallFixture;

// Four pens of one opening are reached through part numbers. Part 0 sets them together, 12 and 6
// set one apiece, and the numbers for reading differ from those for setting.
TEST_F(OpeningTest, PensAreSetByPart)
{
    Window window(OpeningRecord(morvaine::Guid(), 1.0), morvaine::ElementVuve());
    window.SetPen(PenOfIndex(3), 0);
    // A reference into the window's own record, so the expectations after the next SetPen see its
    // effect without asking for the part again.
    const API_OpeningPart& part = window.GetOpeningPart();
    EXPECT_EQ(part.pen, 3);
    EXPECT_EQ(part.secondPen, 3);
    EXPECT_EQ(part.cutFillPen, 3);
    EXPECT_EQ(part.cutFillBackgroundPen, 3);

    // Part 12 is the cut fill's background alone; the other three pens must keep the 3 they got
    // from part 0.
    window.SetPen(PenOfIndex(9), 12);
    EXPECT_EQ(part.cutFillBackgroundPen, 9);
    EXPECT_EQ(part.pen, 3);
    EXPECT_EQ(part.secondPen, 3);
    EXPECT_EQ(part.cutFillPen, 3);
    window.SetPen(PenOfIndex(5), 6);
    // The pens now stand at 3, 3, 5 and 9, so an answer of 5 can come from nothing but the cut
    // fill's pen. It is set through 6 and read through 11.
    EXPECT_EQ(window.GetPen(11).GetIndex().GetIndex(), 5);
    // Part 6 names the cut fill's pen for setting only.
    EXPECT_EQ(window.GetPen(6).GetIndex().GetIndex(), 0);
    // 10 answers a pen that still has the 3 of the first call, neither the cut fill's 5 nor the
    // background's 9.
    EXPECT_EQ(window.GetPen(10).GetIndex().GetIndex(), 3);
}

TEST_F(OpeningTest, AFillOfIndexZeroChangesNothing)
{
    API_Element record = OpeningRecord(morvaine::Guid(), 1.0);
    // Starting from 4 rather than 0 makes an unwanted write of index 0 visible.
    record.window.opening.fill = 4;
    Window window(record, morvaine::ElementVuve());
    // The same part 0 that sets the pens together would reach the fill here; the index 0 of an
    // empty fill is what makes the call do nothing.
    window.SetFill(morvaine::Fill(), 0);
    EXPECT_EQ(window.GetOpeningPart().fill, 4);
    ASSERT_NE(window.GetFill(3), nullptr);
    EXPECT_EQ(window.GetFill(3)->GetIndex().GetIndex(), 4);
    // A part number that names no fill of the opening gives null, not a fill of index 0, so a
    // caller has to test the pointer before using it.
    EXPECT_EQ(window.GetFill(2), nullptr);
    // Part 3 both reads and sets the fill, unlike the pens' part 6, which only sets.
    window.SetFill(morvaine::Fill(morvaine::AttributeVuve(int16_t{6}, morvaine::Fill::kTypeCode, nullptr)), 3);
    EXPECT_EQ(window.GetOpeningPart().fill, 6);
}

// The text is cut to the record's fixed field, which keeps its last byte for the terminator. The
// cut goes by characters of the system code page, not by bytes.
TEST_F(OpeningTest, ARecordTextKeepsWholeCharactersAndItsTerminator)
{
    Window window(OpeningRecord(morvaine::Guid(), 1.0), morvaine::ElementVuve());
    window.SetRecordText("Casement window W12");
    // "Casement window" is 15 bytes and fills the field up to its terminator, so the " W12" after
    // it is dropped without an error.
    EXPECT_EQ(std::string(window.GetRecordText().GetCString()), "Casement window");

    // In a double-byte page a character that would end on the terminator's byte is left out.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    const std::string fourWide = "\x82\x60\x82\x61\x82\x62\x82\x63";  // four full-width letters
    window.SetRecordText(("ABCDEFGH" + fourWide).c_str());
    // Copied by the field's size and not as a C string, so that the byte after the last kept
    // character can be looked at too.
    const std::string stored(window.GetOpeningPart().recordText, sizeof window.GetOpeningPart().recordText);
    // Set back ahead of the checks, so that the Japanese page does not stay on for later tests.
    standin::SetSystemCodePage(GS::kCharCodeWestern);
    // Eight single bytes and three letters of two bytes make 14. The fourth letter would take
    // bytes 14 and 15, and 15 belongs to the terminator, so byte 14 ends the text instead of
    // holding half a letter.
    EXPECT_EQ(stored.substr(0, 14), "ABCDEFGH" + fourWide.substr(0, 6));
    EXPECT_EQ(stored[14], '\0');
}

// The elevation adds up the opening's height in the wall, the wall's bottom offset and, when asked
// for with true, the level of the storey.
TEST_F(OpeningTest, ElevationStandsOnTheOwnerWallsBottom)
{
    AddStorey(2.0);
    morvaine::Guid wall;
    ASSERT_NE(AddWall(WallRecord({0.0, 0.0}, {4.0, 0.0}, 0.3, 1.0, 1), &wall), nullptr);
    API_Element record = OpeningRecord(wall, 1.5, 1.0, 0.9);
    // The opening's own storey has to be set as well as the wall's: once the owner is no wall, it
    // is what the elevation is measured from.
    record.header.floorInd = 1;
    std::unique_ptr<Window> window = Read<Window>(AddHost(record));
    ASSERT_NE(window, nullptr);
    // Storey level 2.0, wall bottom 1.0 and height in the wall 0.9 give 3.9; without the storey it
    // is 1.9.
    EXPECT_NEAR(window->GetElevation(true), 3.9, 1e-12);
    EXPECT_NEAR(window->GetElevation(false), 1.9, 1e-12);

    // An owner that is no wall leaves the home storey to measure from.
    const morvaine::Guid line = AddHost(draftingtest::RecordOfType(acapi::kLineType));
    // The link is to a real element in the plan, so what follows tests the owner's kind and not a
    // missing owner.
    window->SetOwnerVuve(morvaine::ElementVuve(line, &Plan()));
    EXPECT_EQ(window->GetOwnerWall(), nullptr);
    // The wall's 1.0 drops out of both sums: 2.0 + 0.9 with the storey, 0.9 without it.
    EXPECT_NEAR(window->GetElevation(true), 2.9, 1e-12);
    EXPECT_NEAR(window->GetElevation(false), 0.9, 1e-12);
}

TEST_F(OpeningTest, InAStraightWallTheOpeningSpansItsWidthAboutItsPosition)
{
    morvaine::Guid wall;
    ASSERT_NE(AddWall(WallRecord({0.0, 0.0}, {4.0, 0.0}, 0.3, 0.5), &wall), nullptr);
    std::unique_ptr<Window> window = Read<Window>(AddHost(OpeningRecord(wall, 1.5, 1.0, 0.9)));
    ASSERT_NE(window, nullptr);
    // Placeholder values, as GetWallEdge writes its answer into the edge and the thickness passed
    // to it.
    morvaine::PolyEdge edge{morvaine::MorPoint(), morvaine::PolyPoint()};
    double thickness = 0.0;
    ASSERT_TRUE(window->GetWallEdge(edge, thickness));
    // The position 1.5 is the middle of the opening, so a width of 1.0 reaches from 1.0 to 2.0
    // along the wall.
    EXPECT_NEAR(edge.GetStart().GetX(), 1.0, 1e-12);
    EXPECT_NEAR(edge.GetEnd().GetX(), 2.0, 1e-12);
    EXPECT_NEAR(edge.GetStart().GetY(), 0.0, 1e-12);
    // The edge lies at the opening's bottom: 0.5 for the wall's bottom plus 0.9 in the wall.
    EXPECT_NEAR(edge.GetStart().GetZ(), 1.4, 1e-12);
    EXPECT_DOUBLE_EQ(thickness, 0.3);
    // The reference point lies on the wall's face, half the thickness to the right.
    const morvaine::MorPoint point = window->GetReferencePoint();
    EXPECT_NEAR(point.GetX(), 1.0, 1e-12);
    // The wall runs along +x, so its right side is -y, and half of 0.3 gives -0.15.
    EXPECT_NEAR(point.GetY(), -0.15, 1e-12);
}

TEST_F(OpeningTest, InACurvedWallTheOpeningIsAnArcOfItsWidthOrHasNoPlace)
{
    // A half circle of radius 1 about (1, 0) from (0, 0) to (2, 0).
    API_Element wallRecord = WallRecord({0.0, 0.0}, {2.0, 0.0}, 0.3);
    wallRecord.wall.arcAngle = std::numbers::pi;
    wallRecord.wall.wallType = 1;
    morvaine::Guid wall;
    ASSERT_NE(AddWall(wallRecord, &wall), nullptr);

    // The half circle is pi long, so the position pi / 2, measured along the arc, puts the opening
    // at its top.
    std::unique_ptr<Window> window =
        Read<Window>(AddHost(OpeningRecord(wall, std::numbers::pi / 2.0, 1.0)));
    ASSERT_NE(window, nullptr);
    morvaine::PolyEdge edge{morvaine::MorPoint(), morvaine::PolyPoint()};
    double thickness = 0.0;
    ASSERT_TRUE(window->GetWallEdge(edge, thickness));
    const morvaine::MorPoint centre(1.0, 0.0, 0.0);
    EXPECT_NEAR(edge.GetStart().GetDistance2D(centre), 1.0, 1e-9);
    EXPECT_NEAR(edge.GetEnd().GetDistance2D(centre), 1.0, 1e-9);
    // The width is the straight distance between the ends, not the length along the arc. A chord
    // of 1.0 in a circle of radius 1 takes 2 * asin(0.5), which is the pi / 3 expected below.
    EXPECT_NEAR(edge.GetStart().GetDistance2D(edge.GetEnd()), 1.0, 1e-9);
    EXPECT_NEAR(edge.GetArcAngle(), std::numbers::pi / 3.0, 1e-9);

    // Wider than the circle: no edge, and the reference point falls back to the origin, as without an
    // owner; nothing of it is not a number.
    window->SetOpeningWidth(2.5);
    EXPECT_FALSE(window->GetWallEdge(edge, thickness));
    const morvaine::MorPoint origin = window->GetReferencePoint();
    // Compared exactly: a value that is not a number equals nothing, so these lines would catch
    // one as well as a wrong point.
    EXPECT_EQ(origin.GetX(), 0.0);
    EXPECT_EQ(origin.GetY(), 0.0);
    EXPECT_EQ(origin.GetZ(), 0.0);
}

// A quarter circle of radius sqrt(2) from (0, 0) to (2, 0), turning either way: the opening lies on the
// wall, its middle the position's length along the wall from the wall's start, its edge turning as the
// wall does, and its reference point on the edge's start.
TEST_F(OpeningTest, InACurvedWallTheOpeningFollowsTheWayTheWallTurns)
{
    constexpr double kPi = std::numbers::pi;
    const double radius = std::sqrt(2.0);
    const double half = std::asin(0.1 / radius);  // half the angle a window 0.2 wide takes
    struct Case {
        const char* name;
        double arcAngle;
        morvaine::MorPoint centre;
        double wallStart;  // the angle of the wall's start about the centre
    };
    // Seen from (1, -1) the wall's start lies in the direction (-1, 1), an angle of 3 pi / 4; seen
    // from (1, 1) it lies in the direction (-1, -1), which is -3 pi / 4.
    const Case cases[] = {
        {"clockwise", -kPi / 2.0, morvaine::MorPoint(1.0, -1.0, 0.0), 3.0 * kPi / 4.0},
        {"counter-clockwise", kPi / 2.0, morvaine::MorPoint(1.0, 1.0, 0.0), -3.0 * kPi / 4.0},
    };
    // The difference of two angles, brought into (-pi, pi].
    const auto apart = [](double angle, double from) { return std::remainder(angle - from, 2.0 * kPi); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element wallRecord = WallRecord({0.0, 0.0}, {2.0, 0.0}, 0.3);
        wallRecord.wall.arcAngle = c.arcAngle;
        wallRecord.wall.wallType = 1;
        morvaine::Guid wall;
        ASSERT_NE(AddWall(wallRecord, &wall), nullptr);
        // The position is a quarter of the wall's length radius * pi / 2, so the middle of the
        // window is pi / 8 from the start. Being off the wall's middle, it would show a position
        // measured from the wrong end.
        std::unique_ptr<Window> window = Read<Window>(AddHost(OpeningRecord(wall, radius * kPi / 8.0, 0.2)));
        ASSERT_NE(window, nullptr);

        morvaine::PolyEdge edge{morvaine::MorPoint(), morvaine::PolyPoint()};
        double thickness = 0.0;
        ASSERT_TRUE(window->GetWallEdge(edge, thickness));
        // Angles grow counter-clockwise, so going along the clockwise wall makes them smaller; the
        // sign lets both cases share the same expectations.
        const double turn = c.arcAngle < 0.0 ? -1.0 : 1.0;
        const double start = c.centre.GetAngle(edge.GetStart());
        const double end = c.centre.GetAngle(edge.GetEnd());
        EXPECT_NEAR(edge.GetStart().GetDistance2D(c.centre), radius, 1e-9);
        EXPECT_NEAR(edge.GetEnd().GetDistance2D(c.centre), radius, 1e-9);
        // The start is about 0.393 - 0.071 = 0.322 from the wall's start and the end about 0.463.
        // Going through apart keeps a full turn between two ways of writing an angle from counting
        // as a difference.
        EXPECT_NEAR(apart(start, c.wallStart), turn * (kPi / 8.0 - half), 1e-9);
        EXPECT_NEAR(apart(end, c.wallStart), turn * (kPi / 8.0 + half), 1e-9);
        EXPECT_NEAR(edge.GetArcAngle(), turn * 2.0 * half, 1e-9);

        const morvaine::MorPoint point = window->GetReferencePoint();
        // Just the direction from the centre is compared, so a shift across the wall, like the
        // half thickness in the straight wall, makes no difference here.
        EXPECT_NEAR(apart(c.centre.GetAngle(point), start), 0.0, 1e-9);
    }
}

TEST_F(OpeningTest, EachQuantityIsItsOwnFieldOfTheHostsWindowQuantities)
{
    const morvaine::Guid guid = AddHost(OpeningRecord(morvaine::Guid(), 1.0));
    API_ElementQuantity values;
    // Seven different values, so a getter that reads its neighbour's field gives a wrong number.
    values.window = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    HostElement(guid).SetQuantities(values);
    std::unique_ptr<Window> window = Read<Window>(guid);
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->GetOpeningQuantity2(), 1.0);
    EXPECT_DOUBLE_EQ(window->GetOpeningQuantity3(), 2.0);
    EXPECT_DOUBLE_EQ(window->GetQuantity14(), 3.0);
    // The third field answers two getters, this one and GetQuantity14.
    EXPECT_DOUBLE_EQ(window->GetOpeningQuantity1(), 3.0);
    EXPECT_DOUBLE_EQ(window->GetQuantity15(), 4.0);
    EXPECT_DOUBLE_EQ(window->GetQuantity18(), 5.0);
    EXPECT_DOUBLE_EQ(window->GetQuantity19(), 6.0);
    EXPECT_DOUBLE_EQ(window->GetQuantity17(), 7.0);
}

// The library's parts of the opening kinds: a casement window, a panel door and a dome skylight.
class OpeningPartTest : public elementtest::PartFixture {
protected:
    // The base fixture comes first. The kinds and creators are registered before a test reads
    // anything, because reading a stored element back as its own class depends on them.
    void SetUp() override
    {
        PartFixture::SetUp();
        morvaine::RegisterBuiltInElementKinds();
        morvaine::RegisterModelElementCreators();
        casement_ = AddPart(Window::kPartType, "Casement", 1.0, 1.5, {});
        panel_ = AddPart(morvaine::Door::kPartType, "Panel", 0.9, 2.1, {});
        dome_ = AddPart(morvaine::Skylight::kPartType, "Dome", 1.0, 1.0, {});
    }

    // The parts' indices in the library, filled in by SetUp. The tests compare them with libInd,
    // where 0 stands for no part.
    int32_t casement_ = 0;
    int32_t panel_ = 0;
    int32_t dome_ = 0;
};

// Each kind of joinery takes a part of its own type, a part of type 0 as one; another type changes nothing.
TEST_F(OpeningPartTest, AWindowOrADoorTakesOnlyAPartOfItsOwnType)
{
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Joinery> opening;
        int32_t own;  // a part of the kind's type
        int32_t other;  // and of the other kind's
        int32_t otherType;
    };
    Case cases[] = {
        {"window", std::make_unique<Window>(OpeningRecord(morvaine::Guid(), 1.0), morvaine::ElementVuve()),
         casement_, panel_, morvaine::Door::kPartType},
        {"door",
         std::make_unique<morvaine::Door>(OpeningRecord(morvaine::Guid(), 1.0, 0.9, 0.0, acapi::kDoorType),
                                          morvaine::ElementVuve()),
         panel_, casement_, Window::kPartType},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        morvaine::Joinery& opening = *c.opening;
        // The other kind's part exists in the library, so it is turned away for its type and not
        // for being unknown.
        opening.SetComponentVuve(morvaine::ComponentVuve(c.other, c.otherType, nullptr), true, true);
        EXPECT_EQ(opening.GetOpeningPart().libInd, 0u);
        EXPECT_FALSE(opening.GetLibraryPart().IsValid());

        // Type 0 leaves the kind open, and the opening takes the index as one of its own type.
        opening.SetComponentVuve(morvaine::ComponentVuve(c.own, 0, nullptr), true, true);
        EXPECT_EQ(opening.GetOpeningPart().libInd, static_cast<uint32_t>(c.own));
        EXPECT_EQ(opening.GetLibraryPart().GetIndex(), c.own);
        // The part does not keep the 0 it was given: it now has a type, and not the other kind's.
        EXPECT_NE(opening.GetLibraryPart().GetType(), 0);
        EXPECT_NE(opening.GetLibraryPart().GetType(), c.otherType);
    }
}

// A new window or door of a part starts from its tool's defaults, with a memo, placed from the part, and
// the host stores it so.
TEST_F(OpeningPartTest, ANewJoineryOfAPartHasItsToolsDefaultsAndThePartsIndex)
{
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Joinery> opening;
        int32_t type;
        uint32_t part;
        double width;  // the tool's defaults
        double height;
        double elevation;
    };
    // The two cases also cover two ways of naming a part: the window gets it by index and type,
    // the door by a name that has to be found in the library.
    Case cases[] = {
        {"window of a part", std::make_unique<Window>(morvaine::ComponentVuve(casement_, Window::kPartType, nullptr)),
         acapi::kWindowType, static_cast<uint32_t>(casement_), 1.0, 1.5, 0.9},
        {"door of a part's name", std::make_unique<morvaine::Door>("Panel", nullptr), acapi::kDoorType,
         static_cast<uint32_t>(panel_), 0.9, 2.1, 0.0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        morvaine::Joinery& opening = *c.opening;
        const API_Element& record = opening.GetHostRecord();
        EXPECT_EQ(record.header.typeID, c.type);
        EXPECT_TRUE(record.header.hasMemo);
        // Doors are checked through the record's window member too, as both kinds keep their
        // opening data there.
        EXPECT_EQ(record.window.opening.libInd, c.part);
        EXPECT_EQ(record.window.opening.width, c.width);
        EXPECT_EQ(record.window.opening.height, c.height);
        EXPECT_EQ(record.window.wallElevation, c.elevation);
        EXPECT_EQ(record.window.opening.pen, 1);

        ASSERT_TRUE(Plan().StoreElement(opening, true, true));
        // Asked for after the store, since the guid is used to find the element in the host.
        const morvaine::Guid stored = opening.GetGuid();
        EXPECT_EQ(HostRecord(stored).window.opening.libInd, c.part);
        std::unique_ptr<morvaine::Element> read = Read<morvaine::Element>(stored);
        ASSERT_NE(read, nullptr);
        // Read as a plain Element, so the class comes from the record's type through the
        // registered creators and not from the test's request.
        EXPECT_EQ(typeid(*read), typeid(opening));
    }
}

// A window or door made with the host's defaults takes the part its tool's defaults name, in its record
// and as its part.
TEST_F(OpeningPartTest, ANewJoineryWithTheHostsDefaultsHasItsToolsPart)
{
    // The defaults have to be changed before the openings below are made, as their constructors
    // take the part from them.
    for (const auto& [type, part] : {std::pair{acapi::kWindowType, casement_}, std::pair{acapi::kDoorType, panel_}}) {
        API_Element settings;
        settings.header.typeID = type;
        settings.window.opening.libInd = static_cast<uint32_t>(part);
        API_Element mask;
        // The mask picks the part's index as the field to change; the tool's other defaults are
        // left as they are.
        mask.window.opening.libInd = acapi::kMaskTakeField;
        ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    }
    struct Case {
        const char* name;
        std::unique_ptr<morvaine::Joinery> opening;
        int32_t part;
        int32_t partType;
    };
    Case cases[] = {
        {"window", std::make_unique<Window>(), casement_, Window::kPartType},
        {"door", std::make_unique<morvaine::Door>(), panel_, morvaine::Door::kPartType},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.opening->GetHostRecord().window.opening.libInd, static_cast<uint32_t>(c.part));
        EXPECT_TRUE(c.opening->GetHostRecord().header.hasMemo);
        // The record's index alone is not enough: the opening must also have its part set, with
        // the type of its kind.
        EXPECT_EQ(c.opening->GetLibraryPart().GetIndex(), c.part);
        EXPECT_EQ(c.opening->GetLibraryPart().GetType(), c.partType);
    }
}

TEST_F(OpeningPartTest, ASkylightIsReadWithItsPartAndAnswersItsQuantities)
{
    API_Element record = draftingtest::RecordOfType(acapi::kSkylightType);
    record.skylight.opening.libInd = static_cast<uint32_t>(dome_);
    record.skylight.anchor = API_Coord3D{1.0, 2.0, 3.0};
    sim::Element added;
    added.SetRecord(record);
    // The guid is the host's, taken from the element it added, so the quantities and the read
    // below reach the same skylight.
    const morvaine::Guid guid(host_.Elements().Add(added)->GetHead().guid);
    API_ElementQuantity values;
    // A skylight has two quantities where a window has seven, so several of the shared getters
    // fall together or have nothing to answer.
    values.skylight = {0.75, 0.5};
    HostElement(guid).SetQuantities(values);

    std::unique_ptr<morvaine::Skylight> skylight = Read<morvaine::Skylight>(guid);
    ASSERT_NE(skylight, nullptr);
    EXPECT_EQ(skylight->GetLibraryPart().GetIndex(), dome_);
    EXPECT_EQ(skylight->GetLibraryPart().GetType(), morvaine::Skylight::kPartType);
    EXPECT_EQ(skylight->GetSkylightPoint().GetZ(), 3.0);
    EXPECT_DOUBLE_EQ(skylight->GetQuantity14(), 0.75);
    // The same first field as GetQuantity14, while a window answers the two from different fields.
    EXPECT_DOUBLE_EQ(skylight->GetQuantity15(), 0.75);
    EXPECT_DOUBLE_EQ(skylight->GetQuantity18(), 0.5);
    // A window answers this from its first field; a skylight has no such value and gives 0, not
    // its own first quantity.
    EXPECT_DOUBLE_EQ(skylight->GetOpeningQuantity2(), 0.0);
}

TEST_F(OpeningTest, ASkylightFindsItsRoofButNoOwnerOfAnotherKind)
{
    const morvaine::Guid roof = AddHost(draftingtest::RecordOfType(acapi::kRoofType));
    morvaine::Guid wall;
    ASSERT_NE(AddWall(WallRecord({0.0, 0.0}, {4.0, 0.0}), &wall), nullptr);
    struct Case {
        const char* name;
        morvaine::Guid owner;
        bool found;
    };
    const Case cases[] = {
        {"in a roof", roof, true},
        {"in a wall", wall, false},
        {"in nothing", morvaine::Guid(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_Element record = draftingtest::RecordOfType(acapi::kSkylightType);
        record.skylight.owner = c.owner.GetHostGuid();
        std::unique_ptr<morvaine::Skylight> skylight = Read<morvaine::Skylight>(AddHost(record));
        // The skylight itself is read in all three cases; a wrong or empty owner shows only when
        // the roof is asked for.
        ASSERT_NE(skylight, nullptr);
        // The roof comes back as a new object the caller owns, or null when the owner is of
        // another kind or not set.
        const std::unique_ptr<morvaine::Shelter> found = skylight->GetOwnerRoof();
        EXPECT_EQ(found != nullptr, c.found);
        if (found != nullptr) {
            EXPECT_EQ(found->GetGuid(), roof);
        }
    }
}

// A wall with two windows and a door in it.
class WallOpeningsTest : public walltest::WallFixture {
protected:
    void SetUp() override
    {
        WallFixture::SetUp();
        wall_ = AddWall(WallRecord({0.0, 0.0}, {6.0, 0.0}), &wallGuid_);
        // A failed assertion in SetUp keeps the test's body from running, so the tests can use
        // wall_ without checking it.
        ASSERT_NE(wall_, nullptr);
        windows_[0] = AddHost(OpeningRecord(wallGuid_, 1.0));
        windows_[1] = AddHost(OpeningRecord(wallGuid_, 3.0));
        door_ = AddHost(OpeningRecord(wallGuid_, 5.0, 0.9, 0.0, acapi::kDoorType));
    }
    // Reads the host's record and not a framework object, so a move shows here only once it has
    // been stored.
    double HostPosition(const morvaine::Guid& opening) { return HostRecord(opening).window.wallPosition; }

    // Made before the openings were added, so what it lists has to come from the host at the time
    // of asking.
    std::unique_ptr<Wall> wall_;
    morvaine::Guid wallGuid_;
    morvaine::Guid windows_[2];
    morvaine::Guid door_;
};

TEST_F(WallOpeningsTest, TheWallListsItsWindowsAndDoors)
{
    // An opening of another wall is not listed.
    morvaine::Guid other;
    ASSERT_NE(AddWall(WallRecord({0.0, 5.0}, {6.0, 5.0}), &other), nullptr);
    AddHost(OpeningRecord(other, 1.0));

    morvaine::ElementVuveList windows;
    wall_->GetWindows(windows);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->GetGuid(), windows_[0]);
    EXPECT_EQ(windows[1]->GetGuid(), windows_[1]);
    // The links carry the wall's drawing, which is what lets them be read as elements later.
    EXPECT_EQ(windows[0]->GetDrawing(), &Plan());
    morvaine::ElementVuveList doors;
    wall_->GetDoors(doors);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->GetGuid(), door_);
    EXPECT_EQ(wall_->CountWindows(), 2u);
    EXPECT_EQ(wall_->CountDoors(), 1u);

    // A wall no drawing holds has none.
    Wall unplaced(WallRecord({0.0, 0.0}, {6.0, 0.0}), morvaine::ElementVuve());
    EXPECT_EQ(unplaced.CountWindows(), 0u);
}

TEST_F(WallOpeningsTest, MovingOpeningsMovesAndStoresEachOne)
{
    // Makes sure that the stored openings read back as joinery, without which a failed move would
    // say nothing about the wall.
    ASSERT_NE(Read<Window>(windows_[0]), nullptr);
    ASSERT_NE(Read<morvaine::Door>(door_), nullptr);
    EXPECT_TRUE(wall_->MoveOpenings(0.5));
    EXPECT_DOUBLE_EQ(HostPosition(windows_[0]), 1.5);
    EXPECT_DOUBLE_EQ(HostPosition(windows_[1]), 3.5);
    EXPECT_DOUBLE_EQ(HostPosition(door_), 5.5);
}

// A list of openings the host refuses to give is none of the wall's openings: those it lists move, the
// others stay, and the move fails; the next count asks the host again.
TEST_F(WallOpeningsTest, OpeningsTheHostWouldNotListStayAndTheMoveFails)
{
    // The refusal lasts for one call. The windows' list is the first to be asked for and is lost;
    // the doors' list comes after it and is given, so the door goes from 5.0 to 5.5.
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_FALSE(wall_->MoveOpenings(0.5));
    EXPECT_DOUBLE_EQ(HostPosition(windows_[0]), 1.0);
    EXPECT_DOUBLE_EQ(HostPosition(windows_[1]), 3.0);
    EXPECT_DOUBLE_EQ(HostPosition(door_), 5.5);
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    // The first count meets the refusal and gives 0; the second finds both windows, so an empty
    // answer is not kept.
    EXPECT_EQ(wall_->CountWindows(), 0u);
    EXPECT_EQ(wall_->CountWindows(), 2u);
}

// Windows read as an element of no joinery kind, as a kind registered over the framework's could make them.
std::unique_ptr<morvaine::Element> WindowAsNoJoinery(const API_Element& record, const morvaine::ElementVuve& link)
{
    if (record.header.typeID != acapi::kWindowType)
        return nullptr;
    // A ProxyElem keeps the record and the link but is no Joinery, so the wall finds the window
    // and has no way to move it along itself.
    return std::make_unique<morvaine::ProxyElem>(record, link);
}

TEST_F(WallOpeningsTest, AnOpeningThatCannotBeMovedLeavesTheOthersMovedAndFails)
{
    struct Case {
        const char* name;
        bool windowsRead;  // the windows come back as joinery
        bool lockFirstWindow;  // the host refuses to change the first window
        double firstWindow;
        double secondWindow;
    };
    // In the first case neither window can move; in the second the locked one stays at 1.0 while
    // the one after it still goes from 3.0 to 3.5.
    const Case cases[] = {
        {"windows that are no joinery", false, false, 1.0, 3.0},
        {"a window the host keeps as it is", true, true, 1.0, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The creators outlast a pass of the loop, so they are built afresh. As the case that
        // replaces the window's creator comes first, the second pass also leaves the framework's
        // own in place at the end.
        morvaine::ReleaseElementCreators();
        morvaine::RegisterBuiltInElementCreators();
        morvaine::RegisterModelElementCreators();
        if (!c.windowsRead)
            morvaine::RegisterElementCreator(morvaine::element_id(acapi::kWindowType, 0), &WindowAsNoJoinery, true);
        // Undoes the previous case in the host itself: the door has moved to 5.5 by then, and a
        // second move would add to that.
        for (const morvaine::Guid& opening : {windows_[0], windows_[1], door_}) {
            API_Element record = HostRecord(opening);
            record.window.wallPosition = opening == windows_[0] ? 1.0 : opening == windows_[1] ? 3.0 : 5.0;
            HostElement(opening).SetRecord(record);
            HostElement(opening).lockId = 0;
        }
        // Locked after the loop above, which clears the locks and has to write the starting
        // positions first.
        if (c.lockFirstWindow)
            HostElement(windows_[0]).lockId = 1;

        EXPECT_FALSE(wall_->MoveOpenings(0.5));
        EXPECT_DOUBLE_EQ(HostPosition(windows_[0]), c.firstWindow);
        EXPECT_DOUBLE_EQ(HostPosition(windows_[1]), c.secondWindow);
        // The door moves in both cases, so a window that fails does not stop the openings that
        // come after it.
        EXPECT_DOUBLE_EQ(HostPosition(door_), 5.5);
    }
}

}  // namespace
}  // namespace openingstest
