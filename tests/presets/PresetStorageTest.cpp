// The preset database in the project: the package 'PSET' that the first record type registers, saved into
// the project's module data, read back when the project is opened, and merged when changes arrive.
#include "tests/presets/PresetTesting.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/Addon.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Addon;
using morvaine::Guid;
using morvaine::PresetDatabase;
using presettest::Day;
using presettest::Key;
using presettest::Names;
using presettest::TestPreset;
using presettest::Text;
using sim::ModuleDataRecord;
using testsupport::Count;
using testsupport::TestAddon;

// Save and Open must name the same file, because the reading half of the round trip gets its data
// from what the saving half wrote there.
constexpr const char* kProjectFile = "C:\\Projects\\House.pln";

// The bytes are the characters of the text alone, without a terminating null, which is also how
// Stored turns them back into a string.
ModuleDataRecord Record(const std::string& text)
{
    return ModuleDataRecord{1, acapi::kPlatformWindows, std::vector<uint8_t>(text.begin(), text.end())};
}

// The text of a record element of the test type as the module data hold it.
std::string DataElement(const char* type, const Guid& key, const char* name, const char* material = "",
                    const char* timestamp = "0000-01-01T00:00:00")
{
    // Tests compare this text whole with what was saved, so attribute order, the zero timestamp
    // and the width of 0 must match the output of an untouched record exactly. Name and material
    // go in unescaped, so they must not hold characters such as & or quotes.
    return std::string("<") + type + " key=\"" + Text(key.GetString()) + "\" deleted=\"0\" highlighted=\"0\" name=\"" +
           name + "\" material=\"" + material + "\"><timestamp>" + timestamp + "</timestamp><width>0</width></" +
           type + ">";
}

class PresetStorage : public presettest::StartedPresetFixture {
protected:
    // Returns the host's own map, so a test can plant a record in it directly as well as look at
    // what was saved.
    std::map<std::string, ModuleDataRecord>& Data() { return host_.ModuleData().GetRecords(); }
    // The project's module data under the empty name as text; "(none)" when it has none.
    std::string Stored()
    {
        // Looks up with find, because operator[] would add an empty record and "(none)" could
        // never be answered.
        auto found = Data().find("");
        return found == Data().end() ? "(none)" : std::string(found->second.bytes.begin(), found->second.bytes.end());
    }
    // Starts the module with the wall and door types registered, as a product registers them.
    void StartWithTypes()
    {
        Start([](TestAddon&) {
            presettest::RegisterType(presettest::kWallType, "Walls");
            presettest::RegisterType(presettest::kDoorType, "Doors");
        });
        ASSERT_NE(ProjectPresets(), nullptr);
    }
    // Inserts a record of the type into the project's presets under the key.
    static TestPreset& Insert(const char* type, int key, const char* name)
    {
        // InsertRecord takes no type; it makes a record of the selected one, so the selection has
        // to come first.
        PresetDatabase::SelectRecordType(type, false);
        PresetDatabase& presets = *ProjectPresets();
        // InsertRecord answers the key of the new record, which is then looked up and cast. The
        // reference outlives the temporary shared pointer because the database holds the record
        // too, so a caller's later assignment, such as the material, changes what gets saved.
        return *presettest::AsTest(presets.FindRecord(presets.InsertRecord(Guid(), name, Key(key)), false));
    }
};

TEST_F(PresetStorage, TheFirstRegisteredTypeRegistersTheProjectPackage)
{
    Start();
    EXPECT_EQ(ProjectPresets(), nullptr);
    presettest::RegisterType("roofPreset", "");
    EXPECT_EQ(ProjectPresets(), nullptr) << "an empty display name registers nothing";
    EXPECT_FALSE(addon_->IsPackageRegistered(PresetDatabase::kType, Addon::kProjectStorage));

    presettest::RegisterType(presettest::kWallType, "Walls");
    ASSERT_NE(ProjectPresets(), nullptr);
    EXPECT_TRUE(ProjectPresets()->GetRecords().empty());
    EXPECT_TRUE(addon_->IsPackageRegistered(PresetDatabase::kType, Addon::kProjectStorage));

    // Registering a known type again keeps its first display name, and a second type adds no
    // further package: the list stays at one entry.
    presettest::RegisterType(presettest::kWallType, "Other walls");
    presettest::RegisterType(presettest::kDoorType, "Doors");
    EXPECT_EQ(addon_->GetProjectPackageList().size(), 1u);
    EXPECT_EQ(Text(PresetDatabase::GetDisplayName(presettest::kWallType)), "Walls");
}

TEST_F(PresetStorage, TheProjectKeepsItsPresetsInItsModuleData)
{
    StartWithTypes();
    // The records go in as key 2, then key 1, so that the expected text, with the door first,
    // shows that they are written in key order and not in order of insertion.
    Insert(presettest::kWallType, 2, "Brick").material = "clay";
    Insert(presettest::kDoorType, 1, "Oak");

    // Without a default key there is no "default" element.
    ASSERT_EQ(host_.Project().SendChanges(), acapi::kNoError);
    const std::string records = "<records>" + DataElement(presettest::kDoorType, Key(1), "Oak") +
                                DataElement(presettest::kWallType, Key(2), "Brick", "clay") + "</records>";
    EXPECT_EQ(Stored(), "<presetDatabase>" + records + "</presetDatabase>");

    ProjectPresets()->SetDefaultKey(Key(2));
    ASSERT_EQ(host_.Project().Save(kProjectFile), acapi::kNoError);
    EXPECT_EQ(Stored(), "<presetDatabase><default>" + Text(Key(2).GetString()) + "</default>" + records +
                            "</presetDatabase>");

    // Emptying the project first proves that the presets found after Open come from the file and
    // are not left over in memory.
    host_.Project().New();
    EXPECT_TRUE(ProjectPresets()->GetRecords().empty()) << "a new project starts without presets";
    ASSERT_EQ(host_.Project().Open(kProjectFile), acapi::kNoError);
    PresetDatabase& presets = *ProjectPresets();
    EXPECT_EQ(Names(presets), (std::vector<std::string>{"Oak", "Brick"}));
    EXPECT_EQ(Text(presets.FindRecord(Key(1), false)->GetType()), presettest::kDoorType);
    EXPECT_EQ(Text(presettest::AsTest(presets.FindRecord(Key(2), false))->material), "clay");
    EXPECT_EQ(presets.GetDefaultKey(), Key(2));
}

TEST_F(PresetStorage, ReadingKeepsTheFirstRecordOfAKeyAndSkipsUnregisteredTypes)
{
    Start([](TestAddon& addon) {
        presettest::RegisterType(presettest::kWallType, "Walls");
        // A second package beside the presets lets the test see that skipped preset records do not
        // stop the rest of the data from being read.
        addon.RegisterPackage(Count(1), Addon::kProjectStorage);
    });
    // Key 1 comes twice and key 2 has a type nobody registered. "First" keeps key 1, "Flat" and
    // "Second" are dropped, and "Third" after them is still read, which leaves First and Third.
    Data()[""] = Record("<count count=\"7\"/><presetDatabase><records>" +
                        DataElement(presettest::kWallType, Key(1), "First") +
                        DataElement("roofPreset", Key(2), "Flat") +
                        DataElement(presettest::kWallType, Key(1), "Second") +
                        DataElement(presettest::kWallType, Key(3), "Third") + "</records></presetDatabase>");
    // Planting the data in the host's map does not by itself make the module read them; this call
    // does, even with an empty list of changes.
    ASSERT_EQ(host_.Project().ReceiveChanges({}), acapi::kNoError);
    EXPECT_FALSE(addon_->IsKeepingModuleData()) << "the data were read";
    EXPECT_EQ(Names(*ProjectPresets()), (std::vector<std::string>{"First", "Third"}));
    EXPECT_EQ(ProjectCount()->count, 7u) << "the other packages of the data are read too";
}

TEST_F(PresetStorage, ChangesOfOtherUsersAreMergedRecordByRecord)
{
    StartWithTypes();
    // Day(5) is noon on 2014-03-05, so the incoming times of 03-06 and 03-04 fall one day to
    // either side of it.
    Insert(presettest::kWallType, 1, "Brick").timestamp = Day(5);
    Insert(presettest::kWallType, 2, "Stone").timestamp = Day(5);
    ASSERT_EQ(host_.Project().SendChanges(), acapi::kNoError);

    // Key 1 comes newer under the name of key 2, key 2 older, key 3 is new.
    const std::string incoming = "<presetDatabase><records>" +
                                 DataElement(presettest::kWallType, Key(1), "Stone", "", "2014-03-06T12:00:00") +
                                 DataElement(presettest::kWallType, Key(2), "Granite", "", "2014-03-04T12:00:00") +
                                 DataElement(presettest::kWallType, Key(3), "Brick", "", "2014-03-06T12:00:00") +
                                 "</records></presetDatabase>";
    ASSERT_EQ(host_.ModuleData().Merge(acapi::kMergeReceivedChanges, "", Record(incoming)), acapi::kNoError);
    // Key 1 is newer and replaces Brick, but key 2 still holds the name Stone, so it becomes
    // Stone1. Key 2 comes older, so Stone stays and Granite is dropped. Key 3 is added as Brick, a
    // name that key 1 has given up.
    EXPECT_EQ(Names(*ProjectPresets()), (std::vector<std::string>{"Stone1", "Stone", "Brick"}));
}

TEST_F(PresetStorage, TheAddonsEndReleasesTheRecordTypes)
{
    StartWithTypes();
    ASSERT_NE(PresetDatabase::CreateRecord(presettest::kWallType), nullptr);
    // The fixture's TearDown releases the record types as well, so the check has to follow
    // FreeData here to show that the add-on's own end does it.
    FreeData();
    EXPECT_EQ(PresetDatabase::CreateRecord(presettest::kWallType), nullptr);
}

}  // namespace
