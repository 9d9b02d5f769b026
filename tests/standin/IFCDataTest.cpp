// The IFC data of elements in the simulated host: the three readers, setting properties and attributes
// (replacing the entry of the same name), removing properties, the calls it refuses, copies and deleted
// elements, and what the project file keeps.
#include "standin/sim/IFCData.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/IFC.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace ifcdata {
namespace {

// Names converts back with the same character code, so the text a test writes and the text it
// compares pass through one encoding.
GS::UniString Text(const char* utf8) { return GS::UniString(utf8, GS::kCharCodeUTF8); }

// The type, the text and the number are set independently and nothing checks that they agree.
// Numeric entries pass an empty text and give the number as the third argument, as in
// Value("IfcReal", "", 0.1).
API_IFCPropertyValue Value(const char* type, const char* text, double real = 0.0)
{
    API_IFCPropertyValue value;
    value.valueType = Text(type);
    value.stringValue = Text(text);
    value.doubleValue = real;
    return value;
}

// The kind is stored unchecked, so a test can build a property with kind 5 or -1 to see it
// refused. The text goes into singleValue whatever the kind is; a list or an enumeration has to be
// filled in afterwards by the caller.
API_IFCProperty Property(const char* set, const char* name, const char* text, int32_t kind = 0)
{
    API_IFCProperty property;
    property.head.propertyType = kind;
    property.head.propertySetName = Text(set);
    property.head.propertyName = Text(name);
    property.singleValue = Value("IfcLabel", text);
    return property;
}

// hasValue is set even when the value is empty. A test that needs an attribute without a value has
// to build the record by hand, as the project file test does for "Tag".
API_IFCAttribute Attribute(const char* name, const char* value, uint8_t flags = 0)
{
    API_IFCAttribute attribute;
    attribute.attributeName = Text(name);
    attribute.attributeType = Text("IfcLabel");
    attribute.attributeValue = Text(value);
    attribute.hasValue = true;
    attribute.flags = flags;
    return attribute;
}

// "set/name=value" for each property, in order.
std::vector<std::string> Names(const std::vector<API_IFCProperty>& properties)
{
    std::vector<std::string> names;
    // The single value's text is what stands after the equals sign, so a list property with no
    // single text comes out as "S/A=". Tests that care about the other fields compare with
    // sim::SameProperty as well.
    for (const API_IFCProperty& property : properties)
        names.push_back(property.head.propertySetName.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8) + "/" +
                        property.head.propertyName.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8) + "=" +
                        property.singleValue.stringValue.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8));
    return names;
}

// Each test starts with one wall, an element of type 1, that has been given no IFC data yet.
// Further elements come from Make.
class IFCDataOfElements : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the wall is made, because Make already calls into the
        // host.
        HostFixture::SetUp();
        wall_ = Make(1);
    }
    // The result is the Guid that the create call writes back into the record's header. The check
    // is an EXPECT because gtest's fatal assertions cannot stand in a function that returns a
    // value.
    GS::Guid Make(int32_t type)
    {
        API_Element record;
        record.header.typeID = type;
        record.header.layer = 1;
        EXPECT_EQ(ACAPI_Element_Create(&record, nullptr), acapi::kNoError);
        return record.header.guid;
    }
    // Reads through the API rather than from the host's own store, so tests see what a module
    // would see. A refused call is reported as a failure, but the test goes on with whatever the
    // array holds.
    std::vector<API_IFCProperty> Properties(const GS::Guid& guid)
    {
        std::vector<API_IFCProperty> properties;
        EXPECT_EQ(ACAPI_Element_GetIFCProperties(guid, &properties), acapi::kNoError);
        return properties;
    }
    // The element must exist, since the result of Find is used without a check. Tests take the
    // stamp before a call and expect it to rise by one for an accepted change and to stay put for
    // refused ones.
    uint64_t Stamp(const GS::Guid& guid) { return host_.Elements().Find(guid)->modiStamp; }

    GS::Guid wall_;
};

TEST_F(IFCDataOfElements, TheReadersHandOutCopiesOfTheElementsEntriesInOrder)
{
    // Get gives a reference into the host's own data. Filling it directly tests the readers
    // without relying on the set calls, and it also puts in a classification reference.
    sim::ElementIFCData& data = host_.IFCData().Get(wall_);
    data.properties = {Property("Pset_WallCommon", "FireRating", "REI 60"), Property("Pset_A", "B", "c")};
    data.attributes = {Attribute("GlobalId", "3kq1"), Attribute("Name", "W-01", 1)};
    API_IFCClassificationReference reference;
    reference.name = Text("Ss_25_10");
    reference.itemReferenceFlags = 3;
    reference.classification.name = Text("Uniclass");
    data.classificationReferences = {reference};

    // What the caller's arrays held is replaced.
    std::vector<API_IFCProperty> properties = {Property("Old", "Old", "old")};
    std::vector<API_IFCAttribute> attributes = {Attribute("Old", "old")};
    // Three blank entries stand against the host's one. A reader that appended would leave four,
    // and one that wrote over the front would leave three, so the size of 1 checked below proves
    // the replacement.
    std::vector<API_IFCClassificationReference> references(3);
    ASSERT_EQ(ACAPI_Element_GetIFCProperties(wall_, &properties), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_GetIFCAttributes(wall_, &attributes), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_GetIFCClassificationReferences(wall_, &references), acapi::kNoError);
    // "Pset_WallCommon" stays ahead of "Pset_A": the order is that of the element's entries, not
    // that of the alphabet.
    EXPECT_EQ(Names(properties), (std::vector<std::string>{"Pset_WallCommon/FireRating=REI 60", "Pset_A/B=c"}));
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_TRUE(sim::SameAttribute(attributes[1], data.attributes[1]));
    ASSERT_EQ(references.size(), 1u);
    EXPECT_TRUE(sim::SameClassificationReference(references[0], reference));

    // A copy is the caller's: changing it changes nothing in the host.
    properties[0].head.propertyName = Text("Changed");
    EXPECT_EQ(Names(Properties(wall_))[0], "Pset_WallCommon/FireRating=REI 60");

    // An element that was never given any has none.
    const GS::Guid slab = Make(7);
    // The array gets a stale entry again, so the empty result shows that the reader clears it even
    // when the element has nothing to hand out.
    attributes = {Attribute("Old", "old")};
    ASSERT_EQ(ACAPI_Element_GetIFCAttributes(slab, &attributes), acapi::kNoError);
    EXPECT_TRUE(attributes.empty());
    EXPECT_TRUE(Properties(slab).empty());
}

TEST_F(IFCDataOfElements, ACallNamingNoElementOrNoArrayIsRefused)
{
    // The wall holds a property the refused calls also name, with the value "v" where they carry
    // "new", so a call that reached the wall by mistake would show at the end.
    host_.IFCData().Get(wall_).properties = {Property("S", "P", "v")};
    struct Case {
        const char* name;
        GS::Guid guid;
        bool withArray;
    };
    // The first two rows fail on the element and the third on the array alone, since wall_ is a
    // valid element there.
    const Case cases[] = {
        {"a null Guid", GS::Guid(), true},
        {"an element the project lacks", sim::Guids::Nth(77), true},
        {"no array", wall_, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<API_IFCProperty> properties;
        std::vector<API_IFCAttribute> attributes;
        std::vector<API_IFCClassificationReference> references;
        EXPECT_EQ(ACAPI_Element_GetIFCProperties(c.guid, c.withArray ? &properties : nullptr), acapi::kErrBadParameter);
        EXPECT_EQ(ACAPI_Element_GetIFCAttributes(c.guid, c.withArray ? &attributes : nullptr), acapi::kErrBadParameter);
        EXPECT_EQ(ACAPI_Element_GetIFCClassificationReferences(c.guid, c.withArray ? &references : nullptr),
                  acapi::kErrBadParameter);
        // The set and remove calls take no array. In the "no array" row they would name the real
        // wall, succeed, and change the property checked after the loop.
        if (c.withArray) {
            EXPECT_EQ(ACAPI_Element_SetIFCProperty(c.guid, Property("S", "P", "new")), acapi::kErrBadParameter);
            EXPECT_EQ(ACAPI_Element_SetIFCAttribute(c.guid, Attribute("Name", "x")), acapi::kErrBadParameter);
            EXPECT_EQ(ACAPI_Element_RemoveIFCProperty(c.guid, Property("S", "P", "")), acapi::kErrBadParameter);
        }
    }
    EXPECT_EQ(Names(Properties(wall_)), std::vector<std::string>{"S/P=v"});
    EXPECT_EQ(host_.IFCData().Find(GS::Guid()), nullptr) << "nothing was made for the null Guid";
    // A set call that made the element's entry before checking that the element exists would leave
    // one behind here.
    EXPECT_EQ(host_.IFCData().Find(sim::Guids::Nth(77)), nullptr);
}

TEST_F(IFCDataOfElements, SettingAPropertyReplacesTheOneOfTheSameNameAndSetWhereItStands)
{
    // The three properties share a set or a name in pairs. If only the set counted, S/B would
    // replace S/A; if only the name counted, T/A would. Either way fewer than three entries would
    // remain.
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("S", "A", "1")), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("S", "B", "2")), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("T", "A", "3")), acapi::kNoError);
    // Taken after the three additions, so the difference checked below belongs to the replacement
    // alone.
    const uint64_t stamp = Stamp(wall_);
    // The new property has the same set and name as the first one but another kind, so the whole
    // entry has to be exchanged, not just its value.
    API_IFCProperty list = Property("S", "A", "", acapi::kIFCPropertyListValue);
    list.listValues = {Value("IfcLabel", "x"), Value("IfcLabel", "y")};
    list.head.flags = 1;
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, list), acapi::kNoError);
    const std::vector<API_IFCProperty> properties = Properties(wall_);
    // S/A is still first: the replacement keeps its index instead of going to the end. Its text is
    // empty because a list has no single value here.
    EXPECT_EQ(Names(properties), (std::vector<std::string>{"S/A=", "S/B=2", "T/A=3"}));
    // Names does not show the kind, the flags or the list values, so the whole property is
    // compared too.
    EXPECT_TRUE(sim::SameProperty(properties[0], list));
    EXPECT_EQ(Stamp(wall_), stamp + 1);
    EXPECT_EQ(host_.GetNotices().back().text,
              "replaced the IFC property \"S\" / \"A\" of element " + host_.Elements().Find(wall_)->guid + " (type 1)");

    // Names compare as written.
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("s", "A", "4")), acapi::kNoError);
    // The set "s" differs from "S" only in letter case, so the property is added as a fourth
    // entry.
    EXPECT_EQ(Properties(wall_).size(), 4u);

    struct Case {
        const char* name;
        API_IFCProperty property;
    };
    // The first two rows name the existing S/A. If the kind were checked after the replacement,
    // the entry would already be spoilt, which the comparison with list in the loop would reveal.
    const Case refused[] = {
        {"kind 5", Property("S", "A", "x", 5)},
        {"kind -1", Property("S", "A", "x", -1)},
        {"no name", Property("S", "", "x")},
        {"no set name", Property("", "A", "x")},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ACAPI_Element_SetIFCProperty(wall_, c.property), acapi::kErrBadParameter);
        EXPECT_EQ(Properties(wall_).size(), 4u);
        EXPECT_TRUE(sim::SameProperty(Properties(wall_)[0], list));
    }
}

TEST_F(IFCDataOfElements, SettingAnAttributeReplacesTheOneOfTheSameName)
{
    ASSERT_EQ(ACAPI_Element_SetIFCAttribute(wall_, Attribute("GlobalId", "a")), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_SetIFCAttribute(wall_, Attribute("Name", "W-01")), acapi::kNoError);
    // Attributes have no set, so the name alone decides. The second GlobalId takes over index 0
    // with its new value and flag, and Name stays at index 1.
    ASSERT_EQ(ACAPI_Element_SetIFCAttribute(wall_, Attribute("GlobalId", "b", 1)), acapi::kNoError);
    std::vector<API_IFCAttribute> attributes;
    ASSERT_EQ(ACAPI_Element_GetIFCAttributes(wall_, &attributes), acapi::kNoError);
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_TRUE(sim::SameAttribute(attributes[0], Attribute("GlobalId", "b", 1)));
    EXPECT_TRUE(sim::SameAttribute(attributes[1], Attribute("Name", "W-01")));

    EXPECT_EQ(ACAPI_Element_SetIFCAttribute(wall_, Attribute("", "c")), acapi::kErrBadParameter);
    // The array is used again without being cleared. The reader replaces its contents, so the size
    // is the host's count of 2 and not 4.
    ASSERT_EQ(ACAPI_Element_GetIFCAttributes(wall_, &attributes), acapi::kNoError);
    EXPECT_EQ(attributes.size(), 2u);
}

TEST_F(IFCDataOfElements, RemovingAPropertyNamesItByNameAndSetAndRefusesOneTheElementLacks)
{
    // Each value repeats its property's name, so the list left after the removal shows at once
    // which entries survived.
    for (const char* name : {"A", "B", "C"})
        ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("S", name, name)), acapi::kNoError);
    // Has the name of the property to be removed but another set, so it must survive the removal.
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("T", "B", "t")), acapi::kNoError);

    // Only the name and the set name count.
    API_IFCProperty naming = Property("S", "B", "", acapi::kIFCPropertyTableValue);
    const uint64_t stamp = Stamp(wall_);
    ASSERT_EQ(ACAPI_Element_RemoveIFCProperty(wall_, naming), acapi::kNoError);
    // B is taken from the middle: the entries after it close up and keep their order.
    EXPECT_EQ(Names(Properties(wall_)), (std::vector<std::string>{"S/A=A", "S/C=C", "T/B=t"}));
    EXPECT_EQ(Stamp(wall_), stamp + 1);

    struct Case {
        const char* name;
        API_IFCProperty property;
    };
    // Each row misses S/A, S/C and T/B by one part of the key. An empty set name does not match
    // any set: it fails although S/A has the name A.
    const Case absent[] = {
        {"removed already", Property("S", "B", "")},
        {"another set", Property("U", "A", "")},
        {"no set name", Property("", "A", "")},
        {"letter case", Property("S", "a", "")},
    };
    for (const Case& c : absent) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ACAPI_Element_RemoveIFCProperty(wall_, c.property), acapi::kErrBadParameter);
        EXPECT_EQ(Properties(wall_).size(), 3u);
    }
    EXPECT_EQ(ACAPI_Element_RemoveIFCProperty(Make(7), Property("S", "A", "")), acapi::kErrBadParameter)
        << "an element without any IFC data";
    // The refused removals leave the wall's stamp alone, so it still stands one above the value
    // taken before the accepted removal.
    EXPECT_EQ(Stamp(wall_), stamp + 1);
}

TEST_F(IFCDataOfElements, ACopyTakesTheDataAndADeletedElementsGoWithIt)
{
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("S", "A", "1")), acapi::kNoError);
    // The edit call takes a handle, a pointer to the pointer to the records, which is why the
    // entry is reached as (*neigs)[0].
    API_Neig** neigs = reinterpret_cast<API_Neig**>(BMAllocateHandle(sizeof(API_Neig), kBMClear, 0));
    (*neigs)[0].guid = wall_;
    API_EditPars drag{};
    drag.typeID = acapi::kEditDrag;
    // Without the delete the original stays in place and the drag yields a copy.
    drag.withDelete = false;
    drag.endC = API_Coord3D{1.0, 0.0, 0.0};
    ASSERT_EQ(ACAPI_Element_Edit(neigs, 1, &drag), acapi::kNoError);
    // The call has replaced the wall's Guid in the handle with the copy's, so it must be read
    // before the handle is freed.
    const GS::Guid copy = (*neigs)[0].guid;
    BMKillHandle(reinterpret_cast<GSHandle*>(&neigs));
    // Had the edit moved the wall itself, the checks below would compare the wall with itself, so
    // the test stops here in that case.
    ASSERT_NE(copy, wall_);
    EXPECT_EQ(Names(Properties(copy)), std::vector<std::string>{"S/A=1"});

    // The copy's data are its own.
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(copy, Property("S", "A", "2")), acapi::kNoError);
    EXPECT_EQ(Names(Properties(wall_)), std::vector<std::string>{"S/A=1"});

    // This call names the element by the host's text form of the Guid, which is read from the
    // record while the wall still exists.
    ASSERT_EQ(host_.Elements().Edit(standin::ElementEdit{standin::ElementEdit::Kind::Delete,
                                                         host_.Elements().Find(wall_)->guid, {}}),
              acapi::kNoError);
    EXPECT_EQ(host_.IFCData().Find(wall_), nullptr);
    EXPECT_NE(host_.IFCData().Find(copy), nullptr);
}

TEST_F(IFCDataOfElements, TheProjectFileKeepsEveryFieldOfEveryEntry)
{
    // Every part of a property is kept, whatever its kind reads.
    API_IFCProperty full = Property("Pset_Ünïcode", "Größe", "x", acapi::kIFCPropertyEnumeratedValue);
    full.head.propertyDescription = Text("Description");
    // 0x81 sets bit 7 as well as bit 0, so a file that kept just the low bits would lose part of
    // it.
    full.head.flags = 0x81;
    // Minus two to the 40th is -1099511627776, which needs more than 32 bits and a sign.
    full.singleValue.intValue = -(int64_t{1} << 40);
    full.singleValue.boolValue = true;
    full.singleValue.primitiveType = acapi::kIFCPrimitiveString;
    // 0.1 has no exact binary form, so it would come back changed if the file rounded it or kept
    // it as a float.
    full.listValues = {Value("IfcReal", "", 0.1)};
    full.lowerBound = Value("IfcLengthMeasure", "", -2.5);
    // 1e300 is far beyond the range of a float, so the bound needs a full double.
    full.upperBound = Value("IfcLengthMeasure", "", 1e300);
    // The last entry has an empty text and must still count as an entry after reading.
    full.enumerationValues = {Value("IfcLabel", "a"), Value("IfcLabel", "b"), Value("IfcLabel", "")};
    full.selectedValues = {Value("IfcLabel", "b")};
    full.definingValues = {Value("IfcInteger", "1")};
    full.definedValues = {Value("IfcText", "one")};
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, full), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_SetIFCProperty(wall_, Property("S", "Empty", "")), acapi::kNoError);
    ASSERT_EQ(ACAPI_Element_SetIFCAttribute(wall_, Attribute("Name", "W-01", 1)), acapi::kNoError);
    // Apart from its name the attribute stays as constructed. The set call accepts it, and the
    // file must not fill in what was left unset.
    API_IFCAttribute unset;
    unset.attributeName = Text("Tag");
    ASSERT_EQ(ACAPI_Element_SetIFCAttribute(wall_, unset), acapi::kNoError);
    API_IFCClassificationReference reference;
    reference.name = Text("Ss_25");
    reference.location = Text("http://example.org/ss");
    // The three flags are 1, 2 and 3, so a file that mixed them up would be noticed.
    reference.locationFlags = 1;
    reference.itemReference = Text("Ss_25_10");
    reference.itemReferenceFlags = 2;
    reference.description = Text("Walls");
    reference.descriptionFlags = 3;
    reference.classification = API_IFCClassification{Text("NBS"), Text("1.2"), Text("2015-06-01"), Text("Uniclass")};
    host_.IFCData().Get(wall_).classificationReferences = {reference};
    const GS::Guid plain = Make(7);
    // A copy and not a pointer, because New empties the store before the comparison.
    const sim::ElementIFCData before = *host_.IFCData().Find(wall_);

    ASSERT_EQ(host_.Project().Save("C:\\Projects\\IFC.pln"), acapi::kNoError);
    // Emptying the project first makes sure that what is found after Open came from the file.
    host_.Project().New();
    EXPECT_EQ(host_.IFCData().Find(wall_), nullptr) << "a new project has none";
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\IFC.pln"), acapi::kNoError);
    const sim::ElementIFCData* after = host_.IFCData().Find(wall_);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->properties.size(), 2u);
    EXPECT_TRUE(sim::SameProperty(after->properties[0], before.properties[0]));
    EXPECT_TRUE(sim::SameProperty(after->properties[1], before.properties[1]));
    ASSERT_EQ(after->attributes.size(), 2u);
    EXPECT_TRUE(sim::SameAttribute(after->attributes[0], before.attributes[0]));
    EXPECT_TRUE(sim::SameAttribute(after->attributes[1], unset));
    ASSERT_EQ(after->classificationReferences.size(), 1u);
    EXPECT_TRUE(sim::SameClassificationReference(after->classificationReferences[0], reference));
    // Saving and opening must not give an entry to an element that had none.
    EXPECT_EQ(host_.IFCData().Find(plain), nullptr);
}

}  // namespace
}  // namespace ifcdata
