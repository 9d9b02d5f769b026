// The attribute kinds made by the attribute database's creators, the kinds made from a name (found, or
// created by storing them), fonts, complex profiles and building materials.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Attribute.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/City.h"
#include "framework/project/ComplexProfile.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/Font.h"
#include "framework/project/Layer.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/Specification.h"
#include "framework/foundation/String.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "host/acapi/Attributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Attribute;
using morvaine::AttributeIndex;
using morvaine::AttributeVuve;
using morvaine::String;

using Kinds = projecttest::AttributeFixture;

// Whether the attribute is an object of the class.
template <typename Kind>
bool Is(const Attribute* attribute)
{
    // A class derived from Kind counts as well, and a null attribute gives false, so a caller need
    // not test for null first.
    return dynamic_cast<const Kind*>(attribute) != nullptr;
}

// Puts one attribute of each listed type into the host and asks the project's specification for
// it, which must answer with an object of the matching class. The later parts look at a fill
// through its Pattern side and at creators given a record of the wrong type.
TEST_F(Kinds, EachTypeIsMadeIntoItsKindByItsCreator)
{
    struct Case {
        const char* name;
        int32_t type;
        // Holds one instance of the Is template, so that a single loop can ask a different class
        // in each row.
        std::function<bool(const Attribute*)> isKind;
    };
    const std::vector<Case> cases = {
        {"pen", acapi::kAttrPen, Is<morvaine::Pen>},
        {"line type", acapi::kAttrLineType, Is<morvaine::LineStyle>},
        {"fill", acapi::kAttrFill, Is<morvaine::Fill>},
        {"surface", acapi::kAttrSurface, Is<morvaine::Finish>},
        {"location", acapi::kAttrLocation, Is<morvaine::City>},
        {"font", acapi::kAttrFont, Is<morvaine::Font>},
        {"profile", acapi::kAttrProfile, Is<morvaine::ComplexProfile>},
        {"building material", acapi::kAttrBuildingMaterial, Is<morvaine::Material>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 2 serves for all rows because each type has its own table. The row's name doubles
        // as the attribute's name, which the checks below compare.
        PutAttribute(c.type, 2, c.name);
        // The braces make the index an int16_t without a narrowing conversion, and the cast brings
        // the type code down to the byte the link takes.
        std::unique_ptr<Attribute> made =
            TheSpecification().GetAttribute(AttributeVuve(int16_t{2}, static_cast<uint8_t>(c.type), nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.isKind(made.get()));
        EXPECT_EQ(made->GetType(), c.type);
        EXPECT_EQ(made->GetName(), String(c.name));
        EXPECT_TRUE(made->IsValid());
        // Clone returns a plain pointer that the caller must own. The copy has to keep the
        // concrete class, not just the Attribute part, so its kind is asked again.
        std::unique_ptr<Attribute> copy(made->Clone());
        EXPECT_TRUE(c.isKind(copy.get()));
        EXPECT_EQ(copy->GetName(), String(c.name));
    }
    // A fill answers as the pattern it is wherever an element asks for one.
    std::unique_ptr<Attribute> fill = TheSpecification().GetAttribute(AttributeVuve(int16_t{2}, 4, nullptr));
    // Uses the fill the loop left at index 2. A cast to a reference throws std::bad_cast if the
    // object is not a Fill, where a pointer cast would give null.
    morvaine::Pattern& pattern = dynamic_cast<morvaine::Fill&>(*fill);
    String patternName;
    pattern.GetName(patternName);
    // "fill" is the name of the table row, under which the attribute was put.
    EXPECT_EQ(patternName, String("fill"));
    EXPECT_EQ(pattern.GetIndex().GetIndex(), 2);
    EXPECT_EQ(pattern.GetVuve().GetType(), 4);
    EXPECT_TRUE(pattern.IsValid());

    // A creator takes only records of its own kind's type.
    const API_Attribute layer = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Walls");
    // A layer record is refused with null by the pen and the surface; Layer accepting the same
    // record shows that the type was the reason, not the record itself.
    EXPECT_EQ(morvaine::Pen::Create(layer, AttributeVuve()), nullptr);
    EXPECT_EQ(morvaine::Finish::Create(layer, AttributeVuve()), nullptr);
    EXPECT_NE(morvaine::Layer::Create(layer, AttributeVuve()), nullptr);
}

// Follows a name through its whole life for each kind: found when the project has it, only held in
// the object when it does not, created by storing, and found from then on.
TEST_F(Kinds, AKindMadeFromANameIsThatAttributeOrANewOneThatStoringCreates)
{
    struct Case {
        const char* name;
        int32_t type;
        // Builds the row's own class from a name and returns it as an Attribute, so that the steps
        // below are the same for all kinds.
        std::function<std::unique_ptr<Attribute>(const String&)> make;
    };
    const std::vector<Case> cases = {
        {"line type", acapi::kAttrLineType, [](const String& name) { return std::make_unique<morvaine::LineStyle>(name); }},
        {"fill", acapi::kAttrFill, [](const String& name) { return std::make_unique<morvaine::Fill>(name); }},
        {"surface", acapi::kAttrSurface, [](const String& name) { return std::make_unique<morvaine::Finish>(name); }},
        {"building material", acapi::kAttrBuildingMaterial,
         [](const String& name) { return std::make_unique<morvaine::Material>(name); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 4 is chosen with the later check in mind: the next attribute created in this table
        // must get 5.
        PutAttribute(c.type, 4, "Existing");
        std::unique_ptr<Attribute> existing = c.make("Existing");
        EXPECT_TRUE(existing->IsValid());
        EXPECT_EQ(existing->GetIndex().GetIndex(), 4);

        std::unique_ptr<Attribute> fresh = c.make("Brand New");
        // Making the object stores nothing. Until it is stored it has its name but index 0, and it
        // is not valid.
        EXPECT_FALSE(fresh->IsValid());
        EXPECT_EQ(fresh->GetIndex().GetIndex(), 0);
        EXPECT_EQ(fresh->GetName(), String("Brand New"));
        ASSERT_TRUE(TheSpecification().StoreAttribute(*fresh));
        // StoreAttribute writes the new index into the object it was given, so the same object is
        // valid afterwards and need not be fetched again.
        const int16_t created = fresh->GetIndex().GetIndex();
        // One more than the 4 put above. Each row expects 5 although the rows before it created
        // attributes too, because those went into other tables.
        EXPECT_EQ(created, 5) << "in the kind's own table";
        // Looks at the host's own record, so the check does not rest on what the object says about
        // itself.
        const API_Attribute* host = HostAttribute(c.type, created);
        ASSERT_NE(host, nullptr);
        EXPECT_STREQ(host->header.name, "Brand New");
        EXPECT_TRUE(fresh->IsValid());

        // A second object made from the name alone must arrive at the created index, which shows
        // that the host can now find it.
        std::unique_ptr<Attribute> found = c.make("Brand New");
        EXPECT_EQ(found->GetIndex().GetIndex(), created) << "found by name afterwards";

        std::unique_ptr<Attribute> unnamed = c.make("");
        EXPECT_EQ(unnamed->GetIndex().GetIndex(), 0);
        EXPECT_EQ(unnamed->GetName(), String());
    }
}

TEST_F(Kinds, AFontIsFoundByNameAndNeverMadeByIt)
{
    PutAttribute(acapi::kAttrFont, 3, "Courier");
    morvaine::Font courier(String("Courier"));
    EXPECT_EQ(courier.GetIndex().GetIndex(), 3);
    EXPECT_TRUE(courier.IsValid());
    // A font made from its name equals one made from its index when both lead to the same
    // attribute, here index 3.
    EXPECT_TRUE(courier == morvaine::Font(AttributeVuve(int16_t{3}, morvaine::Font::kTypeCode, nullptr)));

    morvaine::Font unknown(String("Garamond"));
    // No font of this name was put, so the object stays at index 0, is not valid and differs from
    // the font that was found.
    EXPECT_EQ(unknown.GetIndex().GetIndex(), 0);
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_FALSE(unknown == courier);
}

// Counts the host's attribute reads to show that a profile is fetched only when a switch is asked
// for, then changes one switch and looks at the bytes of the others.
TEST_F(Kinds, AProfileReadsItsSwitchesAtTheFirstAskingAndChangesOneAtATime)
{
    API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrProfile, "I Beam");
    record.header.index = 2;
    record.profile.flag1 = 1;
    // A switch is on for any byte but 0. Using 7 instead of 1 lets the later check tell a byte
    // that was kept from one that was rewritten as plain true.
    record.profile.flag3 = 7;
    host_.Attributes().Put(record);

    // Clears the log after the record was put, so that the counts below cover only what the
    // profile itself asks.
    host_.ClearLog();
    morvaine::ComplexProfile profile(AttributeVuve(int16_t{2}, morvaine::ComplexProfile::kTypeCode, nullptr));
    // Making the profile from its link alone asks the host for nothing; the first GetFlag1 below
    // brings the count to 1.
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), 0u);
    EXPECT_TRUE(profile.GetFlag1());
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), 1u);
    EXPECT_FALSE(profile.GetFlag2());
    EXPECT_TRUE(profile.GetFlag3());
    profile.SetFlag2(true);
    EXPECT_TRUE(profile.GetFlag2());
    // SetFlag2 touches its own byte only: flag1 is still 1 and flag3 still 7. Both are read from
    // the object's record, as nothing is stored in this test.
    EXPECT_EQ(profile.GetKindRecord().flag1, 1);
    EXPECT_EQ(profile.GetKindRecord().flag3, 7) << "the other switches keep their bytes";
    profile.SetFlag2(false);
    EXPECT_EQ(profile.GetKindRecord().flag2, 0);

    morvaine::ComplexProfile none;
    // A profile that refers to no attribute answers false for all three switches.
    EXPECT_FALSE(none.GetFlag1() || none.GetFlag2() || none.GetFlag3());
}

// A building material keeps its fill, pens and surface as bare indexes. The test reads them as
// attribute objects, sets them from such objects, stores the material and compares the host's
// record.
TEST_F(Kinds, ABuildingMaterialNamesItsFillPensAndSurfaceByIndex)
{
    API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrBuildingMaterial, "Brick");
    record.header.index = 3;
    // The four indexes differ from one another, so a getter that read the wrong field would show.
    // Two are negative to prove that the sign survives.
    record.buildingMaterial.cutFill = -7;
    record.buildingMaterial.cutFillPen = 4;
    record.buildingMaterial.cutFillBackgroundPen = -2;
    record.buildingMaterial.surface = 5;
    record.buildingMaterial.thermalConductivity = 0.8;
    record.buildingMaterial.density = 1800.0;
    record.buildingMaterial.heatCapacity = 840.0;
    host_.Attributes().Put(record);

    morvaine::Material brick = morvaine::Material::OfIndex(3);
    // This test puts no fill of index -7; the returned object can still tell its index, type and
    // database, since these come from the material's field and the link made from it.
    const morvaine::Fill fill = brick.GetFill();
    EXPECT_EQ(fill.GetVuve().GetIndex().GetIndex(), -7) << "a negative index keeps its sign";
    EXPECT_EQ(fill.GetVuve().GetType(), morvaine::Fill::kTypeCode);
    EXPECT_EQ(fill.GetVuve().GetDatabase(), &TheSpecification());
    EXPECT_EQ(brick.GetFillPen().GetIndex().GetIndex(), 4);
    EXPECT_EQ(brick.GetFillBackgroundPen().GetIndex().GetIndex(), -2);
    EXPECT_EQ(brick.GetFinish().GetIndex(), AttributeIndex(5));
    // Takes the index of the material, not of the fill: 3 leads to the material put above, whose
    // cutFill is -7.
    EXPECT_EQ(morvaine::Material::FillOf(3).GetIndex().GetIndex(), -7);
    // The numbered values follow the record in this order: thermalConductivity, density,
    // heatCapacity.
    EXPECT_DOUBLE_EQ(brick.GetValue1(), 0.8);
    EXPECT_DOUBLE_EQ(brick.GetValue2(), 1800.0);
    EXPECT_DOUBLE_EQ(brick.GetValue3(), 840.0);

    // A fill of any kind of attribute is its index; a pen is the index of its link.
    brick.SetFill(morvaine::Pen(AttributeVuve(int16_t{9}, morvaine::Pen::kTypeCode, nullptr)));
    // The 9 was given as a pen and comes back as a fill: only the index is kept, and the kind it
    // came from is lost.
    EXPECT_EQ(brick.GetFill().GetIndex().GetIndex(), 9);
    brick.SetFillPen(morvaine::Pen(AttributeVuve(int16_t{6}, morvaine::Pen::kTypeCode, nullptr)));
    EXPECT_EQ(brick.GetFillPen().GetIndex().GetIndex(), 6);
    brick.SetFillBackgroundPen(morvaine::Pen(AttributeVuve(int16_t{8}, morvaine::Pen::kTypeCode, nullptr)));
    EXPECT_EQ(brick.GetFillBackgroundPen().GetIndex().GetIndex(), 8);
    brick.SetFinish(morvaine::Finish(AttributeIndex(2)));
    EXPECT_EQ(brick.GetFinish().GetIndex().GetIndex(), 2);
    brick.SetValue3(900.0);
    // The setters change only the object at hand; storing carries the changes to the host, which
    // is why the host's record is fetched after this line.
    ASSERT_TRUE(TheSpecification().StoreAttribute(brick));
    const API_BuildingMaterialType& stored = HostAttribute(acapi::kAttrBuildingMaterial, 3)->buildingMaterial;
    EXPECT_EQ(stored.cutFill, 9);
    EXPECT_EQ(stored.cutFillPen, 6);
    EXPECT_EQ(stored.cutFillBackgroundPen, 8);
    EXPECT_EQ(stored.surface, 2);
    // SetValue3 was given 900.0 in place of 840.0, and it lands in heatCapacity, matching what
    // GetValue3 read.
    EXPECT_DOUBLE_EQ(stored.heatCapacity, 900.0);

    // One the project does not have names nothing.
    morvaine::Material unknown = morvaine::Material::OfIndex(11);
    // No material 11 was put, so its fill has index 0 and a link without a database, unlike the
    // fill of material 3, whose link names the project's specification.
    EXPECT_EQ(unknown.GetFill().GetIndex().GetIndex(), 0);
    EXPECT_EQ(unknown.GetFill().GetVuve().GetDatabase(), nullptr);
    EXPECT_EQ(unknown.GetFillPen().GetIndex().GetIndex(), 0);
}

}  // namespace
