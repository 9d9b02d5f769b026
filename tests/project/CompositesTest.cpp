// Composites: the negated index they answer as attributes and as patterns, their structure loaded from
// the host's definition on first access, stored only when it was read, and kept by assignment.
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Composite.h"
#include "framework/project/ConstructionMemo.h"
#include "framework/project/Pattern.h"
#include "framework/project/Specification.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using morvaine::AttributeVuve;
using morvaine::Composite;
using morvaine::ConstructionMemo;

// Material and pen always differ, so swapped fields would show. The core is zeroed first because
// the tests compare whole records byte by byte, including fields not set here.
API_CompositeCore Core(int16_t material, double thickness)
{
    API_CompositeCore core{};
    core.buildingMaterial = material;
    core.fillPen = static_cast<int16_t>(material + 1);
    core.thickness = thickness;
    return core;
}

// Built like Core: for line type 2 the pen is 12, so each edge can be told from the next.
API_CompositeEdge Edge(int16_t lineType)
{
    API_CompositeEdge edge{};
    edge.lineType = lineType;
    edge.linePen = static_cast<int16_t>(lineType + 10);
    return edge;
}

template <typename Record>
std::vector<uint8_t> BytesOf(const std::vector<Record>& records)
{
    // An empty list gives no bytes, and the copy is skipped because an empty vector may have no
    // data pointer to hand to memcpy.
    std::vector<uint8_t> bytes(records.size() * sizeof(Record));
    if (!bytes.empty())
        std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

template <typename Record>
std::vector<Record> RecordsOf(const std::optional<std::vector<uint8_t>>& bytes)
{
    // A part that is absent and a part with no bytes both give an empty list, so the tests only
    // need to check the size.
    std::vector<Record> records(bytes.has_value() ? bytes->size() / sizeof(Record) : 0);
    if (!records.empty())
        std::memcpy(records.data(), bytes->data(), records.size() * sizeof(Record));
    return records;
}

class Composites : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        // Composite 4: two cores and three edges.
        PutComposite(4, "Brick Wall", {Core(3, 0.1), Core(5, 0.25)}, {Edge(1), Edge(2), Edge(3)});
        // The specification is obtained before the blocks are counted, so memory that it or the
        // composite takes belongs to the starting count and does not look like a leak.
        TheSpecification();
        blocks_ = standin::LiveMemoryBlocks();
    }
    void TearDown() override
    {
        // Every definition fetched or made went back with its handles.
        EXPECT_EQ(standin::LiveMemoryBlocks(), blocks_);
        AttributeFixture::TearDown();
    }

    void PutComposite(int16_t index, const std::string& name, const std::vector<API_CompositeCore>& cores,
                      const std::vector<API_CompositeEdge>& edges)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrComposite, name);
        record.header.index = index;
        sim::Attributes::Definition definition;
        // Cores and edges are separate parts of the definition. HostCores and HostEdges read the
        // same two keys, so these have to change together.
        definition[11] = BytesOf(cores);
        definition[12] = BytesOf(edges);
        host_.Attributes().Put(record, definition);
    }
    std::vector<API_CompositeCore> HostCores(int16_t index)
    {
        // The index has to name a composite that was put or stored, because the definition found
        // is dereferenced directly.
        return RecordsOf<API_CompositeCore>((*host_.Attributes().GetDefinition(acapi::kAttrComposite, index))[11]);
    }
    std::vector<API_CompositeEdge> HostEdges(int16_t index)
    {
        return RecordsOf<API_CompositeEdge>((*host_.Attributes().GetDefinition(acapi::kAttrComposite, index))[12]);
    }
    // No database is passed; a link with an index other than 0 takes the project's by itself.
    static AttributeVuve Link(int16_t index) { return AttributeVuve(index, Composite::kTypeCode, nullptr); }

    int64_t blocks_ = 0;
};

bool SameBytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

TEST_F(Composites, AnswerTheirIndexNegatedWhileTheLinkKeepsIt)
{
    std::unique_ptr<morvaine::Attribute> made = TheSpecification().GetAttribute(Link(4));
    auto* composite = dynamic_cast<Composite*>(made.get());
    ASSERT_NE(composite, nullptr);
    // The object answers -4 while its link keeps 4. Code that needs the host's own index has to go
    // through the link.
    EXPECT_EQ(composite->GetIndex().GetIndex(), -4);
    EXPECT_EQ(composite->GetVuve().GetIndex().GetIndex(), 4);
    EXPECT_EQ(composite->GetName(), morvaine::String("Brick Wall"));
    // Where an element asks for a pattern, the sign tells the composite from a fill.
    morvaine::Pattern& pattern = *composite;
    EXPECT_EQ(pattern.GetIndex().GetIndex(), -4);
    EXPECT_TRUE(pattern.IsValid());
    morvaine::String name;
    pattern.GetName(name);
    EXPECT_EQ(name, morvaine::String("Brick Wall"));
    // The database takes the negated index as the composite's own.
    std::unique_ptr<morvaine::Attribute> again =
        TheSpecification().GetAttribute(AttributeVuve(composite->GetIndex(), Composite::kTypeCode, nullptr));
    ASSERT_NE(dynamic_cast<Composite*>(again.get()), nullptr);
    EXPECT_EQ(again->GetVuve().GetIndex().GetIndex(), 4);
}

TEST_F(Composites, AStructureNeverReadIsNotSentAndTheHostKeepsItsOwn)
{
    Composite composite(Link(4));
    // Setting the name touches the record but not the structure. With no definition to send,
    // storing changes the name and leaves the two cores and three edges in the host.
    composite.SetName("Renamed");
    EXPECT_EQ(composite.CreateHostDefinition(), nullptr);
    ASSERT_TRUE(TheSpecification().StoreAttribute(composite));
    EXPECT_EQ(std::string(HostAttribute(acapi::kAttrComposite, 4)->header.name), "Renamed");
    EXPECT_EQ(HostCores(4).size(), 2u);
    EXPECT_EQ(HostEdges(4).size(), 3u);
}

TEST_F(Composites, AStructureReadAndChangedIsStoredWithItsCoresAndEdgesAndReadsBackTheSame)
{
    Composite composite(Link(4));
    // Asking for the counts is what reads the structure from the host; from then on it is sent
    // along when the composite is stored.
    ASSERT_EQ(composite.GetCoreCount(), 2u);
    ASSERT_EQ(composite.GetEdgeCount(), 3u);
    // The new core is handed over with its ownership and replaces the one at index 1; core 0 has
    // to come back unchanged.
    composite.SetCore(std::make_unique<ConstructionMemo::Core>(Core(9, 0.4)), 1);
    ASSERT_TRUE(TheSpecification().StoreAttribute(composite));

    const std::vector<API_CompositeCore> cores = HostCores(4);
    ASSERT_EQ(cores.size(), 2u);
    const API_CompositeCore first = Core(3, 0.1);
    const API_CompositeCore changed = Core(9, 0.4);
    EXPECT_TRUE(SameBytes(&cores[0], &first, sizeof first));
    EXPECT_TRUE(SameBytes(&cores[1], &changed, sizeof changed));

    // A second object is used so that the comparison covers what the host returns, not what the
    // first object still holds in memory.
    Composite reread(Link(4));
    ASSERT_EQ(reread.GetCoreCount(), 2u);
    ASSERT_EQ(reread.GetEdgeCount(), 3u);
    EXPECT_TRUE(SameBytes(static_cast<const API_CompositeCore*>(reread.GetCore(1)), &changed, sizeof changed));
    for (uint32_t i = 0; i < 3; ++i) {
        const API_CompositeEdge edge = Edge(static_cast<int16_t>(i + 1));
        EXPECT_TRUE(SameBytes(static_cast<const API_CompositeEdge*>(reread.GetEdge(i)), &edge, sizeof edge)) << "edge " << i;
    }
}

TEST_F(Composites, ANewCompositeIsCreatedWithItsStructure)
{
    Composite model(Link(4));
    // The structure has to be read before the copy is made. Once its link is cleared, the copy has
    // no database to load cores and edges from.
    ASSERT_EQ(model.GetCoreCount(), 2u);
    Composite made(model);  // the copy holds the structure read, as its own
    // Without an index, storing creates a new composite instead of changing number 4.
    made.ClearVuve();
    made.SetName("Copy of Brick Wall");
    ASSERT_TRUE(TheSpecification().StoreAttribute(made));
    const int16_t index = made.GetVuve().GetIndex().GetIndex();
    EXPECT_EQ(made.GetIndex().GetIndex(), -index);
    EXPECT_EQ(HostCores(index).size(), 2u);
    EXPECT_EQ(HostEdges(index).size(), 3u);
}

TEST_F(Composites, WithoutADatabaseTheStructureCountsAsLoadedWithNoLists)
{
    Composite composite;
    EXPECT_EQ(composite.GetCoreCount(), 0u);
    EXPECT_EQ(composite.GetCore(0), nullptr);
    // Two answers that differ: the composite's flag says loading is over and will not be tried
    // again, while the memo underneath reports that it holds nothing. That is why no definition is
    // made.
    EXPECT_TRUE(composite.GetLoadedFlag());
    EXPECT_FALSE(static_cast<ConstructionMemo&>(composite).IsLoaded());
    EXPECT_EQ(composite.CreateHostDefinition(), nullptr);
    EXPECT_EQ(composite.GetIndex().GetIndex(), 0);
}

TEST_F(Composites, AssignmentTakesTheLinkAndRecordButLeavesTheStructure)
{
    PutComposite(6, "Thin", {Core(7, 0.05)}, {Edge(4), Edge(5)});
    Composite target(Link(4));
    // Both structures are read before the assignment, so the counts afterwards show whose lists
    // were kept, two cores and three edges against one and two.
    ASSERT_EQ(target.GetCoreCount(), 2u);
    Composite other(Link(6));
    ASSERT_EQ(other.GetCoreCount(), 1u);

    target = other;
    EXPECT_EQ(target.GetVuve().GetIndex().GetIndex(), 6);
    EXPECT_EQ(target.GetName(), morvaine::String("Thin"));
    // The link and name now belong to composite 6, but the lists are still those of composite 4:
    // core 1 has material 5, where composite 6 has a single core of material 7.
    EXPECT_EQ(target.GetCoreCount(), 2u);
    EXPECT_EQ(target.GetEdgeCount(), 3u);
    EXPECT_EQ(target.GetCore(1)->buildingMaterial, 5);
}

}  // namespace
