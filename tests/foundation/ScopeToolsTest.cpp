// The scope tools: a function run on every way out of a scope, and the owners of memory the host hands
// out, which give it back on every way out unless it was handed over.
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/ScopeExit.h"
#include "standin/libs/MemoryControl.h"
#include "host/gs/Memory.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

TEST(ScopeExitTest, RunsOnEveryWayOutUnlessReleased)
{
    int runs = 0;
    {
        ScopeExit count([&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 1);

    EXPECT_THROW(
        {
            ScopeExit count([&runs] { ++runs; });
            throw std::runtime_error("out");
        },
        std::runtime_error);
    EXPECT_EQ(runs, 2);

    {
        ScopeExit count([&runs] { ++runs; });
        count.Release();
    }
    EXPECT_EQ(runs, 2);

    // A moved guard runs once, from where it was moved to.
    {
        auto first = MakeScopeExit([&runs] { ++runs; });
        auto second = std::move(first);
    }
    EXPECT_EQ(runs, 3);
}

// A record the host fills, and its free function, which counts what it gives back.
struct Filled {
    int* freed;
};

void FreeFilled(Filled* record)
{
    if (record->freed != nullptr)
        ++*record->freed;
    record->freed = nullptr;
}

struct Placed {
    int32_t kind;
    IO::Location* first;
    IO::Location* second;
};

class HostOwnersTest : public ::testing::Test {
protected:
    void SetUp() override { liveBlocks_ = standin::LiveMemoryBlocks(); }
    void TearDown() override { EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_); }

    int64_t liveBlocks_ = 0;
};

TEST_F(HostOwnersTest, HandlesAndPointersGoBackUnlessHandedOver)
{
    {
        HostHandle handle(BMAllocateHandle(8, 0, 0));
        HostPointer pointer(BMAllocatePtr(8, 0, 0));
        EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_ + 2);
        // A slot for a new block gives back the one held.
        *handle.Slot() = BMAllocateHandle(4, 0, 0);
        *pointer.Slot() = BMAllocatePtr(4, 0, 0);
        EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_ + 2);
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_);

    GSHandle kept = nullptr;
    EXPECT_THROW(
        {
            HostHandle handle(BMAllocateHandle(8, 0, 0));
            HostPointer pointer(BMAllocatePtr(8, 0, 0));
            kept = handle.Release();
            throw std::runtime_error("out");
        },
        std::runtime_error);
    EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_ + 1) << "the released handle only";
    BMKillHandle(&kept);
}

TEST_F(HostOwnersTest, RecordsGoBackThroughTheirFreeFunction)
{
    int freed = 0;
    {
        HostRecord<Filled, &FreeFilled> record;
        record.Get().freed = &freed;
        HostRecords<Filled, &FreeFilled> results;
        results.Get().Push(Filled{&freed});
        results.Get().Push(Filled{&freed});
    }
    EXPECT_EQ(freed, 3);

    HostRecord<Filled, &FreeFilled> handedOver;
    handedOver.Get().freed = &freed;
    Filled taken = handedOver.Release();
    EXPECT_EQ(taken.freed, &freed);
    EXPECT_EQ(handedOver.Get().freed, nullptr);

    // A reset gives back what the record holds before another host call fills it.
    handedOver.Get().freed = &freed;
    handedOver.Reset();
    EXPECT_EQ(freed, 4);
    EXPECT_EQ(handedOver.Get().freed, nullptr);
}

// A record holding a host handle of its own, in a field typed as the host types it.
struct Holding {
    int32_t kind;
    double** values;
};

void FreeHolding(Holding* record) { KillHandleField(record->values); }

Holding HoldingOf(int32_t kind) { return Holding{kind, reinterpret_cast<double**>(BMAllocateHandle(16, 0, 0))}; }

using HoldingHandle = HostRecordHandle<Holding, &FreeHolding>;

TEST_F(HostOwnersTest, ARecordHandleGivesBackEveryRecordWrittenUnlessHandedOver)
{
    // Cut short, the handle goes back with the handles of the records written into it.
    EXPECT_THROW(
        {
            HoldingHandle made(3);
            EXPECT_TRUE(made.Append(HoldingOf(1)));
            EXPECT_TRUE(made.Append(HoldingOf(2)));
            EXPECT_EQ(made.GetCount(), 2u);
            EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_ + 3);
            throw std::runtime_error("out");
        },
        std::runtime_error);
    EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_);

    // A record beyond the room given is given back at once; the records written are the caller's with
    // the handle.
    HoldingHandle made(1);
    EXPECT_TRUE(made.Append(HoldingOf(7)));
    EXPECT_FALSE(made.Append(HoldingOf(8)));
    GSHandle handle = made.Release();
    EXPECT_EQ(made.GetCount(), 0u);
    ASSERT_EQ(BMGetHandleSize(handle), static_cast<GSSize>(sizeof(Holding)));
    Holding written;
    std::memcpy(&written, *handle, sizeof written);
    EXPECT_EQ(written.kind, 7);
    EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_ + 2);
    FreeHolding(&written);
    EXPECT_EQ(written.values, nullptr);
    BMKillHandle(&handle);
}

// Run under the address sanitizer, a location left behind fails as a leak.
TEST_F(HostOwnersTest, LocatedRecordsDeleteTheirLocations)
{
    LocatedRecord<Placed, &Placed::first, &Placed::second> record;
    record->kind = 3;
    record->first = new IO::Location;
    record.FreeLocations();
    EXPECT_EQ(record->first, nullptr);
    EXPECT_EQ(record->kind, 3);
    record->second = new IO::Location;
    record.Reset();
    EXPECT_EQ(record->second, nullptr);
    EXPECT_EQ(record->kind, 0);
    record->first = new IO::Location;
    record->second = new IO::Location;
}

}  // namespace
}  // namespace morvaine
