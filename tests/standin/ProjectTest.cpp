// The simulated host's project: its file, its module data and the merge of module data the host drives,
// and the notifications of its life.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"
#include "standin/sim/Project.h"
#include "tests/support/HostFixture.h"

namespace {

namespace fs = std::filesystem;
using sim::ModuleDataRecord;

ModuleDataRecord Record(const std::string& text, uint16_t platform = acapi::kPlatformWindows)
{
    return ModuleDataRecord{1, platform, std::vector<uint8_t>(text.begin(), text.end())};
}

std::string Text(GSConstHandle handle) { return std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle))); }

class HostProject : public testsupport::HostFixture {
protected:
    fs::path Real(const std::string& relative) const { return root_ / "drive_c" / relative; }
    std::string ReadReal(const std::string& relative) const
    {
        std::ifstream in(Real(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteReal(const std::string& relative, const std::string& text) const
    {
        fs::create_directories(Real(relative).parent_path());
        std::ofstream(Real(relative), std::ios::binary) << text;
    }
};

TEST_F(HostProject, TheProjectFileKeepsModuleDataAndElements)
{
    sim::ProjectContents contents;
    contents.moduleData[""] = Record("<zexlinkPrefs units=\"m\"/>");
    contents.moduleData["binary"] = ModuleDataRecord{7, 0x0102, {0x00, 0xFF, 0xC3, 0x28, 0x41}};
    contents.moduleData["empty"] = Record("", acapi::kPlatformMac);
    sim::Element wall;
    wall.type = 1;
    wall.variation = 3;
    wall.guid = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    wall.position = standin::Coord{1.5, -2.0, 0.25};
    wall.observed = true;
    wall.userData = Record("<annotation/>");
    contents.elements.push_back(wall);

    std::string error;
    ASSERT_TRUE(sim::WriteProjectFile("C:\\Projects\\New\\House.pln", contents, error)) << error;
    EXPECT_FALSE(fs::exists(Real("Projects/New/House.pln.saving")));
    // XML data stay readable in the file.
    const std::string file = ReadReal("Projects/New/House.pln");
    EXPECT_NE(file.find("\"text\": \"<zexlinkPrefs units=\\\"m\\\"/>\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"platform\": \"WW\""), std::string::npos);

    sim::ProjectContents read;
    ASSERT_TRUE(sim::ReadProjectFile("C:\\Projects\\New\\House.pln", read, error)) << error;
    EXPECT_EQ(read.moduleData, contents.moduleData);
    ASSERT_EQ(read.elements.size(), 1u);
    EXPECT_EQ(read.elements[0].type, 1);
    EXPECT_EQ(read.elements[0].variation, 3u);
    EXPECT_EQ(read.elements[0].guid, wall.guid);
    EXPECT_EQ(read.elements[0].position.y, -2.0);
    EXPECT_TRUE(read.elements[0].observed);
    EXPECT_EQ(read.elements[0].userData, wall.userData);

    struct Row {
        const char* name;
        const char* text;
        bool read;
    };
    for (const Row& row : {Row{"empty", "", true}, Row{"not JSON", "{\"zexhostProject\": 1,", false},
                           Row{"another kind of JSON", "[1, 2]", false},
                           Row{"a broken record", "{\"zexhostProject\": 1, \"moduleData\": [{\"name\": \"\"}]}", false},
                           Row{"bad base64", "{\"zexhostProject\": 1, \"moduleData\": [{\"name\": \"\", \"version\": 1, "
                                             "\"platform\": \"WW\", \"base64\": \"%%%%\"}]}",
                               false}}) {
        SCOPED_TRACE(row.name);
        WriteReal("Projects/odd.pln", row.text);
        sim::ProjectContents odd;
        odd.moduleData[""] = Record("left");
        error.clear();
        EXPECT_EQ(sim::ReadProjectFile("C:\\Projects\\odd.pln", odd, error), row.read);
        EXPECT_EQ(error.empty(), row.read) << error;
        if (row.read) {
            EXPECT_TRUE(odd.moduleData.empty());
        }
    }
    EXPECT_FALSE(sim::ReadProjectFile("C:\\Projects\\missing.pln", read, error));
}

TEST_F(HostProject, ModuleDataAreKeptUnderTheirName)
{
    const GS::UniString own;
    API_ModulData data{};
    data.dataVersion = 77;
    EXPECT_EQ(ACAPI_ModulData_Get(&data, own), acapi::kErrNoModuleData);
    EXPECT_EQ(data.dataVersion, 77) << "untouched";
    EXPECT_EQ(data.dataHdl, nullptr);

    GSHandle bytes = BMAllocateHandle(3, 0, 0);
    std::memcpy(*bytes, "abc", 3);
    const API_ModulData stored{1, acapi::kPlatformWindows, 0, bytes};
    ASSERT_EQ(ACAPI_ModulData_Store(&stored, own), acapi::kNoError);
    BMKillHandle(&bytes);  // the host keeps a copy
    ASSERT_EQ(ACAPI_ModulData_Get(&data, own), acapi::kNoError);
    EXPECT_EQ(data.dataVersion, 1);
    EXPECT_EQ(data.platformSign, acapi::kPlatformWindows);
    ASSERT_NE(data.dataHdl, nullptr);
    EXPECT_EQ(Text(data.dataHdl), "abc");
    BMKillHandle(&data.dataHdl);  // the caller's
    EXPECT_EQ(ACAPI_ModulData_Get(&data, GS::UniString("other")), acapi::kErrNoModuleData);

    // A record without bytes deletes the data.
    const API_ModulData none{1, acapi::kPlatformWindows, 0, nullptr};
    ASSERT_EQ(ACAPI_ModulData_Store(&none, own), acapi::kNoError);
    EXPECT_TRUE(host_.GetProjectState().contents.moduleData.empty());

    EXPECT_EQ(ACAPI_ModulData_Get(nullptr, own), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_ModulData_Store(nullptr, own), acapi::kErrBadParameter);
    host_.CloseProject();
    EXPECT_EQ(ACAPI_ModulData_Get(&data, own), acapi::kErrProjectInfo);
    EXPECT_EQ(ACAPI_ModulData_Store(&stored, own), acapi::kErrProjectInfo);
}

// What the merge handler below saw, and what it does.
struct MergeCall {
    int32_t mode = 0;
    std::string name;
    std::string own = "(none)";
    std::string incoming = "(none)";
    bool destinationEmpty = false;
};
std::vector<MergeCall> gMerges;
std::string gMergeResult;  // put into the destination unless empty
std::string gStoreInside;  // stored as the module data from inside the handler unless empty
GSErrCode gMergeAnswer = acapi::kNoError;

GSErrCode Merge(int32_t mode, const GS::UniString& name, const API_ModulData* own, const API_ModulData* incoming,
                API_ModulData* destination)
{
    MergeCall call;
    call.mode = mode;
    call.name = name.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    if (own != nullptr)
        call.own = Text(own->dataHdl);
    if (incoming != nullptr)
        call.incoming = Text(incoming->dataHdl);
    call.destinationEmpty = destination->dataHdl == nullptr;
    gMerges.push_back(call);
    if (!gStoreInside.empty()) {
        GSHandle bytes = BMAllocateHandle(static_cast<GSSize>(gStoreInside.size()), 0, 0);
        std::memcpy(*bytes, gStoreInside.data(), gStoreInside.size());
        const API_ModulData inside{1, acapi::kPlatformWindows, 0, bytes};
        EXPECT_EQ(ACAPI_ModulData_Store(&inside, name), acapi::kNoError);
        BMKillHandle(&bytes);
    }
    if (!gMergeResult.empty()) {
        destination->dataHdl = BMAllocateHandle(static_cast<GSSize>(gMergeResult.size()), 0, 0);
        std::memcpy(*destination->dataHdl, gMergeResult.data(), gMergeResult.size());
    }
    return gMergeAnswer;
}

TEST_F(HostProject, TheHostMergesModuleDataThroughTheModulesHandler)
{
    auto& data = host_.GetProjectState().contents.moduleData;
    // Without a handler incoming data replace the project's.
    data[""] = Record("own");
    EXPECT_EQ(host_.MergeModuleData(acapi::kMergeReceivedChanges, "", Record("theirs")), acapi::kNoError);
    EXPECT_EQ(data[""], Record("theirs"));

    EXPECT_EQ(ACAPI_Install_ModulDataMergeHandler(&Merge), acapi::kErrGeneral) << "not registered first";
    ASSERT_EQ(ACAPI_Register_ModulDataHandler(), acapi::kNoError);
    ASSERT_EQ(ACAPI_Install_ModulDataMergeHandler(&Merge), acapi::kNoError);

    struct Row {
        const char* name;
        int32_t mode;
        bool hasOwn;
        std::string storeInside;
        std::string result;
        GSErrCode answer;
        std::string expected;  // the project's data afterwards
    };
    const Row rows[] = {
        {"merged", acapi::kMergeReceivedChanges, true, "", "merged", acapi::kNoError, "merged"},
        {"mode 11, no own data", acapi::kMergeUsersChanged, false, "", "merged", acapi::kNoError, "merged"},
        {"stored inside, then the destination", 1, true, "inside", "merged", acapi::kNoError, "merged"},
        {"stored inside only", 1, true, "inside", "", acapi::kNoError, "inside"},
        {"nothing in the destination", 1, true, "", "", acapi::kNoError, "own"},
        {"a refusal", 1, true, "", "merged", acapi::kErrGeneral, "own"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        data.clear();
        if (row.hasOwn)
            data[""] = Record("own");
        gMerges.clear();
        gStoreInside = row.storeInside;
        gMergeResult = row.result;
        gMergeAnswer = row.answer;
        EXPECT_EQ(host_.MergeModuleData(row.mode, "", Record("theirs")), row.answer);
        ASSERT_EQ(gMerges.size(), 1u);
        EXPECT_EQ(gMerges[0].mode, row.mode);
        EXPECT_EQ(gMerges[0].name, "");
        EXPECT_EQ(gMerges[0].own, row.hasOwn ? "own" : "(none)");
        EXPECT_EQ(gMerges[0].incoming, "theirs");
        EXPECT_TRUE(gMerges[0].destinationEmpty);
        EXPECT_EQ(data.count("") ? std::string(data[""].bytes.begin(), data[""].bytes.end()) : "(none)", row.expected);
    }
    gStoreInside.clear();
    gMergeResult.clear();
    gMergeAnswer = acapi::kNoError;
}

std::vector<uint32_t> gHeard;
GSErrCode Hear(uint32_t notification, int32_t)
{
    gHeard.push_back(notification);
    return acapi::kNoError;
}

TEST_F(HostProject, TheModuleHearsOnlyWhatItAskedFor)
{
    gHeard.clear();
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(acapi::kNotifyProjectOpened | acapi::kNotifyProjectClosed, &Hear),
              acapi::kNoError);
    host_.NewProject();
    EXPECT_EQ(host_.SaveProject(), acapi::kErrGeneral) << "an untitled project needs a file";
    ASSERT_EQ(host_.SaveProject("C:\\Work\\a.pln"), acapi::kNoError);
    ASSERT_EQ(host_.SaveProject(), acapi::kNoError);
    EXPECT_EQ(host_.GetProjectState().saves, 2);
    IO::Location file("C:\\Work\\a.pln");
    acapi::FileOpenParameters open{};
    open.fileType = acapi::kProjectFileType;
    open.file = &file;
    ASSERT_EQ(ACAPI_Automate(acapi::kOpenProject, &open), acapi::kNoError);
    EXPECT_EQ(gHeard, (std::vector<uint32_t>{acapi::kNotifyProjectClosed, acapi::kNotifyProjectClosed,
                                             acapi::kNotifyProjectOpened}));

    // A file that holds no project is not opened: the open project stays.
    WriteReal("Work/notes.txt", "notes");
    gHeard.clear();
    host_.GetProjectState().contents.moduleData[""] = Record("kept");
    EXPECT_EQ(host_.OpenProject("C:\\Work\\notes.txt"), acapi::kErrGeneral);
    EXPECT_EQ(host_.GetProjectState().path, "C:\\Work\\a.pln");
    EXPECT_EQ(host_.GetProjectState().contents.moduleData[""], Record("kept"));
    EXPECT_TRUE(gHeard.empty());

    // Nothing is asked for any more.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0, &Hear), acapi::kNoError);
    host_.CloseProject();
    host_.Quit();
    EXPECT_TRUE(gHeard.empty());
}

}  // namespace
