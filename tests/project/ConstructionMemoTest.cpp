// The construction memo: the cores and edges of a composite's structure read from an attribute
// definition's two handles and written back record for record, the counts it refuses, and a changed
// core that stays changed.
#include "framework/project/ConstructionMemo.h"

#include "tests/support/HostFixture.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "standin/libs/MemoryControl.h"
#include "host/acapi/Attributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace constructionmemotest {

using morvaine::AttributeMemoStore;
using morvaine::ConstructionMemo;

// Derives the pens and flags from the material, so two cores of different material differ in these
// fields too and a mixed-up record shows in a byte comparison. Material 4 gives pens 5 and 6 and
// flags 12.
API_CompositeCore MakeCore(int16_t material, double thickness)
{
    // Starts from zero, so a member not set below still has a known value when whole records are
    // compared.
    API_CompositeCore core{};
    core.buildingMaterial = material;
    core.fillPen = static_cast<int16_t>(material + 1);
    core.fillBackgroundPen = static_cast<int16_t>(material + 2);
    core.flags = static_cast<uint16_t>(material * 3);
    core.thickness = thickness;
    return core;
}

// Line type 3 gives pen 13 and flags 6, so edges of different line type differ in all three
// fields.
API_CompositeEdge MakeEdge(int16_t lineType)
{
    API_CompositeEdge edge{};
    edge.lineType = lineType;
    edge.linePen = static_cast<int16_t>(lineType + 10);
    edge.flags = static_cast<uint16_t>(lineType * 2);
    return edge;
}

// The handle holds the bare records with no count beside them; their number follows from the
// handle's size. The caller takes over the handle.
template <typename Record>
GSHandle HandleOf(const std::vector<Record>& records)
{
    GSHandle handle = morvaine::AllocateHandle(static_cast<GSSize>(records.size() * sizeof(Record)));
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!records.empty())
        std::memcpy(*handle, records.data(), records.size() * sizeof(Record));
    return handle;
}

// Copies the records out and leaves the handle with its owner. The division would drop an
// incomplete record at the end.
template <typename Record>
std::vector<Record> RecordsOf(GSHandle handle)
{
    std::vector<Record> records(static_cast<size_t>(morvaine::GetHandleSize(handle)) / sizeof(Record));
    if (!records.empty())
        std::memcpy(records.data(), *handle, records.size() * sizeof(Record));
    return records;
}

// A composite's structure as its attribute would hold it: the memo loads from the definition it is given,
// counting its loads.
class StructureOwner : public ConstructionMemo {
public:
    explicit StructureOwner(API_AttributeDef* definition) : definition_(definition) {}

    // Ignores the store it is offered and reads through a local one over the definition; the
    // counter and the mask let a test see when a load happened and what it asked for.
    void LoadMemo(uint32_t mask, std::unique_ptr<morvaine::MemoStore>&) override
    {
        ++loads;
        lastMask = mask;
        AttributeMemoStore lent(definition_);
        // The handles belong to the definition, which the fixture disposes, so the local store
        // must not release them.
        lent.SetKeep(true);
        ReadFrom(lent);
    }

    int loads = 0;
    uint32_t lastMask = 0;

private:
    // Not owned: the definition has to outlive the memo, and a copied memo points to the same one.
    API_AttributeDef* definition_;
};

class ConstructionMemos : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        // The handles go while the host fixture is still set up.
        ACAPI_DisposeAttrDefsHdls(&definition_);
        HostFixture::TearDown();
    }

    void SetStructure(const std::vector<API_CompositeCore>& cores, const std::vector<API_CompositeEdge>& edges)
    {
        // A test may set several structures in turn, so the handles of the previous one are
        // released before they are overwritten.
        ACAPI_DisposeAttrDefsHdls(&definition_);
        definition_.cores = HandleOf(cores);
        definition_.edges = HandleOf(edges);
    }

    // Zeroed, so the first disposal meets null handles.
    API_AttributeDef definition_{};
};

bool SameBytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

TEST_F(ConstructionMemos, TwoCoresAndThreeEdgesReadAndWriteBackRecordForRecord)
{
    const std::vector<API_CompositeCore> cores{MakeCore(4, 0.1), MakeCore(7, 0.25)};
    const std::vector<API_CompositeEdge> edges{MakeEdge(1), MakeEdge(2), MakeEdge(3)};
    SetStructure(cores, edges);

    StructureOwner memo(&definition_);
    EXPECT_FALSE(memo.IsLoaded());
    // Asking for the count is what triggers the load; IsLoaded above did not.
    ASSERT_EQ(memo.GetCoreCount(), 2u);
    EXPECT_EQ(memo.lastMask, 0xEFFFFFFFu);
    EXPECT_EQ(memo.GetEdgeCount(), 3u);
    EXPECT_TRUE(memo.IsLoaded());
    EXPECT_EQ(memo.loads, 1) << "a loaded structure is not read again";
    EXPECT_EQ(memo.GetCore(1)->buildingMaterial, 7);
    EXPECT_DOUBLE_EQ(memo.GetCore(1)->thickness, 0.25);
    EXPECT_EQ(memo.GetEdge(2)->lineType, 3);
    // Indexes count from zero, so an index equal to the count is already past the end and gives
    // null.
    EXPECT_EQ(memo.GetCore(2), nullptr);
    EXPECT_EQ(memo.GetEdge(3), nullptr);

    AttributeMemoStore written;
    ASSERT_TRUE(memo.WriteTo(written));
    const auto coresWritten = RecordsOf<API_CompositeCore>(written.GetRecord().cores);
    const auto edgesWritten = RecordsOf<API_CompositeEdge>(written.GetRecord().edges);
    ASSERT_EQ(coresWritten.size(), 2u);
    ASSERT_EQ(edgesWritten.size(), 3u);
    for (size_t i = 0; i < cores.size(); ++i)
        EXPECT_TRUE(SameBytes(&coresWritten[i], &cores[i], sizeof(API_CompositeCore))) << "core " << i;
    for (size_t i = 0; i < edges.size(); ++i)
        EXPECT_TRUE(SameBytes(&edgesWritten[i], &edges[i], sizeof(API_CompositeEdge))) << "edge " << i;

    // A copy holds lists of its own.
    ConstructionMemo::Core* original = memo.GetCore(0);
    StructureOwner copy(memo);
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_NE(copy.GetCore(0), original);
    EXPECT_EQ(copy.GetCore(0)->buildingMaterial, 4);
    // The counter is copied along with the memo, so equal values mean that the copy answered
    // without a load of its own.
    EXPECT_EQ(copy.loads, memo.loads);
}

TEST_F(ConstructionMemos, AWrongEdgeCountOrNoCoresIsNoStructure)
{
    struct Case {
        const char* name;
        std::vector<API_CompositeCore> cores;
        std::vector<API_CompositeEdge> edges;
    };
    // A structure needs one edge more than it has cores, so two cores are tried with one edge too
    // few and one too many. No cores with one edge fits that sum and is refused for lack of cores.
    const std::vector<Case> cases{
        {"two cores, two edges", {MakeCore(1, 0.1), MakeCore(2, 0.2)}, {MakeEdge(1), MakeEdge(2)}},
        {"two cores, four edges", {MakeCore(1, 0.1), MakeCore(2, 0.2)}, {MakeEdge(1), MakeEdge(2), MakeEdge(3), MakeEdge(4)}},
        {"no cores, one edge", {}, {MakeEdge(1)}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetStructure(row.cores, row.edges);
        StructureOwner memo(&definition_);
        AttributeMemoStore lent(&definition_);
        lent.SetKeep(true);
        EXPECT_FALSE(memo.ReadFrom(lent));
        EXPECT_FALSE(memo.IsLoaded());
        EXPECT_EQ(memo.GetCoreCount(), 0u);
        EXPECT_EQ(memo.GetEdgeCount(), 0u);
        EXPECT_EQ(memo.GetCore(0), nullptr);

        // Counted after the structure is set up and read, so that only memory left behind by the
        // refused write could change it.
        const int64_t live = standin::LiveMemoryBlocks();
        AttributeMemoStore written;
        EXPECT_FALSE(memo.WriteTo(written)) << "nothing is written without a structure";
        EXPECT_EQ(written.GetRecord().cores, nullptr);
        EXPECT_EQ(written.GetRecord().edges, nullptr);
        EXPECT_EQ(standin::LiveMemoryBlocks(), live);
    }
}

TEST_F(ConstructionMemos, ACoreSetAfterAReadStays)
{
    SetStructure({MakeCore(4, 0.1), MakeCore(7, 0.25)}, {MakeEdge(1), MakeEdge(2), MakeEdge(3)});
    StructureOwner memo(&definition_);
    // Loads the structure first, so the core set next replaces one that was read.
    ASSERT_EQ(memo.GetCoreCount(), 2u);
    memo.SetCore(std::make_unique<ConstructionMemo::Core>(MakeCore(9, 0.5)), 0);
    EXPECT_EQ(memo.GetCoreCount(), 2u);
    EXPECT_EQ(memo.GetCore(0)->buildingMaterial, 9);
    // A second load would have brought material 4 back from the definition.
    EXPECT_EQ(memo.loads, 1);
    // Past the count nothing changes (and the core given is not kept).
    memo.SetCore(std::make_unique<ConstructionMemo::Core>(MakeCore(11, 0.5)), 2);
    // Index 2 is the first one past two cores; the last core keeps its material 7.
    EXPECT_EQ(memo.GetCoreCount(), 2u);
    EXPECT_EQ(memo.GetCore(1)->buildingMaterial, 7);

    AttributeMemoStore written;
    ASSERT_TRUE(memo.WriteTo(written));
    // The definition still holds material 4, so a 9 here comes from the memo's own list.
    EXPECT_EQ(RecordsOf<API_CompositeCore>(written.GetRecord().cores)[0].buildingMaterial, 9);
}

}  // namespace constructionmemotest
