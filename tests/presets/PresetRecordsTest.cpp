// Preset descriptions: their XML, the lookups by parameter and field name, and the row status protocol
// run over a library-part element's parameters against the project's preset database.
#include "tests/presets/PresetTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/Preset.h"
#include "framework/presets/PresetField.h"
#include "framework/element/ComponentElem.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/IntegerParameter.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/ParameterList.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/StringSetting.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace presetrecordstest {
namespace {

using morvaine::ComponentElem;
using morvaine::Guid;
using morvaine::IntegerParameter;
using morvaine::LibraryPresetList;
using morvaine::Parameter;
using morvaine::Preset;
using morvaine::PresetDatabase;
using morvaine::PresetFilter;
using morvaine::PresetParameter;
using morvaine::PresetRecord;
using morvaine::PresetSetting;
using morvaine::String;
using morvaine::StringParameter;
using presettest::Key;
using presettest::Text;

// ---- XML ----

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

// One tab for each level, the indentation the expected texts use. The depth must not be negative,
// as the cast to size_t would turn it into a huge length.
std::string Tabs(int depth) { return std::string(static_cast<size_t>(depth), '\t'); }

// A parameter cell written under the tag at the depth.
std::string CellXML(int depth, const char* tag, const char* name, int row = 0, int column = 0)
{
    // The name is an attribute; row and column are child elements one level deeper and are spelled
    // out even when 0. So CellXML(1, "legacy", "oldA", 0, 4) has its tags after one tab and its
    // row 0 and column 4 after two.
    return Tabs(depth) + "<" + tag + " name=\"" + name + "\">\n" + Tabs(depth + 1) + "<row>" + std::to_string(row) +
           "</row>\n" + Tabs(depth + 1) + "<column>" + std::to_string(column) + "</column>\n" + Tabs(depth) + "</" +
           tag + ">\n";
}

// FullPreset as written at the depth.
std::string FullPresetXML(int depth)
{
    // The depth of the preset's direct children. Settings nest two levels further: at depth 0
    // settingList has one tab, setting has two and its cells have three, which is d + 2.
    const int d = depth + 1;
    // The order is part of what is expected: the four cells, the setting list, the index range,
    // then one subtype element for each value. The names and numbers repeat those in FullPreset,
    // so a change to one needs the same change in the other.
    return Tabs(depth) + "<preset type=\"wallPreset\" menuName=\"wallMenu\">\n" + CellXML(d, "nameParameter", "wName") +
           CellXML(d, "echoParameter", "wEcho") + CellXML(d, "keyParameter", "wKey", 1) +
           CellXML(d, "statusParameter", "wStatus") + Tabs(d) + "<settingList>\n" + Tabs(d + 1) +
           "<setting field=\"width\">\n" + CellXML(d + 2, "parameter", "wWidth") + CellXML(d + 2, "flags", "wFlags") +
           Tabs(d + 1) + "</setting>\n" + Tabs(d) + "</settingList>\n" + Tabs(d) +
           "<indexRange row=\"2\" count=\"3\"/>\n" + Tabs(d) + "<subtype>3</subtype>\n" + Tabs(d) +
           "<subtype>7</subtype>\n" + Tabs(depth) + "</preset>\n";
}

// Fills every part that FullPresetXML spells out, with no filter. The key sits in row 1 and the
// index range is 2 and 3, so values other than the defaults have to survive the round trip.
std::unique_ptr<Preset> FullPreset()
{
    auto preset = std::make_unique<Preset>("wallPreset", "wallMenu");
    preset->nameParameter = PresetParameter("wName", 0);
    preset->echoParameter = PresetParameter("wEcho", 0);
    preset->keyParameter = PresetParameter("wKey", 1);
    preset->statusParameter = PresetParameter("wStatus", 0);
    // Held by a raw pointer so that the flags can be set before it goes into settingList, which
    // takes plain pointers.
    auto* setting = new PresetSetting("width", PresetParameter("wWidth", 0));
    setting->flags = PresetParameter("wFlags", 0);
    preset->settingList.push_back(setting);
    preset->indexRange = morvaine::IndexRange(2, 3);
    preset->subtypes = {3, 7};
    return preset;
}

// A door preset with its four cells and nothing else.
std::unique_ptr<Preset> DoorPreset()
{
    // With no settings, index range or subtypes given, this preset shows what the defaults look
    // like when written; see DoorPresetXML.
    auto preset = std::make_unique<Preset>("doorPreset", "doorMenu");
    preset->nameParameter = PresetParameter("dName", 0);
    preset->echoParameter = PresetParameter("dEcho", 0);
    preset->keyParameter = PresetParameter("dKey", 0);
    preset->statusParameter = PresetParameter("dStatus", 0);
    return preset;
}

// DoorPreset as written at the depth, with the filter's text after the attributes.
std::string DoorPresetXML(int depth, const std::string& filter = "")
{
    // An empty setting list is still written, as a closed element, and the untouched index range
    // comes out as row 0, count 1. Without subtypes there is no subtype element. The filter text
    // must bring its own tabs and line end, since it is put in unchanged ahead of the cells.
    const int d = depth + 1;
    return Tabs(depth) + "<preset type=\"doorPreset\" menuName=\"doorMenu\">\n" + filter +
           CellXML(d, "nameParameter", "dName") + CellXML(d, "echoParameter", "dEcho") +
           CellXML(d, "keyParameter", "dKey") + CellXML(d, "statusParameter", "dStatus") + Tabs(d) +
           "<settingList/>\n" + Tabs(d) + "<indexRange row=\"0\" count=\"1\"/>\n" + Tabs(depth) + "</preset>\n";
}

TEST(PresetXML, RecordsRoundTrip)
{
    // A row holds a name for failure messages, a maker of the filled object, a maker of a blank
    // one of the same class, and the exact text expected. The blank ones get empty names and
    // parameters, so nothing in them can pass for a value that was read.
    const std::vector<xmltest::RoundTrip> rows = {
        {"a setting without legacy entries or flags",
         [] { return std::make_unique<PresetSetting>("width", PresetParameter("wWidth", 2)); },
         [] { return std::make_unique<PresetSetting>(String(), PresetParameter()); },
         kDeclaration + "<presetSetting field=\"width\">\n" + CellXML(1, "parameter", "wWidth", 2) + "</presetSetting>\n"},
        {"a setting with flags and three legacy entries",
         [] {
             auto setting = std::make_unique<PresetSetting>("width", PresetParameter("wWidth", 0));
             setting->flags = PresetParameter("wFlags", 1);
             // Three entries, to show that repeated legacy elements keep the order in which they
             // were added. Column 4 shows that the column is kept as well as the name.
             for (const char* name : {"oldA", "oldB", "oldC"}) {
                 PresetParameter legacy(name, 0);
                 legacy.column = 4;
                 setting->AddLegacy(legacy);
             }
             return setting;
         },
         [] { return std::make_unique<PresetSetting>(String(), PresetParameter()); },
         kDeclaration + "<presetSetting field=\"width\">\n" + CellXML(1, "parameter", "wWidth") +
             CellXML(1, "flags", "wFlags", 1) + CellXML(1, "legacy", "oldA", 0, 4) + CellXML(1, "legacy", "oldB", 0, 4) +
             CellXML(1, "legacy", "oldC", 0, 4) + "</presetSetting>\n"},
        {"a preset without a filter, with subtypes", [] { return FullPreset(); },
         [] { return std::make_unique<Preset>(String(), String()); }, kDeclaration + FullPresetXML(0)},
        {"a preset with a filter",
         [] {
             auto preset = DoorPreset();
             // The filter is given to the door preset, whose other parts are at their defaults, so
             // the expected text differs from plain DoorPresetXML by the filter element alone.
             auto filter = std::make_unique<PresetFilter>("wallPreset");
             filter->keyFilterField = "doors";
             filter->keyParameter = PresetParameter("wallKey", 0);
             preset->SetFilter(std::move(filter));
             return preset;
         },
         [] { return std::make_unique<Preset>(String(), String()); }, kDeclaration + DoorPresetXML(0,
                                        "\t<filter type=\"wallPreset\" keyFilterField=\"doors\">\n" +
                                            CellXML(2, "keyParameter", "wallKey") + "\t</filter>\n")},
        {"a library configuration's presets",
         [] {
             auto list = std::make_unique<LibraryPresetList>();
             // The list takes raw pointers, so release() gives up the unique_ptr's hold; otherwise
             // the preset would be destroyed at the end of the statement while the list still
             // pointed to it.
             list->push_back(FullPreset().release());
             list->push_back(DoorPreset().release());
             return list;
         },
         [] { return std::make_unique<LibraryPresetList>(); }, kDeclaration + "<presetList>\n" + FullPresetXML(1) + DoorPresetXML(1) + "</presetList>\n"},
    };
    for (const xmltest::RoundTrip& row : rows)
        xmltest::ExpectRoundTrip(row);
}

TEST(PresetXML, ReadingAFilterMakesOneAndNumbersNeverFail)
{
    Preset preset("", "");
    // The text breaks two numbers on purpose. Row "abc" reads as 0 while the count beside it still
    // reads as 2, and subtype "z" adds an entry of 0 instead of being skipped. The read as a whole
    // succeeds.
    ASSERT_TRUE(xmltest::Read(preset, "<preset type=\"t\" menuName=\"m\"><filter type=\"x\"/>"
                                      "<indexRange row=\"abc\" count=\"2\"/><subtype>z</subtype></preset>"));
    // The preset was built without a filter, so the reader itself must have made this one when it
    // met the element.
    ASSERT_NE(preset.GetFilter(), nullptr);
    EXPECT_EQ(Text(preset.GetFilter()->type), "x");
    EXPECT_EQ(preset.indexRange.row, 0u);
    EXPECT_EQ(preset.indexRange.count, 2u);
    EXPECT_EQ(preset.subtypes, std::vector<uint32_t>{0});
}

// ---- Lookups ----

TEST(PresetLookups, TheFieldOfAParameterComesFromItsSettingOrALegacyEntry)
{
    Preset preset("wallPreset", "menu");
    auto* width = new PresetSetting("width", PresetParameter("wWidth", 0));
    PresetParameter legacy("oldWidth", 0);
    legacy.column = 2;
    width->AddLegacy(legacy);
    // Added to the width, which stands ahead of the height in the list. A search that tried the
    // settings one by one, legacy names included, would stop here and answer "width" for
    // "wHeight".
    width->AddLegacy(PresetParameter("wHeight", 0));
    preset.settingList.push_back(width);
    preset.settingList.push_back(new PresetSetting("height", PresetParameter("wHeight", 0)));

    struct Case {
        const char* parameter;
        const char* field;
        uint64_t column;
    };
    // "wHeight" is a legacy name of the width and the parameter of the height: the direct setting wins
    // and stands for column 0.
    for (const Case& c : {Case{"wWidth", "width", 0}, Case{"oldWidth", "width", 2}, Case{"wHeight", "height", 0},
                          Case{"nothing", "", 0}}) {
        SCOPED_TRACE(c.parameter);
        // The result is a PresetParameter used the other way round: its name is that of the field,
        // and its column is the one of the legacy entry that matched. "oldWidth" gives "width"
        // with column 2; an unknown parameter gives an empty name and column 0.
        const PresetParameter found = preset.FindFieldForParameter(c.parameter);
        EXPECT_EQ(Text(found.name), c.field);
        EXPECT_EQ(found.column, c.column);
    }
    // The lookup in the other direction, from field to parameter. A field without a setting gives
    // an empty name, not an error.
    EXPECT_EQ(Text(preset.FindParameterForField("height").name), "wHeight");
    EXPECT_TRUE(preset.FindParameterForField("depth").name.IsEmpty());
}

TEST(PresetLookups, FindPresetGivesTheFirstOfTheTypeAndKeyParameter)
{
    LibraryPresetList list;
    // The two presets agree in type and key parameter and differ in menu name alone, so the menu
    // name tells which one was found.
    for (const char* menu : {"first", "second"}) {
        auto* preset = new Preset("wallPreset", menu);
        preset->keyParameter = PresetParameter("wKey", 0);
        list.push_back(preset);
    }
    ASSERT_NE(list.FindPreset("wallPreset", "wKey"), nullptr);
    EXPECT_EQ(Text(list.FindPreset("wallPreset", "wKey")->menuName), "first");
    EXPECT_EQ(list.FindPreset("doorPreset", "wKey"), nullptr);
    // The parameter name is compared with regard to letter case.
    EXPECT_EQ(list.FindPreset("wallPreset", "wkey"), nullptr);
}

// ---- The element ----

// A text field that goes into a text cell as it is.
class TextField : public morvaine::PresetField {
public:
    bool WriteToParameter(Parameter& parameter, uint64_t row) const override
    {
        // The result tells whether the cell changed. Text that is already there is not written
        // again and counts as no change, which is what lets a repeated update report false.
        if (parameter.GetValueText(row, 0) == value)
            return false;
        parameter.SetValueText(value, row, 0);
        return true;
    }
    void ReadFromParameter(const Parameter& parameter, uint64_t row) override
    {
        // The cast lets GetValueText be called on a const parameter. The text is taken from column
        // 0, the column WriteToParameter uses.
        value = const_cast<Parameter&>(parameter).GetValueText(row, 0);
    }

    String value;
};

// The key of another record; its cell is not written.
class LinkField : public morvaine::PresetKeyField {
public:
    Guid GetValue() const override { return value; }
    // A link holds a single key, so a match is at index 0 and anything else is kNotFound. The
    // filter test uses this field to narrow a menu to the linked record.
    uint32_t FindKey(const PresetDatabase::Entry& entry) const override { return entry.key == value ? 0 : kNotFound; }
    void SetValue(const Guid& key) override { value = key; }
    // Reports no change and leaves the cell alone, so a link cell in these tests keeps whatever
    // text it had.
    bool WriteToParameter(Parameter&, uint64_t) const override { return false; }
    void ReadFromParameter(const Parameter&, uint64_t) override {}

    Guid value;
};

// The tests' record with fields: a colour, and a link to another record.
class FieldRecord : public presettest::TestPreset {
public:
    explicit FieldRecord(const char* type) : TestPreset(type) {}

    // Copies as a FieldRecord so that the colour and the link go along; a copy made as a
    // TestPreset would lose both.
    std::unique_ptr<PresetRecord> Clone() const override { return std::make_unique<FieldRecord>(*this); }
    morvaine::PresetField* GetField(const String& name, const String&) override
    {
        // The cast gives the conditional a common type: TextField* and LinkField* do not convert
        // to each other, so without it the expression would not compile. An unknown name gives
        // null.
        return name == "colour" ? static_cast<morvaine::PresetField*>(&colour) : name == "link" ? &link : nullptr;
    }
    const morvaine::PresetField* GetField(const String& name, const String& defaultText) const override
    {
        // Shares the lookup with the overload above. Removing const is harmless here because that
        // overload just returns an address.
        return const_cast<FieldRecord*>(this)->GetField(name, defaultText);
    }
    uint32_t GetFieldCount() const override { return 2; }
    // The names must agree with GetField and their number with GetFieldCount. An index past the
    // last gives an empty name.
    String GetFieldName(uint32_t index) const override { return index == 0 ? "colour" : index == 1 ? "link" : ""; }

    TextField colour;
    LinkField link;
};

// A library-part element of the tests' own whose parameters are given whole.
class PresetPart : public ComponentElem {
public:
    // The variation is what a preset's subtypes are matched with; the library test builds an
    // element of variation 5 for a preset with subtype 5.
    explicit PresetPart(uint32_t variation = 0)
        : ComponentElem(morvaine::ElementVuve(morvaine::element_id(6, 0), variation), morvaine::ComponentVuve())
    {
    }
    Element* Clone() const override { return new PresetPart(*this); }
    // Hands out a copy that belongs to the caller, while GetHostRecord gives access to the
    // element's own record.
    std::unique_ptr<API_Element> CreateHostRecord() override { return std::make_unique<API_Element>(record_); }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }

    std::string Cell(const char* name, uint64_t row = 0)
    {
        Parameter* parameter = GetParameters().Find(name);
        // "(none)" sets a missing parameter apart from an empty cell, so a misspelt name fails a
        // comparison with "" instead of passing it.
        return parameter != nullptr ? Text(parameter->GetValueText(row, 0)) : "(none)";
    }
    void SetCell(const char* name, const std::string& text, uint64_t row = 0)
    {
        // The parameter must already be in the element's list: the result of Find is used
        // directly.
        GetParameters().Find(name)->SetValueText(String(text.c_str()), row, 0);
    }

private:
    API_Element record_{};
};

std::unique_ptr<Parameter> TextParameter(const char* name, uint64_t rows)
{
    return std::make_unique<StringParameter>(name, "", "", 0, rows, 1, true);
}

std::unique_ptr<Parameter> NumberParameter(const char* name, uint64_t rows, int16_t value = 0)
{
    return std::make_unique<IntegerParameter>(name, "", value, 0, rows, 1, true);
}

// An element with the wall preset's cells in rows: name, echo, key, status, the colour and the menu.
std::unique_ptr<PresetPart> WallPart(uint64_t rows = 1, int16_t status = 0, uint32_t variation = 0)
{
    morvaine::ParameterList list;
    for (const char* name : {"wName", "wEcho", "wKey", "wColour"})
        list.Add(TextParameter(name, rows));
    list.Add(NumberParameter("wStatus", rows, status));
    // The menu starts with one row whatever the number of rows asked for, because it belongs to
    // the whole preset and not to a row. An update sizes it to the names it offers, as the filter
    // test checks.
    list.Add(TextParameter("wMenu", 1));
    auto part = std::make_unique<PresetPart>(variation);
    part->SetParameters(list);
    return part;
}

Preset* WallPreset(const char* type = presettest::kWallType, const char* prefix = "w")
{
    // The prefix makes the parameter names: "w" gives wMenu, wName, wEcho, wKey, wStatus and
    // wColour, "d" the same set for doors. With different prefixes two presets can work on one
    // element without sharing cells. The caller gets a raw pointer and has to put it into a list.
    auto* preset = new Preset(type, (std::string(prefix) + "Menu").c_str());
    preset->nameParameter = PresetParameter((std::string(prefix) + "Name").c_str(), 0);
    preset->echoParameter = PresetParameter((std::string(prefix) + "Echo").c_str(), 0);
    preset->keyParameter = PresetParameter((std::string(prefix) + "Key").c_str(), 0);
    preset->statusParameter = PresetParameter((std::string(prefix) + "Status").c_str(), 0);
    preset->settingList.push_back(new PresetSetting("colour", PresetParameter((std::string(prefix) + "Colour").c_str(), 0)));
    return preset;
}

// The module started with two record types with fields, and the library configuration's presets.
class PresetElements : public presettest::StartedPresetFixture {
protected:
    void SetUp() override
    {
        StartedPresetFixture::SetUp();
        // The types are registered while the add-on starts. The registered records are
        // FieldRecords, so the tests can reach the colour and link of the database's records.
        Start([](testsupport::TestAddon&) {
            PresetDatabase::RegisterRecordType(std::make_unique<FieldRecord>(presettest::kWallType), "Walls", "");
            PresetDatabase::RegisterRecordType(std::make_unique<FieldRecord>(presettest::kDoorType), "Doors", "");
        });
        ASSERT_NE(ProjectPresets(), nullptr);
        // The configuration hands out its list as a more general type; the cast reaches push_back
        // and back, and gives null if the list is of another class.
        presets_ = dynamic_cast<LibraryPresetList*>(&addon_->GetLibraryConfiguration().GetPresetList());
        ASSERT_NE(presets_, nullptr) << "the preset layer gives the configuration its list";
        // wall_ points to the preset held by the list, so a change made through it is seen by the
        // updates the library runs.
        presets_->push_back(WallPreset());
        wall_ = presets_->back();
    }

    PresetDatabase& Database() { return *ProjectPresets(); }
    FieldRecord& Insert(const char* type, int key, const char* name, const char* colour = "")
    {
        // The selected type decides what kind of record InsertRecord makes, so it has to be chosen
        // before each insertion; two calls in a row may ask for different types.
        PresetDatabase::SelectRecordType(type, false);
        // InsertRecord returns the key, with which the record is looked up again. The reference
        // returned points into the database, so it holds for as long as the database keeps that
        // record.
        auto* record = dynamic_cast<FieldRecord*>(
            Database().FindRecord(Database().InsertRecord(Guid(), name, Key(key)), false).get());
        record->colour.value = colour;
        return *record;
    }
    static std::string KeyText(int key) { return Text(Key(key).GetString()); }

    LibraryPresetList* presets_ = nullptr;
    Preset* wall_ = nullptr;
};

TEST_F(PresetElements, TheStatusOfARowTellsWhatHappens)
{
    Insert(presettest::kWallType, 1, "Brick", "red");
    Insert(presettest::kWallType, 2, "Stone", "grey");
    Insert(presettest::kDoorType, 3, "Oak", "brown");
    // The default is the wall "Brick", the record expected where neither the name nor the key cell
    // says anything.
    Database().SetDefaultKey(Key(1));

    struct Case {
        const char* name;
        int16_t status;
        std::string nameCell, keyCell;
        // What the row holds afterwards.
        std::string expectName, expectEcho, expectKey, expectColour;
        int expectStatus;
    };
    // The echo cell starts empty in each case, so a filled name cell differs from it and counts as
    // a name chosen in the element. In the fourth case the name "Brick" therefore beats the key of
    // "Stone", and the key cell is rewritten from key 2 to key 1.
    const std::vector<Case> cases = {
        {"status 0 applies the stored key", 0, "", KeyText(2), "Stone", "Stone", KeyText(2), "grey", 0},
        {"status 4 does the same", 4, "", KeyText(2), "Stone", "Stone", KeyText(2), "grey", 0},
        {"without a stored key the default", 0, "", "", "Brick", "Brick", KeyText(1), "red", 0},
        {"a name chosen in the element wins over the key", 0, "Brick", KeyText(2), "Brick", "Brick", KeyText(1), "red",
         0},
        {"a name of another type is ignored and the key decides", 0, "Oak", KeyText(2), "Stone", "Stone", KeyText(2),
         "grey", 0},
        {"status 8 detaches", 8, "Stone", KeyText(2), "", "", "", "", 9},
        {"status 9 with a name applies it again", 9, "Stone", "", "Stone", "Stone", KeyText(2), "grey", 0},
        {"status 9 without a name stays detached", 9, "", "", "", "", "", "", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = WallPart(1, c.status);
        part->SetCell("wName", c.nameCell);
        part->SetCell("wKey", c.keyCell);
        // This holds for the last case too, where name, echo, key, colour and status end as they
        // began and just the menu gets its text.
        EXPECT_TRUE(wall_->UpdateElement(*part, Database()));
        EXPECT_EQ(part->Cell("wName"), c.expectName);
        EXPECT_EQ(part->Cell("wEcho"), c.expectEcho);
        EXPECT_EQ(part->Cell("wKey"), c.expectKey);
        EXPECT_EQ(part->Cell("wColour"), c.expectColour);
        EXPECT_EQ(part->Cell("wStatus"), std::to_string(c.expectStatus));
        EXPECT_EQ(part->Cell("wMenu"), "Brick") << "the menu lists the type's names";
    }

    // Values with no action of their own: the row's cells and its status stay as they are. Status
    // 1 is also what a row gets when there is no record to apply, as the next test shows.
    for (int16_t status : {1, 3, 5, 6, 7, 10, -1}) {
        SCOPED_TRACE(status);
        auto part = WallPart(1, status);
        // The first call fills the menu, so its result is not checked. The second finds the menu
        // up to date and must report no change.
        wall_->UpdateElement(*part, Database());
        EXPECT_FALSE(wall_->UpdateElement(*part, Database())) << "only the menu was refreshed";
        EXPECT_EQ(part->Cell("wName"), "");
        EXPECT_EQ(part->Cell("wStatus"), std::to_string(status));
    }
}

TEST_F(PresetElements, RecordsOfOtherTypesAreNotApplied)
{
    // Without a record of the type the row has no preset.
    Insert(presettest::kDoorType, 1, "Oak", "brown");
    // Both the name and the key point to the door "Oak", so a lookup that did not compare types
    // would put "brown" into a wall's cell.
    auto part = WallPart();
    part->SetCell("wName", "Oak");
    part->SetCell("wKey", KeyText(1));
    EXPECT_TRUE(wall_->UpdateElement(*part, Database()));
    EXPECT_EQ(part->Cell("wStatus"), "1");
    EXPECT_EQ(part->Cell("wColour"), "");

    // With one, a name or key of another type falls back to the default record.
    Insert(presettest::kWallType, 2, "Brick", "red");
    Database().SetDefaultKey(Key(2));
    // The first update left status 1, in which a row is not applied again. Without the 0 here the
    // second update would ignore the new default.
    part->SetCell("wStatus", "0");
    EXPECT_TRUE(wall_->UpdateElement(*part, Database()));
    EXPECT_EQ(part->Cell("wName"), "Brick");
    EXPECT_EQ(part->Cell("wKey"), KeyText(2));
    EXPECT_EQ(part->Cell("wColour"), "red");
    EXPECT_EQ(part->Cell("wStatus"), "0");
}

TEST_F(PresetElements, StoringMakesOrRenamesARecord)
{
    Insert(presettest::kWallType, 1, "Brick", "red");

    // A new record from an element without a key; an empty name gives "Untitled".
    auto part = WallPart(1, 2);
    // The part was made with status 2, which stores the element's values in the database. With no
    // key in the element a record is made, its key is written back and the status goes to 0.
    part->SetCell("wColour", "blue");
    EXPECT_TRUE(wall_->UpdateElement(*part, Database()));
    EXPECT_EQ(part->Cell("wStatus"), "0");
    EXPECT_EQ(part->Cell("wName"), "Untitled");
    // The new key is not known in advance, so it is read from the cell the update filled.
    const Guid made(String(part->Cell("wKey").c_str()));
    auto* record = dynamic_cast<FieldRecord*>(Database().FindRecord(made, false).get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Text(record->GetName()), "Untitled");
    EXPECT_EQ(Text(record->GetType()), presettest::kWallType);
    EXPECT_EQ(Text(record->colour.value), "blue");

    // The stored key's record takes the element's values and a unique form of its name.
    part->SetCell("wName", "Brick");
    part->SetCell("wColour", "green");
    // The first store set the status back to 0. Left there, the changed name would apply the
    // existing "Brick" and overwrite "green" with "red".
    part->SetCell("wStatus", "2");
    EXPECT_TRUE(wall_->UpdateElement(*part, Database()));
    // The record was looked up before the second store, so seeing the new colour through the same
    // pointer shows that it was changed in place and not replaced.
    EXPECT_EQ(Text(record->colour.value), "green");
    // Record 1 already has the name "Brick". The test asks just that the stored name differs and
    // that the cell shows it, without fixing how it is made unique.
    EXPECT_NE(Text(record->GetName()), "Brick");
    EXPECT_EQ(part->Cell("wName"), Text(record->GetName()));
}

TEST_F(PresetElements, StoringOverTheKeyOfAnotherKindMakesANewRecord)
{
    FieldRecord& door = Insert(presettest::kDoorType, 1, "Oak", "brown");
    // Marked as deleted so that the test can tell whether storing touches the door: reusing its
    // record would be likely to bring it back.
    door.SetDeleted(true);
    auto part = WallPart(1, 2);
    part->SetCell("wName", "Pine");
    part->SetCell("wKey", KeyText(1));
    part->SetCell("wColour", "white");
    EXPECT_TRUE(wall_->UpdateElement(*part, Database()));

    EXPECT_EQ(Text(door.GetName()), "Oak");
    EXPECT_EQ(Text(door.colour.value), "brown");
    EXPECT_TRUE(door.IsDeleted());
    // The same object must still be under key 1; an equal record put in its place would not do.
    EXPECT_EQ(Database().FindRecord(Key(1), false).get(), &door);

    const Guid made(String(part->Cell("wKey").c_str()));
    // The element's key cell has moved on to the new wall, so later updates of this element no
    // longer refer to the door.
    EXPECT_NE(made, Key(1));
    auto* record = dynamic_cast<FieldRecord*>(Database().FindRecord(made, false).get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Text(record->GetType()), presettest::kWallType);
    EXPECT_EQ(Text(record->GetName()), "Pine");
    EXPECT_EQ(Text(record->colour.value), "white");
    EXPECT_FALSE(record->IsDeleted());
    EXPECT_EQ(part->Cell("wName"), "Pine");
    EXPECT_EQ(part->Cell("wEcho"), "Pine");
}

TEST_F(PresetElements, TheIndexRangeChoosesTheRows)
{
    // The only wall record, with no default key set by the test. Rows with neither name nor key
    // take it, so "red" marks the rows that were visited.
    Insert(presettest::kWallType, 1, "Brick", "red");
    struct Case {
        uint64_t row, count, rows;
        std::vector<std::string> colours;
        uint64_t colourRow = 0;
    };
    constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
    // A count of 0 visits no row; a status parameter shorter than the range ends the loop. A range
    // reaching the top of the row numbers visits its rows; a cell's row that would pass the top (a row
    // written "-1") names no cell, rather than wrapping round to the first rows.
    for (const Case& c : {Case{0, 0, 2, {"", ""}}, Case{1, 1, 3, {"", "red", ""}}, Case{1, 5, 3, {"", "red", "red"}},
                          Case{1, kTop, 3, {"", "red", "red"}}, Case{1, 2, 3, {"", "", ""}, kTop}}) {
        SCOPED_TRACE(testing::Message() << c.row << "+" << c.count << " colour row " << c.colourRow);
        // With row 1, count 5 and three status rows, rows 1 and 2 are visited and the loop ends
        // before row 3. With the count at the top value, row + count wraps to 0, so a loop that
        // compared with that sum would visit nothing; "red" is still expected in rows 1 and 2.
        wall_->indexRange = morvaine::IndexRange(c.row, c.count);
        // A cell's row is the setting's row plus the row visited. At the top value, visited rows 1
        // and 2 would wrap to 0 and 1 and colour the wrong cells, hence three empty texts.
        wall_->settingList.front()->parameter.row = c.colourRow;
        auto part = WallPart(c.rows);
        wall_->UpdateElement(*part, Database());
        for (uint64_t row = 0; row < c.rows; ++row)
            EXPECT_EQ(part->Cell("wColour", row), c.colours[row]) << row;
    }
}

TEST_F(PresetElements, RecordsThatNameEachOtherAreEnteredOnce)
{
    // A wall links a wall that links it back, through a sub-preset found by the link's parameter.
    wall_->settingList.push_back(new PresetSetting("link", PresetParameter("wLink", 0)));
    // Of the same type and with the same cells as wall_, but keyed by "wLink". That is how the
    // link is followed: the cell that holds the link is the key cell of this second preset.
    Preset* linked = WallPreset(presettest::kWallType, "w");
    linked->keyParameter = PresetParameter("wLink", 0);
    // The linked preset follows links as well, so the chain could go on from Stone back to Brick.
    linked->settingList.push_back(new PresetSetting("link", PresetParameter("wLink", 0)));
    presets_->push_back(linked);

    FieldRecord& first = Insert(presettest::kWallType, 1, "Brick", "red");
    FieldRecord& second = Insert(presettest::kWallType, 2, "Stone", "grey");
    // The two links form a circle, Brick to Stone to Brick. Unless records already entered are
    // remembered, writing one would never end.
    first.link.value = Key(2);
    second.link.value = Key(1);

    morvaine::ParameterList list;
    for (const char* name : {"wName", "wEcho", "wKey", "wColour", "wLink"})
        list.Add(TextParameter(name, 1));
    list.Add(NumberParameter("wStatus", 1));
    PresetPart part;
    part.SetParameters(list);
    // Both presets write the same colour cell, so the text left there tells the order: "red" from
    // Brick, then "grey" from Stone. A second entry into Brick would leave "red" again.
    EXPECT_TRUE(wall_->WriteRecordToElement(Key(1), first, part, 0, Database()));
    EXPECT_EQ(part.Cell("wColour"), "grey") << "the linked record is written after its owner";

    const morvaine::MorvaineLibrary& library = addon_->GetLibraryConfiguration();
    EXPECT_EQ(library.FindPresetForParameter("unknown", first, Database()), nullptr);
    // Both wall presets write "wColour"; the one that stands first in the list is returned.
    EXPECT_EQ(library.FindPresetForParameter("wColour", first, Database()), wall_);
    morvaine::StringSetting value("white");
    // A parameter that belongs to no field is reported with false.
    EXPECT_FALSE(wall_->SetFieldFromParameter(first, "unknown", value, 0, Database()));
}

TEST_F(PresetElements, TheLibraryRunsThePresetsOfTheElementsKeyParameters)
{
    Insert(presettest::kWallType, 1, "Brick", "red");
    Insert(presettest::kDoorType, 2, "Oak", "brown");
    // Matches the variation 5 the element below is made with, so this preset would run if the
    // later one did not take its place.
    wall_->subtypes = {5};
    // A later preset of the same key parameter for the same variation replaces the earlier one.
    Preset* replacing = WallPreset();
    // Writes its colour to another cell than wall_ does, so the filled cell shows which of the two
    // presets ran.
    replacing->settingList.front()->parameter = PresetParameter("wOther", 0);
    presets_->push_back(replacing);
    presets_->push_back(WallPreset(presettest::kDoorType, "d"));

    auto part = WallPart(1, 0, 5);
    // The list is copied, extended and set again, which keeps the wall cells WallPart made and
    // adds those of the door.
    morvaine::ParameterList list = part->GetParameters();
    for (const char* name : {"wOther", "dName", "dEcho", "dKey", "dColour"})
        list.Add(TextParameter(name, 1));
    list.Add(NumberParameter("dStatus", 1));
    part->SetParameters(list);
    part->SetCell("dKey", KeyText(2));

    // Called on the library and not on a preset: it finds the presets by the key parameters the
    // element has, here wKey and dKey, and updates the element with both kinds in one call.
    EXPECT_TRUE(addon_->GetLibraryConfiguration().UpdateElement(*part));
    EXPECT_EQ(part->Cell("wOther"), "red");
    EXPECT_EQ(part->Cell("wColour"), "");
    EXPECT_EQ(part->Cell("dColour"), "brown");
}

TEST_F(PresetElements, AFilterOffersTheRecordsTheSelectingRecordLists)
{
    // Brick is the selecting record, and its link names the door "Pine" by key 4.
    Insert(presettest::kWallType, 1, "Brick").link.value = Key(4);
    Insert(presettest::kDoorType, 3, "Oak");
    Insert(presettest::kDoorType, 4, "Pine");
    Preset* doors = WallPreset(presettest::kDoorType, "d");
    // The filter names the type of the selecting record, the field of that record which lists
    // keys, and the element's cell that holds the record's key. With wKey at key 1 the path is
    // wKey, Brick, its link, key 4, so "Pine" alone is offered.
    auto filter = std::make_unique<PresetFilter>(presettest::kWallType);
    filter->keyFilterField = "link";
    filter->keyParameter = PresetParameter("wKey", 0);
    doors->SetFilter(std::move(filter));
    presets_->push_back(doors);

    morvaine::ParameterList list;
    for (const char* name : {"dName", "dEcho", "dKey", "wKey", "dMenu"})
        list.Add(TextParameter(name, 1));
    // Status 1 keeps the row itself from being applied, so the update is about the menu.
    list.Add(NumberParameter("dStatus", 1, 1));
    PresetPart part;
    part.SetParameters(list);

    struct Case {
        const char* name;
        std::string wallKey;
        std::vector<std::string> menu;
    };
    // Key 3 is the door "Oak", which cannot select as a wall. It then counts like an empty key and
    // the menu offers both doors.
    for (const Case& c : {Case{"the wall's link", KeyText(1), {"Pine"}}, Case{"no wall", "", {"Oak", "Pine"}},
                          Case{"a key of another type", KeyText(3), {"Oak", "Pine"}}}) {
        SCOPED_TRACE(c.name);
        part.SetCell("wKey", c.wallKey);
        // The same element goes through the three cases, so the menu has to shrink to one row and
        // then grow to two; names left from the case before would show up in the row count.
        doors->UpdateElement(part, Database());
        Parameter* menu = part.GetParameters().Find("dMenu");
        // Stops the test on a wrong size, as the loop below reads one row for each expected name.
        ASSERT_EQ(menu->GetRows(), c.menu.size());
        for (uint64_t row = 0; row < c.menu.size(); ++row)
            EXPECT_EQ(part.Cell("dMenu", row), c.menu[row]);
    }
}

}  // namespace
}  // namespace presetrecordstest
