// The library: its folders, registering files as parts, finding parts by name, the kinds of part
// sources, and the hooks through which the runtime reaches it.
#include <gtest/gtest.h>

#include <memory>

#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentSourceCreators.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/MacroSource.h"
#include "framework/library/PictureSource.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/LibraryServices.h"
#include "framework/foundation/DataFile.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "standin/sim/Library.h"
#include "tests/library/LibraryTesting.h"

namespace {

using morvaine::ComponentSource;
using morvaine::ComponentVuve;
using morvaine::DataFile;
using morvaine::Library;
using morvaine::String;
using sim::Family;

class Libraries : public librarytest::LibraryFixture {
protected:
    // A file on the host's drive.
    static DataFile MakeFile(const char* path)
    {
        DataFile file{String(path), DataFile::kDefaultMode, true};
        file.Close();
        return file;
    }
};

TEST_F(Libraries, TheEmbeddedFolderIsTheOneTheHostNames)
{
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
    EXPECT_EQ(embedded->GetPath(), "C:\\Project Library\\");
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 1u);
    library.ClearCache();
    library.GetEmbeddedLibraryFolder();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 2u);
}

TEST_F(Libraries, TheProjectsLibraryIsOneOfItsDatabasesAndDropsItsFoldersAtEachReset)
{
    MakeFolder("C:\\Shared\\");
    host_.Library().AddFolder("C:\\Shared");
    morvaine::Project& project = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    ASSERT_EQ(project.GetLibrary(), &TheLibrary());
    EXPECT_EQ(TheLibrary().GetTypeName(), "Library");
    EXPECT_EQ(project.GetPlan()->GetLibrary(), &TheLibrary());
    EXPECT_EQ(TheLibrary().GetFolderList().size(), 1u);
    TheLibrary().GetFolderList();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 1u);
    morvaine::HostEnvironment::Get().Reset();
    EXPECT_EQ(&TheLibrary(), project.GetLibrary()) << "the library outlives the reset";
    TheLibrary().GetFolderList();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetLibraries), 2u);
}

TEST_F(Libraries, AnEmbeddedLibraryThatIsNoFolderGivesNone)
{
    MakeFile("C:\\embedded.lcf");
    host_.Library().AddFolder("C:\\embedded.lcf", true);
    Library library;
    EXPECT_EQ(library.GetEmbeddedLibraryFolder(), nullptr);
    Library none;
    host_.FailCall(Family::Environment, acapi::kGetLibraries, acapi::kErrGeneral);
    EXPECT_EQ(none.GetEmbeddedLibraryFolder(), nullptr);
}

TEST_F(Libraries, ARegisteredFileBecomesAPartOfItsKind)
{
    MakeFolder("C:\\Images\\");
    DataFile picture = MakeFile("C:\\Images\\zoom.bmp");
    std::unique_ptr<ComponentSource> source = TheLibrary().RegisterFile(11, picture, acapi::FourCC("GSAC"));
    ASSERT_NE(dynamic_cast<morvaine::PictureSource*>(source.get()), nullptr);
    EXPECT_EQ(source->GetName(), "zoom");
    EXPECT_EQ(source->GetFileName(), "zoom.bmp");
    EXPECT_EQ(source->GetPartIndex(), 1);
    EXPECT_TRUE(source->IsValid());
    std::unique_ptr<DataFile> opened = source->OpenFile();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPath(), "C:\\Images\\zoom.bmp");
    std::unique_ptr<ComponentSource> copy(source->Clone());
    EXPECT_NE(copy->OpenFile(), nullptr);

    DataFile macro = MakeFile("C:\\Images\\refresh.gdl");
    EXPECT_NE(dynamic_cast<morvaine::MacroSource*>(TheLibrary().RegisterFile(10, macro, 0).get()), nullptr);
    // A kind no creator makes gives no source.
    EXPECT_EQ(TheLibrary().RegisterFile(12, macro, 0), nullptr);

    const size_t registrations = host_.CountCalls(Family::LibPart, acapi::kRegisterLibPart);
    EXPECT_EQ(TheLibrary().RegisterFile(11, DataFile(String("C:\\Images\\none.bmp"), 3, false), 0), nullptr);
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kRegisterLibPart), registrations);
    host_.FailCall(Family::LibPart, acapi::kRegisterLibPart, acapi::kErrGeneral);
    EXPECT_EQ(TheLibrary().RegisterFile(11, picture, 0), nullptr);
}

TEST_F(Libraries, APartIsFoundByItsNameOrItsFileName)
{
    sim::LibraryPart object;
    object.type = 4;
    object.name = "Chair";
    object.fileName = "Chair Seat.gsm";
    object.path = "C:\\Library\\Chair Seat.gsm";
    host_.Library().AddPart(object);
    object.name = "Table";
    object.fileName = "Table.gsm";
    host_.Library().AddPart(object);

    ComponentVuve byName("Chair", 4, nullptr);
    EXPECT_EQ(byName.GetIndex(), 1);
    EXPECT_EQ(byName.GetLibrary(), &TheLibrary());
    ComponentVuve anyType("Table", 9, nullptr);
    EXPECT_EQ(anyType.GetIndex(), 2);
    EXPECT_EQ(anyType.GetType(), 4);
    ComponentVuve byFile("Chair Seat", 4, nullptr);
    EXPECT_EQ(byFile.GetIndex(), 1);
    ComponentVuve missing("Sofa", 3, nullptr);
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetType(), 3);

    // Links of the same part in two libraries are different links.
    Library other;
    EXPECT_FALSE(ComponentVuve(1, 4, &other) == byName);
    EXPECT_TRUE(ComponentVuve(1, 4, &TheLibrary()) == byName);
    EXPECT_EQ(ComponentVuve(0, 4, nullptr).GetLibrary(), nullptr);
}

TEST_F(Libraries, APartDescendingFromAHostTemplateTakesItsKind)
{
    const char* door = "{11E85B84-8DD1-491B-A2FE-337454A91545}-{9CD857B9-18A7-4F56-80E4-3E80CF98C51C}";
    const char* own = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}-{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
    host_.Library().AddSubtype("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", "{11E85B84-8DD1-491B-A2FE-337454A91545}");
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
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(5, 10, nullptr)), nullptr);

    morvaine::RegisterComponentSourceCreator(
        10, [](const API_LibPart& record, const ComponentVuve& link) -> std::unique_ptr<ComponentSource> {
            return std::make_unique<morvaine::PictureSource>(record, link);
        });
    EXPECT_NE(dynamic_cast<morvaine::PictureSource*>(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)).get()),
              nullptr);

    morvaine::TerminateFramework();
    EXPECT_EQ(TheLibrary().GetSource(ComponentVuve(1, 10, nullptr)), nullptr);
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
    std::unique_ptr<DataFile> file = morvaine::OpenLibraryPartFile(&TheLibrary(), "Product Library Configuration", 10);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPath(), "C:\\Library\\settings.xml");
    EXPECT_EQ(morvaine::OpenLibraryPartFile(&TheLibrary(), "Another", 10), nullptr);
}

}  // namespace
