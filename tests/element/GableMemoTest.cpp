// The gable memo: the gables read from an element memo's gable handle (whole records only) and written
// back record for record, the list's changes, the index it refuses, and copies that own their gables.
#include "framework/element/GableMemo.h"

#include "tests/support/HostFixture.h"
#include "framework/element/Gable.h"
#include "framework/element/GableList.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/ElementMemo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace gablememotest {
namespace {

using morvaine::ElementMemoStore;
using morvaine::Gable;
using morvaine::GableMemo;
using morvaine::MemoPart;

// A gable told apart from others by its offset; every byte of the record counts.
API_Gable Plane(double d)
{
    API_Gable gable{};
    gable.a = 1.0;
    gable.c = -0.5;
    gable.d = d;
    gable.invertedSide = 1;
    gable.reserved[23] = static_cast<uint8_t>(d);
    return gable;
}

GSHandle HandleOf(const std::vector<API_Gable>& gables, size_t extraBytes = 0)
{
    GSHandle handle = morvaine::AllocateHandle(static_cast<GSSize>(gables.size() * sizeof(API_Gable) + extraBytes));
    if (!gables.empty())
        std::memcpy(*handle, gables.data(), gables.size() * sizeof(API_Gable));
    return handle;
}

std::vector<API_Gable> RecordsOf(GSHandle handle)
{
    if (handle == nullptr)
        return {};
    std::vector<API_Gable> records(static_cast<size_t>(morvaine::GetHandleSize(handle)) / sizeof(API_Gable));
    if (!records.empty())
        std::memcpy(records.data(), *handle, records.size() * sizeof(API_Gable));
    return records;
}

// The offsets of the records, and whether each is byte for byte the Plane of its offset.
std::vector<double> Offsets(const std::vector<API_Gable>& records)
{
    std::vector<double> offsets;
    for (const API_Gable& record : records) {
        const API_Gable expected = Plane(record.d);
        offsets.push_back(std::memcmp(&record, &expected, sizeof record) == 0 ? record.d : -1.0);
    }
    return offsets;
}

std::vector<double> Offsets(GableMemo& memo)
{
    std::vector<API_Gable> records;
    for (uint32_t i = 0; i < memo.GetGableCount(); ++i)
        records.push_back(memo.GetGable(i)->GetRecord());
    return Offsets(records);
}

// An element's gables as an element kind would hold them: each load reads the memo the test holds,
// counting the loads.
class GableOwner : public GableMemo {
public:
    explicit GableOwner(API_ElementMemo* memo) : memo_(memo) {}

    void LoadMemo(uint32_t mask, std::unique_ptr<morvaine::MemoStore>&) override
    {
        ++loads;
        if (memo_ == nullptr || (mask & GetMemoMask()) == 0)
            return;
        ElementMemoStore lent(memo_, nullptr);
        lent.SetKeep(true);
        ReadFrom(lent);
    }

    int loads = 0;

private:
    API_ElementMemo* memo_;
};

class Gables : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        ACAPI_DisposeElemMemoHdls(&memo_);
        HostFixture::TearDown();
    }

    API_ElementMemo memo_{};
};

TEST_F(Gables, OnlyWholeRecordsOfTheHandleAreRead)
{
    struct Row {
        const char* name;
        std::vector<API_Gable> records;
        size_t extraBytes;
        std::vector<double> read;
    };
    const Row rows[] = {
        {"no handle", {}, 0, {}},
        {"less than one record", {}, sizeof(API_Gable) - 1, {}},
        {"two records and a piece of a third", {Plane(1.0), Plane(2.0)}, 10, {1.0, 2.0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ACAPI_DisposeElemMemoHdls(&memo_);
        if (!row.records.empty() || row.extraBytes != 0)
            memo_.gables = HandleOf(row.records, row.extraBytes);
        GableOwner owner(&memo_);
        EXPECT_EQ(Offsets(owner), row.read);
        EXPECT_TRUE(owner.GetLoadedFlag()) << "an empty list is a loaded one";
        EXPECT_EQ(owner.loads, 1);
        if (row.read.empty()) {
            EXPECT_EQ(owner.GetGable(0), nullptr);
        }
    }
}

TEST_F(Gables, AnEmptyListWritesNothingAndSucceeds)
{
    GableOwner owner(&memo_);
    ElementMemoStore store;
    GSHandle before = HandleOf({Plane(9.0)});
    *store.GetHandleAddress(MemoPart::kGables) = before;
    EXPECT_TRUE(owner.WriteTo(store));
    EXPECT_EQ(store.GetHandle(MemoPart::kGables), before) << "the field is left as it was";
}

TEST_F(Gables, TheListChangesInPlaceAndIsWrittenBackInOrder)
{
    memo_.gables = HandleOf({Plane(1.0), Plane(2.0), Plane(3.0)});
    GableOwner owner(&memo_);
    owner.InsertGable(std::make_unique<Gable>(Plane(0.0)), 0);
    EXPECT_EQ(Offsets(owner), (std::vector<double>{0.0, 1.0, 2.0, 3.0}));
    owner.InsertGable(std::make_unique<Gable>(Plane(5.0)), 99);
    owner.SetGable(std::make_unique<Gable>(Plane(4.0)), 4);
    owner.SetGable(std::make_unique<Gable>(Plane(6.0)), 5);
    EXPECT_EQ(Offsets(owner), (std::vector<double>{0.0, 1.0, 2.0, 3.0, 4.0, 6.0})) << "past the end: appended";
    owner.RemoveGable(1);
    owner.RemoveGable(5);
    owner.AddGable(std::make_unique<Gable>(Plane(7.0)));
    EXPECT_EQ(Offsets(owner), (std::vector<double>{0.0, 2.0, 3.0, 4.0, 6.0, 7.0}));
    EXPECT_EQ(owner.loads, 1) << "the changed list is not read over";

    // Written over a handle the store had, which goes back to the host.
    ElementMemoStore store;
    *store.GetHandleAddress(MemoPart::kGables) = HandleOf({Plane(9.0)});
    ASSERT_TRUE(owner.WriteTo(store));
    EXPECT_EQ(Offsets(RecordsOf(store.GetHandle(MemoPart::kGables))),
              (std::vector<double>{0.0, 2.0, 3.0, 4.0, 6.0, 7.0}));
}

TEST_F(Gables, AnIndexAtTheCountIsRefused)
{
    memo_.gables = HandleOf({Plane(1.0), Plane(2.0)});
    GableOwner owner(&memo_);
    ASSERT_NE(owner.GetGable(1), nullptr);
    try {
        owner.GetGable(2);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "invalid vector<T> subscript");
    }
}

TEST_F(Gables, ACopyOwnsGablesOfItsOwn)
{
    memo_.gables = HandleOf({Plane(1.0), Plane(2.0)});
    GableOwner owner(&memo_);
    ASSERT_EQ(owner.GetGableCount(), 2u);
    GableOwner copy(owner);
    EXPECT_TRUE(copy.GetLoadedFlag());
    copy.GetGable(0)->GetRecord().d = 8.0;
    copy.RemoveGable(1);
    EXPECT_EQ(copy.loads, 1) << "a copy of a loaded list is loaded";
    EXPECT_EQ(Offsets(owner), (std::vector<double>{1.0, 2.0}));

    const std::unique_ptr<API_Gable> bare = owner.GetGable(1)->CopyRecord();
    bare->d = 3.0;
    EXPECT_EQ(owner.GetGable(1)->GetRecord().d, 2.0);
}

}  // namespace
}  // namespace gablememotest
