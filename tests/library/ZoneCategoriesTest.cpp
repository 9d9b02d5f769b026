// Zone categories: code and stamp name kept whole up to their fields' size, the packed colour, the stamp
// part bound by the name as stored with its defaults as the category's parameters, and a category
// stored and read back with its parameters.
#include "tests/library/LibraryTesting.h"
#include "framework/library/ZoneCategory.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/Parameter.h"
#include "framework/foundation/String.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zonecategorytest {

using morvaine::AttributeVuve;
using morvaine::String;
using morvaine::ZoneCategory;

// 20 characters; the first 15 are the name of another stamp.
constexpr const char* kStampName = "Zone Stamp Office 20";
constexpr const char* kShortStampName = "Zone Stamp Offi";

class ZoneCategories : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        host_.Attributes().ClearToFirstLayer();
        sim::LibraryPart office = librarytest::MakePart(ZoneCategory::kStampPartType, kStampName);
        office.parameters = {sim::TextParameter("roomName", "Office"), sim::RealParameter("height", 2.6, 2),
                             sim::RealArrayParameter("lights", 2, 2, {1, 2, 3, 4})};
        officeIndex_ = host_.Library().AddPart(office);
        sim::LibraryPart other = librarytest::MakePart(ZoneCategory::kStampPartType, kShortStampName);
        other.parameters = {sim::TextParameter("label", "Other")};
        otherIndex_ = host_.Library().AddPart(other);
        Specification();
        blocks_ = standin::LiveMemoryBlocks();
    }
    void TearDown() override
    {
        // Every parameter handle and definition fetched or made went back.
        EXPECT_EQ(standin::LiveMemoryBlocks(), blocks_);
        LibraryFixture::TearDown();
    }

    static morvaine::Specification& Specification()
    {
        return *morvaine::HostEnvironment::Get().GetSpecification();
    }
    // The names of the category's parameters, in order.
    static std::vector<std::string> ParameterNames(ZoneCategory& category)
    {
        std::vector<std::string> names;
        const morvaine::ParameterList& parameters = category.GetParameters();
        for (uint32_t i = 0; i < parameters.GetCount(); ++i)
            names.emplace_back(parameters.GetAt(i)->GetName().GetCString());
        return names;
    }

    int32_t officeIndex_ = 0;
    int32_t otherIndex_ = 0;
    int64_t blocks_ = 0;
};

TEST_F(ZoneCategories, TheColourIsPackedAsRedGreenBlueBytes)
{
    ZoneCategory category;
    category.SetRGB(0xFF8000);
    const API_RGBColor& colour = category.GetKindRecord().rgb;
    EXPECT_EQ(colour.f_red, 1.0);
    EXPECT_EQ(colour.f_green, 128.0 / 255.0);
    EXPECT_EQ(colour.f_blue, 0.0);
    EXPECT_EQ(category.GetRGB(), 0xFF8000u);
    EXPECT_EQ(category.GetRGB(), 16744448u);
    // The top byte is no colour.
    category.SetRGB(0x7F102030);
    EXPECT_EQ(category.GetRGB(), 0x102030u);
}

TEST_F(ZoneCategories, CodeAndStampNameAreKeptUpToTheirFieldsSize)
{
    const std::string longText(300, 'x');
    struct Case {
        const char* name;
        std::string given;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"ten letters", "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"twenty characters", kStampName, kStampName},
        {"longer than the field", longText, longText.substr(0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneCategory category;
        category.SetCode(c.given.c_str());
        category.SetStampName(c.given.c_str());
        EXPECT_EQ(std::string(category.GetCode().GetCString()), c.kept);
        EXPECT_EQ(std::string(category.GetStampName().GetCString()), c.kept);
    }
}

TEST_F(ZoneCategories, TheStampIsThePartOfTheWholeNameAndItsDefaultsBecomeTheParameters)
{
    ZoneCategory category;
    category.SetStampName(kStampName);
    EXPECT_EQ(category.GetStamp().GetIndex(), officeIndex_);
    EXPECT_EQ(ParameterNames(category), (std::vector<std::string>{"roomName", "height", "lights"}));
    EXPECT_EQ(category.GetParameters().Find("roomName")->GetValueText(0, 0), String("Office"));
    EXPECT_EQ(category.GetParameters().Find("lights")->GetValueText(1, 1), String("4"));

    // Another stamp whose defaults the host refuses is not taken: the category stays as it was.
    host_.FailCall(sim::Family::LibPart, acapi::kGetLibPartParams, acapi::kErrGeneral);
    EXPECT_FALSE(category.SetStampName(kShortStampName));
    EXPECT_EQ(category.GetStampName(), String(kStampName));
    EXPECT_EQ(category.GetStamp().GetIndex(), officeIndex_);
    EXPECT_EQ(ParameterNames(category), (std::vector<std::string>{"roomName", "height", "lights"}));

    // Read, its defaults replace them.
    EXPECT_TRUE(category.SetStampName(kShortStampName));
    EXPECT_EQ(category.GetStamp().GetIndex(), otherIndex_);
    EXPECT_EQ(ParameterNames(category), std::vector<std::string>{"label"});
}

TEST_F(ZoneCategories, WithoutTheStampPartTheCategoryHasNoStampAndNoParameters)
{
    ZoneCategory category;
    category.SetStampName("Zone Stamp Nowhere");
    EXPECT_FALSE(category.GetStamp().IsValid());
    EXPECT_EQ(category.GetParameterCount(), 0u);
    EXPECT_EQ(category.CreateStampDefinition(), nullptr);

    // A stored category whose stamp the library lacks loads with an empty list as well.
    ZoneCategory stored("Storage");
    stored.SetStampName("Zone Stamp Nowhere");
    ASSERT_TRUE(Specification().StoreAttribute(stored));
    ZoneCategory reread(stored.GetVuve());
    EXPECT_EQ(reread.GetStampName(), String("Zone Stamp Nowhere"));
    EXPECT_FALSE(reread.GetStamp().IsValid());
    EXPECT_EQ(reread.GetParameterCount(), 0u);
    EXPECT_TRUE(reread.GetLoadedFlag());
}

// A stamp name the host keeps in UTF-16 is looked up as the host keeps it: under a system code page
// that cannot hold its characters it still finds its part, as a name of the page does.
TEST_F(ZoneCategories, AStampNamedOutsideTheCodePageFindsItsPart)
{
    struct Case {
        const char* name;
        std::u16string stampName;
        std::string partName;
    };
    const Case cases[] = {
        {"a name of the page", u"Zone Stamp Office 20", kStampName},
        {"Greek", u"Σφραγίδα ζώνης", "Σφραγίδα ζώνης"},
        {"Japanese", u"ゾーンスタンプ", "ゾーンスタンプ"},
    };
    int16_t index = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t part = c.partName == kStampName
                                 ? officeIndex_
                                 : host_.Library().AddPart(librarytest::MakePart(ZoneCategory::kStampPartType, c.partName));
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrZoneCategory, "Category " + std::to_string(index));
        record.header.index = index;
        c.stampName.copy(record.zoneCat.stampName, c.stampName.size());
        host_.Attributes().Put(record);
        ZoneCategory category{morvaine::AttributeIndex(index)};
        EXPECT_EQ(category.GetHostStampName(), GS::UniString(c.stampName.c_str()));
        EXPECT_EQ(category.GetStamp().GetIndex(), part);
        ++index;
    }
    int32_t type = 0;
    EXPECT_EQ(TheLibrary().FindByName(String("???????"), type), 0) << "the page's form names no part";
}

// A read the host refuses is no answer: the category's record and parameters stay unread and are asked
// for again, and a category whose record could not be read is not stored over the host's.
TEST_F(ZoneCategories, ARefusedReadIsAskedAgainAndNotStored)
{
    ZoneCategory stored("Office Rooms");
    stored.SetCode("OFFICE");
    stored.SetStampName(kStampName);
    ASSERT_TRUE(Specification().StoreAttribute(stored));
    const AttributeVuve link = stored.GetVuve();

    ZoneCategory record(link);
    host_.FailCall(sim::Family::Attribute, acapi::kAttributeGet, acapi::kErrGeneral, sim::Host::kAlways);
    EXPECT_EQ(record.GetCode(), String("")) << "a stand-in while refused";
    EXPECT_FALSE(Specification().StoreAttribute(record));
    host_.ClearFaults();
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeModify), 0u) << "nothing written";
    EXPECT_EQ(record.GetCode(), String("OFFICE"));
    EXPECT_EQ(record.GetVuve().GetIndex(), link.GetIndex());
    EXPECT_EQ(record.GetStamp().GetIndex(), officeIndex_);

    ZoneCategory parameters(link);
    host_.FailCall(sim::Family::Attribute, acapi::kAttributeGetDef, acapi::kErrGeneral);
    EXPECT_EQ(parameters.GetParameterCount(), 0u);
    EXPECT_FALSE(parameters.GetLoadedFlag());
    EXPECT_EQ(ParameterNames(parameters), (std::vector<std::string>{"roomName", "height", "lights"}));
}

TEST_F(ZoneCategories, AssignmentTakesLinkRecordAndStampButLeavesTheParameters)
{
    ZoneCategory target;
    target.SetStampName(kStampName);
    ZoneCategory other;
    other.SetStampName(kShortStampName);
    other.SetCode("B");

    target = other;
    EXPECT_EQ(target.GetCode(), String("B"));
    EXPECT_EQ(target.GetStampName(), String(kShortStampName));
    EXPECT_EQ(target.GetStamp().GetIndex(), otherIndex_);
    EXPECT_EQ(ParameterNames(target), (std::vector<std::string>{"roomName", "height", "lights"}));
}

TEST_F(ZoneCategories, AStoredCategoryReadsBackWithItsParameters)
{
    ZoneCategory category("Office Rooms");
    EXPECT_EQ(category.GetVuve().GetIndex().GetIndex(), 0);
    category.SetCode("OFFICE-ROOMS-LONG");
    category.SetRGB(0x336699);
    category.SetStampName(kStampName);
    category.GetParameters().Find("roomName")->SetValueText("Open Office", 0, 0);
    category.GetParameters().Find("lights")->SetValueText("9", 0, 1);
    ASSERT_TRUE(Specification().StoreAttribute(category));
    const int16_t index = category.GetVuve().GetIndex().GetIndex();
    ASSERT_NE(index, 0);

    // Read back through the attribute database and its creator, as any kind is.
    std::unique_ptr<morvaine::Attribute> made =
        Specification().GetAttribute(AttributeVuve(index, ZoneCategory::kTypeCode, nullptr));
    ASSERT_NE(dynamic_cast<ZoneCategory*>(made.get()), nullptr);
    EXPECT_EQ(made->GetName(), String("Office Rooms"));

    ZoneCategory reread{morvaine::AttributeIndex(index)};
    EXPECT_EQ(reread.GetCode(), String("OFFICE-ROOMS-LONG"));
    EXPECT_EQ(reread.GetRGB(), 0x336699u);
    EXPECT_EQ(reread.GetStamp().GetIndex(), officeIndex_);
    EXPECT_EQ(ParameterNames(reread), (std::vector<std::string>{"roomName", "height", "lights"}));
    EXPECT_EQ(reread.GetParameters().Find("roomName")->GetValueText(0, 0), String("Open Office"));
    EXPECT_EQ(reread.GetParameters().Find("lights")->GetValueText(0, 1), String("9"));
    EXPECT_EQ(reread.GetParameters().Find("height")->GetValueText(0, 0), String("2.6"));

    // A name the project has gives that category, not a new one.
    ZoneCategory byName("Office Rooms");
    EXPECT_EQ(byName.GetVuve().GetIndex().GetIndex(), index);
    EXPECT_EQ(byName.GetParameterCount(), 3u);
}

// With the library layer installed, the started framework's attribute creators make every kind the
// host has a table of, zone categories among them.
TEST_F(ZoneCategories, TheStartedFrameworkMakesEachOfTheTwelveKinds)
{
    const std::vector<int32_t> types = {acapi::kAttrPen, acapi::kAttrLayer, acapi::kAttrLineType,
                                        acapi::kAttrFill, acapi::kAttrComposite, acapi::kAttrSurface,
                                        acapi::kAttrLocation, acapi::kAttrLayerCombination,
                                        acapi::kAttrZoneCategory, acapi::kAttrFont, acapi::kAttrProfile,
                                        acapi::kAttrBuildingMaterial};
    for (int32_t type : types) {
        SCOPED_TRACE(sim::Attributes::KindName(type));
        API_Attribute record = sim::Attributes::MakeRecord(type, "Made");
        record.header.index = 2;
        host_.Attributes().Put(record);
        std::unique_ptr<morvaine::Attribute> made =
            Specification().GetAttribute(AttributeVuve(int16_t{2}, static_cast<uint8_t>(type), nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetType(), type);
        EXPECT_EQ(made->GetName(), String("Made"));
    }
}

}  // namespace zonecategorytest
