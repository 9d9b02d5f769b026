// The IFC data of an element over the stand-in: loaded once, found, set in place of the entry of the
// same name, removed one by one and by property set, copied with the element, refused by the host or
// for an element the host does not know, and the pools emptied at the project's reset.
#include "framework/element/IFCMemo.h"

#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/element/ElementLayer.h"
#include "framework/element/IFCAttribute.h"
#include "framework/element/IFCClassificationReference.h"
#include "framework/element/IFCDataList.h"
#include "framework/element/IFCEnumeratedValue.h"
#include "framework/element/IFCProperty.h"
#include "framework/element/IFCSingleValue.h"
#include "framework/element/IFCTypeMaps.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/StringSetting.h"
#include "standin/sim/Host.h"
#include "standin/sim/IFCData.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/IFC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace ifcmemotest {
namespace {

using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::IFCAttribute;
using morvaine::IFCMemo;
using morvaine::IFCProperty;
using morvaine::IFCSingleValue;
using morvaine::String;
using sim::Family;

// The type number joins the fixture's parts: the creator is registered under it and the walls are
// added with it, so a plan read of such a wall comes back as an IFCWall.
constexpr uint8_t kWall = 1;

// A model element kind of the tests that carries IFC data.
class IFCWall : public projecttest::PolygonElement, public IFCMemo {
public:
    using PolygonElement::PolygonElement;

    // SetUp hands this function's address to the creator registry, so its signature has to stay
    // the one the registry takes.
    static std::unique_ptr<Element> Create(const API_Element& record, const ElementVuve& link)
    {
        return std::make_unique<IFCWall>(record, link);
    }
    // The copy constructor copies both bases, so the IFC data go along with the polygon element.
    // The caller owns the result.
    Element* Clone() const override { return new IFCWall(*this); }
};

// A null setting gives an empty string, so a missing value shows up as a failed comparison and not
// as a crash.
std::string Text(const morvaine::Setting* setting)
{
    String text;
    if (setting != nullptr)
        setting->GetText(text);
    return text.GetCString();
}

std::string Text(const GS::UniString& text) { return String(text).GetCString(); }

// Builds a single-value property as the host keeps it. The defaults give a label without flags;
// the "Tag" record overrides both, with an identifier type and flag byte 1.
API_IFCProperty SingleRecord(const std::string& name, const std::string& set, const std::string& value,
                             const std::string& type = "IfcLabel", uint8_t flags = 0)
{
    API_IFCProperty record;
    record.head.propertyType = acapi::kIFCPropertySingleValue;
    record.head.propertyName = String(name.c_str()).ToUniString();
    record.head.propertySetName = String(set.c_str()).ToUniString();
    record.head.flags = flags;
    record.singleValue.stringValue = String(value.c_str()).ToUniString();
    record.singleValue.valueType = String(type.c_str()).ToUniString();
    return record;
}

// The type is fixed to the global id's and hasValue is set, which makes a complete attribute.
// SetUp blanks the type of one such record to get the attribute that is left out.
API_IFCAttribute AttributeRecord(const std::string& name, const std::string& value)
{
    API_IFCAttribute record;
    record.attributeName = String(name.c_str()).ToUniString();
    record.attributeType = String("IfcGloballyUniqueId").ToUniString();
    record.attributeValue = String(value.c_str()).ToUniString();
    record.hasValue = true;
    return record;
}

// A wall on the floor plan with IFC data in the host: three properties of one set, a tag in another
// with its flag byte set, a global id, an attribute without a type and a classification reference.
class IFCMemos : public projecttest::ProjectFixture {
protected:
    // The data are put in the host directly and not through an IFCMemo, so the walls the tests
    // read later start with nothing loaded. The creator has to be registered before the first
    // Read, whose cast depends on it.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        morvaine::RegisterElementCreator(element_id(kWall, 0), &IFCWall::Create, false);
        wall_ = AddElement(kWall);
        const API_Guid guid = wall_.GetHostGuid();
        // The names are not in alphabetical order on purpose of the index test, which expects them
        // back in exactly this order.
        for (const char* name : {"FireRating", "AcousticRating", "LoadBearing"})
            ASSERT_EQ(ACAPI_Element_SetIFCProperty(guid, SingleRecord(name, "Pset_WallCommon", "x")), acapi::kNoError);
        ASSERT_EQ(ACAPI_Element_SetIFCProperty(guid, SingleRecord("Tag", "Pset_Marks", "W-01", "IfcIdentifier", 1)),
                  acapi::kNoError);
        ASSERT_EQ(ACAPI_Element_SetIFCAttribute(guid, AttributeRecord("GlobalId", "2O2Fr$t4X7Zf8NOew3FLOH")),
                  acapi::kNoError);
        // Records a host has that the module cannot hold are left out: an attribute without a type name.
        API_IFCAttribute untyped = AttributeRecord("Untyped", "1");
        untyped.attributeType = GS::UniString();
        sim::ElementIFCData& data = host_.IFCData().Get(guid);
        data.attributes.push_back(untyped);
        API_IFCClassificationReference reference;
        reference.name = String("Ss_25").ToUniString();
        reference.classification.name = String("Uniclass").ToUniString();
        data.classificationReferences.push_back(reference);
        // The four property sets and the attribute set above are dropped from the log, so the
        // tests' counts start at zero.
        host_.ClearLog();
    }
    // The creator and the type maps outlive a single test unless released here, before the base
    // fixture takes the project down.
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        morvaine::ClearIFCTypeMaps();
        ProjectFixture::TearDown();
    }

    // Goes through the plan, so the registered creator makes the wall. Ownership passes from the
    // general pointer to the typed one. A wall read anew has to ask the host for its IFC data
    // again, which the tests of refused reads depend on.
    std::unique_ptr<IFCWall> Read(const Guid& guid)
    {
        morvaine::Plan& plan = *TheProject().GetPlan();
        std::unique_ptr<Element> element = plan.GetElement(ElementVuve(guid, &plan));
        return std::unique_ptr<IFCWall>(dynamic_cast<IFCWall*>(element.release()));
    }
    // Asks the host past the memo, to show what was really written. It expects success, so a
    // standing fault on this read must be cleared before the call.
    std::vector<API_IFCProperty> HostProperties()
    {
        std::vector<API_IFCProperty> properties;
        EXPECT_EQ(ACAPI_Element_GetIFCProperties(wall_.GetHostGuid(), &properties), acapi::kNoError);
        return properties;
    }
    // Compares the name alone and answers the first match, which is enough because the fixture's
    // property names differ across sets. The pointer goes into the caller's vector and is valid
    // only as long as that vector lives.
    const API_IFCProperty* HostProperty(const std::vector<API_IFCProperty>& properties, const std::string& name)
    {
        for (const API_IFCProperty& property : properties)
            if (Text(property.head.propertyName) == name)
                return &property;
        return nullptr;
    }
    size_t Calls(uint32_t function) const { return host_.CountCalls(Family::Element, function); }
    // Every IFC call the module made.
    size_t IFCCalls() const
    {
        size_t calls = 0;
        // Three reads, two sets and one removal are summed, so a total of zero shows that neither
        // a load nor a change reached the host.
        for (uint32_t function : {acapi::kElementGetIFCProperties, acapi::kElementGetIFCAttributes,
                                  acapi::kElementGetIFCClassificationReferences, acapi::kElementSetIFCProperty,
                                  acapi::kElementSetIFCAttribute, acapi::kElementRemoveIFCProperty})
            calls += Calls(function);
        return calls;
    }

    Guid wall_;
};

TEST_F(IFCMemos, TheDataLoadOnceAndACopyAsksTheHostNothing)
{
    std::unique_ptr<IFCWall> wall = Read(wall_);
    ASSERT_NE(wall, nullptr);
    IFCProperty* fire = wall->FindProperty("FireRating", "Pset_WallCommon");
    ASSERT_NE(fire, nullptr);
    EXPECT_NE(wall->FindProperty("LoadBearing", ""), nullptr);
    // The name exists, but in the other set: a set that is named has to match too.
    EXPECT_EQ(wall->FindProperty("LoadBearing", "Pset_Marks"), nullptr);
    EXPECT_EQ(std::string(wall->GetGlobalId().GetCString()), "2O2Fr$t4X7Zf8NOew3FLOH");
    // The host does hold "Untyped"; the memo left it out while reading.
    EXPECT_EQ(wall->FindAttribute("Untyped"), nullptr);
    const morvaine::IFCClassificationReference* reference = wall->FindClassificationReference("Ss_25");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(std::string(reference->GetClassification().GetName().GetCString()), "Uniclass");
    EXPECT_EQ(wall->GetClassificationIndex().at(""), std::vector<String>{"Ss_25"});
    // Several lookups and an index request came before these counts, so one read of each kind
    // shows that the later ones were answered from memory.
    EXPECT_EQ(Calls(acapi::kElementGetIFCProperties), 1u);
    EXPECT_EQ(Calls(acapi::kElementGetIFCAttributes), 1u);
    EXPECT_EQ(Calls(acapi::kElementGetIFCClassificationReferences), 1u);
    // The vectors compare in order, so the index has to keep the order in which the host lists the
    // properties.
    EXPECT_EQ(wall->GetPropertyIndex().at("Pset_WallCommon"),
              (std::vector<String>{"FireRating", "AcousticRating", "LoadBearing"}));

    host_.ClearLog();
    std::unique_ptr<Element> copy(wall->Clone());
    auto* copied = dynamic_cast<IFCWall*>(copy.get());
    ASSERT_NE(copied, nullptr);
    IFCProperty* copiedFire = copied->FindProperty("FireRating", "Pset_WallCommon");
    ASSERT_NE(copiedFire, nullptr);
    // The copy has an entry of its own at another address, so neither wall's entry depends on the
    // lifetime of the other's.
    EXPECT_NE(copiedFire, fire);
    EXPECT_EQ(IFCCalls(), 0u);

    // An element without a "GlobalId" attribute has an empty one.
    const Guid bare = AddElement(kWall);
    EXPECT_TRUE(Read(bare)->GetGlobalId().IsEmpty());
}

// Each kind of IFC entry whose read the host refuses is asked for again at its next use, and nothing of
// that kind is set or removed until then; the other kinds are found at once.
TEST_F(IFCMemos, AKindWhoseReadIsRefusedIsReadAgain)
{
    // Each finder looks for an entry that SetUp put in the host, so a false answer means the kind
    // was not read, not that the entry is missing.
    const auto findProperty = [](IFCWall& wall) { return wall.FindProperty("FireRating", "Pset_WallCommon") != nullptr; };
    const auto findAttribute = [](IFCWall& wall) { return wall.FindAttribute("GlobalId") != nullptr; };
    const auto findReference = [](IFCWall& wall) { return wall.FindClassificationReference("Ss_25") != nullptr; };
    struct Row {
        const char* name;
        uint32_t refused;
        std::function<bool(IFCWall&)> find;
        std::vector<std::function<bool(IFCWall&)>> others;
    };
    const Row rows[] = {
        {"properties", acapi::kElementGetIFCProperties, findProperty, {findAttribute, findReference}},
        {"attributes", acapi::kElementGetIFCAttributes, findAttribute, {findProperty, findReference}},
        {"classification references", acapi::kElementGetIFCClassificationReferences, findReference,
         {findProperty, findAttribute}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a fresh wall: one whose data are loaded would not ask the host again, and
        // the fault would stay unused.
        std::unique_ptr<IFCWall> wall = Read(wall_);
        ASSERT_NE(wall, nullptr);
        host_.FailCall(Family::Element, row.refused, acapi::kErrGeneral);
        EXPECT_FALSE(row.find(*wall));
        // The flag speaks for the three kinds together. It is false while the refused kind is
        // missing and turns true below, once that kind has been read as well.
        EXPECT_FALSE(wall->IsIFCDataLoaded());
        // The other kinds are asked before the refused one is tried again, so their answers cannot
        // come from its second read.
        for (const auto& other : row.others)
            EXPECT_TRUE(other(*wall));
        EXPECT_TRUE(row.find(*wall));
        EXPECT_TRUE(wall->IsIFCDataLoaded());
    }
    // The index of a kind read late holds its names.
    std::unique_ptr<IFCWall> wall = Read(wall_);
    ASSERT_NE(wall, nullptr);
    host_.FailCall(Family::Element, acapi::kElementGetIFCProperties, acapi::kErrGeneral);
    // Asking for the index is itself a use that reads the properties. The refused read leaves it
    // empty; the next request reads again and finds "Tag" under its set, where at() would throw if
    // the index were still empty.
    EXPECT_TRUE(wall->GetPropertyIndex().empty());
    EXPECT_EQ(wall->GetPropertyIndex().at("Pset_Marks"), std::vector<String>{"Tag"});

    // While the properties cannot be read, none is set or removed, and the host keeps its own.
    wall = Read(wall_);
    ASSERT_NE(wall, nullptr);
    const size_t changes = Calls(acapi::kElementRemoveIFCProperty) + Calls(acapi::kElementSetIFCProperty);
    // With kAlways the fault holds for repeated calls, unlike the single refusals above, so none
    // of the three changes below can succeed through a second read.
    host_.FailCall(Family::Element, acapi::kElementGetIFCProperties, acapi::kErrGeneral, sim::Host::kAlways);
    const morvaine::StringSetting value("new");
    // The three changes would be valid if the properties could be read: the set and the tag exist
    // in the host, and the new property has a value. The refusal can thus come from the unread
    // data alone.
    EXPECT_FALSE(wall->RemovePropertySet("Pset_WallCommon"));
    EXPECT_FALSE(wall->RemoveProperty("Tag", "Pset_Marks"));
    EXPECT_FALSE(wall->SetProperty(IFCSingleValue(&value, "New", "Pset_Marks", "IfcLabel", "")));
    // The standing fault has to go first, because HostProperties reads through the same host call
    // and expects it to succeed.
    host_.ClearFaults();
    EXPECT_EQ(Calls(acapi::kElementRemoveIFCProperty) + Calls(acapi::kElementSetIFCProperty), changes);
    EXPECT_EQ(HostProperties().size(), 4u);
}

TEST_F(IFCMemos, AnIdentifierAndTheFlagByteSurviveAReadAndAWrite)
{
    std::unique_ptr<IFCWall> wall = Read(wall_);
    auto* tag = dynamic_cast<IFCSingleValue*>(wall->FindProperty("Tag", "Pset_Marks"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(Text(tag->GetValue()), "W-01");
    EXPECT_EQ(tag->GetFlag(), 1);

    // The entry the finder answered, changed and set again: the host takes it, the memo keeps it once.
    tag->SetValue(morvaine::StringSetting("W-02"));
    // The argument is the memo's own entry. A replacement that freed the old entry before using
    // the argument would read freed memory, so setting an entry to itself has to keep it; the same
    // pointer is expected back.
    ASSERT_TRUE(wall->SetProperty(*tag));
    EXPECT_EQ(wall->FindProperty("Tag", "Pset_Marks"), tag);
    EXPECT_EQ(wall->GetPropertyIndex().at("Pset_Marks"), std::vector<String>{"Tag"});
    // The vector is held in a local because the pointer found next goes into it.
    const std::vector<API_IFCProperty> properties = HostProperties();
    const API_IFCProperty* written = HostProperty(properties, "Tag");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(Text(written->singleValue.stringValue), "W-02");
    EXPECT_EQ(Text(written->singleValue.valueType), "IfcIdentifier");
    EXPECT_EQ(written->head.flags, 1);
    // Three properties of the common set and the tag make four; a fifth would mean the host had
    // added the tag again and not replaced it.
    EXPECT_EQ(properties.size(), 4u);
}

TEST_F(IFCMemos, SettingReplacesTheEntryOfTheSameName)
{
    std::unique_ptr<IFCWall> wall = Read(wall_);
    // The null setting makes a property without a value, used further down as the incomplete one.
    const IFCSingleValue fire(nullptr, "FireRating", "Pset_WallCommon", "IfcLabel", "");
    morvaine::StringSetting rating("REI 60");
    IFCSingleValue rated(&rating, "FireRating", "Pset_WallCommon", "IfcLabel", "The fire rating");
    ASSERT_TRUE(wall->SetProperty(rated));
    auto* found = dynamic_cast<IFCSingleValue*>(wall->FindProperty("FireRating", "Pset_WallCommon"));
    ASSERT_NE(found, nullptr);
    // The memo keeps a copy and not the caller's object, which lives on the stack and ends with
    // the test.
    EXPECT_NE(found, &rated);
    EXPECT_EQ(Text(found->GetValue()), "REI 60");
    // The index still has three names, so the replaced one was not listed twice.
    EXPECT_EQ(wall->GetPropertyIndex().at("Pset_WallCommon").size(), 3u);
    // The temporary vector lives until the whole expression ends, and Text has copied the
    // characters by then.
    EXPECT_EQ(Text(HostProperty(HostProperties(), "FireRating")->singleValue.stringValue), "REI 60");
    EXPECT_EQ(HostProperties().size(), 4u);

    // A property without a value that can be written is not complete: nothing is sent or kept.
    host_.ClearLog();
    EXPECT_FALSE(wall->SetProperty(fire));
    EXPECT_EQ(Calls(acapi::kElementSetIFCProperty), 0u);

    morvaine::StringSetting value("0AbCdEfGhIjKlMnOpQrStU");
    // SetUp already gave the wall a "GlobalId", so this replaces it: the getter answers the new
    // value and the index lists the name once.
    ASSERT_TRUE(wall->SetAttribute(IFCAttribute(&value, "GlobalId", "IfcGloballyUniqueId", 0)));
    EXPECT_EQ(std::string(wall->GetGlobalId().GetCString()), "0AbCdEfGhIjKlMnOpQrStU");
    EXPECT_EQ(wall->GetAttributeIndex().at(""), std::vector<String>{"GlobalId"});
}

TEST_F(IFCMemos, PropertiesAreRemovedOneByOneAndBySet)
{
    std::unique_ptr<IFCWall> wall = Read(wall_);
    // An empty set name finds the property in any set, and removes that one.
    ASSERT_TRUE(wall->RemoveProperty("Tag", ""));
    EXPECT_EQ(wall->FindProperty("Tag", ""), nullptr);
    // When its last property goes, the set's key leaves the index too and does not stay behind
    // with an empty list.
    EXPECT_EQ(wall->GetPropertyIndex().count("Pset_Marks"), 0u);
    EXPECT_FALSE(wall->RemoveProperty("Tag", ""));
    // The second removal found nothing in the memo and was not sent on, so the count stays at one.
    EXPECT_EQ(Calls(acapi::kElementRemoveIFCProperty), 1u);

    host_.ClearLog();
    EXPECT_TRUE(wall->RemovePropertySet("Pset_WallCommon"));
    // A set is removed with one host call for each of its properties, here three.
    EXPECT_EQ(Calls(acapi::kElementRemoveIFCProperty), 3u);
    EXPECT_EQ(wall->FindProperty("LoadBearing", ""), nullptr);
    // The tag and the three properties of the set were the four the host had.
    EXPECT_TRUE(HostProperties().empty());
    EXPECT_FALSE(wall->RemovePropertySet("Pset_WallCommon"));
}

TEST_F(IFCMemos, ARefusedChangeLeavesTheDataAsTheyWere)
{
    std::unique_ptr<IFCWall> wall = Read(wall_);
    IFCProperty* fire = wall->FindProperty("FireRating", "Pset_WallCommon");
    ASSERT_NE(fire, nullptr);

    // A fault set this way is used up by one refused call, so it is set anew before each attempt
    // below.
    host_.FailCall(Family::Element, acapi::kElementSetIFCProperty, acapi::kErrBadParameter);
    morvaine::StringSetting rating("REI 90");
    EXPECT_FALSE(wall->SetProperty(IFCSingleValue(&rating, "FireRating", "Pset_WallCommon", "IfcLabel", "")));
    // The same pointer and the old value "x" show that the entry was neither replaced nor altered
    // before the host had answered.
    EXPECT_EQ(wall->FindProperty("FireRating", "Pset_WallCommon"), fire);
    EXPECT_EQ(Text(dynamic_cast<IFCSingleValue*>(fire)->GetValue()), "x");

    host_.FailCall(Family::Element, acapi::kElementSetIFCProperty, acapi::kErrBadParameter);
    EXPECT_FALSE(wall->SetProperty(IFCSingleValue(&rating, "Density", "Pset_WallCommon", "IfcLabel", "")));
    // A refused new property must show up neither in the finder nor in the index, which keeps its
    // three names.
    EXPECT_EQ(wall->FindProperty("Density", ""), nullptr);
    EXPECT_EQ(wall->GetPropertyIndex().at("Pset_WallCommon").size(), 3u);

    host_.FailCall(Family::Element, acapi::kElementSetIFCAttribute, acapi::kErrBadParameter);
    EXPECT_FALSE(wall->SetAttribute(IFCAttribute(&rating, "Name", "IfcLabel", 0)));
    EXPECT_EQ(wall->FindAttribute("Name"), nullptr);

    host_.FailCall(Family::Element, acapi::kElementRemoveIFCProperty, acapi::kErrBadParameter);
    EXPECT_FALSE(wall->RemoveProperty("FireRating", "Pset_WallCommon"));
    // The pointer taken at the start is still the one found, so the entry was not taken out and
    // put back around the refused removal.
    EXPECT_EQ(wall->FindProperty("FireRating", "Pset_WallCommon"), fire);
    EXPECT_EQ(HostProperties().size(), 4u);
}

TEST_F(IFCMemos, AnElementWithoutAGuidSendsNothing)
{
    morvaine::Plan& plan = *TheProject().GetPlan();
    // The link names a type and a plan but no Guid, so there is no element the host could be asked
    // about.
    IFCWall unplaced(API_Element(), ElementVuve(element_id(kWall, 0), &plan, 0));
    morvaine::StringSetting rating("REI 60");
    EXPECT_FALSE(unplaced.SetProperty(IFCSingleValue(&rating, "FireRating", "Pset_WallCommon", "IfcLabel", "")));
    EXPECT_FALSE(unplaced.SetAttribute(IFCAttribute(&rating, "Name", "IfcLabel", 0)));
    EXPECT_FALSE(unplaced.RemoveProperty("FireRating", ""));
    EXPECT_EQ(unplaced.FindProperty("FireRating", ""), nullptr);
    // The count covers the reads as well as the changes: even the lookup ended without a host
    // call.
    EXPECT_EQ(IFCCalls(), 0u);
}

TEST_F(IFCMemos, TheProjectsResetEmptiesThePools)
{
    // The hook in place is kept so that it can be put back at the end; otherwise the one installed
    // here would stay for the tests that run after this one.
    const morvaine::IFCPoolsReset before = morvaine::GetIFCPoolsReset();
    morvaine::InstallElementLayer();
    const morvaine::SharedText first = morvaine::MakeSharedText("FireRating");
    EXPECT_EQ(morvaine::MakeSharedText("FireRating"), first);
    TheProject().Reset();
    // Both texts hold the same characters, so they can differ only in identity: the pool gave out
    // the same text before the reset and made a new one after it.
    EXPECT_NE(morvaine::MakeSharedText("FireRating"), first);
    morvaine::InstallIFCPoolsReset(before);
}

}  // namespace
}  // namespace ifcmemotest
