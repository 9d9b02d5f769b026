/*
 * Runs the file dialogs against a scripted user instead of a real one. A test queues a FileChoice,
 * calls the dialog function, and then checks the file returned and the request the user was shown.
 * The order matters: the choice has to be queued before the call that uses it up. Null stands for
 * cancelling and for a failed host request alike.
 */
#include "framework/foundation/FileDialogs.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "standin/libs/FileTypes.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Requests.h"
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace morvaine {
namespace {

namespace fs = std::filesystem;
using standin::FileChoice;

// The scripted user, remembering the dialogs it was shown.
class WatchingUser : public standin::ScriptedUser {
public:
    WatchingUser() : ScriptedUser(true) {}
    std::vector<standin::FileRequest> requests;
    // Stores a copy of the request before the script answers, so a dialog that ends in cancelling
    // is recorded too.
    FileChoice ChooseFile(const standin::FileRequest& request) override
    {
        requests.push_back(request);
        return ScriptedUser::ChooseFile(request);
    }
};

class FileDialogsTest : public testsupport::HostFixture {
protected:
    // The base class goes first because the work folder is made below root_. Its host path is
    // C:\work.
    void SetUp() override
    {
        HostFixture::SetUp();
        fs::create_directories(root_ / "drive_c" / "work");
        previousUser_ = standin::InstallUser(&user_);
    }
    // Puts the former user back before anything else, then turns every problem the script reports
    // into a test failure. The base class is torn down last.
    void TearDown() override
    {
        standin::InstallUser(previousUser_);
        for (const std::string& problem : user_.Finish())
            ADD_FAILURE() << problem;
        HostFixture::TearDown();
    }

    WatchingUser user_;
    standin::User* previousUser_ = nullptr;
    // The three lists run in parallel: one index gives the label, extension and type code of one
    // filter, and is also what the dialogs take and return as the selection.
    const std::vector<String> labels_{"Text", "Annotation report"};
    const std::vector<String> extensions_{"txt", "zexrpt"};
    const std::vector<uint32_t> codes_{acapi::FourCC("TEXT"), acapi::FourCC("ZEXR")};
};

TEST_F(FileDialogsTest, TheSaveDialogGivesTheScriptedFileAndFilter)
{
    Directory work("C:\\work", false);
    // Starts at the second filter while the user picks the first, so the dialog must both show the
    // 1 passed in and write back the 0 chosen.
    uint32_t selected = 1;
    // A bare name: the folder comes from work and the extension from the chosen filter 0, giving
    // C:\work\review.txt.
    user_.Add(FileChoice::Choose("review", 0));
    std::unique_ptr<DataFile> file(
        ShowSaveFileDialog("Save the report", labels_, selected, &work, extensions_, codes_, DataFile::kDefaultMode));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPath(), "C:\\work\\review.txt");
    EXPECT_TRUE(fs::is_regular_file(root_ / "drive_c" / "work" / "review.txt"));
    EXPECT_EQ(selected, 0u);

    ASSERT_EQ(user_.requests.size(), 1u);
    const standin::FileRequest& request = user_.requests[0];
    EXPECT_EQ(request.kind, standin::FileRequest::Kind::Save);
    EXPECT_EQ(request.title, "Save the report");
    EXPECT_EQ(request.folder, "C:\\work");
    EXPECT_EQ(request.filters, (std::vector<std::string>{"Text (*.txt)", "Annotation report (*.zexrpt)"}));
    EXPECT_EQ(request.selectedFilter, 1) << "the filter of the index passed in shows first";

    // Showing the dialog also registered its file types. This search goes by extension alone and
    // must find the type under the manager named below.
    FTM::TypeID report = FTM::FileTypeManager::SearchForType(
        FTM::FileType(nullptr, "zexrpt", 0, 0, 0, nullptr, nullptr, true));
    EXPECT_EQ(standin::GetFileTypeManagerName(report), "morvaineManager");
}

TEST_F(FileDialogsTest, CancellingGivesNullAndKeepsTheIndex)
{
    uint32_t selected = 1;
    user_.Add(FileChoice::Cancel());
    EXPECT_EQ(ShowOpenFileDialog("Open", labels_, selected, nullptr, extensions_, codes_, DataFile::kReadMode), nullptr);
    EXPECT_EQ(selected, 1u);
    // There are only two filters, so 7 matches none. The dialog falls back to the first one
    // instead of failing.
    uint32_t outside = 7;
    user_.Add(FileChoice::Cancel());
    EXPECT_EQ(ShowSaveFileDialog("Save", labels_, outside, nullptr, extensions_, codes_, DataFile::kDefaultMode),
              nullptr);
    EXPECT_EQ(user_.requests.back().selectedFilter, 0) << "an index without a filter shows the first";
}

TEST_F(FileDialogsTest, TheOneTypeOpenDialogGivesAnExistingFile)
{
    // The temporary stream closes at the end of this statement, so the 10 bytes are on disk before
    // the dialog runs.
    std::ofstream(root_ / "drive_c" / "work" / "preset.xml") << "<presets/>";
    Directory work("C:\\work", false);
    user_.Add(FileChoice::Choose("C:\\work\\preset.xml"));
    // The form for a single type takes one label, extension and code, and has no index to pass in
    // or hand back.
    std::unique_ptr<DataFile> file(ShowOpenFileDialog("Import", "Presets", &work, "xml", acapi::FourCC("TEXT"),
                                                      DataFile::kReadMode));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSize(), 10u);
    EXPECT_EQ(file->GetOpenMode(), DataFile::kReadMode);
    EXPECT_EQ(user_.requests.back().filters, (std::vector<std::string>{"Presets (*.xml)"}));
}

TEST_F(FileDialogsTest, TheHostsOwnRequestAnswersWithTheUsersFile)
{
    // The location serves both ways: its folder completes the bare name chosen, and afterwards it
    // holds the chosen file itself.
    IO::Location location("C:\\work\\");
    user_.Add(FileChoice::Choose("chosen.pln"));
    // The flag selects the kind of dialog: true asks for a file to save to, false for one to open.
    std::unique_ptr<DataFile> file(RequestFileFromHost(&location, true, DataFile::kDefaultMode));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetPath(), "C:\\work\\chosen.pln");
    EXPECT_TRUE(file->IsSameLocation(DataFile(location, DataFile::kDefaultMode, false)))
        << "the location given receives the file";
    EXPECT_EQ(user_.requests.back().kind, standin::FileRequest::Kind::Save);

    user_.Add(FileChoice::Choose("C:\\work\\chosen.pln"));
    // Without a location there is no folder to start from and nothing to write the answer to; the
    // file is still returned.
    file.reset(RequestFileFromHost(nullptr, false, DataFile::kReadMode));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(user_.requests.back().kind, standin::FileRequest::Kind::Open);

    user_.Add(FileChoice::Cancel());
    EXPECT_EQ(RequestFileFromHost(nullptr, false, DataFile::kReadMode), nullptr);
    // No choice is queued for the request that follows, because the host call itself fails.
    host_.FailCall(sim::Family::Interface, acapi::kSelectFile, acapi::kErrGeneral);
    EXPECT_EQ(RequestFileFromHost(nullptr, false, DataFile::kReadMode), nullptr);
}

}  // namespace
}  // namespace morvaine
