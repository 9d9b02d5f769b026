// Attributes through the project's attribute database: links and the database they name, the record
// loaded on first use, counts and walks across the types with their gaps, negative indexes, the creator
// registries, storing and deleting, and layers with their default name.
#include "host/acapi/Attributes.h"

#include "tests/project/ProjectTesting.h"
#include "framework/project/AttrRefList.h"
#include "framework/project/Attribute.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/AttributeKind.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Layer.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::Attribute;
using morvaine::AttributeVuve;
using morvaine::Layer;
using morvaine::Specification;
using morvaine::String;
using TypeIndex = std::pair<int, int>;

// An attribute of whatever type its record has, holding the host's whole record: the kinds whose classes
// come later (pens, composites, building materials ...) are made so by the creators the tests register.
class Plain : public Attribute {
public:
    // The link and the record's own type go to the base, and the whole record is copied, so a
    // Plain keeps what the host held when it was made and does not follow later changes there.
    Plain(const API_Attribute& record, const AttributeVuve& link)
        : Attribute(link, static_cast<uint8_t>(record.header.typeID)), record_(record)
    {
    }
    static std::unique_ptr<Attribute> Create(const API_Attribute& record, const AttributeVuve& link)
    {
        // Takes every record it is given, which is why one function can serve all the types the
        // tests register.
        return std::make_unique<Plain>(record, link);
    }
    // Takes only the layer named "Mine".
    static std::unique_ptr<Attribute> CreateMine(const API_Attribute& record, const AttributeVuve& link)
    {
        // A null answer declines the record and leaves it to the next creator. The test of
        // overriding creators depends on this: layer "Theirs" is declined here and comes back as a
        // Layer.
        return std::strcmp(record.header.name, "Mine") == 0 ? Create(record, link) : nullptr;
    }

    // The copy is made with new and handed out as a bare pointer, so whoever calls this has to
    // take ownership of it.
    Attribute* Clone() const override { return new Plain(*this); }
    uint8_t GetType() const override { return static_cast<uint8_t>(record_.header.typeID); }
    // Hands out a fresh copy that the caller owns, so changes made to that copy do not reach
    // record_.
    std::unique_ptr<API_Attribute> CreateHostRecord() override { return std::make_unique<API_Attribute>(record_); }
    morvaine::AttributeDefinition CreateHostDefinition() override { return nullptr; }
    // A reference into record_, not a copy: what is written through it shows in GetType and in the
    // next host record.
    API_Attr_Head& GetRecord() override { return record_.header; }

private:
    API_Attribute record_;
};

// A kind whose new attributes start from an all-zero record, whose header names no type, as line types
// and fills do.
struct DashRecord {
    API_Attr_Head head;
    double length;
};
class Dash : public morvaine::AttributeKind<Dash, DashRecord> {
public:
    // The type a stored Dash is created under. The record cannot supply it, because its header
    // still holds type 0 when it is stored.
    static constexpr uint8_t kTypeCode = 3;

    // An empty link means index 0 and no database, so storing the object creates a new attribute
    // instead of changing one.
    explicit Dash(const String& name) : AttributeKind(AttributeVuve()) { SetName(name); }

protected:
    // Left empty on purpose for the tests: the record stays as it starts, with type 0 in its
    // header. Setting the type here would take away the case that the Dash test checks.
    void MakeDefaultRecord(DashRecord&) override {}
};

// The tests count on a layer 1 that they do not put into the host themselves. It is there before a
// test body runs, so expected counts and walks include it: one layer added at index 2 makes two
// layers.
class Attributes : public projecttest::AttributeFixture {
protected:
    // Type and index of every attribute a walk meets, in order.
    template <typename Iterator>
    static std::vector<TypeIndex> Walk(Iterator it)
    {
        // The iterator is taken by value, so the caller's own stays where it was. Only IsEnd, ++
        // and -> are used, which lets forward, const and reverse walks share this function.
        std::vector<TypeIndex> met;
        for (; !it.IsEnd(); ++it)
            met.emplace_back(it->GetType(), it->GetIndex().GetIndex());
        return met;
    }
    // Every type the tests put into the host is made by the test's creator; layers by Layer's.
    static void RegisterPlainCreators()
    {
        // A type without a creator yields no attribute even when the host has one, so a test that
        // walks or reads these types has to call this first. Type 2 is left out because layers
        // already have a creator.
        for (uint8_t type : {1, 5, 8, 12, 18})
            morvaine::RegisterAttributeCreator(type, &Plain::Create);
    }
};

TEST_F(Attributes, ALinkNamesTheProjectsDatabaseOnlyWithAnIndex)
{
    Specification* specification = &TheSpecification();
    // The index alone decides here: type 2 with index 0 gets no database, while index 3 gets the
    // project's although this test puts no layer 3 into the host.
    EXPECT_EQ(AttributeVuve(int16_t{0}, 2, nullptr).GetDatabase(), nullptr);
    EXPECT_EQ(AttributeVuve(int16_t{3}, 2, nullptr).GetDatabase(), specification);

    PutAttribute(acapi::kAttrLayer, 4, "Notes");
    // The name is looked up among the attributes of the given type, and the link ends up with the
    // index found, here 4. A name that is not found leaves index 0, and with it no database.
    const AttributeVuve byName(String("Notes"), 2, nullptr);
    EXPECT_EQ(byName.GetIndex().GetIndex(), 4);
    EXPECT_EQ(byName.GetDatabase(), specification);
    EXPECT_TRUE(byName.IsValid());
    const AttributeVuve unknown(String("Roof"), 2, nullptr);
    EXPECT_EQ(unknown.GetIndex().GetIndex(), 0);
    EXPECT_EQ(unknown.GetDatabase(), nullptr);
    EXPECT_FALSE(unknown.IsValid());
    // An index is not enough: with type 0 the link is invalid even though layer 4 exists.
    EXPECT_FALSE(AttributeVuve(int16_t{4}, 0, nullptr).IsValid());
    // A link found by name equals one made by index once type, index and database agree; a
    // different type alone makes them unequal.
    EXPECT_EQ(byName, AttributeVuve(int16_t{4}, 2, specification));
    EXPECT_FALSE(byName == AttributeVuve(int16_t{4}, 3, specification));

    // A kind never takes another kind's type from a link, and clearing keeps its own.
    Layer layer(byName);
    // The link given has type 3, yet the layer goes on answering type 2.
    layer.SetVuve(AttributeVuve(int16_t{2}, 3, specification));
    EXPECT_EQ(layer.GetVuve().GetType(), Layer::kTypeCode);
    layer.ClearVuve();
    EXPECT_EQ(layer.GetVuve().GetType(), Layer::kTypeCode);
    EXPECT_EQ(layer.GetVuve().GetDatabase(), nullptr);
}

TEST_F(Attributes, ALayerReadsTheHostOnlyAtItsFirstFieldAndCopiesItsOwnRecord)
{
    PutAttribute(acapi::kAttrLayer, 3, "Walls");
    Layer unloaded(AttributeVuve(int16_t{3}, 2, nullptr));
    // Copied before anything has been read, so the copy starts out unloaded too and has to read
    // the host for itself later.
    Layer copy(unloaded);
    host_.ClearLog();
    // Layer 3 is replaced after both objects exist. Seeing the hidden flag below is therefore
    // proof that the record was read late, since it was not set when they were made.
    PutAttribute(acapi::kAttrLayer, 3, "Walls", acapi::kLayerHidden);
    EXPECT_TRUE(unloaded.IsHidden()) << "read now, not when made";
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), 1u);
    // Changes the record already loaded, so the count of host reads stays at 1.
    unloaded.SetLocked(true);
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), 1u);
    // The copy's first field causes the second read. It finds no lock, because the lock so far
    // exists only in the other object's record.
    EXPECT_FALSE(copy.IsLocked()) << "the copy loads a record of its own";
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeGet), 2u);
    EXPECT_FALSE(HostAttribute(acapi::kAttrLayer, 3)->header.flags & acapi::kLayerLocked) << "not stored";

    const Layer::Status status = unloaded.GetStatus();
    EXPECT_TRUE(status.IsHidden());
    EXPECT_TRUE(status.IsLocked());
    // The fields start out nonzero so that leftovers would show: flags must end as hidden and
    // locked only, not as 0xFFFF with those bits added.
    API_LayerStat stat{7, 0xFFFF, 9};
    status.WriteTo(stat);
    EXPECT_EQ(stat.index, 0) << "the record is cleared; the index is the caller's";
    EXPECT_EQ(stat.flags, acapi::kLayerHidden | acapi::kLayerLocked);

    // A layer the host does not have becomes a new one: index 0, no database, its own type.
    Layer missing(AttributeVuve(int16_t{9}, 2, nullptr));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetIndex().GetIndex(), 0);
    EXPECT_EQ(missing.GetVuve().GetDatabase(), nullptr);
    EXPECT_EQ(missing.GetRecord().typeID, Layer::kTypeCode);
}

TEST_F(Attributes, CountsAndWalksCrossTheTypesAndSkipTheGaps)
{
    RegisterPlainCreators();
    for (int16_t pen = 1; pen <= 3; ++pen)
        PutAttribute(acapi::kAttrPen, pen, "Pen " + std::to_string(pen));
    PutAttribute(acapi::kAttrLayer, 2, "Walls");
    PutAttribute(12, 1, "Twelve");
    for (int16_t material = 1; material <= 4; ++material)
        PutAttribute(acapi::kAttrBuildingMaterial, material, "Material " + std::to_string(material));
    Specification& specification = TheSpecification();
    // Three pens, layers 1 and 2, one attribute of type 12 and four building materials: 3 + 2 + 1
    // + 4 = 10. Type 0 stands for all types.
    EXPECT_EQ(specification.GetAttributeCount(0).GetIndex(), 10);
    EXPECT_EQ(specification.GetAttributeCount(acapi::kAttrLayer).GetIndex(), 2);

    // Pens now have the indexes 1, 2 and 4. A walk has to step over 3 and still reach 4, so it may
    // not stop at the first missing index.
    ASSERT_EQ(host_.Attributes().Delete(acapi::kAttrPen, {3}), acapi::kNoError);
    PutAttribute(acapi::kAttrPen, 4, "Pen 4");
    // Types come in ascending order and indexes ascend within a type; the types with no attributes
    // between 2 and 12 and between 12 and 18 add nothing.
    const std::vector<TypeIndex> all = {{1, 1}, {1, 2}, {1, 4}, {2, 1},  {2, 2},
                                        {12, 1}, {18, 1}, {18, 2}, {18, 3}, {18, 4}};
    const Specification::Filter everything(0, true);
    EXPECT_EQ(Walk(specification.GetConstAttributes(everything)), all);
    EXPECT_EQ(Walk(specification.GetAttributes(everything, false)), all);
    // The walk backward has to be the exact mirror, across the gap at pen 3 as well as across the
    // empty types.
    EXPECT_EQ(Walk(specification.GetAttributesReverse(everything, false)),
              std::vector<TypeIndex>(all.rbegin(), all.rend()));
    EXPECT_EQ(Walk(specification.GetConstAttributes(Specification::Filter(1, true))),
              std::vector<TypeIndex>({{1, 1}, {1, 2}, {1, 4}}));
    EXPECT_EQ(Walk(specification.GetAttributesReverse(Specification::Filter(2, true), false)),
              std::vector<TypeIndex>({{2, 2}, {2, 1}}));

    // The creators' kinds: layers are Layers, the rest the test's.
    Specification::const_iterator it = specification.GetConstAttributes(Specification::Filter(2, true));
    EXPECT_NE(dynamic_cast<Layer*>(it.Get()), nullptr);
    EXPECT_EQ(it.GetFilter()->GetCachedCount().GetIndex(), 2) << "the walk keeps the type's count";
    // Two steps pass layers 1 and 2 and reach the end, which equals a default iterator. One more
    // step throws instead of wandering on into another type.
    ++it;
    ++it;
    EXPECT_TRUE(it == Specification::const_iterator());
    EXPECT_THROW(++it, std::out_of_range);
}

TEST_F(Attributes, ACountOfAllTypesStopsAtTheLargestIndexAndTheReverseWalkStartsThere)
{
    RegisterPlainCreators();
    // One attribute at the highest index is enough: the count follows the largest index in use,
    // not the number of records, so this type alone counts 32767.
    PutAttribute(acapi::kAttrBuildingMaterial, 32767, "Last");
    // With layer 1 the types hold 32,768 attributes, one more than an index can count.
    EXPECT_EQ(TheSpecification().GetAttributeCount(0).GetIndex(), 32767);
    Specification::reverse_iterator it =
        TheSpecification().GetAttributesReverse(Specification::Filter(0, true), false);
    ASSERT_FALSE(it.IsEnd());
    EXPECT_EQ(TypeIndex(it->GetType(), it->GetIndex().GetIndex()), TypeIndex(18, 32767));
    // A single step leaves type 18, although its indexes 32766 down to 1 are empty, and lands on
    // layer 1 of type 2.
    ++it;
    ASSERT_FALSE(it.IsEnd());
    EXPECT_EQ(TypeIndex(it->GetType(), it->GetIndex().GetIndex()), TypeIndex(2, 1));

    // The last attribute of a walk backward is taken even when its index is the count of all types.
    ASSERT_EQ(host_.Attributes().Delete(acapi::kAttrBuildingMaterial, {32767}), acapi::kNoError);
    for (int16_t material = 1; material <= 3; ++material)
        PutAttribute(acapi::kAttrBuildingMaterial, material, "Material " + std::to_string(material));
    EXPECT_EQ(Walk(TheSpecification().GetAttributesReverse(Specification::Filter(18, true), false)),
              std::vector<TypeIndex>({{18, 3}, {18, 2}, {18, 1}}));
}

TEST_F(Attributes, ANegativeIndexNamesACompositeOrALayerCombinationOnly)
{
    RegisterPlainCreators();
    PutAttribute(acapi::kAttrComposite, 4, "Brick");
    PutAttribute(acapi::kAttrLayer, 4, "Walls");
    // Made by hand instead of through PutAttribute because the combination needs a definition. One
    // zeroed API_LayerStat is enough for GetDefinition to answer layerStats below.
    API_Attribute combination = sim::Attributes::MakeRecord(acapi::kAttrLayerCombination, "Plans");
    combination.header.index = 3;
    sim::Attributes::Definition definition;
    definition[13] = std::vector<uint8_t>(sizeof(API_LayerStat), 0);
    host_.Attributes().Put(combination, definition);
    Specification& specification = TheSpecification();

    struct Case {
        const char* name;
        int16_t index;
        uint8_t type;
        int expected;  // the index read, 0 for none
    };
    // Composite, layer and combination all exist at the positive index, so a null result for
    // "layer -4" comes from the sign and not from a missing layer; "layer 4" is the check on that.
    const Case cases[] = {
        {"composite -4", -4, 5, 4},     {"layer -4", -4, 2, 0},     {"layer 4", 4, 2, 4},
        {"layer combination -3", -3, 8, 3}, {"type 0", 4, 0, 0}, {"composite 0", 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Attribute> read = specification.GetAttribute(AttributeVuve(c.index, c.type, &specification));
        if (c.expected == 0) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetType(), c.type);
        // The sign only selects: asked for -4, the host's record still carries 4.
        EXPECT_EQ(read->GetRecord().index, c.expected);
        EXPECT_EQ(read->GetVuve().GetDatabase(), &specification);
    }

    morvaine::AttributeDefinition parts = specification.GetDefinition(AttributeVuve(int16_t{-3}, 8, &specification));
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->layerStats, nullptr);
    EXPECT_EQ(specification.GetLastError(), acapi::kNoError);
    // The same negative index under the layer type is refused, and the failure can be seen in
    // GetLastError as well as in the null result.
    EXPECT_EQ(specification.GetDefinition(AttributeVuve(int16_t{-3}, 2, &specification)), nullptr);
    EXPECT_NE(specification.GetLastError(), acapi::kNoError);

    // A filter of another type, or one that refuses the attribute, gives none.
    const Specification::Filter layers(2, true);
    // Composite 4 does exist and has a creator, so only the filter's type can be the reason for
    // null.
    EXPECT_EQ(specification.GetAttribute(AttributeVuve(int16_t{4}, 5, &specification), &layers), nullptr);
    EXPECT_NE(specification.GetAttribute(AttributeVuve(int16_t{4}, 2, &specification), &layers), nullptr);
    struct Refusing : Specification::Filter {
        // Type 0 lets every type through, which leaves Accept as the only thing that can refuse
        // the layer.
        Refusing() : Filter(0, true) {}
        bool Accept(Attribute&) const override { return false; }
    };
    const Refusing refusing;
    EXPECT_EQ(specification.GetAttribute(AttributeVuve(int16_t{4}, 2, &specification), &refusing), nullptr);
}

TEST_F(Attributes, AnOverridingCreatorIsAskedFirstAndTheBuiltInOneAfterIt)
{
    PutAttribute(acapi::kAttrLayer, 2, "Mine");
    PutAttribute(acapi::kAttrLayer, 3, "Theirs");
    PutAttribute(12, 1, "Unwrapped");
    // The new creator does not replace the built-in one for layers. It is asked first, and what it
    // declines goes on to the built-in one.
    morvaine::RegisterAttributeCreator(acapi::kAttrLayer, &Plain::CreateMine);
    Specification& specification = TheSpecification();
    std::unique_ptr<Attribute> mine = specification.GetAttribute(AttributeVuve(int16_t{2}, 2, &specification));
    std::unique_ptr<Attribute> theirs = specification.GetAttribute(AttributeVuve(int16_t{3}, 2, &specification));
    EXPECT_NE(dynamic_cast<Plain*>(mine.get()), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(theirs.get()), nullptr);
    // The host has this attribute; it is read as null only because nothing is registered for its
    // type.
    EXPECT_EQ(specification.GetAttribute(AttributeVuve(int16_t{1}, 12, &specification)), nullptr)
        << "no creator takes type 12";

    // After the release the built-in layer creator is gone too, so layer 3 can no longer be
    // wrapped although the host still has it.
    morvaine::ReleaseAttributeCreators();
    EXPECT_EQ(specification.GetAttribute(AttributeVuve(int16_t{3}, 2, &specification)), nullptr);
}

TEST_F(Attributes, DeletingSeveralCallsTheHostOncePerTypeInAscendingOrder)
{
    PutAttribute(acapi::kAttrLineType, 5, "Dashed");
    PutAttribute(acapi::kAttrLineType, 7, "Dotted");
    PutAttribute(acapi::kAttrPen, 2, "Thin");
    morvaine::AttrRefList links;
    // The types are mixed, 3, 1, 3, so that the single call per type below has to come from
    // grouping and not from the order of the list.
    links.push_back(new AttributeVuve(int16_t{5}, 3, nullptr));
    links.push_back(new AttributeVuve(int16_t{2}, 1, nullptr));
    links.push_back(new AttributeVuve(int16_t{7}, 3, nullptr));
    host_.ClearLog();
    EXPECT_TRUE(TheSpecification().DeleteAttributes(links));
    // Only the calls that delete are kept, in the order they reached the host, so that their
    // number, order and indexes can all be compared at once.
    std::vector<std::string> calls;
    for (const sim::Call& call : host_.GetLog())
        if (call.selector == acapi::kAttributeDeleteMore)
            calls.push_back(call.detail);
    // Type 1 comes before type 3 although a type 3 link was first in the list. Within type 3 the
    // later link, 7, is named before 5.
    EXPECT_EQ(calls, std::vector<std::string>({sim::Attributes::KindName(1) + " 2", sim::Attributes::KindName(3) + " 7 5"}));
    EXPECT_EQ(HostAttribute(acapi::kAttrLineType, 5), nullptr);
    EXPECT_EQ(HostAttribute(acapi::kAttrPen, 2), nullptr);

    // A type the host refuses does not stop the next; the answer is false.
    PutAttribute(acapi::kAttrLineType, 8, "Long");
    morvaine::AttrRefList again;
    // No pen 9 exists, so the host refuses the call for type 1. Line type 8 belongs to the next
    // call and still has to go.
    again.push_back(new AttributeVuve(int16_t{9}, 1, nullptr));
    again.push_back(new AttributeVuve(int16_t{8}, 3, nullptr));
    // Deleting through a clone shows that the copied list carries usable links of its own.
    std::unique_ptr<morvaine::AttrRefList> copy(again.Clone());
    EXPECT_FALSE(TheSpecification().DeleteAttributes(*copy));
    EXPECT_EQ(HostAttribute(acapi::kAttrLineType, 8), nullptr);

    PutAttribute(acapi::kAttrLineType, 9, "Short");
    EXPECT_TRUE(TheSpecification().DeleteAttribute(AttributeVuve(int16_t{9}, 3, nullptr)));
    EXPECT_EQ(HostAttribute(acapi::kAttrLineType, 9), nullptr);
    EXPECT_FALSE(TheSpecification().DeleteAttribute(AttributeVuve(int16_t{1}, 2, nullptr))) << "layer 1 stays";
}

TEST_F(Attributes, TheDefaultLayerNameIsLayerOneAndAnUnknownNameANewLayer)
{
    // The record is copied out, renamed and put back, so in the host layer 1 is called "Base"
    // while Layer goes on answering the default name for it.
    API_Attribute first = *HostAttribute(acapi::kAttrLayer, 1);
    std::strcpy(first.header.name, "Base");
    host_.Attributes().Put(first);
    Layer base(String("ArchiCAD Layer"));
    EXPECT_TRUE(base.IsValid());
    EXPECT_EQ(base.GetIndex().GetIndex(), 1);
    EXPECT_EQ(base.GetName(), String("ArchiCAD Layer")) << "layer 1 carries the module's name";
    EXPECT_EQ(base.GetName(), Layer::GetDefaultName());

    // No layer has this name, so the link is invalid, but the name stays in the record and storing
    // can create the layer under it.
    Layer notes(String("Notes"));
    EXPECT_FALSE(notes.IsValid());
    EXPECT_EQ(notes.GetName(), String("Notes"));
    notes.SetHidden(true);
    Specification& specification = TheSpecification();
    ASSERT_TRUE(specification.StoreAttribute(notes));
    // The host chooses the index. Storing writes it back into the object's record and link, which
    // is why notes is valid afterwards and can be stored again.
    const int16_t given = notes.GetIndex().GetIndex();
    ASSERT_NE(given, 0);
    const API_Attribute* made = HostAttribute(acapi::kAttrLayer, given);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->header.typeID, acapi::kAttrLayer);
    EXPECT_STREQ(made->header.name, "Notes");
    EXPECT_EQ(made->header.flags, acapi::kLayerHidden);
    EXPECT_EQ(notes.GetRecord().index, given);
    EXPECT_EQ(notes.GetVuve().GetDatabase(), &specification);
    EXPECT_TRUE(notes.IsValid());

    // Stored again, it is changed, not made anew; a name another layer has is refused.
    notes.SetHidden(false);
    host_.ClearLog();
    EXPECT_TRUE(specification.StoreAttribute(notes));
    EXPECT_EQ(host_.CountCalls(sim::Family::Attribute, acapi::kAttributeModify), 1u);
    EXPECT_EQ(HostAttribute(acapi::kAttrLayer, given)->header.flags, 0);
    // "Base" belongs to layer 1 by now. The refused change leaves the host's layer as it was, so
    // looking up "Notes" below still finds the same index.
    notes.SetName("Base");
    EXPECT_FALSE(specification.StoreAttribute(notes));
    Layer second(String("Notes"));
    EXPECT_EQ(second.GetIndex().GetIndex(), given);
    EXPECT_FALSE(Layer(String("")).IsValid());
}

TEST_F(Attributes, AKindWhoseNewRecordNamesNoTypeIsCreatedUnderItsOwn)
{
    Dash dash("Dash dot");
    EXPECT_EQ(dash.GetRecord().typeID, 0);
    // The object's type code has to fill in for the 0 in the record; the new attribute is then
    // found among the line types, type 3.
    ASSERT_TRUE(TheSpecification().StoreAttribute(dash));
    const API_Attribute* made = HostAttribute(acapi::kAttrLineType, dash.GetIndex().GetIndex());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->header.name, "Dash dot");
    EXPECT_EQ(dash.GetVuve().GetType(), Dash::kTypeCode);
}

TEST_F(Attributes, AWalkWithWriteBackStoresEachAttributeAsItStepsPastIt)
{
    PutAttribute(acapi::kAttrLayer, 2, "Walls");
    PutAttribute(acapi::kAttrLayer, 3, "Roofs");
    // The pass without write back has to come first. The other one leaves the layers locked in the
    // host, and a later pass could not show that nothing was written.
    for (bool writeBack : {false, true}) {
        SCOPED_TRACE(writeBack ? "write back" : "no write back");
        for (Specification::iterator it = TheSpecification().GetAttributes(Specification::Filter(2, true), writeBack);
             !it.IsEnd(); ++it)
            dynamic_cast<Layer&>(*it).SetLocked(true);
        for (int16_t index : {1, 2, 3})
            EXPECT_EQ((HostAttribute(acapi::kAttrLayer, index)->header.flags & acapi::kLayerLocked) != 0, writeBack);
    }
}

// The module's start fills the built-in registry and its end empties it.
using StartedAttributes = projecttest::StartedProjectFixture;

TEST_F(StartedAttributes, TheStartedModuleWrapsLayersUntilItEnds)
{
    Start();
    Specification* specification = morvaine::HostEnvironment::Get().GetSpecification();
    ASSERT_NE(specification, nullptr);
    // This test registers no creator itself, so a Layer here can only come from what the module's
    // start set up.
    EXPECT_NE(dynamic_cast<Layer*>(specification->GetAttribute(AttributeVuve(int16_t{1}, 2, specification)).get()),
              nullptr);
    FreeData();
    // A Specification of the test's own is asked after FreeData, so the pointer obtained before it
    // is not used again.
    morvaine::Specification detached(nullptr);
    EXPECT_EQ(detached.GetAttribute(AttributeVuve(int16_t{1}, 2, &detached)), nullptr);
}

}  // namespace
