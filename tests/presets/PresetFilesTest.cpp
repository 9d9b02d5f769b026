// Preset files: a collection "morvainePresets" holding one "presetDatabase", written through AppendTo with
// filters and read back, where reading merges the records the filters accept; and the same road for the
// library's starter presets.
#include "tests/presets/PresetTesting.h"
#include "tests/support/ScopedInstall.h"
#include "tests/support/XMLRoundTrip.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/PresetServices.h"
#include "framework/foundation/ShippingContainer.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLPair.h"
#include "framework/foundation/XMLUnitKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Guid;
using morvaine::PresetDatabase;
using morvaine::UserDatabaseCollection;
using presettest::Day;
using presettest::Key;
using presettest::Names;
using presettest::TestPreset;
using presettest::Text;
using xmltest::Options;

using Filters = PresetDatabase::FilterList;

// A record element of the test type as a preset file holds it, at the depth of records.
std::string FileElement(const char* type, const Guid& key, const char* name, const char* deleted = "0",
                    const char* timestamp = "0000-01-01T00:00:00")
{
    // Material and width are fixed at empty and 0, so the element only matches records whose two
    // fields were never set. The default timestamp is what a record inserted without a day writes.
    return std::string("\t\t\t<") + type + " key=\"" + Text(key.GetString()) + "\" deleted=\"" + deleted +
           "\" highlighted=\"0\" name=\"" + name + "\" material=\"\">\n\t\t\t\t<timestamp>" + timestamp +
           "</timestamp>\n\t\t\t\t<width>0</width>\n\t\t\t</" + type + ">\n";
}

// The caller passes the records element itself, not just its content, because an empty one is
// written on a single line and a default element may come before it.
std::string File(const std::string& records)
{
    return std::string(morvaine::XMLWriter::kDeclaration) + "\n<morvainePresets>\n\t<presetDatabase>\n" + records +
           "\t</presetDatabase>\n</morvainePresets>\n";
}

// Each test starts from the same three records: wall 1 "Brick", door 2 "Oak" and wall 3 "Stone",
// which is marked deleted. The keys run across the two types, so a type filter leaves a gap in the
// middle.
class PresetFiles : public presettest::PresetFixture {
protected:
    // The selected type decides what Insert makes, so each selection must come before its insert,
    // and the door type must be registered before it is selected. The selection belongs to the
    // class, not to one database, and is left on walls.
    void SetUp() override
    {
        PresetFixture::SetUp();
        presettest::RegisterType(presettest::kDoorType, "Doors");
        PresetDatabase::SelectRecordType(presettest::kWallType, false);
        Insert(source_, 1, "Brick");
        PresetDatabase::SelectRecordType(presettest::kDoorType, false);
        Insert(source_, 2, "Oak");
        PresetDatabase::SelectRecordType(presettest::kWallType, false);
        Insert(source_, 3, "Stone").deleted = true;
    }

    // The source database written as a preset file through the filters.
    std::string Export(const Filters& filters)
    {
        // With false the collection only refers to the source database, which therefore has to
        // outlive the write.
        UserDatabaseCollection collection;
        source_.AppendTo(collection, false, filters);
        EXPECT_STREQ(collection.GetTagName(), "morvainePresets");
        EXPECT_EQ(collection.FindPackage(PresetDatabase::kType), nullptr) << "the collection does not own it";
        return xmltest::Write(collection, Options::kFile);
    }

    // Google Test builds a new fixture for each test, so changes a test makes to these records do
    // not reach the next one.
    PresetDatabase source_;
};

TEST_F(PresetFiles, OnlyTheRecordsTheFiltersAcceptAreWritten)
{
    // Being deleted does not keep a record out of the file: Stone is written with its mark set to
    // 1.
    const std::string walls = FileElement(presettest::kWallType, Key(1), "Brick") +
                              FileElement(presettest::kWallType, Key(3), "Stone", "1");
    EXPECT_EQ(Export({std::make_shared<presettest::TypeFilter>(presettest::kWallType)}),
              File("\t\t<records>\n" + walls + "\t\t</records>\n"));
    // A record has to pass every filter in the list: Brick is a wall but fails the prefix, so
    // Stone alone is left.
    EXPECT_EQ(Export({std::make_shared<presettest::TypeFilter>(presettest::kWallType),
                      std::make_shared<presettest::PrefixFilter>("S")}),
              File("\t\t<records>\n" + FileElement(presettest::kWallType, Key(3), "Stone", "1") + "\t\t</records>\n"));
    // An empty list refuses nothing, and the records come in key order with the types mixed, not
    // grouped.
    EXPECT_EQ(Export({}), File("\t\t<records>\n" + FileElement(presettest::kWallType, Key(1), "Brick") +
                               FileElement(presettest::kDoorType, Key(2), "Oak") +
                               FileElement(presettest::kWallType, Key(3), "Stone", "1") + "\t\t</records>\n"));

    // Filters that accept nothing leave the database element without records.
    EXPECT_EQ(Export({std::make_shared<presettest::TypeFilter>("roofPreset")}), File("\t\t<records></records>\n"));

    // The database's default goes with it.
    source_.SetDefaultKey(Key(2));
    // The default is written although the filter refuses the door it names, so a file can name a
    // default whose record it does not hold.
    EXPECT_EQ(Export({std::make_shared<presettest::TypeFilter>("roofPreset")}),
              File("\t\t<default>" + Text(Key(2).GetString()) + "</default>\n\t\t<records></records>\n"));
}

// The records' element gives the entry of each index however the indexes come, in the database's own
// element as behind the filtered proxy, which gives nothing for an entry its filters refuse.
TEST_F(PresetFiles, TheRecordsOfAnIndexComeInAnyOrder)
{
    // The key of the record pair an item is, or 0 for no item.
    const auto keyOf = [](const std::unique_ptr<morvaine::Shipping>& item) {
        // The cast gives null for an empty pointer as well as for an item that is no pair, so both
        // count as no item.
        const auto* pair = dynamic_cast<const morvaine::XMLPair*>(item.get());
        if (pair == nullptr)
            return 0;
        const auto* key = dynamic_cast<const morvaine::XMLUnitKey<Guid>*>(pair->GetKey());
        for (int number = 1; key != nullptr && number <= 3; ++number)
            if (key->GetKeyValue() == Key(number))
                return number;
        // A pair with an unexpected key gives -1, which no expectation below accepts, so it cannot
        // pass for a missing item.
        return -1;
    };
    PresetDatabase::FilteredProxy walls(source_, {std::make_shared<presettest::TypeFilter>(presettest::kWallType)});
    // These pointers own the two records elements; the container pointers below only borrow them.
    const std::unique_ptr<morvaine::Shipping> own = source_.GetItem(1, false);
    const std::unique_ptr<morvaine::Shipping> filtered = walls.GetItem(1, false);
    auto* ownRecords = dynamic_cast<morvaine::ShippingContainer*>(own.get());
    auto* filteredRecords = dynamic_cast<morvaine::ShippingContainer*>(filtered.get());
    ASSERT_NE(ownRecords, nullptr);
    ASSERT_NE(filteredRecords, nullptr);
    // The order covers repeats (2, 2), jumps back (2, 0), a skip ahead (0, 2) and index 3, one
    // past the last record.
    for (uint32_t index : {0u, 1u, 2u, 2u, 0u, 2u, 1u, 1u, 3u}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(keyOf(ownRecords->GetItem(index, true)), index < 3 ? static_cast<int>(index) + 1 : 0);
        // The proxy keeps the database's indexes and does not close the gap: 0 gives key 1, 1 is
        // the refused door and gives nothing, and 2 gives key 3.
        EXPECT_EQ(keyOf(filteredRecords->GetItem(index, false)), index == 0 ? 1 : index == 2 ? 3 : 0);
    }
}

TEST_F(PresetFiles, ReadingMergesTheAcceptedRecordsIntoTheDatabase)
{
    // The new name and day must be set before the export, since the file has to carry a record
    // later than the target's Day(1).
    source_.FindRecord(Key(1), false)->SetName("Clay");
    presettest::AsTest(source_.FindRecord(Key(1), false))->timestamp = Day(9);
    const std::string file = Export({});

    // The target holds an older record of key 1, a newer one of key 2 and one of its own; it takes the
    // walls of the file only.
    PresetDatabase target;
    PresetDatabase::SelectRecordType(presettest::kWallType, false);
    Insert(target, 1, "Brick", Day(1));
    Insert(target, 2, "Beech", Day(9));
    // This name clashes with the file's Stone of key 3. The stored record keeps its name and the
    // incoming one becomes "Stone1", listed first because names come in key order.
    Insert(target, 4, "Stone");
    target.SetDefaultKey(Key(4));
    UserDatabaseCollection collection;
    // The filters given here apply to reading too, and with false the records go straight into the
    // target.
    target.AppendTo(collection, false, {std::make_shared<presettest::TypeFilter>(presettest::kWallType)});
    ASSERT_TRUE(xmltest::Read(collection, file));
    EXPECT_EQ(Names(target), (std::vector<std::string>{"Clay", "Beech", "Stone1", "Stone"}));
    EXPECT_EQ(Text(target.FindRecord(Key(2), false)->GetName()), "Beech") << "a door is not taken";
    EXPECT_TRUE(target.FindRecord(Key(3), false)->IsDeleted());
    EXPECT_EQ(target.GetDefaultKey(), Key(4)) << "a file without a default leaves the database's";

    // A file's default is taken.
    source_.SetDefaultKey(Key(1));
    UserDatabaseCollection again;
    target.AppendTo(again, false, {});
    ASSERT_TRUE(xmltest::Read(again, Export({})));
    EXPECT_EQ(target.GetDefaultKey(), Key(1));
}

TEST_F(PresetFiles, ACopyTakesWhatIsReadAndLeavesTheDatabase)
{
    PresetDatabase target;
    PresetDatabase::SelectRecordType(presettest::kWallType, false);
    Insert(target, 4, "Granite");
    UserDatabaseCollection collection;
    // With true the collection gets a database of its own. The filter limits what is read into it,
    // not what is copied, so Granite is there despite its first letter.
    target.AppendTo(collection, true, {std::make_shared<presettest::PrefixFilter>("B")});
    ASSERT_TRUE(xmltest::Read(collection, Export({})));
    EXPECT_EQ(Names(target), (std::vector<std::string>{"Granite"}));

    // Detaching hands the copy over to this pointer, and the cast result below is valid only while
    // it lives.
    std::unique_ptr<morvaine::Package> taken = collection.DetachPackage(PresetDatabase::kType);
    const auto* copy = dynamic_cast<const PresetDatabase*>(taken.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Names(*copy), (std::vector<std::string>{"Brick", "Granite"}));
    EXPECT_NE(copy->FindRecord(Key(4), false), target.FindRecord(Key(4), false)) << "a copy of every record";
}

TEST_F(PresetFiles, StarterPresetsFillADatabaseThatHasNone)
{
    // Starting with no services installed means the ones fetched below come from
    // InstallPresetsLayer, which must run before they are dereferenced.
    testsupport::ScopedInstall<morvaine::InstallPresetServices> none(nullptr);
    morvaine::InstallPresetsLayer();
    morvaine::PresetServices& services = *morvaine::GetPresetServices();
    // An object that is no preset database never asks for starter presets.
    testsupport::Count other;
    EXPECT_FALSE(services.NeedsStarterPresets(other));

    PresetDatabase project;
    EXPECT_TRUE(services.NeedsStarterPresets(project));
    UserDatabaseCollection collection;
    // No filter is involved on this road, so the read brings all three records into the project,
    // the deleted Stone included.
    services.AddToCollection(project, collection);
    ASSERT_TRUE(xmltest::Read(collection, Export({})));
    EXPECT_EQ(Names(project), (std::vector<std::string>{"Brick", "Oak", "Stone"}));
    EXPECT_FALSE(services.NeedsStarterPresets(project));
}

}  // namespace
