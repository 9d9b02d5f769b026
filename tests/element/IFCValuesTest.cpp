// The values of IFC data: the measure-type table, the shared texts and settings, values moved between
// settings and the host's value records, attributes, the five kinds of property made from host records
// and written back, and the data list's lookups and name indexes.
#include "tests/support/HostFixture.h"
#include "framework/element/IFCAttribute.h"
#include "framework/element/IFCBoundedValue.h"
#include "framework/element/IFCClassificationReference.h"
#include "framework/element/IFCData.h"
#include "framework/element/IFCDataList.h"
#include "framework/element/IFCEnumeratedValue.h"
#include "framework/element/IFCListValue.h"
#include "framework/element/IFCProperty.h"
#include "framework/element/IFCSingleValue.h"
#include "framework/element/IFCTableValue.h"
#include "framework/element/IFCTypeMaps.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/Int64Setting.h"
#include "framework/foundation/LengthSetting.h"
#include "framework/foundation/RealSetting.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Environment.h"
#include "host/acapi/IFC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace ifcvaluestest {
namespace {

using morvaine::IFCAttribute;
using morvaine::IFCBoundedValue;
using morvaine::IFCData;
using morvaine::IFCDataList;
using morvaine::IFCEnumeratedValue;
using morvaine::IFCListValue;
using morvaine::IFCProperty;
using morvaine::IFCSingleValue;
using morvaine::IFCTableValue;
using morvaine::SettingKind;
using morvaine::String;

// Both overloads of Text return a std::string, so the characters are copied out before the local
// String is destroyed and the result may be kept or compared freely.
std::string Text(const morvaine::Setting& setting)
{
    String text;
    setting.GetText(text);
    return text.GetCString();
}

// The host text passes through String and comes out in the system page's characters, so two texts
// that differ in characters the page lacks may look equal here. The test that sets a system page
// compares such texts as GS::UniString instead.
std::string Text(const GS::UniString& text) { return String(text).GetCString(); }

// Fills the text field and the type name and leaves the rest as the record's constructor made it.
// The type defaults to a label, which suits tests that need some text value and don't care which
// type it has.
API_IFCPropertyValue TextValue(const std::string& text, const std::string& type = "IfcLabel")
{
    API_IFCPropertyValue value;
    value.stringValue = String(text.c_str()).ToUniString();
    value.valueType = String(type.c_str()).ToUniString();
    return value;
}

// The number goes into intValue alone. A caller passes another type name to test a type that is
// also held as an integer, as the table test does with IfcCountMeasure.
API_IFCPropertyValue IntegerValue(int64_t number, const std::string& type = "IfcInteger")
{
    API_IFCPropertyValue value;
    value.intValue = number;
    value.valueType = String(type.c_str()).ToUniString();
    return value;
}

API_IFCPropertyValue RealValue(double number, const std::string& type = "IfcReal")
{
    API_IFCPropertyValue value;
    value.doubleValue = number;
    value.valueType = String(type.c_str()).ToUniString();
    return value;
}

// Reads doubleValue directly and not a text of it, so comparing the result with a vector of
// doubles is exact and shows up values merged or rounded on the way.
std::vector<double> Numbers(const std::vector<API_IFCPropertyValue>& values)
{
    std::vector<double> numbers;
    for (const API_IFCPropertyValue& value : values)
        numbers.push_back(value.doubleValue);
    return numbers;
}

// Gives a record with its head filled in and no values; the caller adds those its kind reads. In
// these tests kind 0 is a single value, 1 a list, 2 a bounded value, 3 an enumeration and 4 a
// table.
API_IFCProperty PropertyRecord(int32_t kind, const std::string& name = "Rating", const std::string& set = "Pset_Test")
{
    API_IFCProperty record;
    record.head.propertyType = kind;
    record.head.propertyName = String(name.c_str()).ToUniString();
    record.head.propertySetName = String(set.c_str()).ToUniString();
    return record;
}

// The value is given as text whatever the type, since an attribute record carries numbers and
// booleans as text too. The flag byte is left to the caller.
API_IFCAttribute AttributeRecord(const std::string& name, const std::string& type, const std::string& value)
{
    API_IFCAttribute record;
    record.attributeName = String(name.c_str()).ToUniString();
    record.attributeType = String(type.c_str()).ToUniString();
    record.attributeValue = String(value.c_str()).ToUniString();
    // The host says a value is set when it gives one.
    record.hasValue = !value.empty();
    return record;
}

// Keeps the order of the records, so a comparison with a vector checks both the values and their
// order. It goes through Text, so it suits texts the system page can hold.
std::vector<std::string> Texts(const std::vector<API_IFCPropertyValue>& values)
{
    std::vector<std::string> texts;
    for (const API_IFCPropertyValue& value : values)
        texts.push_back(Text(value.stringValue));
    return texts;
}

// The enumeration's values in order, each with whether it is selected.
std::vector<std::pair<std::string, bool>> Entries(const IFCEnumeratedValue& enumeration)
{
    // A vector of pairs keeps the order in which the enumeration is walked, and a value held twice
    // would show as two entries. The key points to a setting, hence the dereference before its
    // text is read.
    std::vector<std::pair<std::string, bool>> entries;
    for (const auto& [key, selected] : enumeration)
        entries.emplace_back(Text(*key), selected);
    return entries;
}

class IFCValues : public ::testing::Test {
protected:
    // The pools of texts and settings are shared by the whole process, so they are emptied after
    // each test. Otherwise a setting pooled by one test could be handed out in the next. Google
    // Test runs this also after an ASSERT has ended the test early.
    void TearDown() override { morvaine::ClearIFCTypeMaps(); }
};

// The text default matters only for names that have no kind of their own: IfcLengthMeasure gives
// Length with and without it, while IfcThermalTransmittanceMeasure gives String with it and no
// kind without it. The empty name behaves like such an unknown name.
TEST_F(IFCValues, MeasureTypesGiveTheKindOfSettingThatHoldsTheirValues)
{
    struct Case {
        const char* name;
        bool textDefault;
        SettingKind kind;
    };
    const Case cases[] = {
        {"IfcLengthMeasure", true, SettingKind::Length},
        {"IfcLengthMeasure", false, SettingKind::Length},
        {"IfcBoolean", false, SettingKind::Boolean},
        {"IfcCountMeasure", false, SettingKind::Int64},
        {"IfcVolumeMeasure", false, SettingKind::Real},
        {"IfcLabel", false, SettingKind::String},
        // Identifiers are kept as written, Guid texts or not.
        {"IfcIdentifier", false, SettingKind::String},
        {"IfcThermalTransmittanceMeasure", true, SettingKind::String},
        {"IfcThermalTransmittanceMeasure", false, morvaine::kNoSettingKind},
        {"", true, SettingKind::String},
        {"", false, morvaine::kNoSettingKind},
    };
    for (const Case& c : cases) {
        // The EXPECT checks let the loop go on after a failure, so the trace is what tells which
        // row failed. The default is added because some names stand in the table twice.
        SCOPED_TRACE(std::string(c.name) + (c.textDefault ? " with the text default" : ""));
        const morvaine::IFCValueType type = morvaine::MakeValueType(c.name, c.textDefault);
        EXPECT_EQ(type.kind, c.kind);
        // The type name must survive even when no kind was found, and the empty name must read
        // back as an empty text.
        EXPECT_EQ(std::string(morvaine::TextOf(type.typeName).GetCString()), c.name);
    }
}

// The checks compare addresses, not characters: two entries of one name have to point to the same
// text object, although they belong to different property sets.
TEST_F(IFCValues, EntriesOfOneNameShareOnePooledTextUntilThePoolsAreCleared)
{
    IFCSingleValue first(nullptr, "Width", "Pset_A", "IfcLengthMeasure", "");
    IFCSingleValue second(nullptr, "Width", "Pset_B", "IfcLengthMeasure", "");
    EXPECT_EQ(first.GetSharedName().get(), second.GetSharedName().get());
    // An empty text is not pooled but given as a null pointer, so code that holds a shared text
    // must expect null. TextOf is what the tests use to read such a text.
    EXPECT_EQ(morvaine::MakeSharedText(""), nullptr);

    morvaine::ClearIFCTypeMaps();
    IFCSingleValue third(nullptr, "Width", "Pset_A", "IfcLengthMeasure", "");
    // The first entry is still alive and holds its text, so the new text cannot have been given
    // the same address by chance. That makes the difference in address proof that a new text was
    // made.
    EXPECT_NE(third.GetSharedName().get(), first.GetSharedName().get());
    // The entries made before keep their text.
    EXPECT_EQ(std::string(first.GetName().GetCString()), "Width");
    EXPECT_EQ(first.GetSharedName().get(), second.GetSharedName().get());
}

// Comparing two shared pointers compares addresses, so each EXPECT_EQ here asks for the very same
// object and not just for an equal value.
TEST_F(IFCValues, EqualSettingsArePooledOnceAndSettingsOfOtherKindsNever)
{
    const morvaine::SharedSetting five = morvaine::ShareSetting(std::make_shared<morvaine::Int64Setting>(5));
    // A second setting of value 5 is made and offered, but the pool hands back the first one.
    EXPECT_EQ(morvaine::ShareSetting(std::make_shared<morvaine::Int64Setting>(5)), five);
    // A text and a number do not compare with each other: neither is taken for the other.
    const morvaine::SharedSetting label = morvaine::ShareSetting(std::make_shared<morvaine::StringSetting>("a"));
    EXPECT_NE(label, five);
    EXPECT_EQ(label->GetKind(), SettingKind::String);
    EXPECT_EQ(morvaine::ShareSetting(nullptr), nullptr);
}

// Each case is a round trip: a setting is made for the type, filled from a host record, and
// written to a fresh record that has to match the one read.
TEST_F(IFCValues, ValuesMoveBetweenSettingsAndHostRecordsByTheirKind)
{
    // This entry only lends its conversion methods. The type passed in each call decides, which is
    // why an owner of type IfcReal can convert booleans, integers and texts.
    IFCSingleValue owner(nullptr, "Any", "Pset", "IfcReal", "");
    struct Case {
        const char* type;
        API_IFCPropertyValue value;
        std::string text;
    };
    // The three number records get no type name. The type given to the calls is enough for
    // reading, and the name found in the written record must come from that type.
    API_IFCPropertyValue boolean;
    boolean.boolValue = true;
    API_IFCPropertyValue integer;
    integer.intValue = -42;
    API_IFCPropertyValue real;
    real.doubleValue = 2.5;
    const Case cases[] = {
        {"IfcBoolean", boolean, "1"},
        {"IfcInteger", integer, "-42"},
        // A length's text is the host's length format: its field is what counts.
        {"IfcLengthMeasure", real, ""},
        {"IfcLabel", TextValue("Oak"), "Oak"},
        {"IfcIdentifier", TextValue("W-01"), "W-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const morvaine::IFCValueType type = morvaine::MakeValueType(c.type, true);
        std::unique_ptr<morvaine::Setting> setting = owner.CreateSetting(nullptr, &type);
        // The setting is dereferenced on the next line, so the test has to stop here when there is
        // none.
        ASSERT_NE(setting, nullptr);
        ASSERT_TRUE(owner.ReadHostValue(*setting, c.value, &type));
        // An empty expected text means that the text is not checked, as for the length. It does
        // not mean that the text should be empty.
        if (!c.text.empty()) {
            EXPECT_EQ(Text(*setting), c.text);
        }
        API_IFCPropertyValue written;
        // The tag is preset to a value the round trip has no reason to produce, so that an
        // overwrite would show in the check below.
        written.primitiveType = 3;
        EXPECT_TRUE(owner.WriteHostValue(written, *setting, &type));
        EXPECT_EQ(Text(written.valueType), c.type);
        // All four value fields are compared for every case, not just the one of the kind. For the
        // integer -42 this also proves that the boolean, the real and the text were left as in a
        // default record.
        EXPECT_EQ(written.boolValue, c.value.boolValue);
        EXPECT_EQ(written.intValue, c.value.intValue);
        EXPECT_EQ(written.doubleValue, c.value.doubleValue);
        EXPECT_EQ(Text(written.stringValue), Text(c.value.stringValue));
        // The host's tag of the value's kind is never written.
        EXPECT_EQ(written.primitiveType, 3);
    }

    // A type without a name still writes the value, and says it could not name it.
    const morvaine::IFCValueType unnamed = morvaine::MakeValueType("", true);
    API_IFCPropertyValue written;
    // The false result does not mean that nothing was written: the text has arrived in the record,
    // and only the type name could not be given. A caller must not take the record as untouched.
    EXPECT_FALSE(owner.WriteHostValue(written, morvaine::StringSetting("x"), &unnamed));
    EXPECT_EQ(Text(written.stringValue), "x");
    // A type whose values have no setting makes none and moves nothing.
    const morvaine::IFCValueType none = morvaine::MakeValueType("IfcUnknown", false);
    EXPECT_EQ(owner.CreateSetting(nullptr, &none), nullptr);
    morvaine::StringSetting target("kept");
    // A refused read has to leave the target alone, so the setting starts with a text that would
    // visibly change if the value "y" got through.
    EXPECT_FALSE(owner.ReadHostValue(target, TextValue("y"), &none));
    EXPECT_EQ(Text(target), "kept");
}

// The value text "1" becomes a boolean setting because of the type name IfcBoolean, and comes back
// as "1" and not as a word such as true.
TEST_F(IFCValues, AnAttributeKeepsItsValueAndFlagByteThroughTheHostRecord)
{
    API_IFCAttribute record = AttributeRecord("IsExternal", "IfcBoolean", "1");
    record.flags = 1;
    std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(record);
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(attribute->GetValue()->GetKind(), SettingKind::Boolean);
    // Starts as false, the opposite of what is expected, so a GetBool that set nothing would fail
    // the check.
    bool value = false;
    attribute->GetValue()->GetBool(value);
    EXPECT_TRUE(value);

    API_IFCAttribute back;
    ASSERT_TRUE(attribute->ToHostRecord(back));
    EXPECT_EQ(Text(back.attributeValue), "1");
    EXPECT_TRUE(back.hasValue);
    // Read and written back, the host's flag byte is not lost.
    EXPECT_EQ(back.flags, 1);

    // The setting passed is a temporary that is gone after this statement, so the attribute has to
    // hold a value of its own when it is written on the next line.
    attribute->SetValue(morvaine::BooleanSetting(false));
    ASSERT_TRUE(attribute->ToHostRecord(back));
    EXPECT_EQ(Text(back.attributeValue), "0");

    // An identifier that is no Guid survives a read and a write.
    record.attributeName = String("Tag").ToUniString();
    record.attributeType = String("IfcIdentifier").ToUniString();
    record.attributeValue = String("W-01").ToUniString();
    // The record is used again with the name, type and value replaced; its flag byte and hasValue
    // are still those of the boolean above.
    attribute = IFCAttribute::Create(record);
    ASSERT_NE(attribute, nullptr);
    ASSERT_TRUE(attribute->ToHostRecord(back));
    EXPECT_EQ(Text(back.attributeValue), "W-01");

    // Without a type name the record gives no attribute.
    record.attributeType = GS::UniString();
    // The name and the value are still there, so the missing type name alone is the reason for
    // getting null.
    EXPECT_EQ(IFCAttribute::Create(record), nullptr);
}

// Attributes of number kinds, with the host's working units in play.
class IFCAttributeNumbers : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        // The pools are emptied while the host is still up, and the base class takes the host down
        // afterwards. Keep this order, since pooled settings should not outlive the host they were
        // made under.
        morvaine::ClearIFCTypeMaps();
        HostFixture::TearDown();
    }
};

// The text of an attribute's number must depend neither on the working unit nor on the number of
// decimals shown to the user. Each number is therefore read and written back under three units.
TEST_F(IFCAttributeNumbers, ANumberGoesThroughTheHostRecordWhateverTheUnitsAndDecimals)
{
    struct Case {
        const char* type;
        const char* text;
        double value;
        const char* back;
    };
    // The values are picked to show a loss: 0.123456 needs six decimals, 1234567.0625 needs eleven
    // digits and is exact in binary, and -9000000000 does not fit into 32 bits, whose lowest value
    // is -2147483648.
    const Case cases[] = {
        {"IfcReal", "0.123456", 0.123456, "0.123456"},
        {"IfcLengthMeasure", "0.123456", 0.123456, "0.123456"},
        {"IfcLengthMeasure", "2.5", 2.5, "2.5"},
        {"IfcAreaMeasure", "1234567.0625", 1234567.0625, "1234567.0625"},
        {"IfcLengthMeasure", "0.1", 0.1, "0.1"},
        {"IfcReal", "-3", -3.0, "-3"},
        {"IfcInteger", "12", 12.0, "12"},
        {"IfcCountMeasure", "-9000000000", -9000000000.0, "-9000000000"},
    };
    // Metres, millimetres and feet.
    for (const int32_t unit : {0, 2, 3}) {
        // The unit is set before the attribute is created, so it is in force for both the reading
        // and the writing.
        host_.Environment().SetLengthUnit(unit);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " " + c.text + " in unit " + std::to_string(unit));
            std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(AttributeRecord("Value", c.type, c.text));
            ASSERT_NE(attribute, nullptr);
            double value = 0.0;
            // GetDouble is used for the integer types as well, so one expected double serves all
            // the rows.
            attribute->GetValue()->GetDouble(value);
            // This is an exact comparison of doubles. A number converted to the working unit and
            // back could differ in its last bits and would fail here.
            EXPECT_EQ(value, c.value);
            API_IFCAttribute back;
            ASSERT_TRUE(attribute->ToHostRecord(back));
            EXPECT_EQ(Text(back.attributeValue), c.back);
            EXPECT_TRUE(back.hasValue);
        }
    }

    // A length set in metres goes to the host as metres, not in the user's millimetres.
    host_.Environment().SetLengthUnit(2);
    std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(AttributeRecord("Width", "IfcLengthMeasure", "1"));
    ASSERT_NE(attribute, nullptr);
    // Had the value been converted to the user's unit, the text would be "2500". The earlier value
    // 1 differs from both, so an attribute that ignored the new value would show too.
    attribute->SetValue(morvaine::LengthSetting(2.5));
    API_IFCAttribute back;
    ASSERT_TRUE(attribute->ToHostRecord(back));
    EXPECT_EQ(Text(back.attributeValue), "2.5");

    // Texts are kept as written, numbers in them or not.
    attribute = IFCAttribute::Create(AttributeRecord("Width", "IfcLabel", "0.123456"));
    ASSERT_NE(attribute, nullptr);
    ASSERT_TRUE(attribute->ToHostRecord(back));
    EXPECT_EQ(Text(back.attributeValue), "0.123456");
}

// An attribute of a number kind is given no number it never had: without a value it goes back without
// one, and a text that is no plain number goes back as it was, while the value is unchanged.
TEST_F(IFCAttributeNumbers, ANumberKindWithoutAPlainNumberGoesBackAsItWasRead)
{
    // Three number types with four texts give twelve cases. "2,5" has a decimal comma, and "1e400"
    // looks like a number but exceeds the range of a double, which ends near 1.8e308.
    for (const char* type : {"IfcReal", "IfcInteger", "IfcLengthMeasure"}) {
        for (const char* text : {"", "n/a", "2,5", "1e400"}) {
            SCOPED_TRACE(std::string(type) + " \"" + text + "\"");
            std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(AttributeRecord("Value", type, text));
            ASSERT_NE(attribute, nullptr);
            API_IFCAttribute back;
            ASSERT_TRUE(attribute->ToHostRecord(back));
            EXPECT_EQ(Text(back.attributeValue), text);
            // Only the empty text means that there is no value. "n/a" goes back with hasValue set,
            // as it was read.
            EXPECT_EQ(back.hasValue, *text != '\0');
            // A copy goes back alike.
            std::unique_ptr<IFCAttribute> copy(attribute->Clone());
            ASSERT_TRUE(copy->ToHostRecord(back));
            EXPECT_EQ(Text(back.attributeValue), text);
        }
    }
    // A value given is written, also one equal to what was read, and so is a value changed in place.
    struct Change {
        const char* name;
        const char* read;
        std::function<void(IFCAttribute&)> change;
        const char* written;
    };
    // In the first row 0.0 is set on an attribute read without a value, and "0" must be written: a
    // number given on purpose differs from no number. In the second row the setting is changed
    // through its pointer, without a call to the attribute's SetValue, and the change must still
    // win over the kept text "n/a".
    const Change changes[] = {
        {"given", "", [](IFCAttribute& attribute) { attribute.SetValue(morvaine::RealSetting(0.0)); }, "0"},
        {"changed in place", "n/a", [](IFCAttribute& attribute) { attribute.GetValue()->SetDouble(1.5); }, "1.5"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(AttributeRecord("Value", "IfcReal", c.read));
        ASSERT_NE(attribute, nullptr);
        c.change(*attribute);
        API_IFCAttribute back;
        ASSERT_TRUE(attribute->ToHostRecord(back));
        EXPECT_EQ(Text(back.attributeValue), c.written);
        EXPECT_TRUE(back.hasValue);
    }
}

// A range the host gives with a first bound only stays open at its second: no bound of 0 is made up.
TEST_F(IFCValues, ABoundedValueWithOneBoundKeepsTheOtherOpen)
{
    API_IFCProperty record = PropertyRecord(2);
    // The upper bound is left as constructed. Its number alone could not tell an open bound from
    // one of 0; the missing type name does.
    record.lowerBound = RealValue(1.5);
    std::unique_ptr<IFCBoundedValue> bounded = IFCBoundedValue::Create(record);
    ASSERT_NE(bounded, nullptr);
    ASSERT_NE(bounded->GetFirstBound(), nullptr);
    EXPECT_EQ(bounded->GetSecondBound(), nullptr);
    API_IFCProperty back;
    ASSERT_TRUE(bounded->ToHostRecord(back));
    EXPECT_EQ(back.lowerBound.doubleValue, 1.5);
    EXPECT_EQ(Text(back.lowerBound.valueType), "IfcReal");
    // The type name is the check that counts here, since 0.0 is also what an untouched record
    // holds.
    EXPECT_TRUE(back.upperBound.valueType.IsEmpty());
    EXPECT_EQ(back.upperBound.doubleValue, 0.0);

    // Given a second bound, both go back.
    bounded->SetSecondBound(morvaine::RealSetting(4.0));
    ASSERT_TRUE(bounded->ToHostRecord(back));
    EXPECT_EQ(back.upperBound.doubleValue, 4.0);
    // The record read gave no type for this bound, so the name written has to come from the type
    // the bounded value took from its first bound.
    EXPECT_EQ(Text(back.upperBound.valueType), "IfcReal");
}

// Under a system page that lacks some of their characters, IFC texts go back to the host as the host
// gave them, and values or names the page shows alike stay apart.
TEST_F(IFCValues, TextsThePageCannotHoldGoBackWhole)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    // Builds the host text straight from UTF-8. The helpers at the top go through String, which
    // depends on the page set above.
    const auto whole = [](const char* utf8) { return GS::UniString(utf8, GS::kCharCodeUTF8); };
    // Takes the place of TextValue here, so that the value and its type name are made without
    // passing through String.
    const auto label = [&whole](const char* utf8) {
        API_IFCPropertyValue value;
        value.stringValue = whole(utf8);
        value.valueType = whole("IfcLabel");
        return value;
    };
    // Texts would turn both "α" and "β" into "?", and a mix-up of the two could not be seen.
    // Comparing the host texts themselves keeps them apart.
    const auto wholeTexts = [](const std::vector<API_IFCPropertyValue>& values) {
        std::vector<GS::UniString> texts;
        for (const API_IFCPropertyValue& value : values)
            texts.push_back(value.stringValue);
        return texts;
    };

    // An attribute and a single value of the label, in a property of a name the page lacks.
    API_IFCAttribute attributeRecord = AttributeRecord("Name", "IfcLabel", "");
    attributeRecord.attributeValue = whole("Ωmega");
    // AttributeRecord was given an empty text and so set this to false; the value was put in
    // afterwards and has to be declared.
    attributeRecord.hasValue = true;
    std::unique_ptr<IFCAttribute> attribute = IFCAttribute::Create(attributeRecord);
    ASSERT_NE(attribute, nullptr);
    // The loss is expected in what the page shows. The check proves that the page really lacks the
    // character, without which the round trip below would prove nothing.
    EXPECT_EQ(Text(*attribute->GetValue()), "?mega");
    API_IFCAttribute attributeBack;
    ASSERT_TRUE(attribute->ToHostRecord(attributeBack));
    EXPECT_EQ(attributeBack.attributeValue, whole("Ωmega"));

    API_IFCProperty single = PropertyRecord(0);
    single.head.propertyName = whole("Łącznik");
    single.head.propertySetName = whole("Pset_Ωmega");
    single.head.propertyDescription = whole("Złącze");
    single.singleValue = label("Ωmega");
    std::unique_ptr<IFCProperty> property = IFCProperty::Create(single);
    ASSERT_NE(property, nullptr);
    // The first two letters are both missing from the page, hence two question marks. The name
    // below that starts with "Ćą" gives the same text.
    EXPECT_EQ(std::string(property->GetName().GetCString()), "??cznik");
    API_IFCProperty back;
    ASSERT_TRUE(property->ToHostRecord(back));
    EXPECT_EQ(back.head.propertyName, whole("Łącznik"));
    EXPECT_EQ(back.head.propertySetName, whole("Pset_Ωmega"));
    EXPECT_EQ(back.head.propertyDescription, whole("Złącze"));
    EXPECT_EQ(back.singleValue.stringValue, whole("Ωmega"));
    // A value changed goes back as it is now.
    dynamic_cast<IFCSingleValue&>(*property).SetValue(morvaine::StringSetting("Omega"));
    ASSERT_TRUE(property->ToHostRecord(back));
    EXPECT_EQ(Text(back.singleValue.stringValue), "Omega");

    // An enumeration and a table of two values the page shows as "?".
    API_IFCProperty enumerationRecord = PropertyRecord(3);
    // Compared by their page texts both values would be "?", so the enumeration would keep one
    // entry and could not tell which of the two is selected.
    enumerationRecord.enumerationValues = {label("α"), label("β")};
    enumerationRecord.selectedValues = {label("β")};
    std::unique_ptr<IFCEnumeratedValue> enumeration = IFCEnumeratedValue::Create(enumerationRecord);
    ASSERT_NE(enumeration, nullptr);
    ASSERT_TRUE(enumeration->ToHostRecord(back));
    EXPECT_EQ(wholeTexts(back.enumerationValues), (std::vector<GS::UniString>{whole("α"), whole("β")}));
    EXPECT_EQ(wholeTexts(back.selectedValues), (std::vector<GS::UniString>{whole("β")}));

    API_IFCProperty tableRecord = PropertyRecord(4);
    // Here the keys are the texts that look alike. Treated as equal, the second row would replace
    // the first, and "first" would be lost.
    tableRecord.definingValues = {label("α"), label("β")};
    // These texts are plain letters that the page holds, so the check further down may use Texts
    // for them.
    tableRecord.definedValues = {label("first"), label("second")};
    std::unique_ptr<IFCTableValue> table = IFCTableValue::Create(tableRecord);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->ToHostRecord(back));
    EXPECT_EQ(wholeTexts(back.definingValues), (std::vector<GS::UniString>{whole("α"), whole("β")}));
    EXPECT_EQ(Texts(back.definedValues), (std::vector<std::string>{"first", "second"}));

    // Two properties the page names alike are two entries of a list.
    IFCDataList list;
    API_IFCProperty other = single;
    other.head.propertyName = whole("Ćącznik");
    ASSERT_TRUE(list.AddProperties({single, other}));
    // Adding the second property once more must replace its own entry and not the one that merely
    // looks the same, so the list stays at two.
    list.AddProperty(IFCProperty::Create(other));
    ASSERT_EQ(list.size(), 2u);
    API_IFCProperty first;
    // The first entry has to be the first record still, which shows that neither adding "Ćącznik"
    // nor adding it again has replaced it.
    ASSERT_TRUE(dynamic_cast<IFCProperty&>(*list.front()).ToHostRecord(first));
    EXPECT_EQ(first.head.propertyName, whole("Łącznik"));

    // A classification reference's texts.
    API_IFCClassificationReference reference;
    reference.name = whole("Klasa Ł");
    reference.description = whole("Ściana");
    reference.classification.name = whole("Ωclass");
    std::unique_ptr<morvaine::IFCClassificationReference> read =
        morvaine::IFCClassificationReference::Create(reference);
    API_IFCClassificationReference referenceBack;
    ASSERT_TRUE(read->ToHostRecord(referenceBack));
    EXPECT_EQ(referenceBack.name, whole("Klasa Ł"));
    EXPECT_EQ(referenceBack.description, whole("Ściana"));
    EXPECT_EQ(referenceBack.classification.name, whole("Ωclass"));
}

// Most refused cases copy the complete single value and spoil one thing in it, so each null result
// has one cause. The others are records of another kind with a needed group of values left empty.
TEST_F(IFCValues, ARecordGivesAPropertyOnlyWhenItHasWhatThePropertyNeeds)
{
    struct Case {
        const char* name;
        API_IFCProperty record;
        bool gives;
    };
    API_IFCProperty single = PropertyRecord(0);
    single.singleValue = TextValue("x");
    API_IFCProperty noName = single;
    noName.head.propertyName = GS::UniString();
    API_IFCProperty noSet = single;
    noSet.head.propertySetName = GS::UniString();
    API_IFCProperty noType = single;
    noType.singleValue.valueType = GS::UniString();
    API_IFCProperty otherKind = single;
    // The kinds used by these tests end at 4, so 5 is the first number past them.
    otherKind.head.propertyType = 5;
    API_IFCProperty emptyList = PropertyRecord(1);
    API_IFCProperty nothingSelected = PropertyRecord(3);
    nothingSelected.enumerationValues = {TextValue("a")};
    // One defining value without a defined value has no row to form, so the record gives no table.
    API_IFCProperty noDefined = PropertyRecord(4);
    noDefined.definingValues = {IntegerValue(1)};
    API_IFCProperty bounded = PropertyRecord(2);
    bounded.lowerBound = IntegerValue(1);
    bounded.upperBound = IntegerValue(9);
    const Case cases[] = {
        {"a single value", single, true},
        {"no name", noName, false},
        {"no property-set name", noSet, false},
        {"a value without a type name", noType, false},
        {"a kind outside 0 to 4", otherKind, false},
        {"an empty list", emptyList, false},
        {"an enumeration with nothing selected", nothingSelected, false},
        {"a table without defined values", noDefined, false},
        {"two bounds", bounded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<IFCProperty> property = IFCProperty::Create(c.record);
        // Compares two booleans, so one line covers the records that must give a property and
        // those that must not.
        EXPECT_EQ(property != nullptr, c.gives);
        if (property != nullptr) {
            // The factory picks the class from the record's kind, and the object made has to
            // report that same number.
            EXPECT_EQ(property->GetKind(), c.record.head.propertyType);
        }
    }
}

// The values come as c, a, b and are walked and written as a, b, c: the enumeration orders them by
// value and does not keep the host's order. Selection goes by value as well, so "b" is marked
// wherever it stands.
TEST_F(IFCValues, AnEnumerationSelectsByValueAndWritesItsValuesInOrder)
{
    API_IFCProperty record = PropertyRecord(3);
    record.head.flags = 1;
    record.enumerationValues = {TextValue("c"), TextValue("a"), TextValue("b")};
    record.selectedValues = {TextValue("b")};
    std::unique_ptr<IFCProperty> property = IFCProperty::Create(record);
    // The pointer is only a view for the checks; the property keeps the ownership and must outlive
    // it.
    const auto* enumeration = dynamic_cast<IFCEnumeratedValue*>(property.get());
    ASSERT_NE(enumeration, nullptr);
    EXPECT_EQ(Entries(*enumeration), (std::vector<std::pair<std::string, bool>>{{"a", false}, {"b", true}, {"c", false}}));

    API_IFCProperty back;
    ASSERT_TRUE(enumeration->ToHostRecord(back));
    EXPECT_EQ(back.head.propertyType, 3);
    EXPECT_EQ(back.head.flags, 1);
    EXPECT_EQ(Texts(back.enumerationValues), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Texts(back.selectedValues), (std::vector<std::string>{"b"}));
}

// A repeated value is merged into one entry, and the merge must neither invent a selection nor
// lose one. In the first case the second "b" finds an entry already there, which must not be read
// as being selected.
TEST_F(IFCValues, AValueMetAgainInAnEnumerationIsSelectedOnlyWhenItIsSelected)
{
    struct Case {
        const char* name;
        std::vector<std::string> values;
        std::string selected;
        std::vector<std::pair<std::string, bool>> entries;
    };
    // In the second case "b" is met as selected, then "a", then "b" again; the result is one "b",
    // still selected, sorted after "a".
    const Case cases[] = {
        {"an unselected value twice", {"a", "b", "b"}, "a", {{"a", true}, {"b", false}}},
        {"a selected value twice", {"b", "a", "b"}, "b", {{"a", false}, {"b", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_IFCProperty record = PropertyRecord(3);
        for (const std::string& value : c.values)
            record.enumerationValues.push_back(TextValue(value));
        record.selectedValues = {TextValue(c.selected)};
        std::unique_ptr<IFCEnumeratedValue> enumeration = IFCEnumeratedValue::Create(record);
        ASSERT_NE(enumeration, nullptr);
        EXPECT_EQ(Entries(*enumeration), c.entries);
    }
}

// The rows read are 2 to "first y", 1 to "x" and 2 to "y". The third has the key of the first and
// replaces its value, so the table ends as 1 to "x", 2 to "y", in the order of the keys.
TEST_F(IFCValues, ATableMapsEachDefiningValueToItsLastDefinedValue)
{
    API_IFCProperty record = PropertyRecord(4);
    // The last key has another type name than the first, but both types are held as integers, so
    // the two keys of 2 are equal.
    record.definingValues = {IntegerValue(2, "IfcCountMeasure"), IntegerValue(1, "IfcCountMeasure"),
                             IntegerValue(2, "IfcInteger")};
    record.definedValues = {TextValue("first y"), TextValue("x"), TextValue("y")};
    std::unique_ptr<IFCTableValue> table = IFCTableValue::Create(record);
    ASSERT_NE(table, nullptr);
    // The first row's type name decides the defining values' type.
    EXPECT_EQ(std::string(morvaine::TextOf(table->GetDefiningValueType().typeName).GetCString()), "IfcCountMeasure");
    EXPECT_EQ(table->GetDefiningValueType().kind, SettingKind::Int64);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [key, defined] : *table)
        rows.emplace_back(Text(*key), Text(*defined));
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"1", "x"}, {"2", "y"}}));

    API_IFCProperty back;
    ASSERT_TRUE(table->ToHostRecord(back));
    // The elements are indexed next, so a wrong size has to stop the test.
    ASSERT_EQ(back.definingValues.size(), 2u);
    EXPECT_EQ(back.definingValues[0].intValue, 1);
    EXPECT_EQ(Text(back.definingValues[0].valueType), "IfcCountMeasure");
    EXPECT_EQ(Texts(back.definedValues), (std::vector<std::string>{"x", "y"}));
}

// Settings of reals compare with a tolerance, which suits a user's changes but not keys: two keys
// taken for equal would merge their rows or values. Ordered containers and the pool must tell real
// values apart exactly.
TEST_F(IFCValues, RealKeysStayDistinctHoweverCloseTheyAre)
{
    // A table keyed by two values a twentieth of a thousandth apart keeps both rows.
    API_IFCProperty tableRecord = PropertyRecord(4);
    // The larger key comes first, so the result also shows that the rows are sorted by the exact
    // numbers.
    tableRecord.definingValues = {RealValue(1.00005), RealValue(1.0)};
    tableRecord.definedValues = {TextValue("near one"), TextValue("one")};
    std::unique_ptr<IFCTableValue> table = IFCTableValue::Create(tableRecord);
    ASSERT_NE(table, nullptr);
    API_IFCProperty back;
    ASSERT_TRUE(table->ToHostRecord(back));
    EXPECT_EQ(Numbers(back.definingValues), (std::vector<double>{1.0, 1.00005}));
    EXPECT_EQ(Texts(back.definedValues), (std::vector<std::string>{"one", "near one"}));

    // Each value closer to the next than the settings' tolerance is a value of its own.
    API_IFCProperty enumerationRecord = PropertyRecord(3);
    // Neighbours lie 0.00005 apart and the outer two 0.0001. With a tolerance the middle value
    // could equal both others while these differ from each other, which is no valid order for a
    // sorted container.
    enumerationRecord.enumerationValues = {RealValue(0.00012), RealValue(0.00002), RealValue(0.00007)};
    enumerationRecord.selectedValues = {RealValue(0.00007)};
    std::unique_ptr<IFCEnumeratedValue> enumeration = IFCEnumeratedValue::Create(enumerationRecord);
    ASSERT_NE(enumeration, nullptr);
    ASSERT_TRUE(enumeration->ToHostRecord(back));
    EXPECT_EQ(Numbers(back.enumerationValues), (std::vector<double>{0.00002, 0.00007, 0.00012}));
    EXPECT_EQ(Numbers(back.selectedValues), (std::vector<double>{0.00007}));

    // The shared pool gives a later element its own value, not a close one an earlier element brought.
    API_IFCProperty later = PropertyRecord(4);
    later.definingValues = {RealValue(1.0, "IfcLengthMeasure")};
    later.definedValues = {TextValue("x")};
    API_IFCProperty earlier = later;
    // The earlier table brings 1.00005 into play as a length, a type not used before in this test,
    // so what is pooled above does not affect the case.
    earlier.definingValues = {RealValue(1.00005, "IfcLengthMeasure")};
    // The table is dropped at the end of this statement. What it may leave behind is its setting
    // in the pool, and that is what the next table must not pick up in place of 1.0.
    ASSERT_NE(IFCTableValue::Create(earlier), nullptr);
    std::unique_ptr<IFCTableValue> second = IFCTableValue::Create(later);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->ToHostRecord(back));
    EXPECT_EQ(Numbers(back.definingValues), std::vector<double>{1.0});
    const morvaine::SharedSetting pooled = morvaine::ShareSetting(std::make_shared<morvaine::RealSetting>(2.00005));
    EXPECT_NE(morvaine::ShareSetting(std::make_shared<morvaine::RealSetting>(2.0)), pooled);
    // The exact same number must still be found. Without this line a pool that never shared any
    // real would pass the check above.
    EXPECT_EQ(morvaine::ShareSetting(std::make_shared<morvaine::RealSetting>(2.00005)), pooled);
}

// A list keeps the host's order, unlike an enumeration, and its ToHostRecord tells by its result
// whether the record has come out complete.
TEST_F(IFCValues, AListWritesTheValuesItCanAndIsCompleteOnlyWithSome)
{
    API_IFCProperty record = PropertyRecord(1);
    record.listValues = {TextValue("one"), TextValue("two")};
    std::unique_ptr<IFCListValue> list = IFCListValue::Create(record);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    API_IFCProperty back;
    ASSERT_TRUE(list->ToHostRecord(back));
    EXPECT_EQ(Texts(back.listValues), (std::vector<std::string>{"one", "two"}));

    // Values of a type without a name cannot be written: the list is not complete.
    IFCListValue unnamed("Names", "Pset", "", 2, "");
    unnamed.push_back(new morvaine::StringSetting("x"));
    API_IFCProperty none;
    // The list does hold a value, so the failure comes from the type without a name and not from
    // the list being empty.
    EXPECT_FALSE(unnamed.ToHostRecord(none));
    EXPECT_TRUE(none.listValues.empty());
}

// Values belong to one object each, while the pooled name may be shared. A change in the copy must
// therefore not reach the original.
TEST_F(IFCValues, ACloneOwnsItsValues)
{
    API_IFCProperty record = PropertyRecord(2);
    record.lowerBound = IntegerValue(1);
    record.upperBound = IntegerValue(9);
    std::unique_ptr<IFCBoundedValue> bounded = IFCBoundedValue::Create(record);
    ASSERT_NE(bounded, nullptr);
    std::unique_ptr<IFCBoundedValue> copy(bounded->Clone());
    copy->SetFirstBound(morvaine::Int64Setting(4));
    EXPECT_EQ(Text(*bounded->GetFirstBound()), "1");
    EXPECT_EQ(Text(*copy->GetFirstBound()), "4");
    // Compares the pointers: the clone refers to the same pooled text and makes no new one.
    EXPECT_EQ(copy->GetSharedName(), bounded->GetSharedName());

    API_IFCProperty back;
    ASSERT_TRUE(copy->ToHostRecord(back));
    EXPECT_EQ(back.lowerBound.intValue, 4);
    // The second bound was not touched after cloning, so 9 shows that the clone took over both
    // bounds.
    EXPECT_EQ(back.upperBound.intValue, 9);
}

// A reference carries texts and flag bytes but no measured value, which is why its value type has
// no setting kind.
TEST_F(IFCValues, AClassificationReferenceGoesBackWhereItCameFrom)
{
    API_IFCClassificationReference record;
    record.name = String("Ss_25").ToUniString();
    record.location = String("http://example.org/Ss_25").ToUniString();
    // The three flag bytes get different numbers, 1, 2 and 3, so that two of them exchanged on the
    // way would show.
    record.locationFlags = 1;
    record.itemReference = String("Ss_25_10").ToUniString();
    record.itemReferenceFlags = 2;
    record.description = String("Wall systems").ToUniString();
    record.descriptionFlags = 3;
    record.classification.source = String("NBS").ToUniString();
    record.classification.edition = String("2015").ToUniString();
    record.classification.editionDate = String("2015-06-01").ToUniString();
    record.classification.name = String("Uniclass").ToUniString();
    std::unique_ptr<morvaine::IFCClassificationReference> reference =
        morvaine::IFCClassificationReference::Create(record);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetKind(), IFCData::kClassificationReference);
    EXPECT_EQ(reference->GetValueType().kind, morvaine::kNoSettingKind);

    API_IFCClassificationReference back;
    ASSERT_TRUE(reference->ToHostRecord(back));
    EXPECT_EQ(Text(back.name), "Ss_25");
    EXPECT_EQ(Text(back.location), "http://example.org/Ss_25");
    EXPECT_EQ(Text(back.itemReference), "Ss_25_10");
    EXPECT_EQ(Text(back.description), "Wall systems");
    EXPECT_EQ(back.locationFlags, 1);
    EXPECT_EQ(back.itemReferenceFlags, 2);
    EXPECT_EQ(back.descriptionFlags, 3);
    EXPECT_EQ(Text(back.classification.source), "NBS");
    EXPECT_EQ(Text(back.classification.edition), "2015");
    EXPECT_EQ(Text(back.classification.name), "Uniclass");
}

// A list of two properties of one name in two sets and an attribute.
class IFCLists : public IFCValues {
protected:
    void SetUp() override
    {
        // The order of these entries matters: a search without a set has to find the one in
        // Pset_A, which comes before the one in Pset_B.
        list_.push_back(new IFCSingleValue(nullptr, "Width", "Pset_A", "IfcLabel", ""));
        list_.push_back(new IFCAttribute(nullptr, "GlobalId", "IfcGloballyUniqueId", 0));
        list_.push_back(new IFCSingleValue(nullptr, "Width", "Pset_B", "IfcLabel", ""));
    }

    // The fixture is destroyed after TearDown, so the list's entries outlive the clearing of the
    // pools. They can, because each entry holds its texts by shared pointers.
    IFCDataList list_;
};

// An empty set name means any set, and the first match in list order is returned. A finder also
// goes by the class of the entry: the name "GlobalId" exists, but as an attribute, so a search for
// a property or a classification reference gives null.
TEST_F(IFCLists, FindersMatchByNameAndByTheSetWhenOneIsGiven)
{
    IFCProperty* any = list_.FindProperty("Width", "");
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(std::string(any->GetPropertySetName().GetCString()), "Pset_A");
    IFCProperty* inB = list_.FindProperty("Width", "Pset_B");
    ASSERT_NE(inB, nullptr);
    EXPECT_EQ(std::string(inB->GetPropertySetName().GetCString()), "Pset_B");
    EXPECT_EQ(list_.FindProperty("Width", "Pset_C"), nullptr);
    EXPECT_EQ(list_.FindProperty("GlobalId", ""), nullptr);
    EXPECT_NE(list_.FindAttribute("GlobalId"), nullptr);
    EXPECT_EQ(list_.FindAttribute("Width"), nullptr);
    EXPECT_EQ(list_.FindClassificationReference("GlobalId"), nullptr);
}

TEST_F(IFCLists, AddingReplacesTheEntryOfTheNameAndKeepsTheIndexUpToDate)
{
    // The reference is taken once and read again after each change below, so the list has to bring
    // this same index up to date when entries are added or removed.
    const morvaine::IFCNameIndex& index = list_.GetPropertyIndex();
    EXPECT_EQ(index.at("Pset_A"), std::vector<String>{"Width"});

    auto replacement = std::make_unique<IFCSingleValue>(nullptr, "Width", "Pset_A", "IfcLabel", "");
    // The address is noted before the ownership moves to the list, so that the checks can ask for
    // this very object and not for another one with the same name and set.
    IFCSingleValue* added = replacement.get();
    list_.AddProperty(std::move(replacement));
    // The entry of the same name and set was replaced, so the count stays at three. The "Width" of
    // Pset_B is a different entry and is not affected.
    EXPECT_EQ(list_.size(), 3u);
    EXPECT_EQ(list_.FindProperty("Width", "Pset_A"), added);
    EXPECT_EQ(index.at("Pset_A"), std::vector<String>{"Width"});
    list_.AddProperty(std::make_unique<IFCSingleValue>(nullptr, "Height", "Pset_A", "IfcLabel", ""));
    EXPECT_EQ(index.at("Pset_A"), (std::vector<String>{"Width", "Height"}));

    list_.RemoveProperty(*list_.FindProperty("Width", "Pset_B"));
    // The set lost its last name, and its key goes with it. Code that walks the index therefore
    // meets no set without names.
    EXPECT_EQ(index.count("Pset_B"), 0u);
    EXPECT_NE(list_.FindProperty("Width", "Pset_A"), nullptr);

    // An entry the list holds already is neither deleted nor added twice.
    list_.AddProperty(std::unique_ptr<IFCProperty>(added));
    EXPECT_EQ(list_.FindProperty("Width", "Pset_A"), added);
    // The count runs from three, over the replacement, to four with "Height", back to three after
    // the removal, and stays there.
    EXPECT_EQ(list_.size(), 3u);

    const morvaine::IFCNameIndex& attributes = list_.GetAttributeIndex();
    // Attributes belong to no property set, so the index files them under the empty set name.
    EXPECT_EQ(attributes.at(""), std::vector<String>{"GlobalId"});
}

TEST_F(IFCLists, ACopyHoldsClonesAndBuildsItsOwnIndexes)
{
    // Copied as const, so the lookups below also show that the finders work on a list that may not
    // be changed.
    const IFCDataList copy(list_);
    ASSERT_EQ(copy.size(), list_.size());
    // Different addresses mean that the copy made its own entry, which both lists can delete
    // separately. The next check is needed as well, since a null result would also differ.
    EXPECT_NE(copy.FindProperty("Width", "Pset_B"), list_.FindProperty("Width", "Pset_B"));
    EXPECT_NE(copy.FindProperty("Width", "Pset_B"), nullptr);
}

}  // namespace
}  // namespace ifcvaluestest
