// The library: its folders, registering files as parts, finding parts by name, the kinds of part
// sources, and the hooks through which the runtime reaches it.
#include "framework/library/Library.h"

#include "tests/library/LibraryTesting.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentSourceCreators.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/MacroSource.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/PictureSource.h"
#include "framework/library/PropertySource.h"
#include "framework/library/WindowSource.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/foundation/DataFile.h"
#include "standin/sim/Library.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::ComponentSource;
using morvaine::ComponentVuve;
using morvaine::DataFile;
using morvaine::Library;
using morvaine::String;
using sim::Family;

// Fills a simulated host with folders, files and parts, calls the library, and compares its
// answers and often the number of host calls they took. The fixture starts the framework before a
// test and stops it afterwards, so TheLibrary() is the project's own library; some tests build a
// separate Library instead, to begin with no cached folders. Lookups turn a name, identifier or
// number into an index, which a ComponentVuve carries with a type and a library, and GetSource has
// a creator for that type build the source. Indexes start at 1 and follow the order of AddPart,
// with 0 for no part, so reordering the parts a test adds changes the numbers it expects.
class Libraries : public librarytest::LibraryFixture {};

TEST_F(Libraries, TheEmbeddedFolderIsTheOneTheHostNames)
{
    // Making a folder on the drive and listing it at the host are separate steps. Three entries
    // are listed below, and the two that are folders on the drive are counted.
    MakeFolder("C:\\Libraries\\Shared\\");
    MakeFolder("C:\\Project Library\\");
    MakeFile("C:\\Libraries\\not a folder.lcf");
    host_.Library().AddFolder("C:\\Libraries\\not a folder.lcf");
    host_.Library().AddFolder("C:\\Libraries\\Shared");
    host_.Library().AddFolder("C:\\Project Library", true);

    Library library;
    EXPECT_EQ(library.GetFolderList().size(), 2u);  // a file in the list is no folder of the library
    std::unique_ptr<morvaine::Directory> embedded = library.GetEmbeddedLibraryFolder();
    ASSERT_NE(embedded, nullptr);
    // The entry was listed without a closing backslash, and the Directory made from it ends in
    // one.
    EXPECT_EQ(embedded->GetPath(), "C:\\Project Library\\");
    // Two questions were put to the library but the host was asked once: the first filled the
    // cache and the second was answered from it.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 1u);
    // With the cache gone the same question has to reach the host again, which takes the total
    // from 1 to 2.
    library.ClearCache();
    library.GetEmbeddedLibraryFolder();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 2u);
}

TEST_F(Libraries, TheProjectsLibraryIsOneOfItsDatabasesAndDropsItsFoldersAtEachReset)
{
    MakeFolder("C:\\Shared\\");
    host_.Library().AddFolder("C:\\Shared");
    // A cast to a reference throws when the type does not fit, so a project of another class ends
    // the test here.
    morvaine::Project& project = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    ASSERT_EQ(project.GetLibrary(), &TheLibrary());
    EXPECT_EQ(TheLibrary().GetTypeName(), "Library");
    EXPECT_EQ(project.GetPlan()->GetLibrary(), &TheLibrary());
    // This call reads the list from the host; the next one is served from the cache, so the total
    // stays at 1.
    EXPECT_EQ(TheLibrary().GetFolderList().size(), 1u);
    TheLibrary().GetFolderList();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 1u);
    // The reset empties the folder cache but keeps the Library object, so pointers to it stay good
    // while its folder entries do not.
    morvaine::HostEnvironment::Get().Reset();
    EXPECT_EQ(&TheLibrary(), project.GetLibrary()) << "the library outlives the reset";
    TheLibrary().GetFolderList();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 2u);
}

// The library's own folder list handed back to it: the folders are read before the list goes with the
// cache.
TEST_F(Libraries, ItsOwnFoldersHandedBackAreReadBeforeTheListIsDropped)
{
    MakeFolder("C:\\Shared\\");
    MakeFolder("C:\\Other\\");
    host_.Library().AddFolder("C:\\Shared");
    host_.Library().AddFolder("C:\\Other");
    Library& library = TheLibrary();
    ASSERT_EQ(library.GetFolderList().size(), 2u);
    // The argument is a list the library itself holds, so dropping it before its paths are read
    // would leave the call working on entries that are gone.
    ASSERT_TRUE(library.SetLibraryFolders(library.GetFolderList()));
    // The host gets the paths in list order and without the closing backslash, while the Directory
    // objects read back below carry one.
    EXPECT_EQ(host_.Library().GetFolders(), (std::vector<std::string>{"C:\\Shared", "C:\\Other"}));
    ASSERT_EQ(library.GetFolderList().size(), 2u);
    EXPECT_EQ(library.GetFolderList()[0]->GetPath(), "C:\\Shared\\");
    EXPECT_EQ(library.GetFolderList()[1]->GetPath(), "C:\\Other\\");

    // The list holds its entries under a base type, hence the cast. The pointer still refers to
    // the library's own entry, so it must not be used once the list has been dropped.
    const auto* first = dynamic_cast<const morvaine::Directory*>(library.GetFolderList()[0]);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(library.AddLibraryFolder(*first));
    EXPECT_EQ(host_.Library().GetFolders(), (std::vector<std::string>{"C:\\Shared", "C:\\Other"}))
        << "a folder the list holds already is not added twice";
    // The repeated folder is not filtered out before the host call: one kAddLibrary call is
    // counted, and yet the host's list keeps its two entries.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kAddLibrary), 1u);
    EXPECT_EQ(host_.GetLog().back().detail, "C:\\Shared");
}

TEST_F(Libraries, AnEmbeddedLibraryThatIsNoFolderGivesNone)
{
    MakeFile("C:\\embedded.lcf");
    // The entry is flagged as embedded and exists on the drive, but as a file, so the flag alone
    // is not enough to give a folder.
    host_.Library().AddFolder("C:\\embedded.lcf", true);
    Library library;
    EXPECT_EQ(library.GetEmbeddedLibraryFolder(), nullptr);
    // A new library has no cached list, so its question must go to the host and meet the failure
    // prepared below. A failed call gives null, just as an unsuitable entry does.
    Library none;
    host_.FailCall(Family::Environment, acapi::kGetLibraries, acapi::kErrGeneral);
    EXPECT_EQ(none.GetEmbeddedLibraryFolder(), nullptr);
}

TEST_F(Libraries, ARegisteredFileBecomesAPartOfItsKind)
{
    MakeFolder("C:\\Images\\");
    DataFile picture = MakeFile("C:\\Images\\zoom.bmp");
    // The first argument is the part type and picks the class of the source: 11 gives a
    // PictureSource, 10 further down a MacroSource, and 12 nothing.
    std::unique_ptr<ComponentSource> source = TheLibrary().RegisterFile(11, picture, acapi::FourCC("GSAC"));
    ASSERT_NE(dynamic_cast<morvaine::PictureSource*>(source.get()), nullptr);
    // Registering drops the extension for the name and keeps it for the file name: "zoom.bmp"
    // gives "zoom" and "zoom.bmp".
    EXPECT_EQ(source->GetName(), "zoom");
    EXPECT_EQ(source->GetFileName(), "zoom.bmp");
    EXPECT_EQ(source->GetPartIndex(), 1);
    EXPECT_TRUE(source->IsValid());
    std::unique_ptr<DataFile> opened = source->OpenFile();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPath(), "C:\\Images\\zoom.bmp");
    // Clone returns a raw pointer that the caller must own, hence the unique_ptr. The copy opens
    // the file too, so it carries the location along.
    std::unique_ptr<ComponentSource> copy(source->Clone());
    EXPECT_NE(copy->OpenFile(), nullptr);

    DataFile macro = MakeFile("C:\\Images\\refresh.gdl");
    // The returned source is a temporary that lives until this statement ends; its pointer may be
    // tested here but not kept.
    EXPECT_NE(dynamic_cast<morvaine::MacroSource*>(TheLibrary().RegisterFile(10, macro, 0).get()), nullptr);
    // A kind no creator makes gives no source.
    EXPECT_EQ(TheLibrary().RegisterFile(12, MakeFile("C:\\Images\\other.gdl"), 0), nullptr);

    // Earlier registrations have already raised the count, so it is saved first. A file that is
    // not on the drive is then refused without a host call, which leaves the count as it was.
    const size_t registrations = host_.CountCalls(Family::LibPart, acapi::kRegisterLibPart);
    EXPECT_EQ(TheLibrary().RegisterFile(11, DataFile(String("C:\\Images\\none.bmp"), 3, false), 0), nullptr);
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kRegisterLibPart), registrations);
    // This time the file exists and the host itself refuses; the caller sees the same null as for
    // a missing file.
    host_.FailCall(Family::LibPart, acapi::kRegisterLibPart, acapi::kErrGeneral);
    EXPECT_EQ(TheLibrary().RegisterFile(11, picture, 0), nullptr);
}

TEST_F(Libraries, APartIsFoundByItsNameOrItsFileName)
{
    // The name "Chair" and the file name "Chair Seat.gsm" differ, so a hit shows which of the two
    // was matched.
    sim::LibraryPart object;
    object.type = 4;
    object.name = "Chair";
    object.fileName = "Chair Seat.gsm";
    object.path = "C:\\Library\\Chair Seat.gsm";
    host_.Library().AddPart(object);
    // The same record is changed and added again as part 2. Part 1 is still found as "Chair"
    // below, so later changes to the record do not reach a part already added.
    object.name = "Table";
    object.fileName = "Table.gsm";
    host_.Library().AddPart(object);

    ComponentVuve byName("Chair", 4, nullptr);
    EXPECT_EQ(byName.GetIndex(), 1);
    EXPECT_EQ(byName.GetLibrary(), &TheLibrary());
    // No part has type 9, so the search goes on without regard to type, and the link takes the
    // type of the part it found, 4, in place of the 9 it was given.
    ComponentVuve anyType("Table", 9, nullptr);
    EXPECT_EQ(anyType.GetIndex(), 2);
    EXPECT_EQ(anyType.GetType(), 4);
    // The file name is matched without its extension: "Chair Seat" finds "Chair Seat.gsm".
    ComponentVuve byFile("Chair Seat", 4, nullptr);
    EXPECT_EQ(byFile.GetIndex(), 1);
    // A name that finds nothing leaves the link invalid but with the type it was asked for, 3.
    ComponentVuve missing("Sofa", 3, nullptr);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetType(), 3);

    // Links of the same part in two libraries are different links.
    Library other;
    EXPECT_FALSE(ComponentVuve(1, 4, &other) == byName);
    EXPECT_TRUE(ComponentVuve(1, 4, &TheLibrary()) == byName);
    // A null library is replaced by the project's when a name is looked up, as for byName above;
    // with index 0 it stays null.
    EXPECT_EQ(ComponentVuve(0, 4, nullptr).GetLibrary(), nullptr);
}

TEST_F(Libraries, APartDescendingFromAHostTemplateTakesItsKind)
{
    const char* door = "{11E85B84-8DD1-491B-A2FE-337454A91545}-{9CD857B9-18A7-4F56-80E4-3E80CF98C51C}";
    const char* own = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}-{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
    // The child comes first and its parent second, each as a single GUID, the first half of the
    // identifier pairs above. If either text is changed, the pair it belongs to must change with
    // it.
    host_.Library().AddSubtype("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", "{11E85B84-8DD1-491B-A2FE-337454A91545}");
    // The type passed in, 4, is what comes back when no template matches. Here the parent link
    // leads from the part to the door template, and the result is 3.
    EXPECT_EQ(Library::GetSubtypeCode(own, 4), 3);
    EXPECT_EQ(Library::GetSubtypeCode(door, 4), 3);
    EXPECT_EQ(Library::GetSubtypeCode("{00000000-0000-0000-0000-000000000001}", 4), 4);
    EXPECT_EQ(Library::GetSubtypeCode("", 10), 10);
}

// The creators live from the framework's start to its stop; the add-on's own are asked first.
TEST_F(Libraries, TheSourceRegistriesFollowTheFramework)
{
    sim::LibraryPart macro;
    macro.type = 10;
    macro.name = "Macro";
    macro.path = "C:\\m.gdl";
    host_.Library().AddPart(macro);
    EXPECT_NE(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)), nullptr);
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(0, 0, nullptr)), nullptr);
    // The host holds one part, so index 5 cannot be read and no source is made.
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(5, 10, nullptr)), nullptr);

    // Registering adds to the creators of type 10 rather than changing the part: the same link
    // gave a source before, and now gives a PictureSource.
    morvaine::RegisterComponentSourceCreator(
        10, [](const API_LibPart& record, const ComponentVuve& link) -> std::unique_ptr<ComponentSource> {
            // The lambda states its return type so that a unique_ptr to PictureSource can convert
            // to one of the base class.
            return std::make_unique<morvaine::PictureSource>(record, link);
        });
    EXPECT_NE(dynamic_cast<morvaine::PictureSource*>(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)).get()),
              nullptr);

    // Stopping drops the built-in creators along with the added one. The part is still at the
    // host, but nothing is left to make a source from it.
    morvaine::TerminateFramework();
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)), nullptr);
    // A new start brings back the built-in creators alone, so the part is a MacroSource again, and
    // an added creator must be registered after each start. It also leaves the framework running
    // for TearDown to stop.
    ASSERT_EQ(morvaine::InitializeFramework(), 0);
    EXPECT_NE(dynamic_cast<morvaine::MacroSource*>(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)).get()),
              nullptr);
}

TEST_F(Libraries, TheRuntimeOpensAPartsFileByName)
{
    MakeFolder("C:\\Library\\");
    MakeFile("C:\\Library\\settings.xml");
    sim::LibraryPart part;
    part.type = 10;
    part.name = "Product Library Configuration";
    part.path = "C:\\Library\\settings.xml";
    host_.Library().AddPart(part);
    // The part's name and its file's name have nothing in common, so the file can be reached only
    // by finding the part and following its path.
    std::unique_ptr<DataFile> file = morvaine::OpenLibraryPartFile(&TheLibrary(), "Product Library Configuration", 10);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPath(), "C:\\Library\\settings.xml");
    EXPECT_EQ(morvaine::OpenLibraryPartFile(&TheLibrary(), "Another", 10), nullptr);
}

}  // namespace

namespace partlookuptest {

using librarytest::MakePart;
using morvaine::ComponentSource;
using morvaine::ComponentVuve;
using morvaine::DataFile;
using morvaine::Library;
using morvaine::String;
using sim::Family;

// Two GUIDs in braces, joined by a hyphen. The window test spells out the first one again as a
// parent in AddSubtype, so the two texts must stay equal.
constexpr const char* kWindowTemplate = "{4ABD0A6E-634B-4931-B3AA-9BEE01F35CDF}-{71F409AA-4D0A-4152-BF03-8E77782C8DD6}";
constexpr const char* kShelfId = "{0C0C0C0C-1111-2222-3333-444444444444}-{0D0D0D0D-1111-2222-3333-444444444444}";

class PartLookups : public librarytest::LibraryFixture {
protected:
    // Counts run from the start of the test, so a test saves the value first and checks the
    // difference.
    size_t Searches() const { return host_.CountCalls(Family::LibPart, acapi::kSearchLibPart); }
    size_t Reads() const { return host_.CountCalls(Family::LibPart, acapi::kGetLibPart); }
};

TEST_F(PartLookups, ANameIsSearchedByNameThenWithAnyTypeThenAsAFileName)
{
    // The name "Front Door" and the file name "Door7.gsm" share no full text, so "Door7" cannot be
    // found by name.
    sim::LibraryPart door = MakePart(3, "Front Door");
    door.fileName = "Door7.gsm";
    host_.Library().AddPart(door);
    const std::string longName(200, 'N');
    host_.Library().AddPart(MakePart(4, longName.substr(0, 127)));

    const size_t before = Searches();
    // FindByName reads the wanted type from this variable and writes the found one back, so it has
    // to be set again before each call.
    int32_t type = 3;
    // Trace: "Door7" as a name of type 3 misses, as a name of another type misses, and as a file
    // name hits part 1, whose type 3 is written back.
    EXPECT_EQ(TheLibrary().FindByName("Door7", type), 1);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(Searches() - before, 3u) << "the file name is the third search";

    // Only the first 127 characters of a name take part.
    type = 4;
    EXPECT_EQ(TheLibrary().FindByName(longName.c_str(), type), 2);
    // The 200 characters are cut to 127, which is the whole name of part 2, so the first search
    // hits and the total goes from 3 to 4.
    EXPECT_EQ(Searches() - before, 4u);

    type = 3;
    // A miss writes 0 over the type, so a caller that still needs the type it asked for must keep
    // a copy. A ComponentVuve built from a name keeps it.
    EXPECT_EQ(TheLibrary().FindByName("Nothing", type), 0);
    EXPECT_EQ(type, 0);
}

TEST_F(PartLookups, APartDescendingFromTheWindowTemplateIsAWindow)
{
    // The host reports this part as type 4; only its descent from the window template, set up
    // below, makes it a window.
    sim::LibraryPart window = MakePart(4, "Casement");
    window.ownId = "{0A0A0A0A-1111-2222-3333-444444444444}-{0B0B0B0B-1111-2222-3333-444444444444}";
    host_.Library().AddPart(window);
    host_.Library().AddSubtype("{0A0A0A0A-1111-2222-3333-444444444444}", "{4ABD0A6E-634B-4931-B3AA-9BEE01F35CDF}");
    host_.Library().AddPart(MakePart(4, "Table"));

    std::unique_ptr<ComponentSource> source = TheLibrary().GetSource(ComponentVuve(1, 4, nullptr));
    ASSERT_NE(dynamic_cast<morvaine::WindowSource*>(source.get()), nullptr);
    // The new type, 2, is written to both the link and the record, so the two agree whichever one
    // a caller reads.
    EXPECT_EQ(source->GetVuve().GetType(), 2);
    EXPECT_EQ(source->GetRecord().typeID, 2);
    EXPECT_TRUE(source->IsSubtypeOf(morvaine::FamilyGuid(String(kWindowTemplate))));

    // The second part is also type 4 but has no tie to the template, so it stays an object.
    std::unique_ptr<ComponentSource> table = TheLibrary().GetSource(ComponentVuve(2, 4, nullptr));
    ASSERT_NE(dynamic_cast<morvaine::ObjectSource*>(table.get()), nullptr);
    EXPECT_EQ(table->GetVuve().GetType(), 4);
}

TEST_F(PartLookups, ALinkOfNoTypeAndNoIndexAsksTheHostNothing)
{
    host_.Library().AddPart(MakePart(5, "Lamp"));
    size_t reads = Reads();
    // With neither type nor index the answer comes before the host is read. With type 5 and index
    // 0 below, the host is asked once and fails.
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(0, 0, nullptr)), nullptr);
    EXPECT_EQ(Reads(), reads);
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(0, 5, nullptr)), nullptr) << "the host has no index 0";
    EXPECT_EQ(Reads(), reads + 1);
    EXPECT_FALSE(TheLibrary().IsAvailable(ComponentVuve(2, 5, nullptr)));
    EXPECT_TRUE(TheLibrary().IsAvailable(ComponentVuve(1, 5, nullptr)));
}

TEST_F(PartLookups, AnOverridingCreatorWinsAndOneThatMakesNothingLeavesTheBuiltInOne)
{
    host_.Library().AddPart(MakePart(4, "Chair"));
    // A static can be used by a lambda that captures nothing. It is initialised only once, so the
    // assignment below resets it when the test is run again in the same process.
    static int asked = 0;
    asked = 0;
    // A creator may decline by returning an empty pointer; the search then moves on and ends at
    // the built-in ObjectSource.
    morvaine::RegisterComponentSourceCreator(4, [](const API_LibPart&, const ComponentVuve&) {
        ++asked;
        return std::unique_ptr<ComponentSource>();
    });
    EXPECT_NE(dynamic_cast<morvaine::ObjectSource*>(TheLibrary().GetSource(ComponentVuve(1, 4, nullptr)).get()),
              nullptr);
    EXPECT_EQ(asked, 1);
    morvaine::RegisterComponentSourceCreator(
        4, [](const API_LibPart& record, const ComponentVuve& link) -> std::unique_ptr<ComponentSource> {
            return std::make_unique<morvaine::PropertySource>(record, link);
        });
    EXPECT_NE(dynamic_cast<morvaine::PropertySource*>(TheLibrary().GetSource(ComponentVuve(1, 4, nullptr)).get()),
              nullptr);
    // The first creator is asked again, declines, and the second makes the source, so the counter
    // reaches 2. Were the newest asked first, it would have stayed at 1.
    EXPECT_EQ(asked, 2) << "the creators of a type are asked in the order they came";
}

TEST_F(PartLookups, PartsAreFoundByTheirIdentifiersTheirParentsAndTheirNumbers)
{
    // Board (2) and Bracket (4) name the Shelf (1) as parent. The Stool (3) between them does not,
    // so a search for children has to pass over it.
    sim::LibraryPart shelf = MakePart(4, "Shelf");
    shelf.ownId = kShelfId;
    host_.Library().AddPart(shelf);  // 1
    sim::LibraryPart board = MakePart(4, "Board");
    board.parentId = kShelfId;
    host_.Library().AddPart(board);  // 2
    host_.Library().AddPart(MakePart(4, "Stool"));  // 3
    sim::LibraryPart bracket = MakePart(4, "Bracket");
    bracket.parentId = kShelfId;
    host_.Library().AddPart(bracket);  // 4

    int32_t type = 0;
    EXPECT_EQ(TheLibrary().FindByID(morvaine::FamilyGuid(String(kShelfId)), type), 1);
    EXPECT_EQ(type, 4);
    // Type 0 leaves the search open to all types, and the link takes the 4 it finds; type 9 below
    // limits the search and finds nothing.
    ComponentVuve byId(morvaine::FamilyGuid(String(kShelfId)), 0, nullptr);
    EXPECT_EQ(byId.GetIndex(), 1);
    EXPECT_EQ(byId.GetType(), 4);
    EXPECT_EQ(byId.GetLibrary(), &TheLibrary());
    ComponentVuve otherType(morvaine::FamilyGuid(String(kShelfId)), 9, nullptr);
    EXPECT_EQ(otherType.GetIndex(), 0) << "the identifier is searched within the type";
    EXPECT_EQ(otherType.GetType(), 9);

    type = 4;
    // The last argument is the index to search after. Starting at 0 gives 2, starting at 2 skips
    // the Stool and gives 4, and starting at 4 gives 0, which ends such a loop.
    EXPECT_EQ(TheLibrary().FindByParentID(morvaine::FamilyGuid(String(kShelfId)), type, 0), 2);
    EXPECT_EQ(TheLibrary().FindByParentID(morvaine::FamilyGuid(String(kShelfId)), type, 2), 4);
    EXPECT_EQ(TheLibrary().FindByParentID(morvaine::FamilyGuid(String(kShelfId)), type, 4), 0);

    std::vector<ComponentVuve> children{ComponentVuve(3, 4, nullptr)};
    // Children are added behind what the vector already holds, and the result equals its new size:
    // one entry before, two children, so 3.
    EXPECT_EQ(TheLibrary().CollectChildren(ComponentVuve(1, 4, nullptr), children), 3);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1].GetIndex(), 2);
    EXPECT_EQ(children[2].GetIndex(), 4);
    // The collected links carry the index but type 0, although the parts are of type 4.
    EXPECT_EQ(children[2].GetType(), 0);
    EXPECT_EQ(children[2].GetLibrary(), &TheLibrary());
    // Part 9 does not exist, and the result is 0 even though the vector went in with three
    // entries.
    EXPECT_EQ(TheLibrary().CollectChildren(ComponentVuve(9, 4, nullptr), children), 0);

    // Number 1 leads to the Shelf in both lookups. Number 9 is beyond the four parts, giving an
    // invalid identifier and index 0.
    EXPECT_EQ(TheLibrary().GetUniqueIDForNumber(1), kShelfId);
    EXPECT_EQ(TheLibrary().FindByNumber(1), 1);
    EXPECT_FALSE(TheLibrary().GetUniqueIDForNumber(9).IsValid());
    EXPECT_EQ(TheLibrary().FindByNumber(9), 0);
}

TEST_F(PartLookups, ASourceKeepsTheRecordFieldsItIsGiven)
{
    sim::LibraryPart chair = MakePart(4, "Chair");
    chair.ownId = kShelfId;
    chair.recordWord = 5;
    chair.flag3 = true;
    host_.Library().AddPart(chair);
    std::unique_ptr<ComponentSource> source = TheLibrary().GetSource(ComponentVuve(1, 4, nullptr));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetRecordWord(), 5);
    EXPECT_TRUE(source->GetThirdFlag());
    EXPECT_FALSE(source->GetFourthFlag());
    // The setters write into the source's own record, so GetRecord shows the new values at once.
    source->SetFourthFlag(true);
    source->SetRecordWord(9);
    EXPECT_TRUE(source->GetRecord().flag4);
    EXPECT_EQ(source->GetRecord().recordWord, 9);
    EXPECT_EQ(source->CompareID(morvaine::FamilyGuid(String(kShelfId))), morvaine::FamilyGuid::kEqual);

    // An identifier is cut to the 127 bytes of its field.
    source->SetParentID(String(std::string(200, 'P').c_str()));
    EXPECT_EQ(source->GetParentID().GetLength(), 127u);
    source->SetOwnID("{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(source->GetOwnID(), "{00000000-0000-0000-0000-000000000001}");

    MakeFolder("C:\\Parts\\");
    DataFile file = MakeFile("C:\\Parts\\Bench.gsm");
    source->SetFile(file);
    // SetFile puts the full file name into the name as well, unlike RegisterFile, which drops the
    // extension; GetBaseName gives the short form.
    EXPECT_EQ(source->GetName(), "Bench.gsm");
    EXPECT_EQ(source->GetFileName(), "Bench.gsm");
    EXPECT_EQ(source->GetBaseName(), "Bench");
    ASSERT_NE(source->OpenFile(), nullptr);
    EXPECT_EQ(source->OpenFile()->GetPath(), "C:\\Parts\\Bench.gsm");
    source->SetFile(DataFile());
    EXPECT_EQ(source->OpenFile(), nullptr) << "a file without location leaves the part none";
}

TEST_F(PartLookups, TheLibraryListChangesThroughTheHost)
{
    MakeFolder("C:\\Shared\\");
    MakeFolder("C:\\Shared\\Doors\\");
    MakeFolder("C:\\Other\\");
    host_.Library().AddFolder("C:\\Shared\\Doors");
    EXPECT_EQ(TheLibrary().GetFolderList().size(), 1u);

    // The false keeps the Directory from creating the folder. It is not on the drive, so it cannot
    // be added.
    EXPECT_FALSE(TheLibrary().AddLibraryFolder(morvaine::Directory(String("C:\\Missing\\"), false)));
    ASSERT_TRUE(TheLibrary().AddLibraryFolder(morvaine::Directory(String("C:\\Other\\"), false)));
    EXPECT_EQ(TheLibrary().GetFolderList().size(), 2u) << "the list is read again";

    // A library folder holds the files in it and in its sub-folders; not itself, the folder above it, or
    // a file beside it.
    struct Held {
        const char* path;
        bool held;
    } items[] = {
        {"C:\\Shared\\Doors\\Door.gsm", true},
        {"C:\\Shared\\Doors\\Old\\Door.gsm", true},
        {"C:\\Other\\Bench.gsm", true},
        {"C:\\Shared\\Doors", false},
        {"C:\\Shared", false},
        {"C:\\Shared\\Door.gsm", false},
        {"C:\\Shared\\DoorsOld\\Door.gsm", false},
    };
    // None of these files is on the drive, so the path alone decides. "C:\Shared\DoorsOld" starts
    // with the text of the library folder "C:\Shared\Doors", so a match has to end at a folder
    // boundary and not merely share a beginning.
    for (const Held& item : items) {
        SCOPED_TRACE(item.path);
        EXPECT_EQ(TheLibrary().ContainsFolderOf(morvaine::DataFile(String(item.path), morvaine::DataFile::kReadMode,
                                                                   false)),
                  item.held);
    }

    morvaine::FileList folders;
    folders.push_back(new morvaine::Directory(String("C:\\Other\\"), false));
    folders.push_back(new morvaine::Directory(String("C:\\Shared\\"), false));
    // The new list replaces the old one as a whole: the Doors folder is gone and the order given
    // is kept.
    ASSERT_TRUE(TheLibrary().SetLibraryFolders(folders));
    EXPECT_EQ(host_.Library().GetFolders(), (std::vector<std::string>{"C:\\Other", "C:\\Shared"}));
    ASSERT_EQ(TheLibrary().GetFolderList().size(), 2u);
    EXPECT_EQ(TheLibrary().GetFolderList()[0]->GetPath(), "C:\\Other\\");

    EXPECT_TRUE(Library::ReloadLibraries());
    EXPECT_EQ(host_.CountCalls(Family::Automate, acapi::kReloadLibraries), 1u);
    // Reloading asks for the library list first. When that fails, the reload call is not made, so
    // its count stays at 1.
    host_.FailCall(Family::Environment, acapi::kGetLibraries, acapi::kErrGeneral);
    EXPECT_FALSE(Library::ReloadLibraries());
    EXPECT_EQ(host_.CountCalls(Family::Automate, acapi::kReloadLibraries), 1u);
}

TEST(LibraryPartTypes, TheTypeStepsRunThroughZeroToTwelveInACycle)
{
    struct Row {
        int32_t type;
        int32_t next;
        int32_t previous;
    };
    // The rows are both ends and one value between them: up from 12 wraps to 0, and down from 0
    // wraps to 12.
    for (const Row& row : {Row{0, 1, 12}, Row{4, 5, 3}, Row{12, 0, 11}}) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(morvaine::NextLibPartType(row.type), row.next);
        EXPECT_EQ(morvaine::PreviousLibPartType(row.type), row.previous);
        int32_t stepped = row.type;
        // The step functions change their argument and return the new value, unlike the two above.
        // Stepping down from there must undo it: 12 goes to 0 and back to 12.
        EXPECT_EQ(morvaine::StepLibPartTypeUp(stepped), row.next);
        EXPECT_EQ(stepped, row.next);
        EXPECT_EQ(morvaine::StepLibPartTypeDown(stepped), row.type);
    }
}

}  // namespace partlookuptest
