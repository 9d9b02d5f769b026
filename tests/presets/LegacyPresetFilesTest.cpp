#include "tests/presets/PresetTesting.h"
#include "framework/presets/LegacyBinaryIn.h"
#include "framework/presets/LegacyPresetImport.h"
#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/Preset.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataFile.h"
#include "standin/libs/User.h"
#include "standin/sim/ProcessWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using morvaine::DataBufferIn;
using morvaine::DateTime;
using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::PresetRecord;
using morvaine::String;
using morvaine::ImportLegacyPresets;
using morvaine::LegacyBinaryIn;
using presettest::Key;
using presettest::LegacyBytes;
using presettest::Text;

constexpr const char* kLegacyType = "T";
constexpr const char* kLegacyKey = "00000000-0000-0000-0000-000000000001";
constexpr const char* kSecondKey = "00000000-0000-0000-0000-000000000002";

// The test's record, which also notes every value handed to it.
class NotingPreset : public presettest::TestPreset {
public:
    NotingPreset() : TestPreset("notedPreset") {}
    std::unique_ptr<PresetRecord> Clone() const override { return std::make_unique<NotingPreset>(*this); }
    void SetFieldValue(const String& field, const morvaine::Setting& value, uint32_t index) override
    {
        String text;
        value.GetText(text);
        notes.push_back(Text(field) + "=" + Text(text) + "@" + std::to_string(index));
        TestPreset::SetFieldValue(field, value, index);
    }
    // Left set when the record failed its validity, so a test can see it was never merged.
    bool IsValid() const override { return name != "invalid"; }

    std::vector<std::string> notes;
};

class LegacyPresetFiles : public presettest::PresetFixture {
protected:
    void SetUp() override
    {
        PresetFixture::SetUp();
        PresetDatabase::RegisterRecordType(std::make_unique<NotingPreset>(), "Noted", kLegacyType);
    }

    bool Import(const std::string& bytes)
    {
        bytes_ = bytes;
        DataBufferIn source(bytes_.data(), static_cast<uint32_t>(bytes_.size()), 0);
        return ImportLegacyPresets(database_, source) == morvaine::FileImport::kImported;
    }
    NotingPreset* Record(const char* key)
    {
        return dynamic_cast<NotingPreset*>(database_.FindRecord(Guid(String(key)), false).get());
    }

    // The file of one group of type T holding one record R1 with morvViewPen 7, as the platform writes it.
    static std::string OneRecordFile(const char* platform, const char* version = "x:2")
    {
        const bool big = std::string(platform) == "Mac";
        return LegacyBytes(big).Header(platform, version).Int(1).Text(kLegacyType).Int(0).Int(1)
            .Record("R1", kLegacyKey, "morvViewPen", 7).Bytes();
    }

    PresetDatabase database_;
    std::string bytes_;
};

TEST_F(LegacyPresetFiles, ARecordIsMergedUnderItsKeyWithItsTranslatedValues)
{
    for (const char* platform : {"Win", "Mtl", "Mac"}) {
        SCOPED_TRACE(platform);
        database_.Clear();
        ASSERT_TRUE(Import(OneRecordFile(platform)));
        NotingPreset* record = Record(kLegacyKey);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(Text(record->GetName()), "R1");
        EXPECT_EQ(record->notes, std::vector<std::string>{"viewPen=7@0"});
        EXPECT_FALSE(record->legacyImport) << "the flag is cleared before the merge";
    }
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Preset Migration");
}

TEST_F(LegacyPresetFiles, AFileOnDiskIsImportedAndAMissingOneIsNot)
{
    std::filesystem::create_directories(root_ / "drive_c" / "legacy");
    std::ofstream(root_ / "drive_c" / "legacy" / "old.dat", std::ios::binary) << OneRecordFile("Mac");
    const morvaine::DataFile file(String("C:\\legacy\\old.dat"), morvaine::DataFile::kReadMode, false);
    ASSERT_EQ(morvaine::ImportLegacyPresetFile(database_, file), morvaine::FileImport::kImported);
    ASSERT_NE(Record(kLegacyKey), nullptr);
    EXPECT_EQ(Record(kLegacyKey)->notes, std::vector<std::string>{"viewPen=7@0"});

    database_.Clear();
    const morvaine::DataFile missing(String("C:\\legacy\\none.dat"), morvaine::DataFile::kReadMode, false);
    EXPECT_EQ(morvaine::ImportLegacyPresetFile(database_, missing), morvaine::FileImport::kUnreadable);
}

TEST_F(LegacyPresetFiles, BadHeadersRejectTheFile)
{
    struct Case {
        const char* platform;
        const char* version;
    } cases[] = {{"Lin", "x:2"}, {"Win", "abc"}, {"Win", ""}, {"Win", "x:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.version);
        EXPECT_FALSE(Import(OneRecordFile(c.platform, c.version)));
        EXPECT_EQ(Record(kLegacyKey), nullptr);
    }
    EXPECT_FALSE(Import("MorvainePresetFil"));
    std::string wrongSignature = OneRecordFile("Win");
    wrongSignature[0] = 'N';
    EXPECT_FALSE(Import(wrongSignature));
}

TEST_F(LegacyPresetFiles, LaterVersionsCarryTheirExtraFields)
{
    // Version 5 has a byte after the version text; a version-4 file, none. From version 3 a group has a
    // text after its name and a record a time value, a number and a text; from 4 one byte, from 6 two.
    auto file = [](const char* version, int32_t number, bool headerByte, int32_t recordBytes) {
        LegacyBytes bytes;
        bytes.Header("Win", version);
        if (headerByte)
            bytes.Byte(9);
        bytes.Int(1).Text(kLegacyType).Text("group note").Int(0).Int(1);
        bytes.Text("R1").Text(kLegacyKey).Int(1000000).Int(number).Text("record note");
        for (int32_t i = 0; i < recordBytes; ++i)
            bytes.Byte(1);
        bytes.Int(1).Text("morvLinePen").Int(0).Int(3).Int(0);
        return bytes.Bytes();
    };
    struct Case {
        const char* version;
        bool headerByte;
        int32_t recordBytes;
    } cases[] = {{"3", false, 0}, {"v:4", false, 1}, {"5", true, 1}, {"7", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        database_.Clear();
        EXPECT_TRUE(Import(file(c.version, 0, c.headerByte, c.recordBytes)));
        ASSERT_NE(Record(kLegacyKey), nullptr);
        EXPECT_EQ(Record(kLegacyKey)->notes, std::vector<std::string>{"linePen=3@0"});
    }
    database_.Clear();
    EXPECT_FALSE(Import(file("4", 0, true, 1))) << "a version-4 file read with a byte too many goes astray";
    EXPECT_TRUE(Import(file("5", 0, true, 1)));

    // A negative time value is no host time: the record fails, and the import with it.
    std::string badTime = file("3", 0, false, 0);
    const int32_t goodTime = 1000000;
    const int32_t negative = -5;
    const std::string time(reinterpret_cast<const char*>(&goodTime), 4);
    badTime.replace(badTime.find(time), 4, std::string(reinterpret_cast<const char*>(&negative), 4));
    EXPECT_FALSE(Import(badTime));
}

TEST_F(LegacyPresetFiles, ParametersHandEveryValueToIndexZeroOfTheField)
{
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(1);
    bytes.Text("R1").Text(kLegacyKey).Text("1/1/2000/0/0/0/").Int(0);
    bytes.Int(2);
    bytes.Text("morvViewPen").Int(0).Int(3).Int(1).Int(4).Int(5).Int(6);
    bytes.Text("morvLineType").Int(2).Int(1).Int(2).Text("solid").Text("dashed");
    ASSERT_TRUE(Import(bytes.Bytes()));
    ASSERT_NE(Record(kLegacyKey), nullptr);
    EXPECT_EQ(Record(kLegacyKey)->notes,
              (std::vector<std::string>{"viewPen=4@0", "viewPen=5@0", "viewPen=6@0", "lineType=solid@0",
                                        "lineType=dashed@0"}));
}

TEST_F(LegacyPresetFiles, RecordsOfUnregisteredOrInvalidTypesAreReadAndDropped)
{
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(3);
    bytes.Text("Unknown").Int(0).Int(1).Record("Lost", kSecondKey, "morvLinePen", 1);
    bytes.Text(kLegacyType).Int(0).Int(1).Record("invalid", kSecondKey, "morvLinePen", 2);
    // A sub-group takes its outer group's type, whatever its own name.
    bytes.Text(kLegacyType).Int(1).Text("Other").Int(0).Int(1).Record("Kept", kLegacyKey, "morvLinePen", 3).Int(0);
    ASSERT_TRUE(Import(bytes.Bytes()));
    EXPECT_EQ(Record(kSecondKey), nullptr);
    ASSERT_NE(Record(kLegacyKey), nullptr);
    EXPECT_EQ(Text(Record(kLegacyKey)->GetName()), "Kept");
}

TEST_F(LegacyPresetFiles, CancellingKeepsTheRecordsOfTheGroupsReadBefore)
{
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(2);
    bytes.Text(kLegacyType).Int(0).Int(1).Record("First", kLegacyKey, "morvLinePen", 1);
    bytes.Text(kLegacyType).Int(0).Int(1).Record("Second", kSecondKey, "morvLinePen", 2);
    User().Add(standin::ProgressCancel{1});
    EXPECT_FALSE(Import(bytes.Bytes()));
    EXPECT_NE(Record(kLegacyKey), nullptr);
    EXPECT_EQ(Record(kSecondKey), nullptr);
    EXPECT_FALSE(host_.ProcessWindow().IsOpen()) << "the window closes in every case";
}

// Cancel is seen between the records of a group, not only between groups: one group of 1,000 records
// stops where the user pressed it, with the records read before kept.
TEST_F(LegacyPresetFiles, CancellingInsideALargeGroupKeepsTheRecordsReadBefore)
{
    constexpr int kRecords = 1000;
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(kRecords);
    for (int i = 1; i <= kRecords; ++i) {
        const std::string name = "R" + std::to_string(i);
        bytes.Record(name.c_str(), Text(Key(i).GetString()).c_str(), "morvLinePen", i);
    }
    // The first query is the group's; each record after the first asks before it is read.
    User().Add(standin::ProgressCancel{300});
    EXPECT_FALSE(Import(bytes.Bytes()));
    EXPECT_EQ(database_.GetRecords().size(), 300u);
    EXPECT_NE(database_.FindRecord(Key(300), false), nullptr);
    EXPECT_EQ(database_.FindRecord(Key(301), false), nullptr);
    EXPECT_FALSE(host_.ProcessWindow().IsOpen());
}

TEST_F(LegacyPresetFiles, CountsAndKindsTheFileCannotHoldFailTheImport)
{
    // Each file ends its one record with a parameter whose counts or kind are given; the record before
    // the bad counts is complete, so only the counts can fail it.
    auto file = [](int32_t kind, int32_t rows, int32_t columns) {
        LegacyBytes bytes;
        bytes.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(1);
        bytes.Text("R1").Text(kLegacyKey).Text("1/1/2000/0/0/0/").Int(0).Int(1);
        bytes.Text("morvLinePen").Int(kind).Int(rows).Int(columns).Int(1).Int(2);
        return bytes.Bytes();
    };
    EXPECT_TRUE(Import(file(0, 1, 2)));
    struct Case {
        const char* what;
        int32_t kind;
        int32_t rows;
        int32_t columns;
    } cases[] = {
        {"negative rows", 0, -1, 2},
        {"negative columns", 0, 2, -1},
        {"rows times columns beyond 32 bits", 0, 65536, 65536},
        {"more values than the file holds", 0, 0x7FFFFFFF, 0x7FFFFFFF},
        {"one value past the end", 0, 1, 3},
        {"kind 3", 3, 1, 2},
        {"a negative kind", -1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database_.Clear();
        EXPECT_FALSE(Import(file(c.kind, c.rows, c.columns)));
        EXPECT_EQ(Record(kLegacyKey), nullptr);
    }

    LegacyBytes negativeGroups;
    negativeGroups.Header("Win", "2").Int(-1);
    EXPECT_FALSE(Import(negativeGroups.Bytes()));
    LegacyBytes negativeRecords;
    negativeRecords.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(-3);
    EXPECT_FALSE(Import(negativeRecords.Bytes()));
}

// Groups nest at most 256 deep, the top-level group at depth 1; a file nested deeper is refused whole
// at the group too deep, without reading on, and a record inside it is never merged.
TEST_F(LegacyPresetFiles, GroupsNestedTooDeepFailTheImport)
{
    auto file = [](int32_t depth) {
        LegacyBytes bytes;
        bytes.Header("Win", "2").Int(1);
        for (int32_t level = 1; level <= depth; ++level)
            bytes.Text(kLegacyType).Int(level < depth ? 1 : 0);
        bytes.Int(1).Record("Deep", kLegacyKey, "morvLinePen", 4);
        for (int32_t level = 1; level < depth; ++level)
            bytes.Int(0);
        return bytes.Bytes();
    };
    struct Case {
        int32_t depth;
        bool read;
    } cases[] = {{2, true}, {256, true}, {257, false}, {300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        database_.Clear();
        EXPECT_EQ(Import(file(c.depth)), c.read);
        EXPECT_EQ(Record(kLegacyKey) != nullptr, c.read);
        EXPECT_FALSE(host_.ProcessWindow().IsOpen());
    }
}

// A text whose terminator never comes runs to the end of the file, which fails the record that holds it
// before it is merged; the records merged before it stay. The text here is a megabyte long, which the
// reader crosses in time linear in its length.
TEST_F(LegacyPresetFiles, ATextWithoutItsTerminatorFailsItsRecord)
{
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(2);
    bytes.Text(kLegacyType).Int(0).Int(1).Record("First", kLegacyKey, "morvLinePen", 1);
    bytes.Text(kLegacyType).Int(0).Int(1);
    bytes.Text("Second").Text(kSecondKey).Text("1/1/2000/0/0/0/").Int(1).Text("morvLineType").Int(2);
    std::string file = bytes.Bytes() + std::string(1 << 20, 'x');
    EXPECT_FALSE(Import(file));
    EXPECT_NE(Record(kLegacyKey), nullptr);
    EXPECT_EQ(Record(kSecondKey), nullptr);

    // The same bytes with the terminator are a whole file.
    database_.Clear();
    file.push_back('\0');
    file += LegacyBytes().Int(0).Bytes();
    EXPECT_TRUE(Import(file));
    ASSERT_NE(Record(kSecondKey), nullptr);
    EXPECT_EQ(Record(kSecondKey)->notes, std::vector<std::string>{"lineType=" + std::string(1 << 20, 'x') + "@0"});
}

// With the add-on started, names of no field of the framework's own go through the library
// configuration's preset that maps them.
class LegacyPresetsThroughPresets : public presettest::StartedPresetFixture {
protected:
    void SetUp() override
    {
        StartedPresetFixture::SetUp();
        Start([](testsupport::TestAddon&) {
            PresetDatabase::RegisterRecordType(std::make_unique<NotingPreset>(), "Noted", kLegacyType);
        });
        auto* preset = new morvaine::Preset("notedPreset", String());
        preset->settingList.push_back(new morvaine::PresetSetting("material", morvaine::PresetParameter("matParam", 0)));
        LibraryPresets().push_back(preset);
    }
};

TEST_F(LegacyPresetsThroughPresets, UntranslatedNamesReachTheFieldTheirPresetMaps)
{
    LegacyBytes bytes;
    bytes.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(1);
    bytes.Text("R1").Text(kLegacyKey).Text("1/1/2000/0/0/0/");
    bytes.Int(2).Text("matParam").Int(2).Text("oak").Text("noSuchParam").Int(2).Text("lost");
    bytes.Int(2).Text("matParam").Int(2).Int(1).Int(2).Text("elm").Text("ash");
    bytes.Text("otherParam").Int(0).Int(1).Int(1).Int(5);
    const std::string file = bytes.Bytes();
    DataBufferIn source(file.data(), static_cast<uint32_t>(file.size()), 0);
    PresetDatabase database;
    ASSERT_EQ(ImportLegacyPresets(database, source), morvaine::FileImport::kImported);
    auto* record = dynamic_cast<NotingPreset*>(database.FindRecord(Guid(String(kLegacyKey)), false).get());
    ASSERT_NE(record, nullptr);
    // The named values share the preset found for their first name, so "noSuchParam" reaches it too and
    // is not mapped; a parameter's values go to the index of their position.
    EXPECT_EQ(record->notes, (std::vector<std::string>{"material=oak@0", "material=elm@0", "material=ash@1"}));
    EXPECT_EQ(Text(record->material), "ash");
}

TEST(LegacyBinaryReader, DateTextsSetTheDateOnlyWhenEveryFieldIsInRange)
{
    DateTime date;
    date.Set(2014, 3, 1, 12, 0, 0);
    const DateTime before = date;
    for (const char* text : {"0/12/2099/23/59/59/", "31/13/2099/23/59/59/", "31/12/2101/23/59/59/",
                             "31/12/2099/24/59/59/", "31/12/2099/23/59/60/", "31/12/2099/23/59/59", "a/12/2099/23/59/59/"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LegacyBinaryIn::ParseDate(text, date));
        EXPECT_EQ(date, before);
    }
    ASSERT_TRUE(LegacyBinaryIn::ParseDate("31/12/2099/23/59/59/", date));
    EXPECT_EQ(date.GetDay(), 31u);
    EXPECT_EQ(date.GetMonth(), 12u);
    EXPECT_EQ(date.GetYear(), 2099u);
    EXPECT_EQ(date.GetHour(), 23u);
    EXPECT_EQ(date.GetMinute(), 59u);
    EXPECT_EQ(date.GetSecond(), 59u);
}

TEST(LegacyBinaryReader, NumbersFollowThePlatformAndAShortSourceFails)
{
    const char bytes[] = {0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 'a', 'b', 0, 0x01};
    DataBufferIn source(bytes, sizeof bytes, 0);
    LegacyBinaryIn in(&source, 1);
    int32_t number = 0;
    int16_t small = 0;
    String text;
    bool flag = false;
    in >> number >> small >> text >> flag;
    EXPECT_EQ(number, 1);
    EXPECT_EQ(small, 2);
    EXPECT_EQ(Text(text), "ab");
    EXPECT_TRUE(flag);
    EXPECT_EQ(in.GetStatus(), 0);

    double rest = 3.5;
    in >> rest;
    EXPECT_NE(in.GetStatus(), 0) << "reading past the end fails";
    EXPECT_EQ(rest, 3.5);

    const char littleBytes[] = {0x01, 0x00, 0x02, 0x00};
    DataBufferIn little(littleBytes, sizeof littleBytes, 0);
    LegacyBinaryIn littleIn(&little, LegacyBinaryIn::kLittleEndian);
    littleIn >> number;
    EXPECT_EQ(number, 0x00020001);

    LegacyBinaryIn none(nullptr, 2);
    EXPECT_TRUE(none.HasFailed());
    number = 9;
    none >> number;
    EXPECT_EQ(number, 9);
}

}  // namespace
