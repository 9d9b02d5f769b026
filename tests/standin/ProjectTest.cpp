// The simulated host's project: its file, its module data and the merge of module data the host drives,
// the notifications of its life, and the user's operations the host refuses.
#include "standin/sim/Project.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Api.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sim::ModuleDataRecord;

// Builds a version 1 record whose bytes are the characters alone, without a terminator, so an
// empty text makes a record with no bytes.
ModuleDataRecord Record(const std::string& text, uint16_t platform = acapi::kPlatformWindows)
{
    return ModuleDataRecord{1, platform, std::vector<uint8_t>(text.begin(), text.end())};
}

// The block holds raw bytes with no terminator, so its length has to come from the handle's size.
// The handle must not be null.
std::string Text(GSConstHandle handle) { return std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle))); }

// Lets the tests reach the simulated host's files directly on the real disk, past the host itself,
// and read the host's latest notice.
class HostProject : public testsupport::HostFixture {
protected:
    // Maps a path on the simulated drive C to the real one: "Projects/New/House.pln" here is what
    // the host calls "C:\\Projects\\New\\House.pln".
    fs::path Real(const std::string& relative) const { return root_ / "drive_c" / relative; }
    // Reads in binary, so line ends arrive as they were written. A file that cannot be opened
    // gives an empty string, not an error.
    std::string ReadReal(const std::string& relative) const
    {
        std::ifstream in(Real(relative), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Makes the folders first, since a stream does not create them. The unnamed stream is
    // destroyed at the end of its statement, so the file is complete and closed before the host
    // opens it.
    void WriteReal(const std::string& relative, const std::string& text) const
    {
        fs::create_directories(Real(relative).parent_path());
        std::ofstream(Real(relative), std::ios::binary) << text;
    }
    // Gives an empty text when there is no notice yet, because back() on an empty list is
    // undefined.
    std::string LastNotice() const { return host_.GetNotices().empty() ? "" : host_.GetNotices().back().text; }
};

TEST_F(HostProject, TheProjectFileKeepsModuleDataAndElements)
{
    // A reference to the host's live records, not a copy: the checks after New and Open below look
    // through it and see what those calls did.
    auto& data = host_.ModuleData().GetRecords();
    data[""] = Record("<zexlinkPrefs units=\"m\"/>");
    // These bytes contain a zero and the pair C3 28, which is not valid UTF-8, so they cannot be
    // kept as readable text and have to survive the file some other way.
    data["binary"] = ModuleDataRecord{7, 0x0102, {0x00, 0xFF, 0xC3, 0x28, 0x41}};
    data["empty"] = Record("", acapi::kPlatformMac);
    // A copy by value, needed because New empties the records that `data` refers to.
    const auto kept = data;
    sim::Element wall;
    wall.type = 1;
    wall.variation = 3;
    wall.guid = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    wall.position = standin::Coord{1.5, -2.0, 0.25};
    wall.observed = true;
    wall.userData = Record("<annotation/>");
    ASSERT_NE(host_.Elements().Add(wall), nullptr);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\New\\House.pln"), acapi::kNoError) << LastNotice();
    // A successful save must leave no file with the suffix .saving beside the project.
    EXPECT_FALSE(fs::exists(Real("Projects/New/House.pln.saving")));
    // XML data stay readable in the file.
    const std::string file = ReadReal("Projects/New/House.pln");
    // The search is made in the raw file, where JSON puts a backslash before each quote inside the
    // text. It also relies on the blank after the colon, so it depends on how the file is laid
    // out.
    EXPECT_NE(file.find("\"text\": \"<zexlinkPrefs units=\\\"m\\\"/>\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"platform\": \"WW\""), std::string::npos);

    // Empties the project first, so that the comparisons after Open cannot be met by data still in
    // memory.
    host_.Project().New();
    EXPECT_TRUE(data.empty()) << "a new project has none of the old one's";
    EXPECT_TRUE(host_.Elements().GetAll().empty());
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\New\\House.pln"), acapi::kNoError) << LastNotice();
    EXPECT_EQ(data, kept);
    ASSERT_EQ(host_.Elements().GetAll().size(), 1u);
    const sim::Element& read = *host_.Elements().GetAll()[0];
    EXPECT_EQ(read.type, 1);
    EXPECT_EQ(read.variation, 3u);
    EXPECT_EQ(read.guid, wall.guid);
    EXPECT_EQ(read.position.y, -2.0);
    EXPECT_TRUE(read.observed);
    EXPECT_EQ(read.userData, wall.userData);

    // A file that cannot be opened leaves the open project as it was, and the host says why.
    struct Row {
        const char* name;
        const char* text;
        const char* reason;  // empty: the file opens
    };
    // A reason that ends in a colon is a beginning only: the parser's own words may follow it. The
    // rows go from text that is not JSON, over JSON of the wrong kind or format number, to single
    // entries that lack a required part or hold bad base64.
    for (const Row& row : {Row{"empty", "", ""},
                           Row{"not JSON", "{\"zexhostProject\": 1,", "the file holds no project: "},
                           Row{"another kind of JSON", "[1, 2]", "the file holds no project: no project of this host"},
                           Row{"a later format", "{\"zexhostProject\": 2}", "the file holds no project: "},
                           Row{"a broken record", "{\"zexhostProject\": 1, \"moduleData\": [{\"name\": \"\"}]}",
                               "the file holds no project: "},
                           Row{"a broken element", "{\"zexhostProject\": 1, \"elements\": [{\"type\": 1}]}",
                               "the file holds no project: "},
                           Row{"bad base64",
                               "{\"zexhostProject\": 1, \"moduleData\": [{\"name\": \"\", \"version\": 1, "
                               "\"platform\": \"WW\", \"base64\": \"%%%%\"}]}",
                               "the file holds no project: "}}) {
        SCOPED_TRACE(row.name);
        // Opened again for each row, because the row with the empty file succeeds and would leave
        // the next one with an empty project instead of this one to preserve.
        host_.Project().Open("C:\\Projects\\New\\House.pln");
        WriteReal("Projects/odd.pln", row.text);
        const GSErrCode answer = host_.Project().Open("C:\\Projects\\odd.pln");
        // A file without content counts as a project with nothing in it, so it opens and replaces
        // the previous one, unlike the rows that must leave it in place.
        if (row.reason[0] == '\0') {
            EXPECT_EQ(answer, acapi::kNoError);
            EXPECT_TRUE(data.empty());
            EXPECT_TRUE(host_.Elements().GetAll().empty());
            continue;
        }
        EXPECT_EQ(answer, acapi::kErrGeneral);
        // rfind with position 0 finds the text only at the very start, which makes this a test of
        // how the notice begins.
        EXPECT_EQ(LastNotice().rfind("cannot open C:\\Projects\\odd.pln: " + std::string(row.reason), 0), 0u)
            << LastNotice();
        EXPECT_EQ(host_.Project().GetState().path, "C:\\Projects\\New\\House.pln");
        EXPECT_EQ(data, kept);
        EXPECT_EQ(host_.Elements().GetAll().size(), 1u);
    }
    EXPECT_EQ(host_.Project().Open("C:\\Projects\\missing.pln"), acapi::kErrGeneral);
    EXPECT_EQ(LastNotice(), "cannot open C:\\Projects\\missing.pln: there is no such file");
}

// The areas keep their own sections under the keys the project file always had: a file saved before
// they did opens, and saved again it holds the same, with the layer and the storey of a new project in
// the sections that came later.
TEST_F(HostProject, AProjectFileOfTheEarlierLayoutOpens)
{
    // Written out by hand rather than saved by the host, so it stays fixed when the host's writing
    // changes. The second element gives just a guid and a type, which brings the defaults into
    // play, and one platform is a plain number: 4660 is the 0x1234 expected below.
    const std::string earlier = R"({
  "elements": [
    {
      "guid": "6F9619FF-8B86-D011-B42D-00C04FC964FF",
      "observed": true,
      "position": [
        1.5,
        -2.0,
        0.25
      ],
      "type": 1,
      "userData": {
        "base64": "AP/DKEE=",
        "platform": "WW",
        "version": 7
      },
      "variation": 3
    },
    {
      "guid": "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
      "type": 5
    }
  ],
  "moduleData": [
    {
      "name": "",
      "platform": "WW",
      "text": "<zexlinkPrefs units=\"m\"/>",
      "version": 1
    },
    {
      "name": "other",
      "platform": 4660,
      "text": "",
      "version": 2
    }
  ],
  "zexhostProject": 1
}
)";
    WriteReal("Projects/Earlier.pln", earlier);
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Earlier.pln"), acapi::kNoError) << LastNotice();

    auto& data = host_.ModuleData().GetRecords();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[""], Record("<zexlinkPrefs units=\"m\"/>"));
    EXPECT_EQ(data["other"], (ModuleDataRecord{2, 0x1234, {}}));
    const std::vector<sim::Element*> elements = host_.Elements().GetAll();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->type, 1);
    EXPECT_EQ(elements[0]->variation, 3u);
    EXPECT_EQ(elements[0]->guid, "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(elements[0]->position.x, 1.5);
    EXPECT_EQ(elements[0]->position.z, 0.25);
    EXPECT_TRUE(elements[0]->observed);
    EXPECT_EQ(elements[0]->userData,
              sim::ElementUserData(ModuleDataRecord{7, acapi::kPlatformWindows, {0x00, 0xFF, 0xC3, 0x28, 0x41}}));
    // What an entry leaves out takes its default.
    EXPECT_EQ(elements[1]->type, 5);
    EXPECT_EQ(elements[1]->variation, 0u);
    EXPECT_EQ(elements[1]->position.y, 0.0);
    EXPECT_FALSE(elements[1]->observed);
    EXPECT_FALSE(elements[1]->userData.has_value());

    // Its elements are on the floor plan, the one view a project of that layout has.
    EXPECT_EQ(host_.Elements().GetIn(GS::Guid()).size(), 2u);

    // Saved again, the file keeps what it had, each element with the defaults of what it left out, and
    // gains the sections of what it lacked; no element names a view.
    ASSERT_EQ(host_.Project().Save(), acapi::kNoError) << LastNotice();
    // The expectation starts from the old text itself and is then patched with what saving adds,
    // so that everything not patched must come back unchanged.
    nlohmann::json expected = nlohmann::json::parse(earlier);
    // The defaults of the three fields that the second element left out, now written in full.
    expected["elements"][1].update({{"observed", false}, {"position", {0.0, 0.0, 0.0}}, {"variation", 0}});
    // The user data had no flags in this layout and gain them as 0 when saved.
    expected["elements"][0]["userData"]["flags"] = 0;
    const nlohmann::json saved = nlohmann::json::parse(ReadReal("Projects/Earlier.pln"));
    EXPECT_EQ(saved["moduleData"], expected["moduleData"]);
    ASSERT_EQ(saved["elements"].size(), 2u);
    // Goes through the keys expected and not those saved, so a key added by a later layout does
    // not fail the test. The view is the exception and is checked for by name.
    for (size_t i = 0; i < 2; ++i) {
        for (const auto& [key, value] : expected["elements"][i].items())
            EXPECT_EQ(saved["elements"][i][key], value) << key;
        EXPECT_FALSE(saved["elements"][i].contains("database"));
    }
    // A new project's attributes and storey.
    EXPECT_EQ(saved["storeys"], nlohmann::json::parse(R"({"current": 0, "storeys": [
        {"index": 0, "floorId": 0, "name": "Ground Floor", "level": 0.0, "height": 3.0}]})"));
    // The attributes are compared with those of a freshly made project instead of a literal list,
    // so the test holds when the default attributes change. `saved` was read before this call,
    // which replaces the project.
    host_.Project().New();
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\New.pln"), acapi::kNoError) << LastNotice();
    EXPECT_EQ(saved["attributes"], nlohmann::json::parse(ReadReal("Projects/New.pln"))["attributes"]);
}

// A text's characters are kept in the file in UTF-8 whatever the page of the run: placed under UTF-8,
// they read under Western with "?" for what it cannot hold, and the project saved there opens under UTF-8
// again with every text whole that was left as it read (or given again as it read); a text changed under
// Western is saved as it now reads.
TEST_F(HostProject, TextsAreKeptInUtf8WhateverTheSystemPage)
{
    // The fixture does not restore the page here, so a local object does it in its destructor.
    // That also covers the early return of a failed ASSERT while UTF-8 is still set.
    struct PageBack {
        ~PageBack() { standin::SetSystemCodePage(GS::kCharCodeWestern); }
    } pageBack;
    // Mixes characters of two, three and four bytes in UTF-8, none of which the Western page has.
    // Each becomes a single "?" there whatever its length in bytes, which gives the six of
    // `western`.
    const std::string whole =
        "Resistance \xE2\x89\xA5 3 \xCE\xA9, \xCE\xBB \xE2\x89\xA4 0.035 \xE6\xBC\xA2 \xF0\x9F\x98\x80";
    const std::string western = "Resistance ? 3 ?, ? ? 0.035 ? ?";
    // The text field includes its terminator, so the zero is added to the bytes and is part of
    // each comparison below.
    auto bytesOf = [](const std::string& characters) {
        const std::string bytes = characters + '\0';
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    // One element for each fate under Western: the first is left alone, the second is given the
    // same text that it reads as, and the third gets a different text.
    const char* const guids[] = {"6F9619FF-8B86-D011-B42D-00C04FC964FF", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
                                 "11111111-2222-4333-8444-555555555555"};

    // Set before the texts are added, since the bytes given are taken to be in the page of that
    // moment.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    for (const char* guid : guids) {
        sim::Element element;
        element.type = acapi::kTextElementType;
        element.guid = guid;
        element.memo.Set(sim::kTextContentField, bytesOf(whole));
        ASSERT_NE(host_.Elements().Add(element), nullptr);
    }
    // The names of a storey and a layer likewise.
    const std::string storey = "\xCE\xA9 Floor";
    const std::string layer = "\xE6\xBC\xA2 Layer";
    ASSERT_EQ(host_.Storeys().Set(0, storey, 0.0, 3.0), acapi::kNoError) << LastNotice();
    ASSERT_EQ(host_.Attributes().SetLayer(layer, 0), acapi::kNoError) << LastNotice();
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Texts.pln"), acapi::kNoError) << LastNotice();
    const nlohmann::json file = nlohmann::json::parse(ReadReal("Projects/Texts.pln"));
    // The file holds the characters in UTF-8 with the terminator inside the JSON string.
    EXPECT_EQ(file["elements"][0]["memo"]["15"], nlohmann::json({{"text", whole + '\0'}}));

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    // The file is opened under the new page so that its texts are turned from UTF-8 into Western
    // bytes on the way in.
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Texts.pln"), acapi::kNoError) << LastNotice();
    std::vector<sim::Element*> elements = host_.Elements().GetAll();
    ASSERT_EQ(elements.size(), 3u);
    for (const sim::Element* element : elements) {
        EXPECT_EQ(*element->memo.Get(sim::kTextContentField), bytesOf(western));
        EXPECT_EQ(sim::QuotedCharacters(&element->memo), "\"" + western + "\"");
    }
    EXPECT_EQ(host_.Storeys().GetAll().front().name, "? Floor");
    EXPECT_NE(host_.Attributes().FindByName(acapi::kAttrLayer, "? Layer"), nullptr);
    // Writes back exactly what was read, question marks included. That must not count as a change,
    // or the characters behind the question marks would be lost at the next save.
    elements[1]->memo.Set(sim::kTextContentField, bytesOf(western));
    sim::MemoParts changed;
    // A real change, in Western bytes: E9 is one character there. Saved as UTF-8 it comes back
    // below as the two bytes C3 A9.
    changed.Set(sim::kTextContentField, bytesOf("caf\xE9"));
    elements[2]->memo.Merge(changed);
    ASSERT_EQ(host_.Project().Save(), acapi::kNoError) << LastNotice();

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Texts.pln"), acapi::kNoError) << LastNotice();
    // Opening reads the elements anew, so the pointers are fetched again instead of using those
    // from before.
    elements = host_.Elements().GetAll();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(*elements[0]->memo.Get(sim::kTextContentField), bytesOf(whole));
    // This text was set to its question marks under Western and still returns whole, because it
    // matched what the element read as.
    EXPECT_EQ(*elements[1]->memo.Get(sim::kTextContentField), bytesOf(whole));
    EXPECT_EQ(*elements[2]->memo.Get(sim::kTextContentField), bytesOf("caf\xC3\xA9"));
    EXPECT_EQ(host_.Storeys().GetAll().front().name, storey);
    EXPECT_NE(host_.Attributes().FindByName(acapi::kAttrLayer, layer), nullptr);
}

TEST_F(HostProject, ModuleDataAreKeptUnderTheirName)
{
    const GS::UniString own;
    API_ModulData data{};
    // A mark that no stored record here carries, so it shows whether a failed Get writes into the
    // caller's record.
    data.dataVersion = 77;
    EXPECT_EQ(ACAPI_ModulData_Get(&data, own), acapi::kErrNoModuleData);
    EXPECT_EQ(data.dataVersion, 77) << "untouched";
    EXPECT_EQ(data.dataHdl, nullptr);

    GSHandle bytes = BMAllocateHandle(3, 0, 0);
    std::memcpy(*bytes, "abc", 3);
    // The four values are the version, the platform sign, a zero and the handle with the bytes.
    const API_ModulData stored{1, acapi::kPlatformWindows, 0, bytes};
    ASSERT_EQ(ACAPI_ModulData_Store(&stored, own), acapi::kNoError);
    BMKillHandle(&bytes);  // the host keeps a copy
    // The source handle is gone by now, so the "abc" found below can only come from the host's own
    // copy. Get hands out a new handle, which the caller has to free.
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
    EXPECT_TRUE(host_.ModuleData().GetRecords().empty());

    // A missing record is a bad parameter, told apart from a name without data, which answers
    // kErrNoModuleData.
    EXPECT_EQ(ACAPI_ModulData_Get(nullptr, own), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_ModulData_Store(nullptr, own), acapi::kErrBadParameter);
    // Without a project there are no module data to read or store: a code of their own says so.
    host_.Project().Close();
    EXPECT_EQ(ACAPI_ModulData_Get(&data, own), acapi::kErrNoProject);
    EXPECT_EQ(ACAPI_ModulData_Store(&stored, own), acapi::kErrNoProject);
    EXPECT_NE(acapi::kErrNoProject, acapi::kErrProjectInfo);
}

// What the merge handler below saw, and what it does.
struct MergeCall {
    int32_t mode = 0;
    std::string name;
    // The default stands for a null pointer, which an empty block must not be confused with: that
    // one would read as "".
    std::string own = "(none)";
    std::string incoming = "(none)";
    bool destinationEmpty = false;
};
// The handler is a plain function without a context argument, so it reports what it saw and takes
// its orders through these globals. Each row of the test sets them before it starts a merge.
std::vector<MergeCall> gMerges;
std::optional<std::string> gMergeResult;  // put into the destination as a new handle unless none
std::string gStoreInside;  // stored as the module data from inside the handler unless empty
GSErrCode gMergeAnswer = acapi::kNoError;

// Notes what it was given, then stores from inside if told to, then fills the destination and
// returns the answer set. Storing comes before the destination is filled, so the rows can show
// which of the two results wins.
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
    // Noted before the handler touches the destination, to show that the host hands it over
    // without a block.
    call.destinationEmpty = destination->dataHdl == nullptr;
    gMerges.push_back(call);
    if (!gStoreInside.empty()) {
        GSHandle bytes = BMAllocateHandle(static_cast<GSSize>(gStoreInside.size()), 0, 0);
        std::memcpy(*bytes, gStoreInside.data(), gStoreInside.size());
        const API_ModulData inside{1, acapi::kPlatformWindows, 0, bytes};
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(ACAPI_ModulData_Store(&inside, name), acapi::kNoError);
        BMKillHandle(&bytes);
    }
    if (gMergeResult) {
        // An empty result still makes a block, of size 0, while no result leaves the handle null.
        // The rows need both cases. The block is not freed here, since the host reads it after the
        // handler returns.
        destination->dataHdl = BMAllocateHandle(static_cast<GSSize>(gMergeResult->size()), 0, 0);
        if (!gMergeResult->empty())
            std::memcpy(*destination->dataHdl, gMergeResult->data(), gMergeResult->size());
    }
    return gMergeAnswer;
}

TEST_F(HostProject, TheHostMergesModuleDataThroughTheModulesHandler)
{
    auto& data = host_.ModuleData().GetRecords();
    // Without a handler incoming data replace the project's.
    data[""] = Record("own");
    EXPECT_EQ(host_.ModuleData().Merge(acapi::kMergeReceivedChanges, "", Record("theirs")), acapi::kNoError);
    EXPECT_EQ(data[""], Record("theirs"));

    // Registering has to come first: the same install that fails here succeeds after the call
    // below.
    EXPECT_EQ(ACAPI_Install_ModulDataMergeHandler(&Merge), acapi::kErrGeneral) << "not registered first";
    ASSERT_EQ(ACAPI_Register_ModulDataHandler(), acapi::kNoError);
    ASSERT_EQ(ACAPI_Install_ModulDataMergeHandler(&Merge), acapi::kNoError);

    struct Row {
        const char* name;
        int32_t mode;
        bool hasOwn;
        std::string storeInside;
        std::optional<std::string> result;
        GSErrCode answer;
        std::string expected;  // the project's data afterwards
    };
    // A block with bytes in the destination wins, even over data stored inside. An empty block
    // counts as no result, so "own" or "inside" stays and nothing is created where there was
    // nothing. A refusal keeps "own" although the handler did fill the destination with "merged".
    const Row rows[] = {
        {"merged", acapi::kMergeReceivedChanges, true, "", "merged", acapi::kNoError, "merged"},
        {"mode 11, no own data", acapi::kMergeUsersChanged, false, "", "merged", acapi::kNoError, "merged"},
        {"stored inside, then the destination", 1, true, "inside", "merged", acapi::kNoError, "merged"},
        {"stored inside only", 1, true, "inside", std::nullopt, acapi::kNoError, "inside"},
        {"nothing in the destination", 1, true, "", std::nullopt, acapi::kNoError, "own"},
        {"an empty block in the destination", 1, true, "", "", acapi::kNoError, "own"},
        {"an empty block after storing inside", 1, true, "inside", "", acapi::kNoError, "inside"},
        {"an empty block and no own data", 1, false, "", "", acapi::kNoError, "(none)"},
        {"a refusal", 1, true, "", "merged", acapi::kErrGeneral, "own"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row builds the project's data afresh, since the row before has left its own result
        // in it.
        data.clear();
        if (row.hasOwn)
            data[""] = Record("own");
        gMerges.clear();
        gStoreInside = row.storeInside;
        gMergeResult = row.result;
        gMergeAnswer = row.answer;
        // The handler's answer comes back as the result of the merge, a refusal included.
        EXPECT_EQ(host_.ModuleData().Merge(row.mode, "", Record("theirs")), row.answer);
        ASSERT_EQ(gMerges.size(), 1u);
        EXPECT_EQ(gMerges[0].mode, row.mode);
        EXPECT_EQ(gMerges[0].name, "");
        EXPECT_EQ(gMerges[0].own, row.hasOwn ? "own" : "(none)");
        EXPECT_EQ(gMerges[0].incoming, "theirs");
        EXPECT_TRUE(gMerges[0].destinationEmpty);
        // Presence is asked first because operator[] would insert an empty record, and "(none)"
        // could then not be told from data without bytes.
        EXPECT_EQ(data.count("") ? std::string(data[""].bytes.begin(), data[""].bytes.end()) : "(none)", row.expected);
    }

    // Without a project there is nothing to merge into: the handler is not called.
    gMerges.clear();
    // Closing also drops the project's data, so the check that they are still empty shows that the
    // refused merge created none.
    host_.Project().Close();
    EXPECT_EQ(host_.ModuleData().Merge(1, "", Record("theirs")), acapi::kErrNoProject);
    EXPECT_TRUE(gMerges.empty());
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(LastNotice(), "cannot merge module data \"\": no project is open");

    // The globals outlive this test, so they are put back to an idle handler that accepts and
    // stores nothing.
    gStoreInside.clear();
    gMergeResult.reset();
    gMergeAnswer = acapi::kNoError;
}

std::vector<uint32_t> gProjectEventsHeard;
// Keeps the kind of each event in the order heard, drops the second argument and returns no error,
// so it does not stand in the way of the host's step.
GSErrCode HearProjectEvent(uint32_t notification, int32_t)
{
    gProjectEventsHeard.push_back(notification);
    return acapi::kNoError;
}

TEST_F(HostProject, TheModuleHearsOnlyWhatItAskedFor)
{
    gProjectEventsHeard.clear();
    // The mask names two kinds, opened and closed. The new project and the saves below therefore
    // leave no entry of their own.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(acapi::kNotifyProjectOpened | acapi::kNotifyProjectClosed, &HearProjectEvent),
              acapi::kNoError);
    host_.Project().New();
    EXPECT_EQ(host_.Project().Save(), acapi::kErrGeneral) << "an untitled project needs a file";
    ASSERT_EQ(host_.Project().Save("C:\\Work\\a.pln"), acapi::kNoError);
    ASSERT_EQ(host_.Project().Save(), acapi::kNoError);
    // Two saves succeeded; the refused one of the untitled project is not counted.
    EXPECT_EQ(host_.Project().GetState().saves, 2);
    IO::Location file("C:\\Work\\a.pln");
    acapi::FileOpenParameters open{};
    open.fileType = acapi::kProjectFileType;
    open.file = &file;
    // The opening goes through the module's own interface this time, and the module hears of it as
    // it would of one made by the user.
    ASSERT_EQ(ACAPI_Automate(acapi::kOpenProject, &open), acapi::kNoError);
    // The first "closed" comes from New, which closes the project before it. The other two come
    // from opening the file: the old project closes, then the new one is open. The order matters
    // as much as the kinds.
    EXPECT_EQ(gProjectEventsHeard, (std::vector<uint32_t>{acapi::kNotifyProjectClosed, acapi::kNotifyProjectClosed,
                                             acapi::kNotifyProjectOpened}));

    // A file that holds no project is not opened: the open project stays.
    WriteReal("Work/notes.txt", "notes");
    gProjectEventsHeard.clear();
    host_.ModuleData().GetRecords()[""] = Record("kept");
    EXPECT_EQ(host_.Project().Open("C:\\Work\\notes.txt"), acapi::kErrGeneral);
    EXPECT_EQ(host_.Project().GetState().path, "C:\\Work\\a.pln");
    EXPECT_EQ(host_.ModuleData().GetRecords()[""], Record("kept"));
    // Not even a "closed" was heard, so the host must find out that the file holds no project
    // before it closes the open one.
    EXPECT_TRUE(gProjectEventsHeard.empty());

    // Nothing is asked for any more.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0, &HearProjectEvent), acapi::kNoError);
    host_.Project().Close();
    host_.Project().Quit();
    EXPECT_TRUE(gProjectEventsHeard.empty());
}

// Closes the project from inside the notice that announces the save, so the save finds no project
// when it goes on. As a plain function it has no fixture and reaches the host through Current().
GSErrCode CloseBeforeSaving(uint32_t notification, int32_t)
{
    if (notification == acapi::kNotifyBeforeSave)
        sim::Host::Current().Project().Close();
    return acapi::kNoError;
}

// A save that fails says why in the host's notices.
TEST_F(HostProject, AFailedSaveSaysWhy)
{
    // A plain file takes the name that the path C:\Taken\a.pln needs for its folder, so making
    // that folder must fail.
    WriteReal("Taken", "a file where the folder would be");
    struct Row {
        const char* name;
        // Brings the host into the state that makes the save fail. It runs just before the save,
        // so a row does not rely on the state the previous one left; the first one leaves no
        // project open, for instance.
        std::function<void(sim::Host&)> arrange;
        std::string path;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"no project", [](sim::Host& host) { host.Project().Close(); }, "C:\\Work\\a.pln",
         "cannot save: no project is open"},
        {"untitled", [](sim::Host& host) { host.Project().New(); }, "",
         "cannot save: the project is untitled and no file was named"},
        {"a folder that cannot be made", [](sim::Host& host) { host.Project().New(); }, "C:\\Taken\\a.pln",
         "cannot save C:\\Taken\\a.pln: its folder cannot be made"},
        {"closed while saving",
         [](sim::Host& host) {
             host.Project().New();
             // Caught after New, so the handler is in place for the save that follows. It stays
             // installed after this row and is removed at the end of the test.
             ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(acapi::kNotifyBeforeSave, &CloseBeforeSaving), acapi::kNoError);
         },
         "C:\\Work\\a.pln", "cannot save: the project was closed while it was being saved"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange(host_);
        // An empty path means that no file was named, which is how the untitled row is reached.
        EXPECT_EQ(host_.Project().Save(row.path), acapi::kErrGeneral);
        EXPECT_EQ(LastNotice(), row.reason);
    }
    // The first and the last row both named this file. A save that is broken off must not leave it
    // behind, not even when it had already begun.
    EXPECT_FALSE(fs::exists(Real("Work/a.pln")));
    // Stops the closing handler, so a later save does not lose its project to it.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0, nullptr), acapi::kNoError);
}

// What the user cannot do without a project is refused before the module hears of it.
TEST_F(HostProject, WithoutAProjectTheUsersStepsAreRefused)
{
    gProjectEventsHeard.clear();
    // All bits are set, so an event of any kind would be heard and the empty list at the end
    // covers every one.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0xFFFFFFFF, &HearProjectEvent), acapi::kNoError);
    host_.Project().Close();
    // Closing the project is itself an event the module asked for, so the list is cleared again
    // before the steps begin.
    gProjectEventsHeard.clear();
    struct Row {
        const char* name;
        // Each step returns its code, so one loop can check steps that take different arguments.
        std::function<GSErrCode(sim::Host&)> step;
        const char* notice;
    };
    const std::vector<Row> rows = {
        {"send", [](sim::Host& host) { return host.Project().SendChanges(); },
         "cannot send the changes: no project is open"},
        {"receive", [](sim::Host& host) { return host.Project().ReceiveChanges({{"", Record("theirs")}}); },
         "cannot receive changes: no project is open"},
        {"libraries", [](sim::Host& host) { return host.Project().ChangeLibraries(); },
         "cannot change the libraries: no project is open"},
        {"place",
         [](sim::Host& host) {
             // A named element is needed because Place may write into its argument, as it does
             // when it makes a new Guid.
             sim::Element element;
             element.type = 1;
             return host.Elements().Place(element);
         },
         "cannot place an element: no project is open"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.step(host_), acapi::kErrNoProject);
        EXPECT_EQ(LastNotice(), row.notice);
    }
    EXPECT_TRUE(gProjectEventsHeard.empty());
    // Neither the received record nor the placed element may be left behind by a step that was
    // refused.
    EXPECT_TRUE(host_.ModuleData().GetRecords().empty());
    EXPECT_TRUE(host_.Elements().GetAll().empty());
    EXPECT_EQ(host_.GetLog().size(), 1u) << "the module made no call but the one asking to hear";
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0, nullptr), acapi::kNoError);
}

// No two elements of the project share a Guid, however it is written.
TEST_F(HostProject, AGuidTheProjectHasIsNotPlacedAgain)
{
    sim::Element wall;
    wall.type = 1;
    wall.guid = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    ASSERT_EQ(host_.Elements().Place(wall), acapi::kNoError);
    // Has no Guid of its own, so Place makes one and writes it back into the element. It is used
    // again below.
    sim::Element made;
    ASSERT_EQ(host_.Elements().Place(made), acapi::kNoError);
    // The written form without braces: 32 digits and 4 hyphens.
    EXPECT_EQ(made.guid.size(), 36u) << "a new Guid is made";

    struct Row {
        const char* guid;
        const char* notice;
    };
    // The first three rows write the same Guid as it was, in small letters and in braces, so the
    // comparison must be of the value and not of the text. The notice repeats the Guid as the
    // caller wrote it. The last row is no Guid at all and gets a reason of its own.
    for (const Row& row :
         {Row{"6F9619FF-8B86-D011-B42D-00C04FC964FF",
              "cannot place an element: the project has an element 6F9619FF-8B86-D011-B42D-00C04FC964FF already"},
          Row{"6f9619ff-8b86-d011-b42d-00c04fc964ff",
              "cannot place an element: the project has an element 6f9619ff-8b86-d011-b42d-00c04fc964ff already"},
          Row{"{6F9619FF-8B86-D011-B42D-00C04FC964FF}",
              "cannot place an element: the project has an element {6F9619FF-8B86-D011-B42D-00C04FC964FF} already"},
          Row{"wall", "cannot place an element: wall is no Guid"}}) {
        SCOPED_TRACE(row.guid);
        sim::Element again;
        // Another type than the wall's, which shows that the Guid alone decides.
        again.type = 5;
        again.guid = row.guid;
        EXPECT_EQ(host_.Elements().Place(again), acapi::kErrBadParameter);
        EXPECT_EQ(LastNotice(), row.notice);
    }
    sim::Element copy;
    // A Guid the host made is guarded in the same way as one that was given.
    copy.guid = made.guid;
    EXPECT_EQ(host_.Elements().Place(copy), acapi::kErrBadParameter);
    // The wall and the made element are still the only ones; the five refused placings added
    // nothing.
    EXPECT_EQ(host_.Elements().GetAll().size(), 2u);
    // Looking up follows the same rule: small letters and braces still find the wall, the first
    // element placed, and the very same object rather than a copy.
    EXPECT_EQ(host_.Elements().Find("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"), host_.Elements().GetAll()[0]);
}

}  // namespace
