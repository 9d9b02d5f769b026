#include "host/gs/Memory.h"

#include "standin/libs/MemoryControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(StandInMemory, PointerBlocksAreZeroFilledSizedAndFreed)
{
    GSPtr ptr = BMAllocatePtr(16, kBMClear, 0);
    ASSERT_NE(ptr, nullptr);
    EXPECT_EQ(BMError(), 0);
    EXPECT_EQ(BMGetPtrSize(ptr), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ptr[i], 0);
    EXPECT_EQ(BMKillPtr(&ptr), 0);
    EXPECT_EQ(ptr, nullptr);
    EXPECT_EQ(BMKillPtr(&ptr), 0) << "freeing null is no error";
}

TEST(StandInMemory, AnAddressThatIsNoLiveBlockIsAnError)
{
    char local[8] = {};
    EXPECT_EQ(BMGetPtrSize(local), 0);
    EXPECT_NE(BMError(), 0);
    GSPtr stray = local;
    EXPECT_NE(BMKillPtr(&stray), 0);
    GSHandle handle = reinterpret_cast<GSHandle>(local);
    EXPECT_NE(BMKillHandle(&handle), 0);
}

TEST(StandInMemory, HandlesGrowAppendAndCopy)
{
    GSHandle handle = BMAllocateHandle(0, kBMClear, 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(*handle, nullptr) << "an empty handle has no master pointer";
    EXPECT_EQ(BMGetHandleSize(handle), 0);

    GSPtr ptr = BMAllocatePtr(3, kBMClear, 0);
    std::memcpy(ptr, "abc", 3);
    EXPECT_EQ(BMPtrAndHandle(ptr, handle, 3), 0);
    EXPECT_EQ(BMHandleAndHandle(handle, handle), 0) << "appending a handle to itself";
    ASSERT_EQ(BMGetHandleSize(handle), 6);
    EXPECT_EQ(std::memcmp(*handle, "abcabc", 6), 0);

    GSHandle copy = nullptr;
    EXPECT_EQ(BMHandleToHandle(handle, &copy), 0);
    EXPECT_NE(*copy, *handle);
    EXPECT_EQ(std::memcmp(*copy, "abcabc", 6), 0);

    EXPECT_EQ(BMReallocHandle(copy, 2, 0, 0), 0);
    EXPECT_EQ(std::memcmp(*copy, "ab", 2), 0);

    BMKillPtr(&ptr);
    BMKillHandle(&handle);
    BMKillHandle(&copy);
}

// The bytes a handle gains read as zero, whether it grows within its room over bytes it gave up
// before or past its room into memory the allocator hands over.
TEST(StandInMemory, WhatAHandleGainsIsZero)
{
    GSHandle handle = BMAllocateHandle(4, kBMClear, 0);
    std::memcpy(*handle, "abcd", 4);
    ASSERT_EQ(BMReallocHandle(handle, 1, 0, 0), 0);
    ASSERT_EQ(BMReallocHandle(handle, 3, 0, 0), 0);
    EXPECT_EQ(std::string(*handle, 3), std::string("a\0\0", 3));
    ASSERT_EQ(BMReallocHandle(handle, 1, 0, 0), 0);
    ASSERT_EQ(BMReallocHandle(handle, 5000, 0, 0), 0);
    EXPECT_EQ(std::string(*handle, 5000), "a" + std::string(4999, '\0'));
    BMKillHandle(&handle);
}

// Thousands of blocks live at once, freed in an order unlike the one they were made in: every live
// block is still found with its size, and no freed one or address of the other kind is taken for one,
// also once most are freed and the table has shrunk.
TEST(StandInMemory, EveryLiveBlockIsFoundAmongManyAndNoFreedOne)
{
    const int64_t live = standin::LiveMemoryBlocks();
    constexpr int kCount = 5000;
    std::vector<GSPtr> pointers;
    std::vector<GSHandle> handles;
    for (int i = 0; i < kCount; ++i) {
        pointers.push_back(BMAllocatePtr(1 + i % 97, kBMClear, 0));
        handles.push_back(BMAllocateHandle(i % 3, kBMClear, 0));
        ASSERT_NE(pointers.back(), nullptr);
        ASSERT_NE(handles.back(), nullptr);
    }
    std::vector<bool> freed(kCount, false);
    for (int step = 0; step < kCount; step += 3) {
        const int i = (step * 7919) % kCount;
        GSPtr ptr = pointers[i];
        GSHandle handle = handles[i];
        ASSERT_EQ(BMKillPtr(&ptr), 0);
        ASSERT_EQ(BMKillHandle(&handle), 0);
        freed[i] = true;
    }
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        if (freed[i]) {
            EXPECT_EQ(BMGetPtrSize(pointers[i]), 0);
            EXPECT_NE(BMError(), 0);
            EXPECT_EQ(BMGetHandleSize(handles[i]), 0);
            EXPECT_NE(BMError(), 0);
            continue;
        }
        EXPECT_EQ(BMGetPtrSize(pointers[i]), 1 + i % 97);
        EXPECT_EQ(BMError(), 0);
        EXPECT_EQ(BMGetHandleSize(handles[i]), i % 3);
        EXPECT_EQ(BMError(), 0);
        EXPECT_EQ(BMGetHandleSize(reinterpret_cast<GSHandle>(pointers[i])), 0) << "a pointer block is no handle";
        EXPECT_NE(BMError(), 0);
    }
    // Most of them freed, the table holds far more room than blocks and gives some up: the few left
    // are found all the same, and blocks made after it are too.
    for (int i = 0; i < kCount; ++i) {
        if (freed[i] || i % 16 == 0)
            continue;
        EXPECT_EQ(BMKillPtr(&pointers[i]), 0);
        EXPECT_EQ(BMKillHandle(&handles[i]), 0);
        freed[i] = true;
    }
    for (int i = 0; i < kCount; i += 3) {
        if (!freed[i])
            continue;
        pointers[i] = BMAllocatePtr(1 + i % 97, kBMClear, 0);
        handles[i] = BMAllocateHandle(i % 3, kBMClear, 0);
        freed[i] = false;
    }
    for (int i = 0; i < kCount; ++i) {
        if (freed[i])
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(BMGetPtrSize(pointers[i]), 1 + i % 97);
        EXPECT_EQ(BMGetHandleSize(handles[i]), i % 3);
        EXPECT_EQ(BMKillPtr(&pointers[i]), 0);
        EXPECT_EQ(BMKillHandle(&handles[i]), 0);
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), live);
}

TEST(StandInMemory, ALockedHandleKeepsItsAddressAndRefusesToMove)
{
    GSHandle handle = BMAllocateHandle(4, kBMClear, 0);
    char* before = *handle;
    int32_t previous = 0;
    EXPECT_EQ(BMModifyHandleState(handle, kBMLock, &previous), 0);
    EXPECT_EQ(previous, kBMUnlock);
    EXPECT_NE(BMReallocHandle(handle, 64, 0, 0), 0);
    EXPECT_EQ(BMReallocHandle(handle, 2, 0, 0), 0) << "shrinking stays in place";
    EXPECT_EQ(*handle, before);
    EXPECT_EQ(BMModifyHandleState(handle, kBMUnlock, nullptr), 0);
    EXPECT_EQ(BMReallocHandle(handle, 64, 0, 0), 0);
    BMKillHandle(&handle);
}

TEST(StandInMemory, ATestCanMakeAllocationsFail)
{
    int64_t live = standin::LiveMemoryBlocks();
    standin::FailAllocations(2);
    EXPECT_EQ(BMAllocatePtr(8, kBMClear, 0), nullptr);
    EXPECT_NE(BMError(), 0);
    EXPECT_EQ(BMAllocateHandle(8, kBMClear, 0), nullptr);
    EXPECT_NE(BMError(), 0);
    GSPtr ptr = BMAllocatePtr(8, kBMClear, 0);
    EXPECT_NE(ptr, nullptr) << "only the requested number fail";
    EXPECT_EQ(standin::LiveMemoryBlocks(), live + 1);
    BMKillPtr(&ptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), live);
}

}  // namespace
