// The simulated host's view databases: the current database and the front window, the databases the
// module makes, changes and deletes, the lists of each kind, layouts, scale, zoom and pixels, the Guids
// the host gives what it makes, and the views in the project file.
#include "tests/support/HostFixture.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Layout.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests compare and print Guids as text; the buffer has one character more than the text for its
// terminator.
std::string Text(const GS::Guid& guid)
{
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

// The Guid the host's counter gives at step n, so that a test can name in advance what the next
// thing made will be called.
GS::Guid Nth(uint64_t n) { return sim::Guids::Nth(n); }

std::string FromField(const GS::UniChar* field)
{
    return GS::UniString(field).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// Writes the text into a field of the database record: a text that fills it has no terminator.
void ToField(GS::UniChar* field, const std::string& text)
{
    const GS::UniString unicode(text.c_str(), GS::kCharCodeUTF8);
    // Counted in UniChars, not in bytes of the UTF-8 text. The limit keeps the copy within the
    // field: 300 letters are cut to the field's length.
    const size_t used = std::min<size_t>(unicode.GetLength(), acapi::kDatabaseTextLength);
    std::memcpy(field, unicode.ToUStr(), used * sizeof(GS::UniChar));
    if (used < acapi::kDatabaseTextLength)
        field[used] = 0;
}

// The Guids of a handle the host made, freed.
std::vector<GS::Guid> TakeGuids(API_Guid** handle)
{
    std::vector<GS::Guid> guids;
    if (handle == nullptr)
        return guids;
    // A handle carries no element count, so the count comes from its size in bytes divided by the
    // size of one Guid.
    const auto count = static_cast<size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle))) / sizeof(API_Guid);
    guids.assign(*handle, *handle + count);
    // BMKillHandle takes the address of a handle variable, hence the local copy. The Guids were
    // copied out before, as the memory is gone after this.
    GSHandle owned = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&owned);
    return guids;
}

// The helpers come from two sides: Which, Info, List and New go through the module's calls, while
// Make reaches into the host directly. A test sets up its views with Make and then checks what the
// module is told about them.
class ViewDatabases : public testsupport::HostFixture {
protected:
    API_DatabaseInfo Which(uint32_t selector)
    {
        API_DatabaseInfo info{};
        EXPECT_EQ(ACAPI_Database(selector, &info), acapi::kNoError);
        return info;
    }
    GSErrCode Info(int32_t type, const GS::Guid& guid, API_DatabaseInfo& info)
    {
        // Starts from an empty record, so that the question carries nothing but type and Guid, and
        // what a test reads afterwards cannot stem from an earlier answer.
        info = API_DatabaseInfo{};
        info.typeID = type;
        info.databaseUnId = guid;
        return ACAPI_Database(acapi::kGetDatabaseInfo, &info);
    }
    std::vector<GS::Guid> List(uint32_t selector)
    {
        // The host makes the handle and leaves it to the caller; TakeGuids copies the Guids and
        // frees it. A null handle gives an empty list.
        API_Guid** guids = nullptr;
        EXPECT_EQ(ACAPI_Database(selector, &guids), acapi::kNoError);
        return TakeGuids(guids);
    }
    // Makes a view as the module does, so the host's rules apply: a layout needs the Guid of an
    // existing master layout, and kinds other than layouts and worksheets are refused.
    GS::Guid New(int32_t type, const std::string& name, const GS::Guid& master = {}, const std::string& ref = {})
    {
        API_DatabaseInfo info{};
        info.typeID = type;
        info.masterLayoutUnId = master;
        ToField(info.name, name);
        ToField(info.ref, ref);
        EXPECT_EQ(ACAPI_Database(acapi::kNewDatabase, &info), acapi::kNoError);
        return info.databaseUnId;
    }
    // Makes a view on the host's side, where the module's limits do not apply; this is how the
    // tests get sections, details, elevations and master layouts.
    sim::Database& Make(int32_t type, const std::string& name)
    {
        sim::Database* made = host_.Databases().Make(type, name);
        EXPECT_NE(made, nullptr);
        return *made;
    }
    std::string LastNotice() const { return host_.GetNotices().empty() ? "" : host_.GetNotices().back().text; }
};

TEST_F(ViewDatabases, ANewProjectHasTheFloorPlanInFrontAndThe3DWindow)
{
    for (uint32_t selector : {acapi::kGetCurrentDatabase, acapi::kGetFrontWindowDatabase}) {
        const API_DatabaseInfo info = Which(selector);
        EXPECT_EQ(info.typeID, acapi::kDatabaseFloorPlan);
        EXPECT_TRUE(info.databaseUnId.IsNull());
    }
    for (uint32_t selector :
         {acapi::kGetLayoutDatabases, acapi::kGetMasterLayoutDatabases, acapi::kGetDetailDatabases,
          acapi::kGetElevationDatabases, acapi::kGetInteriorElevationDatabases, acapi::kGetSectionDatabases,
          acapi::kGetWorksheetDatabases, acapi::kGetDocument3DDatabases})
        EXPECT_TRUE(List(selector).empty()) << sim::SelectorText(selector);
    API_DatabaseInfo info;
    // No view has the Guid Nth(7). The call succeeds all the same and answers with a null Guid, so
    // the type alone decides here.
    ASSERT_EQ(Info(acapi::kDatabase3D, Nth(7), info), acapi::kNoError) << "the 3D window is named by its type";
    EXPECT_EQ(FromField(info.name), "3D Window");
    EXPECT_TRUE(info.databaseUnId.IsNull());
}

// What the host makes gets the counter's Guids, passing over those in use, and a project opened again
// goes on counting where it stopped.
TEST_F(ViewDatabases, TheHostsGuidsComeFromTheProjectsCounter)
{
    // The counter fills the last digits of a fixed pattern, in upper-case hexadecimal: step 0xAB
    // ends in AB.
    EXPECT_EQ(Text(Nth(1)), "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(Text(Nth(0xAB)), "00000000-0000-4000-8000-0000000000AB");
    EXPECT_EQ(Make(acapi::kDatabaseSection, "A").guid, Nth(1));
    // An element takes the second Guid by hand before the counter gets there. The next thing
    // placed has to skip it and get the third, and the worksheet then gets the fourth.
    sim::Element taken;
    taken.guid = Text(Nth(2));
    ASSERT_NE(host_.Elements().Add(taken), nullptr);
    sim::Element placed;
    ASSERT_EQ(host_.Elements().Place(placed), acapi::kNoError);
    EXPECT_EQ(placed.guid, Text(Nth(3)));
    EXPECT_EQ(New(acapi::kDatabaseWorksheet, "W"), Nth(4));

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Counted.pln"), acapi::kNoError);
    host_.Project().New();
    // The counter belongs to the project, so a new one starts at 1 again although the saved
    // project has reached 4.
    EXPECT_EQ(Make(acapi::kDatabaseDetail, "new project").guid, Nth(1));
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Counted.pln"), acapi::kNoError);
    // The file was saved after the fourth Guid, so the count goes on with 5 and not with the 2
    // that the project in between would have reached.
    EXPECT_EQ(Make(acapi::kDatabaseDetail, "D").guid, Nth(5));
}

TEST_F(ViewDatabases, TheModuleMakesLayoutsAndWorksheetsWithTheirNames)
{
    const GS::Guid master = Make(acapi::kDatabaseMasterLayout, "Master").guid;
    const GS::Guid layout = New(acapi::kDatabaseLayout, "Sheet", master);
    // 300 letters are more than the field holds; the notice and the record below both show 255 of
    // them.
    const GS::Guid worksheet = New(acapi::kDatabaseWorksheet, std::string(300, 'w'), {}, "W-01");
    EXPECT_EQ(LastNotice(), "made worksheet " + Text(worksheet) + " \"" + std::string(255, 'w') + "\"");

    API_DatabaseInfo info;
    ASSERT_EQ(Info(acapi::kDatabaseLayout, layout, info), acapi::kNoError);
    EXPECT_EQ(FromField(info.name), "Sheet");
    EXPECT_EQ(info.masterLayoutUnId, master);
    ASSERT_EQ(Info(acapi::kDatabaseNone, worksheet, info), acapi::kNoError) << "type 0 names it by its Guid";
    EXPECT_EQ(info.typeID, acapi::kDatabaseWorksheet);
    EXPECT_EQ(FromField(info.name), std::string(255, 'w')) << "a name is cut to the field";
    EXPECT_EQ(FromField(info.ref), "W-01");
    // The title is the reference, a space and the name, cut to 255 characters as a whole: "W-01 "
    // takes 5 and leaves room for 250 of the letters.
    EXPECT_EQ(FromField(info.title), ("W-01 " + std::string(255, 'w')).substr(0, 255));
    EXPECT_EQ(List(acapi::kGetLayoutDatabases), std::vector<GS::Guid>{layout});
    EXPECT_EQ(List(acapi::kGetMasterLayoutDatabases), std::vector<GS::Guid>{master});

    // Only layouts (under a master layout the project has) and worksheets are made.
    struct Row {
        // The name serves as the trace text, so that a failure in the loop tells which row it came
        // from.
        const char* name;
        int32_t type;
        GS::Guid master;
    };
    for (const Row& row : {Row{"section", acapi::kDatabaseSection, {}},
                           Row{"master layout", acapi::kDatabaseMasterLayout, {}},
                           Row{"unknown master", acapi::kDatabaseLayout, Nth(99)},
                           Row{"a worksheet as master", acapi::kDatabaseLayout, worksheet}}) {
        SCOPED_TRACE(row.name);
        API_DatabaseInfo refused{};
        refused.typeID = row.type;
        refused.masterLayoutUnId = row.master;
        EXPECT_EQ(ACAPI_Database(acapi::kNewDatabase, &refused), acapi::kErrBadParameter);
    }
    // The floor plan and the 3D window are there from the start; with the master layout, the
    // layout and the worksheet that makes five, so the refused requests have left nothing behind.
    EXPECT_EQ(host_.Databases().GetAll().size(), 5u);
}

TEST_F(ViewDatabases, TheModuleRenamesAViewByItsGuid)
{
    const GS::Guid section = Make(acapi::kDatabaseSection, "A").guid;
    API_DatabaseInfo info;
    ASSERT_EQ(Info(acapi::kDatabaseNone, section, info), acapi::kNoError);
    ToField(info.name, "B");
    ToField(info.ref, "S-2");
    // With type 0 the Guid alone finds the view, as in the query above. The record was read first
    // so that its other fields go back unchanged.
    info.typeID = acapi::kDatabaseNone;
    ASSERT_EQ(ACAPI_Database(acapi::kModifyDatabaseInfo, &info), acapi::kNoError);
    EXPECT_EQ(host_.Databases().FindByGuid(section)->name, "B");
    EXPECT_EQ(host_.Databases().FindByGuid(section)->reference, "S-2");

    // The floor plan has no name of its own, and a view is named by its own type.
    API_DatabaseInfo plan{};
    plan.typeID = acapi::kDatabaseFloorPlan;
    EXPECT_EQ(ACAPI_Database(acapi::kModifyDatabaseInfo, &plan), acapi::kErrBadParameter);
    // The Guid still belongs to the section, but the record now calls it a detail, and such a
    // mismatch is refused instead of being settled by the Guid.
    info.typeID = acapi::kDatabaseDetail;
    EXPECT_EQ(ACAPI_Database(acapi::kModifyDatabaseInfo, &info), acapi::kErrBadParameter);
}

TEST_F(ViewDatabases, TheCurrentDatabaseAndTheFrontWindowChangeApart)
{
    const GS::Guid section = Make(acapi::kDatabaseSection, "A").guid;
    const GS::Guid worksheet = Make(acapi::kDatabaseWorksheet, "W").guid;

    API_DatabaseInfo change{};
    change.typeID = acapi::kDatabaseSection;
    change.databaseUnId = section;
    // Changes just the database the module works on; the floor plan stays in front, as the check
    // of the front window shows.
    ASSERT_EQ(ACAPI_Database(acapi::kChangeCurrentDatabase, &change), acapi::kNoError);
    EXPECT_EQ(LastNotice(), "current database: section " + Text(section) + " \"A\"");
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).databaseUnId, section);
    EXPECT_EQ(Which(acapi::kGetFrontWindowDatabase).typeID, acapi::kDatabaseFloorPlan) << "the window stays";

    API_WindowInfo window{};
    window.typeID = acapi::kDatabaseWorksheet;
    window.databaseUnId = worksheet;
    // Changing the window moves both: the worksheet comes to the front and becomes the current
    // database too, replacing the section chosen above.
    ASSERT_EQ(ACAPI_Automate(acapi::kChangeWindow, &window), acapi::kNoError);
    EXPECT_EQ(Which(acapi::kGetFrontWindowDatabase).databaseUnId, worksheet);
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).databaseUnId, worksheet);

    // A database the project lacks, or named by another type, is refused and changes nothing.
    for (auto [type, guid] : {std::pair{acapi::kDatabaseSection, Nth(50)}, std::pair{acapi::kDatabaseDetail, section},
                              std::pair{acapi::kDatabaseSection, GS::Guid()}}) {
        // The three rows are a Guid nobody has, a section named as a detail, and a section with a
        // null Guid. Both calls have to refuse each of them, or the final check would no longer
        // find the worksheet.
        change.typeID = type;
        change.databaseUnId = guid;
        EXPECT_EQ(ACAPI_Database(acapi::kChangeCurrentDatabase, &change), acapi::kErrBadParameter);
        window.typeID = type;
        window.databaseUnId = guid;
        EXPECT_EQ(ACAPI_Automate(acapi::kChangeWindow, &window), acapi::kErrBadParameter);
    }
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).databaseUnId, worksheet);

    // The floor plan and the 3D window need no Guid; a layout's Guid goes with type 5 or 9.
    change = API_DatabaseInfo{};
    change.typeID = acapi::kDatabase3D;
    ASSERT_EQ(ACAPI_Database(acapi::kChangeCurrentDatabase, &change), acapi::kNoError);
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).typeID, acapi::kDatabase3D);
    const GS::Guid master = Make(acapi::kDatabaseMasterLayout, "M").guid;
    change.typeID = acapi::kDatabaseLayout;
    // The Guid is the master layout's while the type says layout. The pair is accepted, and the
    // answer gives the view's own type, not the one asked with.
    change.databaseUnId = master;
    ASSERT_EQ(ACAPI_Database(acapi::kChangeCurrentDatabase, &change), acapi::kNoError);
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).typeID, acapi::kDatabaseMasterLayout);
}

TEST_F(ViewDatabases, DeletingAViewDeletesItsElements)
{
    sim::Database& section = Make(acapi::kDatabaseSection, "A");
    // The Guid is copied because the reference to the section must not be used once the view is
    // deleted, while the checks below still need to name it.
    const GS::Guid guid = section.guid;
    sim::Element inside;
    inside.database = guid;
    // This element names no view, so its database Guid is not the section's and it has to outlive
    // the deletion; the other one, placed inside the section, goes with it.
    sim::Element* kept = host_.Elements().Add(sim::Element{});
    ASSERT_NE(host_.Elements().Add(inside), nullptr);
    // With the section both current and in front, its deletion has to find a replacement for the
    // two roles at once.
    host_.Databases().BringToFront(section);

    API_DatabaseInfo info{};
    info.typeID = acapi::kDatabaseSection;
    info.databaseUnId = guid;
    ASSERT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kNoError);
    EXPECT_EQ(LastNotice(), "deleted section " + Text(guid) + " \"A\"");
    EXPECT_EQ(host_.Databases().FindByGuid(guid), nullptr);
    EXPECT_EQ(host_.Elements().GetAll(), std::vector<sim::Element*>{kept});
    EXPECT_EQ(Which(acapi::kGetCurrentDatabase).typeID, acapi::kDatabaseFloorPlan) << "the floor plan takes its place";
    EXPECT_EQ(Which(acapi::kGetFrontWindowDatabase).typeID, acapi::kDatabaseFloorPlan);
    EXPECT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kErrBadParameter) << "it is gone";

    // The floor plan stays, and so does a master layout that a layout uses.
    info = API_DatabaseInfo{};
    info.typeID = acapi::kDatabaseFloorPlan;
    EXPECT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kErrBadParameter);
    const GS::Guid master = Make(acapi::kDatabaseMasterLayout, "M").guid;
    const GS::Guid layout = New(acapi::kDatabaseLayout, "L", master);
    // The order matters: the master layout is refused while the layout uses it, and the same
    // request succeeds once the layout has been deleted.
    info.typeID = acapi::kDatabaseMasterLayout;
    info.databaseUnId = master;
    EXPECT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kErrBadParameter);
    info.typeID = acapi::kDatabaseLayout;
    info.databaseUnId = layout;
    ASSERT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kNoError);
    info.databaseUnId = master;
    EXPECT_EQ(ACAPI_Database(acapi::kDeleteDatabase, &info), acapi::kNoError);
}

// Each kind is listed in the host's order, which a test may set.
TEST_F(ViewDatabases, AListHoldsItsKindInTheHostsOrder)
{
    const GS::Guid first = Make(acapi::kDatabaseSection, "1").guid;
    Make(acapi::kDatabaseElevation, "E");
    const GS::Guid second = Make(acapi::kDatabaseSection, "2").guid;
    const GS::Guid third = Make(acapi::kDatabaseSection, "3").guid;
    EXPECT_EQ(List(acapi::kGetSectionDatabases), (std::vector<GS::Guid>{first, second, third}));
    // The reference is to the host's own list, so reordering it changes the order in which the
    // views are listed to the module.
    auto& all = host_.Databases().GetAll();
    // The two views every project has come first, so the indexes run first section 2, elevation 3,
    // second section 4, third section 5. Swapping 2 and 5 turns the sections round and leaves the
    // second in the middle.
    std::swap(all[2], all[5]);
    EXPECT_EQ(List(acapi::kGetSectionDatabases), (std::vector<GS::Guid>{third, second, first}));
    EXPECT_EQ(ACAPI_Database(acapi::kGetSectionDatabases), acapi::kErrBadParameter) << "no place for the handle";
}

TEST_F(ViewDatabases, ALayoutsRecordHoldsItsNumberAndCustomData)
{
    const GS::Guid master = Make(acapi::kDatabaseMasterLayout, "Master").guid;
    const GS::Guid first = New(acapi::kDatabaseLayout, "First", master);
    const GS::Guid second = New(acapi::kDatabaseLayout, "Second", master);

    API_LayoutInfo info{};
    // The call takes its arguments as pointers to data that is not const, hence the cast; the Guid
    // serves as input to say which layout is meant.
    ASSERT_EQ(ACAPI_Environment(acapi::kGetLayoutInfo, &info, const_cast<GS::Guid*>(&second)), acapi::kNoError);
    // The host allocates the table of custom data and the caller has to delete it, even when it is
    // empty; the unique_ptr does so also when an assertion ends the test early.
    std::unique_ptr<GS::HashTable<API_Guid, GS::UniString>> data(info.customData);
    EXPECT_STREQ(info.layoutName, "Second");
    EXPECT_STREQ(info.layoutNumber, "2") << "counted in the host's order without a number of its own";
    EXPECT_FALSE(info.customLayoutNumbering);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->IsEmpty());

    std::strcpy(info.layoutName, "Renamed");
    std::strcpy(info.layoutNumber, "A-101");
    info.customLayoutNumbering = true;
    // data and info.customData point to the same table, so the entry put in here travels with the
    // record in the change below.
    data->Put(Nth(40), GS::UniString("revision B"));
    ASSERT_EQ(ACAPI_Environment(acapi::kChangeLayoutInfo, &info, const_cast<GS::Guid*>(&second)), acapi::kNoError);
    // The table is deleted before the layout is read again, so the entry found later must come
    // from a copy the host made during the change.
    data.reset();

    API_LayoutInfo read{};
    ASSERT_EQ(ACAPI_Environment(acapi::kGetLayoutInfo, &read, const_cast<GS::Guid*>(&second)), acapi::kNoError);
    // The second read brings another table, which passes to the same owner.
    data.reset(read.customData);
    EXPECT_STREQ(read.layoutName, "Renamed");
    EXPECT_STREQ(read.layoutNumber, "A-101");
    EXPECT_TRUE(read.customLayoutNumbering);
    ASSERT_NE(data->GetPtr(Nth(40)), nullptr);
    EXPECT_EQ(*data->GetPtr(Nth(40)), GS::UniString("revision B"));
    API_DatabaseInfo named;
    ASSERT_EQ(Info(acapi::kDatabaseLayout, second, named), acapi::kNoError);
    EXPECT_EQ(FromField(named.name), "Renamed") << "a layout's name is its database's";

    API_LayoutInfo none{};
    EXPECT_EQ(ACAPI_Environment(acapi::kGetLayoutInfo, &none, const_cast<GS::Guid*>(&master)), acapi::kNoError);
    // The record is used again for the next query, which overwrites the pointer, so the table has
    // to be deleted first.
    delete none.customData;
    EXPECT_STREQ(none.layoutNumber, "") << "a master layout is not counted";
    EXPECT_EQ(ACAPI_Environment(acapi::kGetLayoutInfo, &none, const_cast<GS::Guid*>(&first)), acapi::kNoError);
    delete none.customData;
    const GS::Guid plan;
    EXPECT_EQ(ACAPI_Environment(acapi::kGetLayoutInfo, &none, const_cast<GS::Guid*>(&plan)), acapi::kErrBadParameter);
}

TEST_F(ViewDatabases, ScaleZoomAndPixelsAreTheCurrentWindows)
{
    sim::Database& section = Make(acapi::kDatabaseSection, "A");
    // Half a unit of length for each pixel: column 100 comes out at x = 50 further down.
    section.pixelSize = 0.5;
    section.extent = API_Box{0.0, 0.0, 40.0, 20.0};
    double scale = 0.0;
    // The floor plan is still the current database here, so this is its scale; the section's comes
    // into play once it is made current.
    ASSERT_EQ(ACAPI_Database(acapi::kGetDrawingScale, &scale), acapi::kNoError);
    EXPECT_EQ(scale, 100.0);

    host_.Databases().MakeCurrent(section);
    API_Point pixel{};
    // 6553600 is 100 times 65536, so the upper 16 bits hold 100 and the lower 16 hold 0. Copied
    // byte for byte on a little-endian machine, the 100 lands in h, the second half of the point.
    const int32_t packed = 6553600;
    std::memcpy(&pixel, &packed, sizeof pixel);
    API_Coord coord{};
    ASSERT_EQ(ACAPI_Database(acapi::kPixelToCoord, &pixel, &coord), acapi::kNoError);
    EXPECT_EQ(pixel.h, 100) << "the 32-bit value 6553600 is the pixel of column 100";
    EXPECT_EQ(coord.x, 50.0);
    EXPECT_EQ(coord.y, 0.0);

    double doubled = 200.0;
    // With the paper size kept, a larger scale number makes the same window cover more of the
    // model, so the zoom box has to grow.
    bool keepPaper = true;
    ASSERT_EQ(ACAPI_Database(acapi::kChangeDrawingScale, &doubled, &keepPaper), acapi::kNoError);
    API_Box box{};
    ASSERT_EQ(ACAPI_Database(acapi::kGetZoomBox, &box), acapi::kNoError);
    EXPECT_EQ(box.xMin, -20.0) << "the window keeps its size on paper";
    EXPECT_EQ(box.yMax, 20.0);
    // The scale belongs to the current database, so the floor plan must still have its own after
    // the section's has changed.
    EXPECT_EQ(host_.Databases().GetPlan().scale, 100.0);
    for (double wrong : {0.0, -1.0}) {
        EXPECT_EQ(ACAPI_Database(acapi::kChangeDrawingScale, &wrong, &keepPaper), acapi::kErrBadParameter);
    }

    const API_Box wanted{1.0, 2.0, 3.0, 4.0};
    // Remembers how many notices there are, so that the comparison below sees those of the next
    // three calls and nothing earlier.
    const size_t noticed = host_.GetNotices().size();
    ASSERT_EQ(ACAPI_Automate(acapi::kZoom, const_cast<API_Box*>(&wanted)), acapi::kNoError);
    // Called without a box, which falls back to the extent set above, (0, 0) to (40, 20). The box
    // given just before becomes the one to go back to.
    ASSERT_EQ(ACAPI_Automate(acapi::kZoom), acapi::kNoError);
    ASSERT_EQ(ACAPI_Database(acapi::kRebuildDatabase), acapi::kNoError);
    // A transcript tells what the window shows and what was rebuilt.
    const std::string view = sim::Databases::Describe(section);
    EXPECT_EQ(Notices(noticed), (std::vector<std::string>{"the window of " + view + " shows (1, 2) to (3, 4)",
                                                          "the window of " + view + " shows (0, 0) to (40, 20)",
                                                          "rebuilt " + view}));
    ASSERT_EQ(ACAPI_Database(acapi::kGetZoomBox, &box), acapi::kNoError);
    EXPECT_EQ(box.xMax, 40.0) << "without a box the window shows the database's extent";
    // Returns to the box shown before the last zoom, (1, 2) to (3, 4), so xMin is 1 again.
    ASSERT_EQ(ACAPI_Automate(acapi::kZoomBack), acapi::kNoError);
    ASSERT_EQ(ACAPI_Database(acapi::kGetZoomBox, &box), acapi::kNoError);
    EXPECT_EQ(box.xMin, 1.0);
    // The extent is kept apart from the zoom: it still reaches to y = 20 while the window ends at
    // 4.
    ASSERT_EQ(ACAPI_Database(acapi::kGetExtent, &box), acapi::kNoError);
    EXPECT_EQ(box.yMax, 20.0);
}

// The project file keeps every view with its names, layout record, scale and zoom; an element keeps its
// view.
TEST_F(ViewDatabases, TheProjectFileKeepsTheViews)
{
    // The reference is used again after the next Make, so the test relies on the host keeping a
    // view in place while others are added.
    sim::Database& master = Make(acapi::kDatabaseMasterLayout, "Master");
    sim::Database& layout = Make(acapi::kDatabaseLayout, "Sheet");
    layout.masterLayout = master.guid;
    layout.layoutNumber = "A-1";
    layout.customNumber = true;
    // The two bytes at the end are one accented letter in UTF-8, which shows that text beyond
    // ASCII survives the way through the file.
    layout.customData[Nth(30)] = "Rev. \xC3\xA9";
    layout.scale = 50.0;
    sim::Database& worksheet = Make(acapi::kDatabaseWorksheet, "W");
    worksheet.reference = "W-01";
    worksheet.zoomBox = API_Box{1.0, 2.0, 3.0, 4.0};
    sim::Element inside;
    inside.database = worksheet.guid;
    ASSERT_NE(host_.Elements().Add(inside), nullptr);
    host_.Databases().BringToFront(worksheet);
    // A snapshot of all views as JSON. Comparing it with a second one after reopening covers the
    // fields that are not checked one by one below.
    const nlohmann::json saved = host_.Databases().Save();

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Views.pln"), acapi::kNoError);
    host_.Project().New();
    // Just the floor plan and the 3D window are left, so what is found after opening has to come
    // from the file and not from the old state.
    EXPECT_EQ(host_.Databases().GetAll().size(), 2u);
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Views.pln"), acapi::kNoError);
    EXPECT_EQ(host_.Databases().Save(), saved);
    // The view is looked up again by type and name, as the references from before belong to views
    // the new project has replaced.
    const sim::Database* read = host_.Databases().FindByName(acapi::kDatabaseLayout, "Sheet");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->customData.at(Nth(30)), "Rev. \xC3\xA9");
    // The worksheet was the third view made and so has the third Guid; its element has to be found
    // under it after reading.
    EXPECT_EQ(host_.Elements().GetIn(Nth(3)).size(), 1u);
    // The worksheet was in front when the project was saved, so this also shows that the front
    // window is not restored from the file.
    EXPECT_EQ(&host_.Databases().GetFront(), &host_.Databases().GetPlan()) << "a project opens on its floor plan";

    // A section of views that the host cannot take leaves the project as it was.
    for (const char* views : {R"([{"type": 2, "name": "no Guid"}])", R"([{"type": 6, "guid": "00000000-0000-4000-8000-000000000001"}])",
                              R"([{"type": 2, "guid": "00000000-0000-4000-8000-000000000001"},
                                  {"type": 3, "guid": "00000000-0000-4000-8000-000000000001"}])"}) {
        // The cases are a view without a Guid, a view of type 6, and two views sharing one Guid;
        // the trace shows the JSON of the one that fails.
        SCOPED_TRACE(views);
        EXPECT_ANY_THROW(host_.Databases().Load(nlohmann::json::parse(views)));
    }
}

}  // namespace
