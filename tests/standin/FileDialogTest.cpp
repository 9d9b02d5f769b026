/*
 * Checks how files are chosen in the simulated host: the registry of file types, the save and open
 * dialogs, and the host's own file request. No window is involved; a test queues a FileChoice with
 * User().Add and the next dialog or request takes it as the user's answer, so the choice must be
 * queued before the call. Filters are made from registered types, whose extension completes a bare
 * file name. A choice the dialog cannot offer fails the call and is noted among the user's
 * problems.
 */
#include "host/dg/FileDialog.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/FileTypes.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using standin::FileChoice;
using FileDialogs = testsupport::HostFixture;

std::string PathText(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path.ToCStr();
}

// Registers the type through a manager that is gone when the function returns; the ID stays usable
// because types are found across managers.
FTM::TypeID TypeFor(const char* extension)
{
    FTM::FileTypeManager manager("testManager");
    return manager.AddType(FTM::FileType(nullptr, extension, 0, 0, 0, nullptr, nullptr, true));
}

TEST(FileTypeManager, TheRootGroupFindsTypesOfEveryManager)
{
    FTM::FileType xml(nullptr, "xml", 0, 0, 0, nullptr, "text/xml", true);
    // Must come before the first AddType, as it shows that a search does not register the type it
    // looks for.
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(xml), FTM::kUnknownType);
    FTM::TypeID id = FTM::FileTypeManager("firstManager").AddType(xml);
    EXPECT_NE(id, FTM::kUnknownType);
    EXPECT_EQ(FTM::FileTypeManager("firstManager").AddType(xml), id) << "registered once per manager";
    FTM::FileType upper(nullptr, "XML", 0, 0, 0, nullptr, nullptr, true);
    EXPECT_EQ(FTM::FileTypeManager::SearchForType(upper), id) << "extensions ignore letter case";
    EXPECT_EQ(FTM::FileTypeManager::SearchForMime("text/xml"), id);
    EXPECT_EQ(standin::GetFileTypeManagerName(id), "firstManager");
    EXPECT_EQ(FTM::FileTypeManager::GetType(id)->GetExtension().ToCStr(), "xml");
}

TEST_F(FileDialogs, TheSaveDialogGivesTheScriptedFileAndFilter)
{
    fs::create_directories(root_ / "drive_c" / "out");
    DG::FileDialog dialog(DG::FileDialog::Type::Save);
    dialog.SetTitle(GS::UniString("Export"));
    dialog.SetFolder(IO::Location("C:\\out"));
    int32_t text = dialog.AddFilter(TypeFor("txt"));
    int32_t xml = dialog.AddFilter(TypeFor("xml"));
    EXPECT_EQ(text, 1);
    EXPECT_EQ(xml, 2);
    EXPECT_EQ(dialog.GetSelectedFilter(), text) << "the first filter until one is selected";
    dialog.SetFilterText(xml, GS::UniString("XML (*.xml)"));

    // The user picks filters by position from 0, while the dialog numbers them from 1: choice 1 is
    // the second filter, whose ID is 2. The bare name gets the dialog's folder and that filter's
    // extension.
    User().Add(FileChoice::Choose("report", 1));
    ASSERT_TRUE(dialog.Invoke());
    EXPECT_EQ(PathText(dialog.GetSelectedFile(0)), "C:\\out\\report.xml") << "the filter's extension is added";
    EXPECT_EQ(dialog.GetSelectedFilter(), xml);

    // A full path with an extension of its own is taken as it is, although the XML filter is still
    // selected.
    User().Add(FileChoice::Choose("C:\\out\\notes.md"));
    ASSERT_TRUE(dialog.Invoke());
    EXPECT_EQ(PathText(dialog.GetSelectedFile(0)), "C:\\out\\notes.md");
    EXPECT_EQ(dialog.GetSelectedFilter(), xml) << "kept when the user picks no other";

    User().Add(FileChoice::Cancel());
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_EQ(dialog.GetSelectionCount(), 0u);
}

TEST_F(FileDialogs, TheOpenDialogGivesOnlyFilesThatExist)
{
    fs::create_directories(root_ / "drive_c" / "in");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the dialog looks for it.
    std::ofstream(root_ / "drive_c" / "in" / "data.xml") << "<a/>";
    DG::FileDialog dialog(DG::FileDialog::Type::OpenFile);
    dialog.SetFolder(IO::Location("C:\\in"));

    User().Add(FileChoice::Choose("data.xml"));
    ASSERT_TRUE(dialog.Invoke());
    EXPECT_EQ(PathText(dialog.GetSelectedFile(0)), "C:\\in\\data.xml");

    User().Add(FileChoice::Choose("missing.xml"));
    EXPECT_FALSE(dialog.Invoke());
    ASSERT_EQ(User().GetProblems().size(), 1u);
    EXPECT_NE(User().GetProblems()[0].find("shows no file"), std::string::npos);
    User().Finish();
}

TEST_F(FileDialogs, TheHostsOwnFileRequestIsAnsweredByTheUser)
{
    fs::create_directories(root_ / "drive_c" / "projects");
    IO::Location location("C:\\projects\\old.pln");
    bool chosen = false;
    bool toOpen = false;
    // The location serves both ways: its folder completes the bare name, and the result replaces
    // it.
    User().Add(FileChoice::Choose("new.pln"));
    ASSERT_EQ(ACAPI_Interface(acapi::kSelectFile, &chosen, &location, &toOpen), 0);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(PathText(location), "C:\\projects\\new.pln") << "a bare name lies in the folder of the file given";

    // Cancelling is not an error. The call still returns 0, and only chosen tells that the
    // location was left as it was.
    User().Add(FileChoice::Cancel());
    ASSERT_EQ(ACAPI_Interface(acapi::kSelectFile, &chosen, &location, &toOpen), 0);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(PathText(location), "C:\\projects\\new.pln");
    EXPECT_EQ(host_.GetLog().back().detail, "save cancelled");
    EXPECT_EQ(ACAPI_Interface(acapi::kSelectFile, &chosen, nullptr, &toOpen), acapi::kErrBadParameter);
}

}  // namespace
