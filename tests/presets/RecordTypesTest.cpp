// The registry of preset record types: selecting the current type, making records of a type and of a
// legacy type, and the preset menu written into a library part's array parameter.
#include "tests/presets/PresetTesting.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/StringParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::String;
using morvaine::StringParameter;
using presettest::Key;
using presettest::TestPreset;
using presettest::Text;

// Adds a door type, with the legacy name DOOR_SETTINGS, to the wall type the tests find under
// "Walls". The registry and the current type are reached through static calls, so they are shared
// by all databases, and a selection made in one step still holds in the next.
class RecordTypes : public presettest::PresetFixture {
protected:
    void SetUp() override
    {
        PresetFixture::SetUp();
        presettest::RegisterType(presettest::kDoorType, "Doors", "DOOR_SETTINGS");
    }

    // The type of a record made for no type (the current type).
    static std::string CurrentType()
    {
        // An empty type name asks for the current type. With no type registered the result is
        // null, which the helper reports as "(none)".
        std::unique_ptr<morvaine::PresetRecord> record = PresetDatabase::CreateRecord(String());
        return record != nullptr ? Text(record->GetType()) : "(none)";
    }
};

TEST_F(RecordTypes, SelectingATypeByANameNoTypeCarriesKeepsTheCurrentOne)
{
    // "doorPreset" sorts before "wallPreset", so it is current although the fixture registers it
    // last.
    EXPECT_EQ(CurrentType(), presettest::kDoorType) << "at first the first type in name order";
    struct Step {
        const char* name;
        bool isDisplayName;
        bool selected;
        const char* current;
    };
    // The steps run in order and each starts from the type the one before left. The first moves
    // from doors to walls, so a refused name that fell back to the first type would show up as
    // doorPreset.
    const std::vector<Step> steps = {
        {"Walls", true, true, presettest::kWallType},
        {"Roofs", true, false, presettest::kWallType},
        {presettest::kDoorType, true, false, presettest::kWallType},  // a type name is no display name
        {"", true, false, presettest::kWallType},
        {"Doors", false, false, presettest::kWallType},  // nor a display name a type name
        {presettest::kDoorType, false, true, presettest::kDoorType},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(PresetDatabase::SelectRecordType(step.name, step.isDisplayName), step.selected);
        EXPECT_EQ(CurrentType(), step.current);
    }

    // Releasing empties the registry, so a display name that worked above is refused and there is
    // no current type left to clone.
    PresetDatabase::ReleaseRecordTypes();
    EXPECT_FALSE(PresetDatabase::SelectRecordType("Walls", true));
    EXPECT_EQ(CurrentType(), "(none)");
}

TEST_F(RecordTypes, RecordsAreClonesOfTheFirstPrototypeOfTheirType)
{
    // A second prototype under a type name already taken, told apart from the first by its
    // material.
    auto second = std::make_unique<TestPreset>(presettest::kWallType);
    second->material = "steel";
    PresetDatabase::RegisterRecordType(std::move(second), "Other walls", "");
    EXPECT_EQ(Text(PresetDatabase::GetDisplayName(presettest::kWallType)), "Walls");
    auto wall = PresetDatabase::CreateRecord(presettest::kWallType);
    ASSERT_NE(wall, nullptr);
    // "steel" here would mean that the second prototype had replaced the first.
    EXPECT_EQ(Text(dynamic_cast<TestPreset&>(*wall).material), "");

    // Nothing is registered without a display name, or without a prototype.
    auto roof = std::make_unique<TestPreset>("roofPreset");
    // Both refused registrations carry the legacy name ROOF, so the lookup at the end also proves
    // that neither left a legacy mapping behind.
    PresetDatabase::RegisterRecordType(std::move(roof), "", "ROOF");
    PresetDatabase::RegisterRecordType(nullptr, "Roofs", "ROOF");
    EXPECT_EQ(PresetDatabase::CreateRecord("roofPreset"), nullptr);
    EXPECT_EQ(Text(PresetDatabase::GetDisplayName("roofPreset")), "");
    PresetDatabase database;
    EXPECT_EQ(database.CreateRecordForLegacyType("ROOF", "Flat"), nullptr);
}

TEST_F(RecordTypes, ALegacyTypeGivesAClearedRecordOfItsTypeWithTheName)
{
    // Name, material and width all differ from the cleared values, so whatever is copied from the
    // prototype without being reset shows: "Prototype" must become "Casement", "oak" an empty text
    // and 0.9 zero.
    auto prototype = std::make_unique<TestPreset>("windowPreset", "Prototype");
    prototype->material = "oak";
    prototype->width = 0.9;
    PresetDatabase::RegisterRecordType(std::move(prototype), "Windows", "WINDOW_SETTINGS");

    PresetDatabase database;
    // The call has a side effect besides the returned record: the current type moves from
    // doorPreset to windowPreset.
    const PresetDatabase::RecordPointer record = database.CreateRecordForLegacyType("WINDOW_SETTINGS", "Casement");
    ASSERT_NE(record, nullptr);
    const auto& window = dynamic_cast<const TestPreset&>(*record);
    EXPECT_EQ(Text(window.GetType()), "windowPreset");
    EXPECT_EQ(Text(window.name), "Casement");
    EXPECT_EQ(Text(window.material), "");
    EXPECT_EQ(window.width, 0.0);
    EXPECT_EQ(CurrentType(), "windowPreset") << "the mapped type is selected";
    EXPECT_TRUE(database.GetRecords().empty()) << "the record is the caller's";

    EXPECT_EQ(database.CreateRecordForLegacyType("windowPreset", "Casement"), nullptr)
        << "a type name is no legacy name";
    EXPECT_EQ(database.CreateRecordForLegacyType("", "Casement"), nullptr);
}

TEST_F(RecordTypes, AnyRecordOfATypeCountsDeletedOrNot)
{
    PresetDatabase database;
    // The door type is registered, but that alone does not count; the database must hold a record
    // of it.
    EXPECT_FALSE(database.HasRecordOfType(presettest::kDoorType));
    // InsertRecord takes no type and makes a record of the current one, so the selection has to
    // come first.
    PresetDatabase::SelectRecordType(presettest::kDoorType, false);
    // No key is passed, so the returned one is the way to reach the record.
    const Guid door = database.InsertRecord(Guid(), "Oak", Guid());
    database.SetDeleted(door, true);
    EXPECT_TRUE(database.HasRecordOfType(presettest::kDoorType));
    EXPECT_FALSE(database.HasRecordOfType(presettest::kWallType));
}

TEST_F(RecordTypes, ThePresetMenuListsTheLiveRecordsOfTheTypeInNameOrder)
{
    const presettest::PrefixFilter ashOnly("Ash");
    // One call of WritePresetMenu: the rows before it, the type and filter passed, the expected
    // return value and the rows after it. A null filter lets every key through.
    struct Case {
        const char* name;
        std::vector<std::string> cells;  // the array's rows before
        bool array;
        const PresetDatabase::Filter* keyFilter;
        const char* type;
        bool changed;
        std::vector<std::string> rowsAfter;
    };
    // An array keeps at least one row, so an empty menu is a single empty cell. {""} is therefore
    // no change, {"a", "b"} shrinks to one row, and {"a"} keeps its row count but loses its text.
    const std::vector<Case> cases = {
        {"names in key order b, a, c are written sorted", {""}, true, nullptr, presettest::kWallType, true,
         {"a", "b", "c"}},
        {"rows that hold them already are no change", {"a", "b", "c"}, true, nullptr, presettest::kWallType, false,
         {"a", "b", "c"}},
        {"extra rows go", {"a", "b", "c", "d"}, true, nullptr, presettest::kWallType, true, {"a", "b", "c"}},
        {"a different cell is a change", {"a", "x", "c"}, true, nullptr, presettest::kWallType, true,
         {"a", "b", "c"}},
        {"deleted records, other types and what the key filter refuses are left out", {""}, true, &ashOnly,
         presettest::kDoorType, true, {"Ash"}},
        {"no matching records and a single empty cell", {""}, true, nullptr, "roofPreset", false, {""}},
        {"no matching records empty the rows", {"a", "b"}, true, nullptr, "roofPreset", true, {""}},
        {"no matching records empty the one cell", {"a"}, true, nullptr, "roofPreset", true, {""}},
        {"a parameter that is no array is left alone", {"x"}, false, nullptr, presettest::kWallType, false, {"x"}},
    };

    // The keys run against the names (b is 1, a is 2), so rows written in key order would fail.
    PresetDatabase database;
    PresetDatabase::SelectRecordType(presettest::kWallType, false);
    database.InsertRecord(Guid(), "b", Key(1));
    database.InsertRecord(Guid(), "a", Key(2));
    database.InsertRecord(Guid(), "c", Key(3));
    // The deleted "d" is also the surplus row of the case with four cells, so it must go although
    // a record of that name exists.
    database.SetDeleted(database.InsertRecord(Guid(), "d", Key(4)), true);
    PresetDatabase::SelectRecordType(presettest::kDoorType, false);
    database.InsertRecord(Guid(), "Oak", Key(5));
    database.InsertRecord(Guid(), "Ash", Key(6));
    // "Ash2" has the filter's prefix too; its deletion is what keeps it out, while "Oak" is live
    // and falls to the filter.
    database.SetDeleted(database.InsertRecord(Guid(), "Ash2", Key(7)), true);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One column and as many rows as the case has cells; the last argument decides whether the
        // parameter is an array.
        StringParameter menu("presetMenu", "", "", 0, c.cells.size(), 1, c.array);
        for (size_t row = 0; row < c.cells.size(); ++row)
            menu.SetValueText(c.cells[row].c_str(), row, 0);
        // The type is passed in: doors are current by now, yet the wall cases must still list wall
        // records.
        EXPECT_EQ(database.WritePresetMenu(menu, c.type, c.keyFilter), c.changed);
        std::vector<std::string> rows;
        for (uint64_t row = 0; row < menu.GetRows(); ++row)
            rows.push_back(Text(menu.GetValueText(row, 0)));
        // Comparing the whole list checks the row count as well as the texts, so a leftover row
        // fails even when the return value is right.
        EXPECT_EQ(rows, c.rowsAfter);
    }
}

}  // namespace
